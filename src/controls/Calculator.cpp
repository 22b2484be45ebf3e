/*
 * A modal desk calculator dialog whose on-screen buttons and typed keys both feed single
 * characters into input(), which dispatches them to the editing and arithmetic steps. Those steps
 * share five pieces of state: the typed text entry_, the running result accumulator_, the operator
 * pending_, the fresh_ flag that makes the next digit start a new number, and error_, which
 * freezes everything except clearing. Each operator is applied as soon as the next one or '='
 * arrives, so evaluation runs strictly left to right. ask() runs the dialog with exec() and, on
 * acceptance, returns value().
 */
#include "controls/Calculator.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace cp {
namespace {

constexpr QChar kTimes(0x00D7);
constexpr QChar kDivide(0x00F7);
constexpr QChar kMinus(0x2212);
constexpr QChar kBackspace(0x2190);
constexpr int kMaxDigits = 15; // what a double holds exactly

} // namespace

Calculator::Calculator(double initial, QWidget* parent)
    : QDialog(parent)
    , display_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Calculadora"));
    display_->setObjectName(QStringLiteral("Visor"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Panel);
    display_->setFrameShadow(QFrame::Sunken);
    display_->setMinimumHeight(32);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    display_->setFont(big);

    auto* grid = new QGridLayout;
    // Every button sends its key character to input(), the same path keyPressEvent uses, so the
    // label may differ from what it sends (× sends '*', ← sends backspace).
    const auto addKey = [&](const QString& label, QChar key, int row, int column, int span = 1) {
        auto* b = new QPushButton(label, this);
        // The dialog keeps the keyboard focus so that typed keys always reach it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, key] { input(key); });
        grid->addWidget(b, row, column, 1, span);
        return b;
    };
    addKey(QStringLiteral("C"), u'C', 0, 0);
    addKey(QString(kBackspace), u'\b', 0, 1);
    addKey(QString(kDivide), u'/', 0, 2);
    addKey(QString(kTimes), u'*', 0, 3);
    // Digits are laid out as on a numeric keypad: 7 8 9 on grid row 1 down to 1 2 3 on row 3, in
    // columns 0 to 2.
    const char* rows[] = {"789", "456", "123"};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            addKey(QString(QChar(rows[r][c])), QChar(rows[r][c]), r + 1, c);
    }
    addKey(QString(kMinus), u'-', 1, 3);
    addKey(QStringLiteral("+"), u'+', 2, 3);
    addKey(QStringLiteral("="), u'=', 3, 3);
    addKey(QStringLiteral("0"), u'0', 4, 0, 2);
    addKey(QStringLiteral(","), u',', 4, 2);
    // OK sends the same '\r' that Enter produces, so both finish the pending operation through
    // confirm().
    addKey(QStringLiteral("OK"), u'\r', 4, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display_);
    layout->addLayout(grid);
    setFocusPolicy(Qt::StrongFocus);

    // fresh_ is still true here, so the first digit typed replaces the initial value instead of
    // being appended to it.
    entry_ = format(initial);
    showEntry();
}

std::optional<double> Calculator::ask(QWidget* parent, double initial) {
    Calculator calculator(initial, parent);
    if (calculator.exec() != QDialog::Accepted)
        return std::nullopt;
    return calculator.value();
}

double Calculator::value() const {
    return error_ ? 0.0 : entryValue();
}

QString Calculator::displayText() const {
    return display_->text();
}

double Calculator::entryValue() const {
    return QString(entry_).replace(u',', u'.').toDouble();
}

// Trailing zeros and a bare point are chopped. For example, 0.1 + 0.2 gives "0.3000000000", then
// "0.3", then "0,3"; 5 gives "5.0000000000", then "5.", then "5".
QString Calculator::format(double v) {
    // Ten decimals hide the binary noise of sums such as 0,1 + 0,2.
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    // A tiny negative such as -0.00000000001 rounds to "-0.0000000000" and is chopped to "-0"; it
    // is shown as plain "0".
    if (s == u"-0")
        s = QStringLiteral("0");
    return s.replace(u'.', u',');
}

void Calculator::showEntry() {
    display_->setText(entry_);
}

void Calculator::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        input(u'\r');
        return;
    case Qt::Key_Backspace:
        input(u'\b');
        return;
    case Qt::Key_Delete:
        input(u'C');
        return;
    case Qt::Key_Escape:
        // The base class rejects the dialog on Esc, so ask() returns nullopt.
        QDialog::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations are not read as calculator keys; they go on to the base class.
    if (text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = text.at(0);
        static const QString known = QStringLiteral("0123456789,.+-*/xX=cC");
        if (known.contains(c)) {
            input(c);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Calculator::input(QChar key) {
    if (key.isDigit())
        digit(key);
    else if (key == u',' || key == u'.')
        decimalSeparator();
    else if (key == u'+' || key == u'-' || key == u'*' || key == u'/')
        operation(key);
    else if (key == u'x' || key == u'X')
        operation(u'*');
    else if (key == u'=')
        equals();
    else if (key == u'\b')
        backspace();
    else if (key == u'c' || key == u'C')
        clearAll();
    else if (key == u'\r')
        confirm();
}

void Calculator::digit(QChar d) {
    if (error_)
        clearAll();
    if (fresh_) {
        entry_ = QStringLiteral("0");
        fresh_ = false;
    }
    const auto digits =
        std::count_if(entry_.begin(), entry_.end(), [](QChar c) { return c.isDigit(); });
    // A lone "0" is replaced rather than extended, which avoids a leading zero; "0," is not "0",
    // so "0,5" can still be typed. Once 15 digits are reached, further digits are silently
    // dropped.
    if (entry_ == u"0")
        entry_ = d;
    else if (digits < kMaxDigits)
        entry_ += d;
    showEntry();
}

void Calculator::decimalSeparator() {
    if (error_)
        clearAll();
    if (fresh_) {
        entry_ = QStringLiteral("0");
        fresh_ = false;
    }
    if (!entry_.contains(u','))
        entry_ += u',';
    showEntry();
}

void Calculator::operation(QChar op) {
    if (error_)
        return;
    // Two operators in a row: the second one replaces the first.
    if (!pending_.isNull() && !fresh_)
        apply();
    else if (pending_.isNull())
        accumulator_ = entryValue();
    // apply() may have just set error_ on division by zero or overflow; the operator is then not
    // recorded.
    if (error_)
        return;
    pending_ = op;
    fresh_ = true;
}

void Calculator::equals() {
    // '=' with no pending operator leaves the entry as it is and only makes the next digit start a
    // new number.
    if (error_ || pending_.isNull()) {
        fresh_ = true;
        return;
    }
    apply();
    // Clearing pending_ makes the next operator take the displayed result as its new accumulator;
    // a second '=' does not repeat the operation.
    pending_ = QChar();
    fresh_ = true;
}

void Calculator::apply() {
    const double operand = entryValue();
    double result = accumulator_;
    switch (pending_.unicode()) {
    case '+':
        result += operand;
        break;
    case '-':
        result -= operand;
        break;
    case '*':
        result *= operand;
        break;
    case '/':
        // Checked before dividing. The message replaces the display, while entry_ keeps the
        // operand; error_ blocks further arithmetic until the next digit, separator, backspace or
        // clear.
        if (operand == 0.0) {
            error_ = true;
            display_->setText(QStringLiteral("Não é possível dividir por zero"));
            return;
        }
        result /= operand;
        break;
    default:
        break;
    }
    // Catches overflow to infinity, for example after repeatedly multiplying large numbers.
    if (!std::isfinite(result)) {
        error_ = true;
        display_->setText(QStringLiteral("Resultado fora do limite"));
        return;
    }
    accumulator_ = result;
    // The formatted result becomes the entry, so the next operator continues from the rounded
    // value shown.
    entry_ = format(result);
    showEntry();
}

void Calculator::backspace() {
    if (error_) {
        clearAll();
        return;
    }
    // A result or the initial value cannot be shortened; it can only be replaced by typing.
    if (fresh_)
        return;
    entry_.chop(1);
    // For example, "5" chops to "" and "-5" chops to "-"; both become "0".
    if (entry_.isEmpty() || entry_ == u"-")
        entry_ = QStringLiteral("0");
    showEntry();
}

void Calculator::clearAll() {
    entry_ = QStringLiteral("0");
    accumulator_ = 0.0;
    pending_ = QChar();
    fresh_ = true;
    error_ = false;
    showEntry();
}

void Calculator::confirm() {
    // equals() applies any pending operator first; accept() then makes exec() return Accepted, so
    // ask() reads value().
    equals();
    if (error_) {
        // Nothing sensible to hand back; the message stays on the display.
        QApplication::beep();
        return;
    }
    accept();
}

} // namespace cp
