/*
 * A hidden widget holding a plain text memo, a rich text editor and a list, each reachable through
 * its getter.
 */
#include "app/TFAuxiliar.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace cp {

TFAuxiliar::TFAuxiliar(QWidget* parent)
    : QWidget(parent)
    , memo_(new QPlainTextEdit(this))
    , richText_(new QTextEdit(this))
    , list_(new QListWidget(this)) {
    // Named objects can also be found with findChild by these names.
    setObjectName(QStringLiteral("FAuxiliar"));
    memo_->setObjectName(QStringLiteral("Memo1"));
    richText_->setObjectName(QStringLiteral("RichEdit1"));
    list_->setObjectName(QStringLiteral("ListBox1"));
}

} // namespace cp
