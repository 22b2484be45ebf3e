#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace cp::test {

// Acts on the next modal window once exec() has shown it. A failed check inside the step
// would only leave the timer callback, so the step records what it sees and the test
// checks afterwards. If the window is still open a while after the step (or no step
// could run), it is closed and `rescued()` says so: the test fails instead of hanging.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget*)> step, int rescueAfterMs = 6000)
        : step_(std::move(step)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
        poll_.start();
        rescue_.setSingleShot(true);
        rescue_.setInterval(rescueAfterMs);
        QObject::connect(&rescue_, &QTimer::timeout, [this] {
            poll_.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                rescued_ = true;
                modal->close();
            }
        });
        rescue_.start();
    }
    WhenModal(const WhenModal&) = delete;
    WhenModal& operator=(const WhenModal&) = delete;

    bool ran() const { return ran_; }
    bool rescued() const { return rescued_; }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll_.stop();
        ran_ = true;
        step_(modal);
    }

    std::function<void(QWidget*)> step_;
    QTimer poll_;
    QTimer rescue_;
    bool ran_ = false;
    bool rescued_ = false;
};

// The key goes where a user's key would: to the focused control, or the window itself.
inline void pressKey(QWidget* window, Qt::Key key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

} // namespace cp::test
