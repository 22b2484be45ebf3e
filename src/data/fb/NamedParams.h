#pragma once

#include <QString>
#include <QStringList>

namespace cp::fb {

// A statement with its ":NAME" parameters turned into the server's "?" markers.
// Names are found outside quotes and comments; one name may appear several times.
struct NamedParams {
    QString sql;
    // names[i] is the parameter that the i-th "?" stands for, in upper case.
    QStringList positions;
    // Distinct names in order of first appearance.
    QStringList names;
};

NamedParams parseNamedParams(const QString& sql);

} // namespace cp::fb
