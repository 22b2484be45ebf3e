#pragma once

#include <QApplication>
#include <functional>

namespace cp {

// Runs one piece of event handling. An error escaping it ends that piece only: the user is
// told in Portuguese and false is returned, so the program goes on.
bool runGuarded(const std::function<bool()>& handler);

// The application object: every event is delivered through runGuarded, since an exception
// must never cross Qt's event loop.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace cp
