#include "controls/CurrencyEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace cp {
namespace {

constexpr int kDecimals = 2;
// Fourteen integer digits stay well inside the range of Currency.
constexpr int kMaxIntegerDigits = 14;

// Typed text is the edit form; pasted amounts written with thousands separators are
// rewritten into it. The formatted text shown outside editing is set by the box itself and
// passes as it is (QLineEdit validates setText too).
class AmountValidator final : public QValidator {
public:
    explicit AmountValidator(CurrencyEdit* edit)
        : QValidator(edit)
        , edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (!edit_->hasFocus() || edit_->isReadOnly())
            return Acceptable;
        if (input.contains(u'.')) {
            const auto parsed = Currency::parse(input);
            if (!parsed)
                return Invalid;
            input = CurrencyEdit::editText(*parsed);
            pos = int(input.size());
        }
        // Still on the way to an amount: "", "-", ",", "-,".
        if (input.isEmpty() || input == u"-" || input == u"," || input == u"-,")
            return Intermediate;
        return CurrencyEdit::parseEditText(input) ? Acceptable : Invalid;
    }

private:
    CurrencyEdit* edit_;
};

} // namespace

CurrencyEdit::CurrencyEdit(QWidget* parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountValidator(this));
    showAmount(Currency{});
    connect(this, &QLineEdit::textEdited, this, [this] { emit valueChanged(value()); });
}

std::optional<Currency> CurrencyEdit::parseEditText(const QString& text) {
    std::int64_t units = 0;
    std::int64_t fraction = 0;
    int integerDigits = 0;
    int fractionDigits = -1; // -1 until the separator is seen
    bool negative = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && i == 0) {
            negative = true;
        } else if (c == u',' && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - '0';
            if (fractionDigits < 0) {
                if (++integerDigits > kMaxIntegerDigits)
                    return std::nullopt;
                units = units * 10 + digit;
            } else {
                if (++fractionDigits > kDecimals)
                    return std::nullopt;
                fraction = fraction * 10 + digit;
            }
        } else {
            return std::nullopt;
        }
    }
    if (integerDigits == 0 && fractionDigits <= 0)
        return std::nullopt;
    for (int i = std::max(fractionDigits, 0); i < 4; ++i)
        fraction *= 10;
    const std::int64_t raw = units * Currency::Scale + fraction;
    return Currency::fromRaw(negative ? -raw : raw);
}

QString CurrencyEdit::editText(Currency amount) {
    // Built from the integer so that no double rounding creeps into what the user edits.
    std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    if (negative)
        raw = -raw;
    const std::int64_t cents = (raw + 50) / 100; // half away from zero, as amounts print
    QString s = QString::number(cents / 100) + u',' +
                QString::number(cents % 100).rightJustified(kDecimals, u'0');
    if (negative && cents != 0)
        s.prepend(u'-');
    return s;
}

Currency CurrencyEdit::amount() const {
    const QString t = text().trimmed();
    const auto parsed = t.contains(u'.') ? Currency::parse(t) : parseEditText(t);
    return parsed.value_or(Currency{});
}

double CurrencyEdit::value() const {
    return amount().toDouble();
}

void CurrencyEdit::setValue(double value) {
    setAmount(Currency::fromDouble(value));
}

void CurrencyEdit::setAmount(Currency amount) {
    const bool changed = amount != this->amount();
    showAmount(amount);
    if (changed)
        emit valueChanged(amount.toDouble());
}

bool CurrencyEdit::editing() const {
    return hasFocus() && !isReadOnly();
}

void CurrencyEdit::showAmount(Currency amount) {
    setText(editing() ? editText(amount) : amount.toString());
}

void CurrencyEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!isReadOnly() && (typed == u"." || typed == u",")) {
        // Either key types the decimal separator, whatever the keyboard's layout.
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","),
                        event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CurrencyEdit::focusInEvent(QFocusEvent* event) {
    // Before the base class, which selects the whole text when tabbed into.
    if (!isReadOnly())
        setText(editText(amount()));
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        setText(amount().toString());
}

} // namespace cp
