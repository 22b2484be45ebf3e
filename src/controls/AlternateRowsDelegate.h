#pragma once

#include <QStyledItemDelegate>

namespace cp {

// The search lists' rows: odd record numbers (rows 0, 2, 4... counting records from 1)
// drawn black on a light blue.
class AlternateRowsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace cp
