/*
 * Checks cp::WindowKeys, which is made a child of a window and maps keys to its buttons or to
 * functions, and can turn Enter into a move to the next field. The EditWindow fixture nests its
 * fields in a panel, disables one of them, binds F6 to Gravar and Esc to Cancelar, and turns the
 * Enter move on. Each test then presses keys in a child and watches button clicked signals or
 * where the focus ends up. The expectations: bound keys are taken before the focused widget and
 * before a QShortcut, auto-repeats and other windows' keys are ignored, and memos and grids keep
 * Enter.
 */
#include "controls/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small editing window: three fields, a memo, a grid, and the usual Gravar/Cancelar.
// Fields sit inside a nested container so that a key pressed deep down must still reach
// the window's bindings.
struct EditWindow {
    // Declared first because the members below are initialised in order and take it, directly or
    // through panel, as their parent.
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QLineEdit* nome = new QLineEdit(panel);
    QLineEdit* cidade = new QLineEdit(panel);
    // Disabled in the constructor; it is the field the Enter move must skip.
    QLineEdit* desabilitado = new QLineEdit(panel);
    QCheckBox* ativo = new QCheckBox(QStringLiteral("Ativo"), panel);
    QPlainTextEdit* obs = new QPlainTextEdit(panel);
    QTableWidget* grade = new QTableWidget(2, 2, panel);
    QPushButton* gravar = new QPushButton(QStringLiteral("Gravar"), &window);
    QPushButton* cancelar = new QPushButton(QStringLiteral("Cancelar"), &window);
    cp::WindowKeys* keys = new cp::WindowKeys(&window);

    EditWindow() {
        auto* inner = new QVBoxLayout(panel);
        for (QWidget* w : {static_cast<QWidget*>(nome), static_cast<QWidget*>(cidade),
                           static_cast<QWidget*>(desabilitado), static_cast<QWidget*>(ativo),
                           static_cast<QWidget*>(obs), static_cast<QWidget*>(grade)})
            inner->addWidget(w);
        desabilitado->setEnabled(false);
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(panel);
        outer->addWidget(gravar);
        outer->addWidget(cancelar);
        keys->bind(Qt::Key_F6, gravar);
        keys->bind(Qt::Key_Escape, cancelar);
        // The Enter move is on in every test; the one test that needs it off switches it off
        // itself.
        keys->setEnterMovesToNextField(true);
        window.show();
        window.activateWindow();
        // Key delivery and focus checks need the window exposed and active.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        // A failed ASSERT here returns only from focus(), so the calling test still runs on.
        ASSERT_EQ(window.focusWidget(), w);
    }
    QWidget* focused() const { return window.focusWidget(); }
};

// F6 must click Gravar exactly once from a line edit, a memo, a grid and a check box alike,
// without moving the focus.
TEST(WindowKeys, BoundKeyClicksItsButtonWhateverChildHasTheFocus) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    QSignalSpy cancelado(w.cancelar, &QPushButton::clicked);
    for (QWidget* target : {static_cast<QWidget*>(w.nome), static_cast<QWidget*>(w.obs),
                            static_cast<QWidget*>(w.grade), static_cast<QWidget*>(w.ativo)}) {
        SCOPED_TRACE(target->metaObject()->className());
        // Clearing the spy on each round checks every target for exactly one click of its own.
        gravado.clear();
        w.focus(target);
        QTest::keyClick(target, Qt::Key_F6);
        EXPECT_EQ(gravado.count(), 1);
        EXPECT_EQ(w.focused(), target) << "F6 must not move the focus";
    }
    w.focus(w.obs);
    QTest::keyClick(w.obs, Qt::Key_Escape);
    EXPECT_EQ(cancelado.count(), 1);
}

TEST(WindowKeys, KeyTypedIntoAFieldIsNotTakenByTheWindow) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    w.focus(w.nome);
    QTest::keyClicks(w.nome, QStringLiteral("Ana"));
    EXPECT_EQ(w.nome->text(), QStringLiteral("Ana"));
    EXPECT_EQ(gravado.count(), 0);
}

// F6 is pressed once with Gravar disabled and once with it hidden, and neither press may click it.
TEST(WindowKeys, DisabledOrHiddenButtonIsNotPressed) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    w.focus(w.nome);
    w.gravar->setEnabled(false);
    QTest::keyClick(w.nome, Qt::Key_F6);
    w.gravar->setEnabled(true);
    w.gravar->hide();
    QTest::keyClick(w.nome, Qt::Key_F6);
    EXPECT_EQ(gravado.count(), 0);
}

// A first press followed by two auto-repeat presses of F6 must click Gravar only once.
TEST(WindowKeys, HeldKeyRunsTheActionOnce) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    w.focus(w.nome);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    // The fifth constructor argument marks this event as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier, QString(), true);
    // sendEvent delivers synchronously, so the click count can be checked right after.
    QApplication::sendEvent(w.nome, &first);
    QApplication::sendEvent(w.nome, &repeat);
    QApplication::sendEvent(w.nome, &repeat);
    EXPECT_EQ(gravado.count(), 1);
}

// A function bound to Ctrl+P must not catch a plain P, which still types. After unbind, Ctrl+P
// does nothing more.
TEST(WindowKeys, FunctionBindingWithModifiers) {
    EditWindow w;
    int printed = 0;
    w.keys->bind(QKeySequence(QStringLiteral("Ctrl+P")), [&] { ++printed; });
    w.focus(w.cidade);
    QTest::keyClick(w.cidade, Qt::Key_P); // plain P is typing
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(w.cidade->text(), QStringLiteral("p"));
    QTest::keyClick(w.cidade, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);

    w.keys->unbind(QKeySequence(QStringLiteral("Ctrl+P")));
    QTest::keyClick(w.cidade, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
}

TEST(WindowKeys, BindingWinsOverAShortcutOfTheSameKey) {
    EditWindow w;
    int viaShortcut = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), &w.window);
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++viaShortcut; });
    w.focus(w.nome);
    // Shows that key clicks here do go through the shortcut lookup.
    QTest::keyClick(w.nome, Qt::Key_F7);
    ASSERT_EQ(viaShortcut, 1);

    QSignalSpy cancelado(w.cancelar, &QPushButton::clicked);
    // Once F7 is bound, the binding must take the key, so the shortcut count stays at 1 and
    // Cancelar is clicked instead.
    w.keys->bind(Qt::Key_F7, w.cancelar);
    QTest::keyClick(w.nome, Qt::Key_F7);
    EXPECT_EQ(viaShortcut, 1);
    EXPECT_EQ(cancelado.count(), 1);
}

// Return moves from nome to cidade. Keypad Enter then moves past the disabled field straight to
// the check box.
TEST(WindowKeys, EnterMovesToTheNextFieldSkippingDisabledOnes) {
    EditWindow w;
    w.focus(w.nome);
    QTest::keyClick(w.nome, Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.cidade);
    QTest::keyClick(w.cidade, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.focused(), w.ativo) << "the disabled field is skipped";
}

// A writable memo keeps Return as a line break, and a grid keeps the focus on Return.
TEST(WindowKeys, EnterIsLeftToMemosAndGrids) {
    EditWindow w;
    w.focus(w.obs);
    QTest::keyClicks(w.obs, QStringLiteral("a"));
    QTest::keyClick(w.obs, Qt::Key_Return);
    QTest::keyClicks(w.obs, QStringLiteral("b"));
    EXPECT_EQ(w.obs->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(w.focused(), w.obs);

    w.focus(w.grade);
    QTest::keyClick(w.grade, Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.grade) << "neither the grid nor its parent moves on";

    // Once the memo is read-only, Return moves on from it to the grid that follows.
    w.obs->setReadOnly(true);
    w.focus(w.obs);
    QTest::keyClick(w.obs, Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.grade) << "a read-only memo is just another stop";
}

// On a focused button, Return presses the button instead of moving on.
TEST(WindowKeys, EnterOnAButtonPressesIt) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    w.focus(w.gravar);
    QTest::keyClick(w.gravar, Qt::Key_Return);
    EXPECT_EQ(gravado.count(), 1);
}

// A binding on Return also catches keypad Enter and replaces the focus move. After unbinding and
// switching the move off, Return leaves the focus where it is.
TEST(WindowKeys, EnterBindingReplacesTheMoveAndCanBeSwitchedOff) {
    EditWindow w;
    int confirmed = 0;
    w.keys->bind(Qt::Key_Return, [&] { ++confirmed; });
    w.focus(w.nome);
    QTest::keyClick(w.nome, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(confirmed, 1) << "the keypad Enter is the same key";
    EXPECT_EQ(w.focused(), w.nome);

    w.keys->unbind(Qt::Key_Return);
    w.keys->setEnterMovesToNextField(false);
    QTest::keyClick(w.nome, Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.nome);
}

// A field added inside a new container after the bindings were made must still reach F6.
TEST(WindowKeys, FieldsAddedLaterAreCovered) {
    EditWindow w;
    QSignalSpy gravado(w.gravar, &QPushButton::clicked);
    auto* box = new QWidget(w.panel);
    auto* late = new QLineEdit(box);
    w.panel->layout()->addWidget(box);
    // The box is created after the window was shown, so it stays hidden and unable to take focus
    // until shown itself.
    box->show();
    w.focus(late);
    QTest::keyClick(late, Qt::Key_F6);
    EXPECT_EQ(gravado.count(), 1);
}

// A dialog parented to the window is a top-level window of its own, so Esc in it must not click
// the window's Cancelar. The dialog is a local declared after w, so it is destroyed first and
// leaves its parent before the window could delete it.
TEST(WindowKeys, KeysOfAnotherWindowAreLeftAlone) {
    EditWindow w;
    QSignalSpy cancelado(w.cancelar, &QPushButton::clicked);
    // A dialog owned by the window: its Esc is its own.
    QWidget dialog(&w.window, Qt::Dialog);
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(cancelado.count(), 0);
}

} // namespace
