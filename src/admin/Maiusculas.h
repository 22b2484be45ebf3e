#pragma once

#include <QValidator>

namespace cp::admin {

// Logins and passwords are kept in upper case: the field converts as the user types.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace cp::admin
