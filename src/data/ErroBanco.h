#pragma once

#include <QString>

namespace cp::fb {
class DatabaseError;
}

namespace cp::data {

// What the server refused, in the user's words: another seat holds the rows, a value that
// must be unique is repeated, other rows depend on this one, or a plain refusal.
QString MotivoDoErro(const fb::DatabaseError& error);

// Tells the user what could not be done and why; the server's own text goes in the details.
void MostraErroBanco(const QString& oQueFalhou, const fb::DatabaseError& error);

} // namespace cp::data
