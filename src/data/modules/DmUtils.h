#pragma once

#include <QObject>

namespace cp::data {

// Holds the suite's utility datasets; this module uses none of them, but the module
// keeps its place in the start-up order that other modules of the suite share.
class TDmUtils : public QObject {
    Q_OBJECT
public:
    explicit TDmUtils(QObject* parent = nullptr)
        : QObject(parent) {
        setObjectName(QStringLiteral("DmUtils"));
    }
};

} // namespace cp::data
