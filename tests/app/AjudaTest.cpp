/*
 * Checks the help popup: its 179 by 137 size, that it stays on top without a frame, that it
 * carries the Esc footer, that it shows the given text read-only, and that it hides when Esc is
 * pressed inside the memo.
 */
#include "app/TFAjuda.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Ajuda, FloatsAboveWithItsFooterAndEscClosesItFromTheMemo) {
    cp::TFAjuda ajuda;
    EXPECT_EQ(ajuda.size(), QSize(179, 137));
    EXPECT_TRUE(ajuda.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(ajuda.windowFlags() & Qt::FramelessWindowHint);
    bool footer = false;
    for (const QLabel* label : ajuda.findChildren<QLabel*>())
        footer = footer || label->text() == QStringLiteral("Pressione Esc para Sair");
    EXPECT_TRUE(footer);

    ajuda.setText(QStringLiteral("F6 grava"));
    ajuda.show();
    auto* memo = ajuda.findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("F6 grava"));
    // Focus goes to the memo, so the Esc click reaches the control a user would be reading in.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(ajuda.isVisible());
}

} // namespace
