/*
 * Builds a frameless dialog with two progress bars and a mm:ss elapsed-time label for work that
 * runs without an event loop. The caller sets the gauges, calls iniciaTempo() when the work
 * starts, and calls atualizaTempo() as it goes. Each call repaints the dialog at once.
 */
#include "app/TFProgressoDuplo.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFProgressoDuplo::TFProgressoDuplo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FProgressoDuplo"));
    resize(420, 150);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge2 = new QProgressBar(this);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Lbtempo = new QLabel(QStringLiteral("00:00"), this);
    Lbtempo->setObjectName(QStringLiteral("Lbtempo"));
    Lbtempo->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Progresso"), this));
    layout->addWidget(Gauge1);
    layout->addWidget(new QLabel(QStringLiteral("Progresso"), this));
    layout->addWidget(Gauge2);
    layout->addWidget(Lbtempo);

    // The clock starts here, so atualizaTempo() counts from construction until iniciaTempo()
    // restarts it.
    relogio_.start();
}

void TFProgressoDuplo::iniciaTempo() {
    relogio_.restart();
    atualizaTempo();
}

void TFProgressoDuplo::atualizaTempo() {
    // Whole seconds are split into minutes and seconds padded to two digits: 125000 ms gives 125
    // s, shown as "02:05". The width is only a minimum, so 6000 s shows "100:00".
    const qint64 seconds = relogio_.elapsed() / 1000;
    Lbtempo->setText(QStringLiteral("%1:%2")
                         .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                         .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    // The caller's loop runs no event loop: paint now or nothing moves on screen.
    if (isVisible())
        repaint();
}
