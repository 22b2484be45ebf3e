#pragma once

#include <QString>

namespace Firebird {
class ITransaction;
}

namespace cp::fb {

class Database;

// A transaction with the parameters every seat uses: read committed, record version,
// no wait. It starts on first use and is kept alive by the retaining commit/rollback.
// Destroying an active transaction rolls it back: nothing is committed implicitly.
class Transaction {
public:
    explicit Transaction(Database& db, QString name = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() { return db_; }
    const QString& name() const { return name_; }

    void start();
    bool active() const { return handle_ != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    // The server handle, starting the transaction when needed.
    Firebird::ITransaction* handle();

private:
    Database& db_;
    QString name_;
    Firebird::ITransaction* handle_ = nullptr;
};

} // namespace cp::fb
