#pragma once

#include <QString>
#include <memory>

namespace Firebird {
class IAttachment;
}

namespace cp::fb {

struct ConnectionParams {
    // A local file path opens the database in-process (embedded engine); "host:/path" or
    // "host/port:/path" goes through a Firebird server.
    QString path;
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// Tells a local file path from a server path; a Windows drive letter is not a host.
bool isLocalPath(const QString& path);

// One attachment (connection) to a database, SQL dialect 3, character set UTF8.
// Several transactions may run on it at once.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setParams(ConnectionParams params) { params_ = std::move(params); }
    const ConnectionParams& params() const { return params_; }

    // Throws DatabaseError when the server refuses; the database stays disconnected.
    void connect();
    void disconnect();
    bool connected() const;
    // Connects when not yet connected: opening a dataset connects on first use.
    void ensureConnected();

    Firebird::IAttachment* attachment();

    // Creates an empty database file (UTF8, dialect 3) and leaves it disconnected.
    // Forced writes off only for throw-away databases (tests, benchmarks).
    static void create(const ConnectionParams& params, bool forcedWrites = true,
                       int pageSize = 16384);

private:
    struct Impl;
    ConnectionParams params_;
    std::unique_ptr<Impl> impl_;
};

} // namespace cp::fb
