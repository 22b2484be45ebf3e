/*
 * Helpers shared by the application's windows: one tells whether a window pointer still names a
 * live widget, the other copies a dataset's rows to the clipboard as text.
 */
#include "app/Common.h"

#include "data/Dataset.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace cp {

bool FormularioAberto(const QWidget* window) {
    // The pointer is only compared against the live widget list and never dereferenced, so a
    // pointer to a deleted window safely yields false; const_cast is needed because the list holds
    // non-const pointers.
    return window && QApplication::allWidgets().contains(const_cast<QWidget*>(window));
}

void CopiaRegistros(data::Dataset& dataset) {
    QString text;
    const QString lineEnd = QStringLiteral("\r\n");
    for (dataset.first(); !dataset.eof(); dataset.next()) {
        for (const data::FieldDef& field : dataset.fields())
            text += field.name + QStringLiteral(": ") +
                    data::formatValue(field, dataset.value(field.name)) + lineEnd;
        text += QStringLiteral("===========") + lineEnd + QLatin1Char('\r');
    }
    QApplication::clipboard()->setText(text);
}

} // namespace cp
