/*
 * Builds a small frameless help tip that stays above other windows. A painted title strip sits on
 * top, a read-only memo holds the help text, and a footer tells the user to press Esc. setText and
 * text only fill and read the memo, and the Esc binding closes the tip.
 */
#include "app/TFAjuda.h"

#include "controls/WindowKeys.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace cp {
namespace {

class PictureStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills a left-to-right gradient from a fixed blue to the tooltip background, so the strip
    // blends into the body, and writes "Ajuda" in white 6 px from the left edge.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient band(rect().topLeft(), rect().topRight());
        band.setColorAt(0.0, QColor(33, 111, 197));
        band.setColorAt(1.0, palette().color(QPalette::ToolTipBase));
        p.fillRect(rect(), band);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Ajuda"));
    }
};

} // namespace

TFAjuda::TFAjuda(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , memo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("FAjuda"));
    setFixedSize(179, 137);
    setAutoFillBackground(true);
    // Window and Base both take the tooltip colours, so the frame and the borderless memo look
    // like one tooltip.
    QPalette tip = palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
    setPalette(tip);

    auto* strip = new PictureStrip(this);
    strip->setFixedHeight(18);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    auto* footer = new QLabel(QStringLiteral("Pressione Esc para Sair"), this);
    footer->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(strip);
    // Stretch 1 gives the memo all the height the strip and footer leave within the fixed 179×137
    // size.
    layout->addWidget(memo_, 1);
    layout->addWidget(footer);

    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_Escape, [this] { close(); });
}

void TFAjuda::setText(const QString& text) {
    memo_->setPlainText(text);
}

QString TFAjuda::text() const {
    return memo_->toPlainText();
}

} // namespace cp
