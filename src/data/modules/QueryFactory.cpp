/*
 * Builds the data modules' Query objects along one path: makeQuery sets the name, transaction,
 * owner and statement lines, and makeTable adds the update table, the key and an optional key
 * generator on top of that.
 */
#include "data/modules/QueryFactory.h"

#include "core/Messages.h"

namespace cp::data {

Query* makeQuery(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QStringList& sql) {
    auto* q = new Query(name, transaction, owner);
    q->setSql(sql);
    return q;
}

Query* makeTable(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QStringList& sql, const TableSpec& spec) {
    Query* q = makeQuery(owner, name, transaction, sql);
    q->setUpdateTable(spec.table, spec.key);
    if (!spec.generator.isEmpty())
        q->setGenerator(spec.key, spec.generator);
    return q;
}

Query* makeTable(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QString& table, const QString& key, const QStringList& extraLines) {
    // For table FORNECEDORES and key CODFORNECEDOR, the statement is "select * from FORNECEDORES"
    // followed by the extra lines, and the generator is GEN_FORNECEDORES, which is never empty
    // here.
    return makeTable(owner, name, transaction,
                     QStringList{QStringLiteral("select * from ") + table} + extraLines,
                     {table, key, QStringLiteral("GEN_") + table});
}

void reportPostErrors(Query* query) {
    query->onPostError = [](Dataset&, const QString& message) { MostraMensagem(message); };
}

} // namespace cp::data
