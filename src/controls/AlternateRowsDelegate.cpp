/*
 * Gives even rows (0, 2, 4…) a light blue background with black text. Odd rows keep the view's own
 * look.
 */
#include "controls/AlternateRowsDelegate.h"

namespace cp {

void AlternateRowsDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.row() % 2 == 0) {
        option->backgroundBrush = QColor(237, 244, 252);
        option->palette.setColor(QPalette::Text, Qt::black);
    }
}

} // namespace cp
