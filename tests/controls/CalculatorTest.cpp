/*
 * Drives the calculator dialog with typed keys and clicked buttons, then reads back its display,
 * value, dialog result and error state. Each test builds a fresh cp::Calculator, either empty or
 * from a starting amount. Only the tests that need Return or Esc to accept or reject show the
 * window first. The expected displays use ',' as the decimal separator, and each operator applies
 * to the running result from left to right.
 */
#include "controls/Calculator.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Calculator, TypedSequences) {
    struct Case {
        const char* keys;
        const char* display;
        double value;
    };
    const Case cases[] = {
        {"12,5*2=", "25", 25.0},  {"12.5*2=", "25", 25.0}, // '.' is the separator too
        {"2+3*4=", "20", 20.0}, // each operator applies to the result so far
        {"10-2,5=", "7,5", 7.5},  {"7/2=", "3,5", 3.5},
        {"0,1+0,2=", "0,3", 0.3}, // no binary noise on the display
        {"5+*3=", "15", 15.0},    // a second operator replaces the first
        {"1,,5", "1,5", 1.5},     // one separator only
        {"123\b", "12", 12.0},    // backspace
        {"99+1C7", "7", 7.0},     // C clears everything
        {"-5=", "-5", -5.0},      // a leading minus subtracts from zero
        {"3+4=+1=", "8", 8.0},    // a result goes on into the next sum
    };
    for (const Case& c : cases) {
        // All cases share one test, so the trace labels any failure with the key string that
        // caused it.
        SCOPED_TRACE(c.keys);
        // A new calculator per case keeps one sequence's pending operator and result out of the
        // next.
        cp::Calculator calc;
        for (char k : std::string(c.keys)) {
            // Backspace has no printable character that keyClicks could send, so it goes as a key
            // click of its own.
            if (k == '\b')
                QTest::keyClick(&calc, Qt::Key_Backspace);
            else
                QTest::keyClicks(&calc, QString(QChar(k)));
        }
        EXPECT_EQ(calc.displayText(), QString::fromUtf8(c.display));
        // EXPECT_DOUBLE_EQ accepts values within four units in the last place, so a value reached
        // through binary arithmetic still matches its literal.
        EXPECT_DOUBLE_EQ(calc.value(), c.value);
    }
}

TEST(Calculator, EnterFinishesTheSumAndAccepts) {
    cp::Calculator calc;
    // The dialog is shown so that Return can close it as it would for a user, which sets result().
    calc.show();
    QTest::keyClicks(&calc, QStringLiteral("12,5*2"));
    QTest::keyClick(&calc, Qt::Key_Return);
    EXPECT_EQ(calc.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(calc.value(), 25.0);
}

TEST(Calculator, EscCancels) {
    cp::Calculator calc(10.0);
    calc.show();
    QTest::keyClicks(&calc, QStringLiteral("+5"));
    QTest::keyClick(&calc, Qt::Key_Escape);
    EXPECT_EQ(calc.result(), QDialog::Rejected);
    EXPECT_FALSE(calc.isVisible());
}

// The starting amount 1234.5 shows as "1234,5" with no thousands dots, and the operator typed next
// works on it: 1234,5 * 2 gives 2469.
TEST(Calculator, StartsFromTheAmountGivenAndTypingReplacesIt) {
    cp::Calculator calc(1234.5);
    EXPECT_EQ(calc.displayText(), QStringLiteral("1234,5"));
    QTest::keyClicks(&calc, QStringLiteral("*2="));
    EXPECT_DOUBLE_EQ(calc.value(), 2469.0);

    // A digit typed before any operator replaces the starting amount: 80 followed by 3 shows "3",
    // not "803".
    cp::Calculator other(80.0);
    QTest::keyClicks(&other, QStringLiteral("3"));
    EXPECT_EQ(other.displayText(), QStringLiteral("3"));
}

TEST(Calculator, DivisionByZeroSaysSoAndDoesNotClose) {
    cp::Calculator calc;
    calc.show();
    QTest::keyClicks(&calc, QStringLiteral("5/0"));
    QTest::keyClick(&calc, Qt::Key_Return);
    EXPECT_TRUE(calc.hasError());
    EXPECT_EQ(calc.displayText(), QStringLiteral("Não é possível dividir por zero"));
    EXPECT_TRUE(calc.isVisible());
    // Only "not accepted" is required here, so any other result passes.
    EXPECT_NE(calc.result(), QDialog::Accepted);

    QTest::keyClicks(&calc, QStringLiteral("4"));
    // The first digit after the error must clear the error and begin a new entry.
    EXPECT_FALSE(calc.hasError()) << "the next digit starts afresh";
    EXPECT_EQ(calc.displayText(), QStringLiteral("4"));
}

// Clicking 1 , 5 × 4 OK must act like typing the same keys and give 6, with the dialog accepted.
TEST(Calculator, ButtonsWorkLikeKeys) {
    cp::Calculator calc;
    calc.show();
    const auto press = [&](const QString& label) {
        // Each press searches every QPushButton child and clicks the first one whose text matches
        // exactly, so the multiply button must be found by "×", not "*".
        for (auto* b : calc.findChildren<QPushButton*>()) {
            if (b->text() == label) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        // ADD_FAILURE records the missing label but lets the remaining presses run.
        ADD_FAILURE() << "no button " << label.toStdString();
    };
    for (const QString& label : {QStringLiteral("1"), QStringLiteral(","), QStringLiteral("5"),
                                 QStringLiteral("×"), QStringLiteral("4"), QStringLiteral("OK")})
        press(label);
    EXPECT_EQ(calc.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(calc.value(), 6.0);
}

} // namespace
