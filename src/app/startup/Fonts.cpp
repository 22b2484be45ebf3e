/*
 * Registers the two bundled fonts from the program folder. addApplicationFont returns -1 for a
 * file it cannot load.
 */
#include "app/startup/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace cp {

int registerFonts(const QString& programDir) {
    const QDir dir(programDir);
    int registered = 0;
    for (const char* file : {"BankGthd.ttf", "Digireu_.ttf"}) {
        if (QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file))) >= 0)
            ++registered;
    }
    return registered;
}

} // namespace cp
