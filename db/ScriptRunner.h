#pragma once

#include <QString>
#include <QStringList>

namespace cp::fb {
class Transaction;
}

namespace cp::db {

// Splits an SQL script into statements the way the command-line tool does: ";" ends a
// statement unless "SET TERM" chose another terminator; quotes and comments are respected.
// Client-side commands (SET TERM, SET SQL DIALECT, SET NAMES, SET AUTODDL, ...) are dropped.
QStringList splitScript(const QString& script);

// Runs every statement of the script. Schema statements are committed one by one, because
// a table created in a transaction cannot be filled until that transaction commits; the
// rest is committed at "COMMIT;" and at the end.
void runScript(fb::Transaction& transaction, const QString& script);

} // namespace cp::db
