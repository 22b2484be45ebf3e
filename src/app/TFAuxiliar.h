#pragma once

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QTextEdit;

namespace cp {

// Never shown: a home for text controls that routines borrow to build or convert text.
class TFAuxiliar final : public QWidget {
    Q_OBJECT
public:
    explicit TFAuxiliar(QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return memo_; }
    QTextEdit* richText() const { return richText_; }
    QListWidget* list() const { return list_; }

private:
    QPlainTextEdit* memo_;
    QTextEdit* richText_;
    QListWidget* list_;
};

} // namespace cp
