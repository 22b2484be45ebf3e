#pragma once

#include <QString>

namespace cp {

// The shift of the stored database password (DADOS/SENHA). Changing it makes every
// existing seat file unreadable.
inline constexpr int PasswordShift = 7;

// Every character code raised (lowered) by `shift`, wrapping within one byte; the length
// never changes. The text is taken as Latin-1: characters above U+00FF are left as they
// are, in both directions, so that UnscrambleText(ScrambleText(t, s), s) == t for any
// text. The file stores the result as text (UTF-8 on disk), control characters included.
QString ScrambleText(const QString& text, int shift);
QString UnscrambleText(const QString& text, int shift);

} // namespace cp
