#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

// Two gauges and the elapsed time for long loops that run without an event loop: the caller
// advances the gauges and calls atualizaTempo(), which repaints at once.
class TFProgressoDuplo : public QDialog {
    Q_OBJECT
public:
    explicit TFProgressoDuplo(QWidget* parent = nullptr);

    QProgressBar* Gauge1 = nullptr;
    QProgressBar* Gauge2 = nullptr;
    QLabel* Lbtempo = nullptr;

    void iniciaTempo();
    void atualizaTempo();

private:
    QElapsedTimer relogio_;
};
