#pragma once

#include <QDate>
#include <QString>

namespace cp {

// The weekday name as cheques show it: "Domingo", "Segunda-Feira", ... "Sábado".
// An invalid date gives an empty text.
QString DiaDaSemana(const QDate& date);

} // namespace cp
