/*
 * A dataset read from the server through one prepared statement in a given transaction. load()
 * prepares on first use, binds parameters, reports the result columns and fetches all rows. Posted
 * changes come back through apply(), which builds an INSERT, UPDATE or DELETE on the update table,
 * keyed by one field, and runs it in the same transaction. Changing the SQL or the transaction
 * closes the query and drops the statement, so the next open prepares again. A detail with a
 * master reopens when the master's current row changes.
 */
#include "data/Query.h"

#include "data/DatasetError.h"
#include "data/fb/NamedParams.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"

#include <utility>

namespace cp::data {
namespace {

FieldKind kindOf(const fb::Column& c) {
    switch (c.type) {
    case fb::ColumnType::Integer:
        return FieldKind::Integer;
    case fb::ColumnType::Numeric:
        return FieldKind::Numeric;
    case fb::ColumnType::Double:
        return FieldKind::Float;
    case fb::ColumnType::FixedText:
        return FieldKind::FixedText;
    case fb::ColumnType::Date:
        return FieldKind::Date;
    case fb::ColumnType::Time:
        return FieldKind::Time;
    case fb::ColumnType::Timestamp:
        return FieldKind::DateTime;
    case fb::ColumnType::TextBlob:
        return FieldKind::Memo;
    case fb::ColumnType::BinaryBlob:
        return FieldKind::Blob;
    case fb::ColumnType::Boolean:
        return FieldKind::Boolean;
    default:
        // Any other server type is read as Text.
        return FieldKind::Text;
    }
}

} // namespace

Query::Query(const QString& name, fb::Transaction* transaction, QObject* parent)
    : Dataset(name, parent)
    , transaction_(transaction) {}

Query::~Query() = default;

void Query::setTransaction(fb::Transaction* transaction) {
    close();
    // The statement belonged to the old transaction, so it is dropped and the next open prepares a
    // new one.
    unprepare();
    transaction_ = transaction;
}

void Query::setSql(const QStringList& lines) {
    close();
    unprepare();
    sql_ = lines;
}

QStringList Query::paramNames() const {
    return fb::parseNamedParams(sql_.join('\n')).names;
}

void Query::setParam(const QString& name, const QVariant& value) {
    // Names are stored in upper case, so setParam("cod") and param("COD") reach the same value.
    params_[name.toUpper()] = value;
}

QVariant Query::param(const QString& name) const {
    return params_.value(name.toUpper());
}

QVariantList Query::paramValues() const {
    QVariantList values;
    for (const QString& name : paramNames())
        values << param(name);
    return values;
}

void Query::setParamValues(const QVariantList& values) {
    const QStringList names = paramNames();
    // Values pair with names in SQL order. Extra values are ignored, and names without a value
    // keep the one they had.
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        setParam(names[i], values[i]);
}

void Query::setUpdateTable(const QString& table, const QString& keyField) {
    updateTable_ = table;
    keyField_ = keyField;
}

void Query::setGenerator(const QString& keyField, const QString& generator) {
    generatorField_ = keyField;
    generator_ = generator;
}

void Query::setMaster(Dataset* master) {
    master_ = master;
    connect(master, &Dataset::currentChanged, this, [this] { followMaster(); });
    connect(master, &Dataset::opened, this, [this] {
        // A detail closed with its master opens again with it.
        if (std::exchange(reopenWithMaster_, false) && !active())
            open();
        else
            followMaster();
    });
    connect(master, &Dataset::closed, this, [this] {
        // Remembers whether the detail was open when the master closed, keeping an earlier true.
        // The opened handler uses it to reopen the detail.
        reopenWithMaster_ = reopenWithMaster_ || active();
        close();
    });
}

void Query::followMaster() {
    // Only an open detail follows its master. Closing and opening again binds the parameters anew
    // from the master's current row.
    if (!active())
        return;
    close();
    open();
}

void Query::prepare() {
    // The statement is prepared once and reused across opens until unprepare().
    if (statement_)
        return;
    if (!transaction_)
        throw DatasetError(QStringLiteral("%1: sem transação").arg(name()));
    statement_ = std::make_unique<fb::Statement>(*transaction_, sql_.join('\n'));
}

void Query::unprepare() {
    statement_.reset();
}

void Query::bindParams(fb::Statement& statement) const {
    for (const QString& p : statement.paramNames()) {
        // A parameter named like a master field takes the master's current value, so :COD_CLIENTE
        // gets the master's COD_CLIENTE. Any other parameter takes the setParam value, or an
        // invalid QVariant if none was set.
        const bool fromMaster = master_ && master_->fieldIndex(p) >= 0;
        statement.setParam(p, fromMaster ? master_->value(p) : params_.value(p));
    }
}

void Query::load(QVector<Row>& rows, QVector<FieldDef>& columns) {
    prepare();
    bindParams(*statement_);
    for (const fb::Column& c : statement_->columns()) {
        FieldDef def;
        def.name = c.name;
        def.kind = kindOf(c);
        // For Numeric, size holds the decimals (the scale); for other kinds it holds the length.
        def.size = def.kind == FieldKind::Numeric ? c.scale : c.size;
        // Columns that cannot be null become required, so post() refuses the row while they are
        // empty.
        def.required = !c.nullable;
        columns << def;
    }
    statement_->open();
    // Every row is fetched at open and held in memory.
    while (statement_->fetch())
        rows << statement_->row();
}

void Query::execSql() {
    prepare();
    bindParams(*statement_);
    statement_->execute();
}

QStringList Query::storedColumns() const {
    QStringList names;
    // Only stored fields go to the server; calculated and lookup fields are skipped.
    for (const FieldDef& def : fields())
        if (def.stored)
            names << def.name;
    return names;
}

void Query::apply(const Pending& change) {
    const QStringList columns = storedColumns();
    QString sql;
    switch (change.kind) {
    case PendingKind::Insert: {
        QStringList markers;
        for (const QString& c : columns)
            markers << QLatin1Char(':') + c;
        // Each column's marker uses its own name: columns A and B give "INSERT INTO T (A, B)
        // VALUES (:A, :B)".
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(updateTable_, columns.join(QStringLiteral(", ")),
                       markers.join(QStringLiteral(", ")));
        break;
    }
    case PendingKind::Modify: {
        QStringList sets;
        for (const QString& c : columns)
            sets << c + QStringLiteral(" = :") + c;
        // The key's old value finds the row, so a changed key is written too. With key COD this
        // gives "UPDATE T SET COD = :COD, NOME = :NOME WHERE COD = :OLD_COD".
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3")
                  .arg(updateTable_, sets.join(QStringLiteral(", ")), keyField_);
        break;
    }
    case PendingKind::Delete:
        sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(updateTable_, keyField_);
        break;
    }
    fb::Statement statement(*transaction_, sql);
    const int key = fieldIndex(keyField_);
    if (change.kind != PendingKind::Delete)
        for (const QString& c : columns)
            statement.setParam(c, change.newValues.value(fieldIndex(c)));
    if (change.kind != PendingKind::Insert)
        statement.setParam(QStringLiteral("OLD_") + keyField_, change.oldValues.value(key));
    statement.execute();
}

void Query::newRowCreated() {
    // With no generator set, a new row's key is left as it is. Otherwise the key is filled at
    // once, before afterInsert.
    if (generator_.isEmpty())
        return;
    setValue(generatorField_, fb::nextGeneratorValue(*transaction_, generator_));
}

} // namespace cp::data
