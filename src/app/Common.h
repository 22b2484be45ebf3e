#pragma once

#include <QString>

class QWidget;

namespace cp {

namespace data {
class Dataset;
}

// True when `window` is one of the application's windows that still exist.
bool FormularioAberto(const QWidget* window);

// Every row of the dataset as "FIELD: text" lines on the clipboard; leaves the dataset
// after its last row.
void CopiaRegistros(data::Dataset& dataset);

} // namespace cp
