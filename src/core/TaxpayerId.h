#pragma once

#include <QString>

namespace cp {

// Check digits of a CPF (individual) and a CNPJ (company) taxpayer number. The text may
// carry its dots, hyphen and slash or be bare digits. Only the two check digits are tested:
// neither the number of digits nor numbers of one repeated digit are refused, so "00"
// passes. A text with any other character among the digits is simply not valid (false);
// the caller shows its own message.
bool ValidaCPF(const QString& text);
bool ValidaCNPJ(const QString& text);

} // namespace cp
