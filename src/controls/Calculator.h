#pragma once

#include <QDialog>
#include <optional>

class QLabel;

namespace cp {

// The pop-up calculator the payment windows open with F12. Works as a desk calculator:
// each operator applies to the result so far (2 + 3 × 4 = 20). Typed keys: digits, ',' or
// '.' for the decimal separator, + - * /, '=', Backspace, Delete or 'C' to clear;
// Enter finishes the pending operation and closes with OK, Esc cancels.
class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(double initial = 0.0, QWidget* parent = nullptr);

    // Shows the calculator modally; the result, or nothing when cancelled.
    static std::optional<double> ask(QWidget* parent, double initial = 0.0);

    // The number on the display (0 after an error).
    double value() const;
    QString displayText() const;
    bool hasError() const { return error_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void input(QChar key);
    void digit(QChar d);
    void decimalSeparator();
    void operation(QChar op);
    void equals();
    void backspace();
    void clearAll();
    void confirm();
    void apply();
    void showEntry();
    static QString format(double v);
    double entryValue() const;

    QLabel* display_;
    QString entry_ = QStringLiteral("0");
    double accumulator_ = 0.0;
    QChar pending_;      // operator waiting for its second operand; null when none
    bool fresh_ = true;  // the next digit starts a new number
    bool error_ = false; // the display shows a message, not a number
};

} // namespace cp
