/*
 * Paints the payables grid and turns a click on its movement cell into a signal. initStyleOption
 * colours each row from the VENCIMENTO and TIPO values read straight from the model's dataset at
 * that row. paint draws a button-like ellipsis in the CODMOVIMENTO cell of the dataset's current
 * record. editorEvent reports a left-button release inside that square as movimentoClicado(row).
 * destaque takes today's date as an argument, so the colour rule does not depend on the clock.
 */
#include "payables/ContasPagarDelegate.h"

#include "data/Dataset.h"
#include "data/DatasetModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

using cp::data::DatasetModel;

ContasPagarDelegate::ContasPagarDelegate(DatasetModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model_(model) {}

ContasPagarDelegate::Destaque
ContasPagarDelegate::destaque(const QDate& vencimento, const QString& tipo, const QDate& hoje) {
    // "PA" is checked first, so an overdue advance payment is still grey. Example: TIPO "PA" due
    // yesterday gives Antecipado.
    if (tipo == QLatin1String("PA"))
        return Destaque::Antecipado;
    // An invalid or null due date is never overdue. The comparison is strict, so a row due today
    // gets Nenhum.
    if (vencimento.isValid() && vencimento < hoje)
        return Destaque::Vencida;
    return Destaque::Nenhum;
}

void ContasPagarDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const cp::data::Dataset* list = model_->dataset();
    // With no dataset behind the model, the cell keeps the default style.
    if (!list)
        return;
    const int row = index.row();
    const QDate vencimento =
        list->valueAt(row, list->fieldIndex(QStringLiteral("VENCIMENTO"))).toDate();
    const QString tipo = list->valueAt(row, list->fieldIndex(QStringLiteral("TIPO"))).toString();
    // The current date is read on every paint, so rows turn red after midnight on their next
    // repaint.
    switch (destaque(vencimento, tipo, QDate::currentDate())) {
    case Destaque::Vencida:
        option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
        // HighlightedText is also set so that a selected overdue row stays red.
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 0, 0));
        break;
    case Destaque::Antecipado:
        option->palette.setColor(QPalette::Text, Qt::black);
        option->palette.setColor(QPalette::HighlightedText, Qt::black);
        option->backgroundBrush = QColor(238, 238, 238);
        // Clearing the selected state keeps the grey look even when the advance-payment row is
        // selected.
        option->state &= ~QStyle::State_Selected;
        break;
    case Destaque::Nenhum:
        break;
    }
}

bool ContasPagarDelegate::temReticencias(const QModelIndex& index) const {
    // True only in the CODMOVIMENTO column of the row that is the dataset's current record.
    return model_->fieldAt(index.column()) == QLatin1String("CODMOVIMENTO") && model_->dataset() &&
           index.row() == model_->dataset()->recNo();
}

QRect ContasPagarDelegate::areaReticencias(const QRect& cell) {
    // The square sits at the right edge of the cell. Example: a cell at x 100..199 with height 24
    // gives side 18, left 199-18+1=182, width 18 and height 24.
    const int side = std::min(cell.height(), 18);
    return {cell.right() - side + 1, cell.top(), side, cell.height()};
}

void ContasPagarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The base cell is painted first, so the button is drawn on top of the text.
    QStyledItemDelegate::paint(painter, option, index);
    if (!temReticencias(index))
        return;
    QStyleOptionButton button;
    button.rect = areaReticencias(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}

bool ContasPagarDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    // Only the release is handled; the press still reaches the base delegate.
    if (event->type() == QEvent::MouseButtonRelease && temReticencias(index)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            areaReticencias(option.rect).contains(mouse->position().toPoint())) {
            // Returning true keeps the base delegate from also handling this release.
            Q_EMIT movimentoClicado(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
