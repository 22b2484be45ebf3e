/*
 * Checks the amount field as a user sees it. While the field has focus, keys are filtered and it
 * shows the bare amount. Once focus leaves, it shows pt-BR text with thousands dots and two
 * decimals. The Form helper places the field beside a plain line edit in a shown window so that
 * focus really moves in and out. enter(), type() and leave() therefore exercise the
 * select-on-entry and format-on-exit behaviour that plain setText calls would skip.
 */
#include "controls/CurrencyEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// An amount box next to another field, so that focus can really leave it.
struct Form {
    // Declared first because members are initialised in declaration order and the two below take
    // it as their parent; its destructor deletes them.
    QWidget window;
    cp::CurrencyEdit* valor = new cp::CurrencyEdit(&window);
    QLineEdit* outro = new QLineEdit(&window);

    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(valor);
        layout->addWidget(outro);
        window.show();
        window.activateWindow();
        // Focus is only given to widgets in an exposed, active window, so every focus step below
        // depends on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void enter() {
        // The window hands its first field the focus when shown; start from outside.
        outro->setFocus(Qt::OtherFocusReason);
        valor->setFocus(Qt::TabFocusReason);
        // An ASSERT inside a void helper returns only from the helper, so a failed focus is
        // reported and the calling test goes on.
        ASSERT_TRUE(valor->hasFocus());
    }
    void leave() {
        outro->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(valor->hasFocus());
    }
    // Types into the box as a user would: tabbed in, which selects the old amount.
    void type(const QString& keys) {
        enter();
        QTest::keyClicks(valor, keys);
    }
};

// Each case is checked twice: once while focus stays in the field, showing the bare typed text,
// and again after leaving, showing the formatted amount. For example, "-10," stays "-10," while
// typing and becomes "-10,00".
TEST(CurrencyEdit, TypedAmountsShowPtBrOnceLeft) {
    struct Case {
        const char* typed;
        const char* shownWhileTyping;
        const char* shownAfter;
        double value;
    };
    const Case cases[] = {
        {"1234,5", "1234,5", "1.234,50", 1234.5},
        {"1234.5", "1234,5", "1.234,50", 1234.5}, // '.' types the separator as well
        {"1234,56", "1234,56", "1.234,56", 1234.56},
        {",5", ",5", "0,50", 0.5},
        {"-10,", "-10,", "-10,00", -10.0},
        {"1234567,89", "1234567,89", "1.234.567,89", 1234567.89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Form f;
        // Setting 99 first gives the tab-in an old amount to select, so the checks prove that
        // typing replaced it instead of appending.
        f.valor->setValue(99);
        f.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.valor->text(), QString::fromUtf8(c.shownWhileTyping));
        EXPECT_DOUBLE_EQ(f.valor->value(), c.value);
        f.leave();
        EXPECT_EQ(f.valor->text(), QString::fromUtf8(c.shownAfter));
        EXPECT_DOUBLE_EQ(f.valor->value(), c.value);
    }
}

// Each case lists what remains once the refused keys are dropped. With "1,234", the third decimal
// digit is refused and "1,23" is kept.
TEST(CurrencyEdit, KeysThatMakeNoAmountAreRefused) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"12,3,4", "12,34"}, // a second separator, either key
        {"12.3.4", "12,34"},
        {"1,234", "1,23"}, // cents only
        {"12a3", "123"},
        {"1-2", "12"},
        {"123456789012345", "12345678901234"}, // beyond the amounts a seat handles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Form f;
        f.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.valor->text(), QString::fromUtf8(c.kept));
    }
}

TEST(CurrencyEdit, EditingStartsFromTheBareAmountAndKeepsCents) {
    Form f;
    f.leave();
    // leave() comes first so the amount is set while the field is unfocused and is therefore shown
    // formatted.
    f.valor->setValue(1234.56);
    EXPECT_EQ(f.valor->text(), QStringLiteral("1.234,56"));
    f.enter();
    EXPECT_EQ(f.valor->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(f.valor->selectedText(), QStringLiteral("1234,56")) << "typing replaces it";
    f.leave();
    EXPECT_DOUBLE_EQ(f.valor->value(), 1234.56);

    f.enter();
    // Entering selects the whole text, so a single Backspace empties the field.
    QTest::keyClick(f.valor, Qt::Key_Backspace);
    EXPECT_EQ(f.valor->text(), QString());
    f.leave();
    EXPECT_EQ(f.valor->text(), QStringLiteral("0,00")) << "an empty box is zero";
}

// Both thousands styles, pasted over a full selection with insert(), are expected to become the
// bare "1234,56".
TEST(CurrencyEdit, PastedAmountWithThousandsSeparatorsIsRewritten) {
    for (const char* pasted : {"1.234,56", "1,234.56"}) {
        SCOPED_TRACE(pasted);
        Form f;
        f.enter();
        // With everything selected, insert() replaces the whole text as a paste would.
        f.valor->selectAll();
        f.valor->insert(QString::fromUtf8(pasted));
        EXPECT_EQ(f.valor->text(), QStringLiteral("1234,56"));
        EXPECT_DOUBLE_EQ(f.valor->value(), 1234.56);
    }
}

// The display rounds to cents while value() keeps the exact amount. The spy must count two
// changes, because the third call repeats the amount.
TEST(CurrencyEdit, SetValueRoundsToCentsForDisplayAndSignalsChanges) {
    cp::CurrencyEdit edit;
    QSignalSpy changed(&edit, &cp::CurrencyEdit::valueChanged);
    edit.setValue(0.005);
    EXPECT_EQ(edit.text(), QStringLiteral("0,01"));
    edit.setValue(-1234.5);
    EXPECT_EQ(edit.text(), QStringLiteral("-1.234,50"));
    EXPECT_DOUBLE_EQ(edit.value(), -1234.5);
    edit.setValue(-1234.5);
    EXPECT_EQ(changed.count(), 2) << "setting the same amount again is no change";
}

TEST(CurrencyEdit, ReadOnlyTotalStaysFormattedAndTakesNoKeys) {
    Form f;
    f.valor->setReadOnly(true);
    f.valor->setValue(1500);
    // The keys are sent to a focused read-only field, and neither its text nor its value may
    // change.
    f.type(QStringLiteral("9,"));
    EXPECT_EQ(f.valor->text(), QStringLiteral("1.500,00"));
    EXPECT_DOUBLE_EQ(f.valor->value(), 1500.0);
}

TEST(CurrencyEdit, TextIsRightAligned) {
    cp::CurrencyEdit edit;
    // alignment() is a set of flags, so only the AlignRight bit is tested.
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
}

} // namespace
