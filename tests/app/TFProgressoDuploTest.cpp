/*
 * Checks the two-gauge progress window: it is frameless and has two Progresso labels. Its
 * elapsed-time label reads 00:00 at the start and keeps the form of two digits, a colon and two
 * digits while atualizaTempo is called from a loop.
 */
#include "app/TFProgressoDuplo.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace cp::test {
namespace {

TEST(TFProgressoDuplo, ShowsTwoGaugesAndTheTimeSinceTheStart) {
    TFProgressoDuplo d;
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    int progressLabels = 0;
    for (const QLabel* l : d.findChildren<QLabel*>())
        progressLabels += l->text() == QStringLiteral("Progresso");
    EXPECT_EQ(progressLabels, 2);

    d.show();
    d.iniciaTempo();
    EXPECT_EQ(d.Lbtempo->text(), QStringLiteral("00:00"));
    // The caller's loop: no event loop runs between the steps.
    d.Gauge1->setMaximum(3);
    for (int i = 1; i <= 3; ++i) {
        d.Gauge1->setValue(i);
        d.atualizaTempo();
    }
    EXPECT_EQ(d.Gauge1->value(), 3);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(d.Lbtempo->text()).hasMatch());
}

} // namespace
} // namespace cp::test
