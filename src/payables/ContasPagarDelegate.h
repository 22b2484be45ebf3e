#pragma once

#include <QDate>
#include <QStyledItemDelegate>

namespace cp::data {
class DatasetModel;
}

// Draws the open list's cells: overdue rows in red, advance payments black on light grey
// (selected or not), and an ellipsis button in the current row's movement cell.
class ContasPagarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Destaque { Nenhum, Vencida, Antecipado };

    explicit ContasPagarDelegate(cp::data::DatasetModel* model, QObject* parent = nullptr);

    // The colour rule of one row; an advance payment wins over overdue.
    static Destaque destaque(const QDate& vencimento, const QString& tipo, const QDate& hoje);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    // The ellipsis of the movement cell was clicked.
    void movimentoClicado(int row);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool temReticencias(const QModelIndex& index) const;
    static QRect areaReticencias(const QRect& cell);

    cp::data::DatasetModel* model_;
};
