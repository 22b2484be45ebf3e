/*
 * Encodes a password character by character: code 200 turns 'A' (65) into 9.
 */
#include "admin/Senha.h"

namespace cp {

QString CodificaSenha(const QString& senha, int codUsuario) {
    QString stored;
    stored.reserve(senha.size());
    for (const QChar c : senha)
        stored += QChar((c.unicode() + codUsuario) % 256);
    return stored;
}

} // namespace cp
