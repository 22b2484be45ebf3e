/*
 * Checks TFSplash, the start-up window with a progress gauge named Gauge1 and a message label
 * named LbMensagens. It starts frameless at a fixed 356×125 showing "Aguarde...", with a gauge
 * running from 0 to 20. Messages and steps take effect without an event loop running, and steps
 * beyond the maximum are still counted in stepsTaken while position stays at 20.
 */
#include "app/startup/TFSplash.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(Splash, StartsEmptyWithTheWaitText) {
    cp::TFSplash splash;
    EXPECT_EQ(splash.size(), QSize(356, 125));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.message(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(splash.position(), 0);
    EXPECT_EQ(splash.maximum(), 20);
    auto* gauge = splash.findChild<QProgressBar*>(QStringLiteral("Gauge1"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->isTextVisible());
    ASSERT_NE(splash.findChild<QLabel*>(QStringLiteral("LbMensagens")), nullptr);
}

TEST(Splash, MessagesAndStepsShowWithoutAnEventLoop) {
    cp::TFSplash splash;
    splash.show();
    splash.setMessage(QStringLiteral("Conectando com o Banco de Dados"));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("LbMensagens"))->text(),
              QStringLiteral("Conectando com o Banco de Dados"));
    for (int i = 0; i < 20; ++i)
        splash.step();
    EXPECT_EQ(splash.position(), 20);
    EXPECT_EQ(splash.stepsTaken(), 20);
}

TEST(Splash, StepsBeyondTheMaximumAreCountedThoughTheGaugeStaysFull) {
    cp::TFSplash splash;
    for (int i = 0; i < 21; ++i)
        splash.step();
    EXPECT_EQ(splash.position(), 20);
    EXPECT_EQ(splash.stepsTaken(), 21);
}

} // namespace
