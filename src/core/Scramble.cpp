/*
 * Shifts each Latin-1 character code within one byte; unscrambling is the same shift by the
 * complement.
 */
#include "core/Scramble.h"

namespace cp {
namespace {

QString shifted(const QString& text, int shift) {
    // Normalises any shift, negative included, to 0..255, so a shift of 7 is undone by 249.
    const int s = ((shift % 256) + 256) % 256;
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() <= 0xFF)
            c = QChar(static_cast<char16_t>((c.unicode() + s) % 256));
    }
    return out;
}

} // namespace

QString ScrambleText(const QString& text, int shift) {
    return shifted(text, shift);
}

QString UnscrambleText(const QString& text, int shift) {
    return shifted(text, 256 - shift % 256);
}

} // namespace cp
