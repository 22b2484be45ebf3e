#pragma once

#include "core/Currency.h"

#include <QLineEdit>
#include <optional>

namespace cp {

// An amount box in reais. While it has the focus it shows the bare amount to be typed
// ("1234,56"): digits, an optional leading '-', and one decimal separator, which both ','
// and '.' type. Otherwise, and in read-only mode (totals), it shows "###,##0.00" in pt_BR
// ("1.234,56"). An empty box is zero. Pasted text written the pt_BR way or the other way
// ("1.234,56", "1,234.56") is accepted.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    double value() const;
    Currency amount() const;
    void setValue(double value);
    void setAmount(Currency amount);

    // The text shown while the box is being edited: 1234.5 -> "1234,50".
    static QString editText(Currency amount);
    // Reads that form ("1234,5", "-10,", ",5"); nullopt for anything else.
    static std::optional<Currency> parseEditText(const QString& text);

signals:
    // On every change, typed or set.
    void valueChanged(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool editing() const;
    void showAmount(Currency amount);
};

} // namespace cp
