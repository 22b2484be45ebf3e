/*
 * Tests the date prompt TFData against a temporary seat configuration. It proposes the text last
 * typed, which it keeps under CPPESQUISAS/DATA in the seat file even after a cancel. It refuses
 * Enter until the box holds a valid date, reporting the refusal through the scripted message
 * service. It still closes when the file cannot be written.
 */
#include "app/TFData.h"

#include "ModalDriver.h"
#include "ScriptedMessages.h"
#include "SeatFixture.h"
#include "core/ConfigFile.h"

#include <QDir>
#include <QTest>

namespace cp::test {
namespace {

class TFDataTest : public SeatFixture {
protected:
    // Reads the remembered date straight from the seat file, so the check does not rely on the
    // dialog itself.
    QString remembered() const {
        return IniFile(seatFile()).value(QStringLiteral("CPPESQUISAS"), QStringLiteral("DATA"));
    }

    // Types `digits` over whatever the box proposes, as a user would.
    static void typeDate(cp::DateEdit* box, const QString& digits) {
        // Selecting all and erasing returns the masked box to its blanks. Moving to position 0
        // makes the digits fill the mask from the start, while the mask steps over the slashes.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        box->setCursorPosition(0);
        QTest::keyClicks(box, digits);
    }

    ScriptedMessages messages_;
};

TEST_F(TFDataTest, LooksAsThePromptOfTheSystem) {
    TFData d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Data"));
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.EdData->inputMask(), QStringLiteral("99/99/9999;_"));
}

TEST_F(TFDataTest, ProposesTheLastTextTypedEvenAfterACancel) {
    {
        TFData first;
        WhenModal step([](QWidget* w) {
            typeDate(static_cast<TFData*>(w)->EdData, QStringLiteral("15032026"));
            pressKey(w, Qt::Key_Escape);
        });
        EXPECT_EQ(first.exec(), QDialog::Rejected);
        ASSERT_TRUE(step.ran());
        EXPECT_FALSE(step.rescued());
    }
    // The text is saved as the mask shows it, slashes included, even though the dialog was
    // cancelled.
    EXPECT_EQ(remembered(), QStringLiteral("15/03/2026"));

    TFData second;
    QString proposed;
    bool focused = false;
    WhenModal step([&](QWidget* w) {
        auto* d = static_cast<TFData*>(w);
        proposed = d->EdData->text();
        focused = d->focusWidget() == d->EdData;
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(second.exec(), QDialog::Accepted);
    EXPECT_FALSE(step.rescued());
    EXPECT_EQ(proposed, QStringLiteral("15/03/2026"));
    EXPECT_TRUE(focused);
    EXPECT_EQ(second.EdData->date(), QDate(2026, 3, 15));
    EXPECT_TRUE(messages_.shown().isEmpty());
}

TEST_F(TFDataTest, EnterConfirmsOnlyAValidDate) {
    const struct {
        const char* typed;
        const char* said;
    } refused[] = {
        {"31022026", "Data inválida"}, {"1203", "Data inválida"}, {"", "Informe a data"}};
    // 31 February and a date missing its year give "Data inválida", and an empty box gives
    // "Informe a data". Each refusal is followed by a valid date so that exec() can end.
    for (const auto& c : refused) {
        messages_.clear();
        TFData d;
        bool stayedOpen = false;
        WhenModal step([&](QWidget* w) {
            auto* box = static_cast<TFData*>(w)->EdData;
            typeDate(box, QLatin1String(c.typed));
            pressKey(w, Qt::Key_Return);
            // This is read right after the refused Enter, so it shows whether the window stayed
            // visible before the second try.
            stayedOpen = w->isVisible();
            typeDate(box, QStringLiteral("28022026"));
            pressKey(w, Qt::Key_Return);
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted) << c.typed;
        EXPECT_FALSE(step.rescued()) << c.typed;
        EXPECT_TRUE(stayedOpen) << c.typed;
        ASSERT_EQ(messages_.shown().size(), 1) << c.typed;
        EXPECT_TRUE(messages_.shown().front().text.contains(QString::fromUtf8(c.said)))
            << messages_.shown().front().text.toStdString();
        EXPECT_EQ(d.EdData->date(), QDate(2026, 2, 28));
    }
}

TEST_F(TFDataTest, ASeatFileThatCannotBeWrittenIsReportedAndTheDialogStillCloses) {
    // Removing the configuracoes folder makes the seat file unwritable. One error message is
    // expected, and the date still reaches the caller.
    ASSERT_TRUE(QDir(programDir() + QStringLiteral("/configuracoes")).removeRecursively());
    TFData d;
    WhenModal step([](QWidget* w) {
        typeDate(static_cast<TFData*>(w)->EdData, QStringLiteral("01012026"));
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(step.rescued());
    ASSERT_EQ(messages_.shown().size(), 1);
    EXPECT_EQ(messages_.shown().front().kind, QStringLiteral("error"));
    EXPECT_EQ(d.EdData->date(), QDate(2026, 1, 1));
}

} // namespace
} // namespace cp::test
