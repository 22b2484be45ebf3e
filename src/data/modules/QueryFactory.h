#pragma once

#include "data/Query.h"

namespace cp::data {

// Creates the datasets of a data module the one way they are all made: a name, the
// transaction, the statement lines and, for the editable ones, the table, its key and
// the generator that fills the key.
struct TableSpec {
    QString table;
    QString key;
    QString generator; // empty: the key is not drawn from a generator
};

Query* makeQuery(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QStringList& sql);
Query* makeTable(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QStringList& sql, const TableSpec& spec);

// "select * from TABLE" with its key and GEN_TABLE, the usual case.
Query* makeTable(QObject* owner, const QString& name, fb::Transaction* transaction,
                 const QString& table, const QString& key, const QStringList& extraLines = {});

// The post-error behaviour of the administration modules: the reason in the timed message
// window, then the post is abandoned.
void reportPostErrors(Query* query);

} // namespace cp::data
