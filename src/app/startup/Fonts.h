#pragma once

#include <QString>

namespace cp {

// Makes the title fonts that travel next to the program ("BankGthd.ttf", then
// "Digireu_.ttf") available to this run only. A missing or broken file is skipped.
// Returns how many were registered.
int registerFonts(const QString& programDir);

} // namespace cp
