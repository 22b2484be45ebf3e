#pragma once

#include "data/Query.h"

#include <QObject>

namespace cp::data {

// Where a cheque came from or went: the four read-only origin views, by CODCHEQUE.
class TDmConsultas : public QObject {
    Q_OBJECT
public:
    explicit TDmConsultas(QObject* parent = nullptr);

    Query* QOrigeCHParcelaForn;
    Query* QOrigeChMovForn;
    Query* QOrigeCHParcelaCli;
    Query* QOrigeChMovCli;
};

} // namespace cp::data
