#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace cp::data {

class Dataset;

// Serves a dataset to a QTableView: one column per visible field (or the fields named),
// display texts in pt_BR, amounts and numbers right-aligned. Rows follow the dataset's
// signals; the view's current row and the dataset's cursor are kept together by
// bindSelection().
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    // Shows these fields in this order; empty shows every visible field.
    void setColumns(const QStringList& fieldNames);
    QStringList columns() const { return columns_; }
    QString fieldAt(int column) const;
    void setTitle(const QString& field, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    Dataset* dataset() const { return dataset_; }

    // A role giving the raw value, for delegates and colour rules.
    static constexpr int ValueRole = Qt::UserRole + 1;

private:
    void refreshColumns();
    int fieldColumn(int column) const;

    QPointer<Dataset> dataset_;
    QStringList requested_;
    QStringList columns_;
    QVector<int> fieldIndexes_;
    QHash<QString, QString> titles_;
};

} // namespace cp::data

class QAbstractItemView;

namespace cp::data {
// Keeps the view's current row on the dataset's cursor and back.
void bindSelection(QAbstractItemView* view, DatasetModel* model);
} // namespace cp::data
