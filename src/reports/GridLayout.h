#pragma once

#include <QList>
#include <QString>
#include <iosfwd>
#include <optional>

class QTableView;

namespace cp::reports {

// One grid column as a layout file keeps it.
struct GridColumn {
    QString field;
    QString title;
    int width = 0; // 0: the view's default
    bool visible = true;
    friend bool operator==(const GridColumn&, const GridColumn&) = default;
};

using GridLayout = QList<GridColumn>;

// For test failure output.
void PrintTo(const GridColumn& column, std::ostream* out);

// The seat's layout files: ConfigDir() + window name + grid name + suffix + ".txt".
QString gridLayoutPath(const QString& window, const QString& grid, const QString& suffix = {});

// The columns of a grid over a DatasetModel, in display order.
GridLayout captureLayout(const QTableView& grid);
// Replaces the grid's whole column list: order, titles, widths and visibility.
void applyLayout(QTableView& grid, const GridLayout& layout);

// Writes the whole file at once. Throws ConfigWriteError (Portuguese text) when it
// cannot be written, leaving any earlier file as it was.
void saveLayout(const QString& path, const GridLayout& layout);
// nullopt when the file is missing. A file that cannot be read as a layout, or that
// names a column outside `knownFields` (when given), sets `damaged` and gives nullopt.
std::optional<GridLayout> loadLayout(const QString& path, const QStringList& knownFields,
                                     bool* damaged);

} // namespace cp::reports
