#include "controls/DateEdit.h"

#include <algorithm>

namespace cp {

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate DateEdit::date() const {
    // A place left blank drops out of text(), so a complete date has all ten characters.
    const QString t = text();
    return t.size() == 10 ? QDate::fromString(t, QLatin1String(Format)) : QDate();
}

void DateEdit::setDate(const QDate& date) {
    if (date.isValid())
        setText(date.toString(QLatin1String(Format)));
    else
        clear();
}

bool DateEdit::isValidDate() const {
    return date().isValid();
}

bool DateEdit::isBlank() const {
    // The mask's separators are part of text(); only digits count as typed.
    const QString t = text();
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

QString DateEdit::problem() const {
    if (isValidDate())
        return {};
    if (isBlank())
        return QStringLiteral("Informe a data.");
    return QStringLiteral("Data inválida: %1. Digite a data como dd/mm/aaaa.").arg(displayText());
}

} // namespace cp
