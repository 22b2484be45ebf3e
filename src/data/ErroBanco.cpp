/*
 * Turns a server refusal into a Portuguese reason for the user. It checks for a lock conflict,
 * then a unique violation, then a foreign key violation, and shows the result with the server's
 * own text as detail.
 */
#include "data/ErroBanco.h"

#include "core/Messages.h"
#include "data/fb/DatabaseError.h"

namespace cp::data {

QString MotivoDoErro(const fb::DatabaseError& error) {
    if (error.isLockConflict())
        return QStringLiteral(
            "Outro posto está trabalhando nos mesmos registros. Tente novamente em instantes.");
    if (error.isUniqueViolation())
        return QStringLiteral("Já existe um registro com este código ou valor.");
    if (error.isForeignKeyViolation())
        return QStringLiteral("Outros registros dependem deste.");
    return QStringLiteral("O banco de dados recusou a operação.");
}

void MostraErroBanco(const QString& oQueFalhou, const fb::DatabaseError& error) {
    // The main text is what failed, a new line, then the reason.
    messages().error(oQueFalhou + QLatin1Char('\n') + MotivoDoErro(error), error.serverText());
}

} // namespace cp::data
