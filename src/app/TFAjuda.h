#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace cp {

// A small help tip that floats above the windows until Esc.
class TFAjuda final : public QWidget {
    Q_OBJECT
public:
    explicit TFAjuda(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

private:
    QPlainTextEdit* memo_;
};

} // namespace cp
