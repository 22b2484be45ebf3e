#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace cp {

// One copy of the program per user and desktop. The first copy listens on a local channel;
// a later copy finds it there, asks it to come forward and ends without touching fonts,
// splash or database.
//
//     SingleInstance instance;
//     if (!instance.tryBecomePrimary()) {
//         instance.bringFirstForward();
//         return 0;
//     }
//     QObject::connect(&instance, &SingleInstance::activationRequested, mainWindow,
//                      [mainWindow] { SingleInstance::bringToFront(mainWindow); });
//
// A channel left behind by a copy that crashed answers nobody; it is removed and taken over.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // An empty name means the channel of this user on this desktop (defaultChannelName()).
    explicit SingleInstance(const QString& channelName = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Made of the program's key, the user name and the desktop session (display, Wayland
    // display or Windows session), so that two users or two desktops each run their copy.
    static QString defaultChannelName();
    QString channelName() const { return name_; }

    // False only when another copy answers on the channel: this one should ask it to come
    // forward and end. True otherwise, normally listening from now until destroyed; when the
    // channel cannot be opened at all the program still starts (a warning is logged), since
    // a copy that cannot start is worse than a missing guard.
    bool tryBecomePrimary();
    bool isListening() const { return server_ != nullptr; }
    // From a later copy: asks the first to come forward. False when it could not be reached.
    bool bringFirstForward(int timeoutMs = 3000);

    // Restores, raises and activates a window, as the first copy does when asked.
    static void bringToFront(QWidget* window);

signals:
    // In the first copy, when a later copy asked it to come forward.
    void activationRequested();

private:
    bool someoneAnswers() const;
    bool listen();
    void acceptConnections();

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace cp
