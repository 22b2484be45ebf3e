/*
 * Checks SingleInstance, which lets one copy of the program own a named local channel and lets
 * later copies ask that copy to come forward. The first copy to call tryBecomePrimary listens, and
 * a second copy on the same channel is refused. Only an explicit bringFirstForward makes the first
 * copy emit activationRequested, which QSignalSpy waits for. Other tests cover the channel being
 * freed when its owner is destroyed, taking over a socket file left with no listener, a default
 * channel name that depends on user and display, and bringToFront.
 */
#include "app/startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// A channel of its own per test, so that a running program or another test is never hit.
QString freshChannel() {
    // Twelve hex digits of a random UUID keep the name unique but short. On Unix the name becomes
    // a socket path, whose length is limited.
    return QStringLiteral("cp-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

TEST(SingleInstance, SecondCopyIsRefusedAndTheFirstIsAskedToComeForward) {
    const QString channel = freshChannel();
    cp::SingleInstance first(channel);
    ASSERT_TRUE(first.tryBecomePrimary());
    ASSERT_TRUE(first.isListening());
    QSignalSpy activated(&first, &cp::SingleInstance::activationRequested);

    cp::SingleInstance second(channel);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_FALSE(second.isListening());
    // Probing alone is no request to come forward.
    QCoreApplication::processEvents();
    EXPECT_EQ(activated.count(), 0);

    EXPECT_TRUE(second.bringFirstForward());
    // wait() runs an event loop for up to 3 s, so the first copy can accept the connection and
    // emit the signal.
    EXPECT_TRUE(activated.wait(3000));
    EXPECT_EQ(activated.count(), 1);
}

TEST(SingleInstance, ChannelIsFreeAgainOnceTheFirstCopyEnds) {
    const QString channel = freshChannel();
    auto first = std::make_unique<cp::SingleInstance>(channel);
    ASSERT_TRUE(first->tryBecomePrimary());
    first.reset();

    cp::SingleInstance next(channel);
    EXPECT_TRUE(next.tryBecomePrimary());
    cp::SingleInstance another(channel);
    EXPECT_FALSE(another.tryBecomePrimary());
}

#ifdef Q_OS_UNIX
// Only a socket file outlives its process; a Windows pipe goes with it.
TEST(SingleInstance, ChannelLeftByACrashedCopyIsTakenOver) {
    const QString channel = freshChannel();
    // What a killed copy leaves: the socket file, with nobody listening behind it.
    const QString path = QDir(QDir::tempPath()).filePath(channel);
    {
        // Binding creates the socket file at the path. Closing without ever listening leaves the
        // file behind with nobody accepting connections, just as after a crash.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        // sun_path must keep room for a terminating zero, which address{} has already filled in.
        ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
        std::copy(native.begin(), native.end(), address.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFile::exists(path));
    QLocalServer blocked;
    ASSERT_FALSE(blocked.listen(channel)) << "the stale file must be in the way";

    cp::SingleInstance instance(channel);
    EXPECT_TRUE(instance.tryBecomePrimary());
    EXPECT_TRUE(instance.isListening());
    QSignalSpy activated(&instance, &cp::SingleInstance::activationRequested);
    cp::SingleInstance later(channel);
    EXPECT_TRUE(later.bringFirstForward());
    EXPECT_TRUE(activated.wait(3000));
}
#endif

TEST(SingleInstance, BringFirstForwardWithNobodyThereSaysSo) {
    cp::SingleInstance lonely(freshChannel());
    // With no listener on the channel, the call must give up within the 200 ms limit and report
    // false.
    EXPECT_FALSE(lonely.bringFirstForward(200));
}

TEST(SingleInstance, DefaultChannelFollowsUserAndDesktop) {
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":0");
    const QString onFirst = cp::SingleInstance::defaultChannelName();
    qputenv("DISPLAY", ":1");
    const QString onSecond = cp::SingleInstance::defaultChannelName();
    const QByteArray user = qgetenv("USER");
    qputenv("USER", "outro-usuario");
    const QString otherUser = cp::SingleInstance::defaultChannelName();
    // Restoring DISPLAY and USER before the checks keeps them unchanged for later tests, even when
    // a check fails.
    qputenv("DISPLAY", display);
    qputenv("USER", user);

    EXPECT_NE(onFirst, onSecond);
    EXPECT_NE(onSecond, otherUser);
    EXPECT_TRUE(onFirst.startsWith(QStringLiteral("ContasPagar-")));
    // An empty channel name falls back to the default name.
    EXPECT_EQ(cp::SingleInstance(QString()).channelName(),
              cp::SingleInstance::defaultChannelName());
}

TEST(SingleInstance, BringToFrontRestoresAMinimisedWindowKeepingItMaximised) {
    QWidget window;
    // A window both maximised and minimised must come back visible and unminimised, with its
    // maximised state kept.
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    cp::SingleInstance::bringToFront(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

} // namespace
