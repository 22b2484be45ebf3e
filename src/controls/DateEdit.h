#pragma once

#include <QDate>
#include <QLineEdit>

namespace cp {

// A date box typed as dd/mm/yyyy through the mask "99/99/9999" with '_' for the places not
// yet typed. The text keeps what was typed even when it is no date (31/02/2026), so that
// the window can say so and the user can correct it.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr const char* Format = "dd/MM/yyyy";

    explicit DateEdit(QWidget* parent = nullptr);

    // The date typed; a null QDate unless isValidDate().
    QDate date() const;
    // An invalid date clears the box.
    void setDate(const QDate& date);
    bool isValidDate() const;
    // Nothing typed yet.
    bool isBlank() const;
    // Empty when the box holds a date; otherwise the sentence to show the user.
    QString problem() const;
};

} // namespace cp
