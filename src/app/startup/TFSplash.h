#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace cp {

// The start-up window: a picture, a line of progress text and a gauge of 20 steps that
// start-up advances while no events are processed, so every change repaints at once.
class TFSplash final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Steps = 20;

    explicit TFSplash(QWidget* parent = nullptr);

    QString message() const;
    // Shows the text and repaints now.
    void setMessage(const QString& text);
    // Advances the gauge by one and repaints now.
    void step();

    int position() const;
    int maximum() const;
    // Steps taken, counting any beyond the maximum that the gauge cannot show.
    int stepsTaken() const { return stepsTaken_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void repaintNow();

    QLabel* lbMensagens_;
    QProgressBar* gauge1_;
    int stepsTaken_ = 0;
};

} // namespace cp
