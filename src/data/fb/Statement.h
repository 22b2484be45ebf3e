#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace cp::fb {

class Transaction;

enum class ColumnType {
    Integer,   // smallint, integer, bigint without scale
    Numeric,   // scaled integers: numeric(18,2) and the like, read as double
    Double,    // float and double precision
    Text,      // varchar
    FixedText, // char(n), trailing blanks removed
    Date,
    Time,
    Timestamp,
    TextBlob,
    BinaryBlob,
    Boolean,
    Other
};

struct Column {
    QString name;     // the alias: "SELECT X AS CODIGO" gives CODIGO
    QString relation; // table or view it comes from, empty for expressions
    ColumnType type = ColumnType::Other;
    int size = 0;  // characters for text, bytes otherwise
    int scale = 0; // decimals of a numeric
    bool nullable = true;
};

// A prepared statement with ":NAME" parameters. Values come back as QVariant: int or
// qlonglong for integers, double for numeric and floating columns, QString for text and
// text blobs, QByteArray for binary blobs, QDate/QTime/QDateTime; a null is an invalid
// QVariant. Failures throw DatabaseError.
class Statement {
public:
    // Prepares at once inside the transaction (starting it when needed).
    Statement(Transaction& transaction, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const QStringList& paramNames() const;
    // Throws DatabaseError for a name the statement does not have.
    void setParam(const QString& name, const QVariant& value);

    bool returnsRows() const; // a select or a selectable procedure
    const QVector<Column>& columns() const;
    int columnIndex(const QString& name) const; // -1 when absent, case-insensitive

    // Selects: open, then fetch until false. Reopening closes the previous cursor.
    void open();
    bool fetch();
    void close();
    // Other statements (and EXECUTE PROCEDURE, whose output lands in row()).
    void execute();

    const QVector<QVariant>& row() const;
    QVariant value(int index) const;
    QVariant value(const QString& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs a statement without result and without parameters: a convenience for DDL, updates
// and procedures. The text goes to the server as it stands, so ":name" inside procedure
// bodies is left alone.
void executeSql(Transaction& transaction, const QString& sql);

// "SELECT GEN_ID(generator, step) FROM RDB$DATABASE".
qlonglong nextGeneratorValue(Transaction& transaction, const QString& generator, int step = 1);

} // namespace cp::fb
