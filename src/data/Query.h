#pragma once

#include "data/Dataset.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace cp::fb {
class Statement;
class Transaction;
} // namespace cp::fb

namespace cp::data {

// A dataset over a statement run in one transaction: a table, a view, a stored
// procedure or any select. With an update table and key it writes its posted rows back
// with insert/modify/delete statements covering every stored column; with a generator
// it draws the key when a row is created (a cancelled insert leaves a gap). It never
// commits: the window that started the work commits or rolls back its transaction.
class Query : public Dataset {
    Q_OBJECT
public:
    Query(const QString& name, fb::Transaction* transaction, QObject* parent = nullptr);
    ~Query() override;

    fb::Transaction* transaction() const { return transaction_; }
    void setTransaction(fb::Transaction* transaction);

    // The statement as lines, joined with line breaks when sent.
    const QStringList& sql() const { return sql_; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }

    // Parameters by name; detail datasets take theirs from the master's current row.
    QStringList paramNames() const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    // Values by position in the statement (for carrying them over to a rebuilt statement).
    QVariantList paramValues() const;
    void setParamValues(const QVariantList& values);

    void setUpdateTable(const QString& table, const QString& keyField);
    void setGenerator(const QString& keyField, const QString& generator);
    const QString& updateTable() const { return updateTable_; }

    // Detail of `master`: parameters named like master fields follow the master's current
    // row, and the detail reopens whenever the master moves.
    void setMaster(Dataset* master);

    void prepare();
    void unprepare();
    bool prepared() const { return statement_ != nullptr; }
    // Runs a statement that returns no rows (update, execute procedure).
    void execSql();

protected:
    void load(QVector<Row>& rows, QVector<FieldDef>& columns) override;
    void apply(const Pending& change) override;
    bool canApply() const override { return !updateTable_.isEmpty(); }
    void newRowCreated() override;

private:
    void bindParams(fb::Statement& statement) const;
    void followMaster();
    QStringList storedColumns() const;

    fb::Transaction* transaction_;
    QStringList sql_;
    QMap<QString, QVariant> params_;
    std::unique_ptr<fb::Statement> statement_;
    QString updateTable_, keyField_, generatorField_, generator_;
    Dataset* master_ = nullptr;
    bool reopenWithMaster_ = false;
};

} // namespace cp::data
