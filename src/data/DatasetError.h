#pragma once

#include <QString>
#include <stdexcept>

namespace cp::data {

// Misuse of a dataset by a window (setting a value while browsing, an unknown field...):
// a programming fault, reported with a Portuguese text like every other error.
class DatasetError : public std::runtime_error {
public:
    explicit DatasetError(const QString& text)
        : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

} // namespace cp::data
