/*
 * Checks that ScrambleText shifts each code point from 0 to 255 by a given amount, wrapping within
 * one byte, and that UnscrambleText undoes it. Code points above 255 pass through unchanged. The
 * last test writes a scrambled password to the seat file and expects ReadConnectionSettings to
 * return the plain text.
 */
#include "core/Scramble.h"

#include "SeatFixture.h"
#include "core/ConfigFile.h"
#include "core/ConnectionSettings.h"

namespace cp::test {
namespace {

// Builds a string holding every code point from 0 through 255 in order, so one round trip covers
// the whole byte range.
QString everyByte() {
    QString all;
    for (int code = 0; code < 256; ++code)
        all += QChar(static_cast<char16_t>(code));
    return all;
}

TEST(Scramble, EveryByteRoundTripsForAnyShift) {
    const QString all = everyByte();
    // The shifts include 0, multiples of 256, a value above 256 and a negative value. Only the
    // length and the round trip are checked for these, not the scrambled text.
    for (int shift : {PasswordShift, 0, 1, 255, 256, 300, -5}) {
        const QString scrambled = ScrambleText(all, shift);
        EXPECT_EQ(scrambled.size(), all.size()) << shift;
        EXPECT_EQ(UnscrambleText(scrambled, shift), all) << shift;
    }
}

// The cases show the wrap. 250 + 7 = 257 wraps to 1, 249 + 7 = 256 becomes 0, and 'a' shifted by
// -1 gives '`'.
TEST(Scramble, CodesWrapWithinOneByte) {
    const struct {
        char16_t plain;
        int shift;
        char16_t scrambled;
    } cases[] = {{u'a', 7, u'h'}, {250, 7, 1}, {255, 7, 6},
                 {249, 7, 0},     {0, 7, 7},   {u'a', -1, u'`'}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScrambleText(QString(QChar(c.plain)), c.shift), QString(QChar(c.scrambled)))
            << int(c.plain) << " + " << c.shift;
        EXPECT_EQ(UnscrambleText(QString(QChar(c.scrambled)), c.shift), QString(QChar(c.plain)));
    }
}

// The euro sign and the emoji lie outside 0..255, so only 'a' and 'b' are shifted.
TEST(Scramble, CharactersBeyondLatinOneAreKept) {
    const QString text = QString::fromUtf8("a€b😀");
    const QString scrambled = ScrambleText(text, PasswordShift);
    EXPECT_EQ(scrambled, QString::fromUtf8("h€i😀"));
    EXPECT_EQ(UnscrambleText(scrambled, PasswordShift), text);
}

class StoredPasswordTest : public SeatFixture {};

// The password goes through the seat file exactly as the installation dialog stores it.
TEST_F(StoredPasswordTest, EveryByteSurvivesTheFile) {
    const QString passwords[] = {everyByte(), QStringLiteral("tovbilqaz"),
                                 QString::fromUtf8("ùÿ\u00fa senha ")};
    for (const QString& password : passwords) {
        // Only the scrambled form is written, so the test depends on ReadConnectionSettings
        // unscrambling it with PasswordShift.
        WriteConfigValue("DADOS", "SENHA", ScrambleText(password, PasswordShift));
        WriteConfigValue("DADOS", "TIPOSERVIDOR", "W");
        const ConnectionSettings read = ReadConnectionSettings();
        EXPECT_EQ(read.senha, password);
        EXPECT_EQ(read.tipoServidor, "W");
    }
}

} // namespace
} // namespace cp::test
