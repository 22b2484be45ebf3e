#pragma once

#include <QString>

namespace cp {

// The stored form of a password: every character's 8-bit code raised by the user's own
// code, modulo 256. Other modules of the suite read the same column, so the form stays.
QString CodificaSenha(const QString& senha, int codUsuario);

// USUARIOS.SENHA holds this many characters: a longer password could never match.
inline constexpr int kTamanhoSenha = 10;

} // namespace cp
