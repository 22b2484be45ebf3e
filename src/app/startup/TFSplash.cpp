/*
 * Builds the start-up splash: a painted gradient title band, a message label and a thin gauge of
 * Steps positions. Startup calls setMessage() and step() while no event loop runs. Each call
 * repaints and processes pending events, except user input, so changes reach the screen. The
 * window centres itself on its screen when shown.
 */
#include "app/startup/TFSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace cp {
namespace {

// The splash has a fixed size: 356 by 125 pixels, with a 12-pixel gauge.
constexpr int kWidth = 356;
constexpr int kHeight = 125;
constexpr int kGaugeHeight = 12;

// The title band across the top of the splash.
class SplashPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints a horizontal gradient from lighter to darker blue with the title centred in white.
    // The font size is two fifths of the band's height: at its minimum of 72 px that is 28 px.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient band(rect().topLeft(), rect().topRight());
        band.setColorAt(0.0, QColor(33, 111, 197));
        band.setColorAt(1.0, QColor(12, 48, 96));
        p.fillRect(rect(), band);
        QFont title(QStringLiteral("BankGothic Md BT"));
        title.setPixelSize(height() * 2 / 5);
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Contas a Pagar"));
    }
};

} // namespace

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , lbMensagens_(new QLabel(QStringLiteral("Aguarde..."), this))
    , gauge1_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("FSplash"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* picture = new SplashPicture(this);
    picture->setMinimumHeight(72);

    lbMensagens_->setObjectName(QStringLiteral("LbMensagens"));
    lbMensagens_->setContentsMargins(8, 0, 8, 0);

    gauge1_->setObjectName(QStringLiteral("Gauge1"));
    gauge1_->setTextVisible(false);
    gauge1_->setFixedHeight(kGaugeHeight);
    // The gauge runs from 0 to Steps (20), starting empty.
    gauge1_->setRange(0, Steps);
    gauge1_->setValue(0);
    gauge1_->setStyleSheet(QStringLiteral("QProgressBar { border: 0; background: #e8e8e8; }"
                                          "QProgressBar::chunk { background-color: rgb(33, 111, "
                                          "197); }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(picture, 1);
    layout->addWidget(lbMensagens_);
    layout->addWidget(gauge1_);
}

QString TFSplash::message() const {
    return lbMensagens_->text();
}

void TFSplash::setMessage(const QString& text) {
    lbMensagens_->setText(text);
    repaintNow();
}

void TFSplash::step() {
    ++stepsTaken_;
    // The value stops at the maximum while the step count keeps growing. After 21 steps the gauge
    // shows 20 and stepsTaken() reports 21.
    gauge1_->setValue(qMin(gauge1_->value() + 1, gauge1_->maximum()));
    repaintNow();
}

int TFSplash::position() const {
    return gauge1_->value();
}

int TFSplash::maximum() const {
    return gauge1_->maximum();
}

// The splash is moved to the centre of its screen's available area before the base show handling.
void TFSplash::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen()) {
        QRect area = rect();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    QWidget::showEvent(event);
}

void TFSplash::repaintNow() {
    // Start-up runs without the event loop; nothing would reach the screen otherwise.
    repaint();
    // User input is excluded, so clicks and keys are not handled in the middle of start-up. Paint
    // and other pending events still run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace cp
