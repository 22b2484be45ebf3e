/*
 * Adapts a Dataset to Qt's table model. The column list comes from the dataset's visible fields,
 * or from a requested name list, and each view column maps to an index in the dataset's fields.
 * Every cell is read through valueAt, so calculated and lookup values appear too. The dataset's
 * row signals become the model's reset, change, insert and remove notifications, so the dataset
 * must emit each AboutTo signal before its matching done signal. bindSelection links a view's
 * current row to the dataset cursor in both directions, and each side acts only when the rows
 * differ.
 */
#include "data/DatasetModel.h"

#include "data/Dataset.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace cp::data {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent)
    , dataset_(dataset) {
    // A reset also rebuilds the columns, because a reopened dataset may have new fields:
    // undeclared server columns are added on open.
    auto reset = [this] {
        beginResetModel();
        refreshColumns();
        endResetModel();
    };
    connect(dataset, &Dataset::rowsReset, this, reset);
    // A changed row repaints every column of that row, from 0 to the last.
    connect(dataset, &Dataset::rowChanged, this,
            [this](int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    connect(dataset, &Dataset::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(dataset, &Dataset::rowInserted, this, [this] { endInsertRows(); });
    connect(dataset, &Dataset::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataset, &Dataset::rowRemoved, this, [this] { endRemoveRows(); });
    // Columns are built at construction too, so a model shown before the first reset already has
    // them.
    refreshColumns();
}

// Requested names replace the visible-field list, and an empty list goes back to every visible
// field. The model is reset because both the number and the meaning of the columns change.
void DatasetModel::setColumns(const QStringList& fieldNames) {
    beginResetModel();
    requested_ = fieldNames;
    refreshColumns();
    endResetModel();
}

void DatasetModel::setTitle(const QString& field, const QString& title) {
    // Titles and column names are keyed in upper case, so "nome" and "NOME" set the same title.
    titles_[field.toUpper()] = title;
    const int c = columns_.indexOf(field.toUpper());
    if (c >= 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
}

void DatasetModel::refreshColumns() {
    columns_.clear();
    fieldIndexes_.clear();
    if (!dataset_)
        return;
    // columns_ and fieldIndexes_ stay parallel: entry c of each describes view column c.
    if (requested_.isEmpty()) {
        for (int i = 0; i < dataset_->fields().size(); ++i)
            if (dataset_->fields()[i].visible) {
                columns_ << dataset_->fields()[i].name.toUpper();
                fieldIndexes_ << i;
            }
        return;
    }
    for (const QString& name : requested_) {
        columns_ << name.toUpper();
        // A requested name the dataset lacks still gets a column, with field index -1. data()
        // returns nothing for it, and headerData shows the name itself.
        fieldIndexes_ << dataset_->fieldIndex(name);
    }
}

QString DatasetModel::fieldAt(int column) const {
    return columns_.value(column);
}

int DatasetModel::fieldColumn(int column) const {
    // value(column, -1) turns an out-of-range column into -1, the same "no field" answer as an
    // unknown name.
    return fieldIndexes_.value(column, -1);
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !dataset_ ? 0 : dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_.size();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !dataset_)
        return {};
    const int f = fieldColumn(index.column());
    if (f < 0)
        return {};
    const FieldDef& def = dataset_->fields()[f];
    // f is a field position, not the view column. With fields A (hidden), B and C, view column 0
    // reads field 1.
    const QVariant value = dataset_->valueAt(index.row(), f);
    switch (role) {
    case Qt::DisplayRole:
        return formatValue(def, value);
    case ValueRole:
        return value;
    case Qt::TextAlignmentRole: {
        const bool number = def.kind == FieldKind::Integer || def.kind == FieldKind::Float ||
                            def.kind == FieldKind::Numeric;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString name = columns_.value(section);
    // A title from setTitle wins over the field's label. Without one, the label is shown, or the
    // field name when the label is empty.
    if (titles_.contains(name))
        return titles_.value(name);
    const int f = fieldColumn(section);
    return f >= 0 && dataset_ ? dataset_->fields()[f].displayLabel() : name;
}

void bindSelection(QAbstractItemView* view, DatasetModel* model) {
    Dataset* ds = model->dataset();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [ds](const QModelIndex& current) {
                         // This check stops echoing. When the dataset moved the view (below), the
                         // current row already equals recNo, so moveTo is not called again.
                         if (current.isValid() && current.row() != ds->recNo())
                             ds->moveTo(current.row());
                     });
    QObject::connect(ds, &Dataset::currentChanged, view, [view, model](int row) {
        // A negative row means an empty dataset, and the view keeps its index. Otherwise the
        // view's column is kept (0 when it had none), and NoUpdate moves the current index without
        // touching the selection.
        if (row < 0)
            return;
        const QModelIndex now = view->currentIndex();
        if (now.row() != row)
            view->selectionModel()->setCurrentIndex(model->index(row, std::max(0, now.column())),
                                                    QItemSelectionModel::NoUpdate);
    });
}

} // namespace cp::data
