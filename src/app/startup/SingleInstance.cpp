#include "app/startup/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <memory>

namespace cp {
namespace {

constexpr char kProgramKey[] = "ContasPagar";
constexpr char kActivate[] = "activate\n";
// A copy that is alive answers at once; a stale channel refuses at once. The margin is for
// a first copy busy connecting to the database (it accepts only when its loop runs, but the
// system completes the connection before that).
constexpr int kProbeTimeoutMs = 1000;

QString userName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    return user;
}

QString desktopSession() {
    QStringList parts;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_ID", "SESSIONNAME"})
        parts << qEnvironmentVariable(variable);
    return parts.join(u'|');
}

} // namespace

SingleInstance::SingleInstance(const QString& channelName, QObject* parent)
    : QObject(parent)
    , name_(channelName.isEmpty() ? defaultChannelName() : channelName) {}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();
}

QString SingleInstance::defaultChannelName() {
    // Hashed: user names may hold any character, and a socket path has a short length limit.
    const QByteArray key = (userName() + u'\n' + desktopSession()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("%1-%2").arg(QLatin1String(kProgramKey), QLatin1String(hash.left(16)));
}

bool SingleInstance::someoneAnswers() const {
    QLocalSocket probe;
    probe.connectToServer(name_);
    const bool answered = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answered;
}

bool SingleInstance::listen() {
    auto server = std::make_unique<QLocalServer>(this);
    if (!server->listen(name_))
        return false;
    server_ = server.release();
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::tryBecomePrimary() {
    if (server_)
        return true;
    if (someoneAnswers())
        return false;
    if (listen())
        return true;
    // Another copy may have started at the same moment and taken the channel first.
    if (someoneAnswers())
        return false;
    // Nobody answers: what is there was left by a copy that crashed.
    QLocalServer::removeServer(name_);
    if (!listen())
        qWarning("Contas a Pagar: canal de instância única %s indisponível; seguindo sem ele.",
                 qPrintable(name_));
    return true;
}

bool SingleInstance::bringFirstForward(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // A later copy's probe connects and leaves without a word; only the message counts.
        auto received = std::make_shared<QByteArray>();
        const auto read = [this, peer, received] {
            received->append(peer->readAll());
            if (!received->contains(kActivate))
                return;
            received->clear();
            peer->disconnectFromServer();
            emit activationRequested();
        };
        connect(peer, &QLocalSocket::readyRead, this, read);
        if (peer->bytesAvailable() > 0)
            read();
    }
}

void SingleInstance::bringToFront(QWidget* window) {
    if (!window)
        return;
    // Restored from the task bar if minimised, but a maximised window stays maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace cp
