/*
 * Checks the date field, which takes dd/mm/yyyy through a mask shown as "__/__/____". Typed digits
 * fill the mask, letters are dropped, and typed slashes step over the mask's own. isValidDate,
 * date, isBlank and problem report what was entered. Each case starts from a fresh field with the
 * cursor at the first position.
 */
#include "controls/DateEdit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A valid case must give its date and an empty problem text. An invalid or unfinished one must
// give a null QDate and a non-empty problem.
TEST(DateEdit, TypedDigitsFillTheMask) {
    struct Case {
        const char* typed;
        bool valid;
        QDate date;
    };
    const Case cases[] = {
        {"15032026", true, QDate(2026, 3, 15)},
        {"29022024", true, QDate(2024, 2, 29)},   // leap year
        {"31022026", false, QDate()},             // no such day
        {"29022026", false, QDate()},             // not a leap year
        {"01132026", false, QDate()},             // month 13
        {"000000000", false, QDate()},            // day zero
        {"1503202", false, QDate()},              // year not finished
        {"15/03/2026", true, QDate(2026, 3, 15)}, // typed slashes skip over the mask's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        cp::DateEdit edit;
        edit.setFocus();
        // With the cursor at position 0, the first digit lands in the day.
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
        // The displayed text is printed on failure to show what the mask actually took.
        EXPECT_EQ(edit.isValidDate(), c.valid) << edit.displayText().toStdString();
        EXPECT_EQ(edit.date(), c.date);
        EXPECT_EQ(edit.problem().isEmpty(), c.valid);
    }
}

// In "1a5" the letter is dropped, leaving day 15 and the rest of the mask blank.
TEST(DateEdit, LettersAreNotTaken) {
    cp::DateEdit edit;
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("1a5"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("15/__/____"));
}

TEST(DateEdit, SetDateShowsDdMmYyyyAndInvalidClears) {
    cp::DateEdit edit;
    EXPECT_TRUE(edit.isBlank());
    edit.setDate(QDate(2026, 1, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/01/2026"));
    EXPECT_FALSE(edit.isBlank());
    // Setting a null QDate empties the field back to its blank mask.
    edit.setDate(QDate());
    EXPECT_TRUE(edit.isBlank());
    EXPECT_FALSE(edit.isValidDate());
    EXPECT_EQ(edit.displayText(), QStringLiteral("__/__/____"));
}

// problem() must tell an empty field apart from a full but impossible date, and must quote what
// was typed.
TEST(DateEdit, ProblemTellsBlankFromWrong) {
    cp::DateEdit edit;
    EXPECT_EQ(edit.problem(), QStringLiteral("Informe a data."));
    edit.setText(QStringLiteral("31/02/2026"));
    EXPECT_EQ(edit.problem(),
              QStringLiteral("Data inválida: 31/02/2026. Digite a data como dd/mm/aaaa."));
    EXPECT_EQ(edit.text(), QStringLiteral("31/02/2026")) << "what was typed is kept";
}

} // namespace
