/*
 * Column layouts of dataset grids are stored as JSON files named after the window and grid under
 * ConfigDir(). captureLayout reads the layout from the view's header in on-screen order, and
 * applyLayout imposes one on the model and the header. saveLayout and loadLayout move it to and
 * from disk. A save failure throws ConfigWriteError. A load tells a missing file (no layout, not
 * damaged) apart from one it can't accept (no layout, damaged).
 */
#include "reports/GridLayout.h"

#include "core/ConfigFile.h"
#include "core/SeatFiles.h"
#include "data/Dataset.h"
#include "data/DatasetModel.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTableView>
#include <ostream>

namespace cp::reports {
namespace {

const QString kColumns = QStringLiteral("colunas");
const QString kField = QStringLiteral("campo");
const QString kTitle = QStringLiteral("titulo");
const QString kWidth = QStringLiteral("largura");
const QString kVisible = QStringLiteral("visivel");

data::DatasetModel* modelOf(const QTableView& grid) {
    return qobject_cast<data::DatasetModel*>(grid.model());
}

// A column is accepted only with all four keys of the right JSON types. Its field is upper-cased,
// and it needs a non-empty field and a width from 0 to 10000.
std::optional<GridColumn> readColumn(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    if (!o.value(kField).isString() || !o.value(kTitle).isString() || !o.value(kWidth).isDouble() ||
        !o.value(kVisible).isBool())
        return std::nullopt;
    GridColumn c{o.value(kField).toString().toUpper(), o.value(kTitle).toString(),
                 o.value(kWidth).toInt(-1), o.value(kVisible).toBool()};
    if (c.field.isEmpty() || c.width < 0 || c.width > 10000)
        return std::nullopt;
    return c;
}

} // namespace

// Prints one column as, for example: DATA "Dt. Cad" 67, with " oculta" appended when it is hidden.
void PrintTo(const GridColumn& c, std::ostream* out) {
    *out << c.field.toStdString() << " \"" << c.title.toStdString() << "\" " << c.width
         << (c.visible ? "" : " oculta");
}

QString gridLayoutPath(const QString& window, const QString& grid, const QString& suffix) {
    // The parts are joined with no separator; "FContasPagar", "Grid" and "ORIGINAL" give
    // FContasPagarGridORIGINAL.txt under ConfigDir().
    return ConfigDir() + window + grid + suffix + QStringLiteral(".txt");
}

GridLayout captureLayout(const QTableView& grid) {
    GridLayout layout;
    const data::DatasetModel* model = modelOf(grid);
    QHeaderView* header = grid.horizontalHeader();
    if (!model)
        return layout;
    // The columns are walked in visual order, so a column the user dragged is saved where it
    // appears. Field, title and size are read through its logical index.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        GridColumn c;
        c.field = model->fieldAt(logical);
        c.title = model->headerData(logical, Qt::Horizontal).toString();
        c.visible = !header->isSectionHidden(logical);
        if (c.visible) {
            c.width = header->sectionSize(logical);
        } else {
            // A hidden section reports no size; showing it for a moment gives back its own.
            header->showSection(logical);
            c.width = header->sectionSize(logical);
            header->hideSection(logical);
        }
        layout << c;
    }
    return layout;
}

void applyLayout(QTableView& grid, const GridLayout& layout) {
    data::DatasetModel* model = modelOf(grid);
    if (!model)
        return;
    QStringList fields;
    for (const GridColumn& c : layout)
        fields << c.field;
    // The model's columns are replaced with the layout's fields in layout order. After this,
    // logical column i is layout[i].
    model->setColumns(fields);
    QHeaderView* header = grid.horizontalHeader();
    // The view keeps the sections the user dragged across a model reset.
    for (int i = 0; i < layout.size(); ++i)
        header->moveSection(header->visualIndex(i), i);
    for (int i = 0; i < layout.size(); ++i) {
        model->setTitle(layout[i].field, layout[i].title);
        header->resizeSection(i,
                              layout[i].width > 0 ? layout[i].width : header->defaultSectionSize());
        header->setSectionHidden(i, !layout[i].visible);
    }
}

void saveLayout(const QString& path, const GridLayout& layout) {
    QJsonArray columns;
    for (const GridColumn& c : layout)
        columns.append(QJsonObject{
            {kField, c.field}, {kTitle, c.title}, {kWidth, c.width}, {kVisible, c.visible}});
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{kColumns, columns}}).toJson()) < 0 || !file.commit())
        throw ConfigWriteError(QStringLiteral("Não foi possível gravar a configuração da grade "
                                              "em %1: %2")
                                   .arg(path, file.errorString())
                                   .toStdString());
}

std::optional<GridLayout> loadLayout(const QString& path, const QStringList& knownFields,
                                     bool* damaged) {
    *damaged = false;
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    // An unreadable file or invalid JSON gives an empty document. "colunas" is then not an array,
    // and the layout counts as damaged.
    const QJsonDocument doc =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    const QJsonValue columns = doc.object().value(kColumns);
    GridLayout layout;
    bool ok = columns.isArray();
    for (const QJsonValue& value : columns.toArray()) {
        const std::optional<GridColumn> c = readColumn(value);
        // An empty knownFields accepts any field; otherwise fields are matched ignoring case. The
        // first bad column rejects the whole layout, and an empty array loads as an empty layout.
        ok = ok && c &&
             (knownFields.isEmpty() || knownFields.contains(c->field, Qt::CaseInsensitive));
        if (!ok)
            break;
        layout << *c;
    }
    if (!ok) {
        *damaged = true;
        return std::nullopt;
    }
    return layout;
}

} // namespace cp::reports
