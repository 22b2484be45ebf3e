#pragma once

#include <QDialog>
#include <QTimer>

class QPlainTextEdit;

// The timed message window: shows a short notice and closes itself after three seconds,
// or at once on Esc. Shown through cp::MostraMensagem, never directly.
class TFMensagem : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultCloseDelayMs = 3000;

    explicit TFMensagem(QWidget* parent = nullptr);

    // Clears the memo and puts an empty line and then the text in it.
    void setMessage(const QString& text);

    // The wait starts anew each time the window is shown; tests shorten it.
    void setCloseDelay(int ms) { closeTimer_.setInterval(ms); }
    int closeDelay() const { return closeTimer_.interval(); }

    QPlainTextEdit* LbMsg = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QTimer closeTimer_;
};
