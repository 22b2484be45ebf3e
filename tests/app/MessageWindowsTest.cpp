/*
 * Drives the message windows and the Qt message service through real modal loops. A WhenModal step
 * acts on the window that exec() opens, records what it sees and presses keys; the test checks
 * those records and the result afterwards. TFMensagem is a timed notice and TFMensSinNao a yes/no
 * question answered by keys. QtMessageService answers MostraMensagem and Pergunta with windows
 * holding a memo, and answers its question, error and prompt calls with standard Qt dialogs. The
 * fixture installs the service for each test and removes it afterwards.
 */
#include "ModalDriver.h"
#include "app/QtMessageService.h"
#include "app/TFMensSinNao.h"
#include "app/TFMensagem.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace cp::test {
namespace {

// Collects the text of each visible button of a box, sorted so the expected lists need not follow
// the layout order of the current style.
QStringList buttonTexts(QWidget* box) {
    QStringList texts;
    for (auto* b : box->findChildren<QAbstractButton*>()) {
        if (b->isVisible())
            texts << b->text();
    }
    texts.sort();
    return texts;
}

TEST(TFMensagem, ClosesByItselfWhenItsTimeRunsOut) {
    TFMensagem window;
    EXPECT_EQ(window.closeDelay(), 3000);
    window.setCloseDelay(150);
    // An empty step leaves the window alone, so only the window's own timer can end exec().
    // rescued() being false shows it closed before the 6000 ms rescue.
    WhenModal idle([](QWidget*) {});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_FALSE(idle.rescued());
}

TEST(TFMensagem, EscClosesAtOnce) {
    TFMensagem window; // the full three seconds: a missed Esc would end Accepted
    WhenModal esc([](QWidget* w) { pressKey(w, Qt::Key_Escape); });
    // Rejected rather than Accepted shows that Esc ended the dialog before the timer did.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(esc.ran());
    EXPECT_FALSE(esc.rescued());
}

TEST(TFMensagem, EveryShowWaitsTheWholeTimeAgain) {
    TFMensagem window;
    window.setCloseDelay(150);
    // Two runs on one object. If the timer were not restarted on each show, the second exec()
    // would not time out and the rescue would fire.
    for (int i = 0; i < 2; ++i) {
        WhenModal idle([](QWidget*) {});
        EXPECT_EQ(window.exec(), QDialog::Accepted) << i;
        EXPECT_FALSE(idle.rescued()) << i;
    }
}

TEST(TFMensSinNao, KeysAnswerTheQuestion) {
    const struct {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_F6, QDialog::Accepted},
                 {Qt::Key_Escape, QDialog::Rejected},
                 {Qt::Key_Return, QDialog::Accepted}}; // Enter on "Sim", which has the focus
    for (const auto& c : cases) {
        TFMensSinNao window;
        window.setMessage(QStringLiteral("Excluir?"));
        QWidget* focused = nullptr;
        WhenModal press([&](QWidget* w) {
            // The focus is recorded before the key, showing that BtnSim holds it when the window
            // opens; this is why Return answers yes.
            focused = w->focusWidget();
            pressKey(w, c.key);
        });
        EXPECT_EQ(window.exec(), c.result) << c.key;
        EXPECT_EQ(focused, window.BtnSim) << c.key;
        EXPECT_FALSE(press.rescued()) << c.key;
    }
}

class QtMessageServiceTest : public ::testing::Test {
protected:
    // Installing the service here and clearing it in TearDown keeps the global pointer from
    // outliving service_.
    void SetUp() override { setMessageService(&service_); }
    void TearDown() override { setMessageService(nullptr); }
    QtMessageService service_;
};

TEST_F(QtMessageServiceTest, MostraMensagemShowsTheTextAfterAnEmptyLine) {
    QString memo;
    QString title;
    WhenModal esc([&](QWidget* w) {
        title = w->windowTitle();
        if (auto* m = w->findChild<QPlainTextEdit*>(QStringLiteral("LbMsg")))
            memo = m->toPlainText();
        pressKey(w, Qt::Key_Escape);
    });
    MostraMensagem(QStringLiteral("Senha Obrigatória"));
    EXPECT_TRUE(esc.ran());
    EXPECT_FALSE(esc.rescued());
    EXPECT_EQ(title, QStringLiteral("Atenção"));
    // The window's memo begins with a newline, so the text appears after an empty line.
    EXPECT_EQ(memo, QStringLiteral("\nSenha Obrigatória"));
}

TEST_F(QtMessageServiceTest, PerguntaAnswersWithTheWindowsKeys) {
    for (const auto& [key, yes] : {std::pair{Qt::Key_F6, true}, std::pair{Qt::Key_Escape, false}}) {
        QString memo;
        WhenModal press([&](QWidget* w) {
            if (auto* m = w->findChild<QPlainTextEdit*>(QStringLiteral("MemoMensagem")))
                memo = m->toPlainText();
            pressKey(w, key);
        });
        EXPECT_EQ(Pergunta(QStringLiteral("Deseja excluir o usuário?")), yes) << key;
        EXPECT_EQ(memo, QStringLiteral("Deseja excluir o usuário?"));
        EXPECT_FALSE(press.rescued());
    }
}

// What a QMessageBox showed, filled in by the step so the test can check it after exec() returns.
struct BoxSeen {
    QString title;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Records the box and answers it with `key`.
WhenModal answerBox(BoxSeen& seen, Qt::Key key) {
    // seen is captured by reference, so the caller's BoxSeen must outlive the returned WhenModal.
    // The key is still pressed when the modal is not a QMessageBox.
    return WhenModal([&seen, key](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.details = box->detailedText();
            seen.icon = box->icon();
            seen.buttons = buttonTexts(box);
        }
        pressKey(w, key);
    });
}

TEST_F(QtMessageServiceTest, QuestionBoxesSpeakPortuguese) {
    {
        BoxSeen seen;
        // Esc on a yes/no box counts as No, so question() returns false.
        WhenModal esc = answerBox(seen, Qt::Key_Escape);
        EXPECT_FALSE(service_.question(QStringLiteral("Fechar Contas a Pagar?")));
        EXPECT_EQ(seen.title, QStringLiteral("Atenção"));
        EXPECT_EQ(seen.text, QStringLiteral("Fechar Contas a Pagar?"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QStringList({"Não", "Sim"}));
    }
    {
        BoxSeen seen;
        WhenModal enter = answerBox(seen, Qt::Key_Return);
        EXPECT_TRUE(service_.question(QStringLiteral("Confirma?"))); // "Sim" is the default
    }
    {
        BoxSeen seen;
        WhenModal esc = answerBox(seen, Qt::Key_Escape);
        EXPECT_EQ(service_.questionWithCancel(QStringLiteral("Salvar?")), Answer::Cancel);
        // With a Cancel button present, Esc maps to Cancel instead of No.
        EXPECT_EQ(seen.buttons, QStringList({"Cancelar", "Não", "Sim"}));
    }
}

TEST_F(QtMessageServiceTest, ErrorKeepsTheTechnicalTextInTheDetails) {
    BoxSeen seen;
    WhenModal esc = answerBox(seen, Qt::Key_Escape);
    // The user-facing sentence goes in the text and the technical message in the details, under a
    // Critical icon.
    service_.error(QStringLiteral("Outro terminal está alterando este registro."),
                   QStringLiteral("lock conflict on no wait transaction"));
    EXPECT_TRUE(esc.ran());
    EXPECT_FALSE(esc.rescued());
    EXPECT_EQ(seen.title, QStringLiteral("Atenção"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("Outro terminal está alterando este registro."));
    EXPECT_EQ(seen.details, QStringLiteral("lock conflict on no wait transaction"));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("OK")));
}

TEST_F(QtMessageServiceTest, PromptGivesTheTextOrNothingWhenCancelled) {
    {
        WhenModal type([](QWidget* w) {
            // The proposed text "x" is cleared first, so the result holds only what was typed.
            if (auto* edit = w->findChild<QLineEdit*>()) {
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("abc"));
            }
            pressKey(w, Qt::Key_Return);
        });
        EXPECT_EQ(service_.prompt(QStringLiteral("Nome"), QStringLiteral("Digite o nome"),
                                  QStringLiteral("x")),
                  QStringLiteral("abc"));
        EXPECT_FALSE(type.rescued());
    }
    {
        WhenModal esc([](QWidget* w) { pressKey(w, Qt::Key_Escape); });
        // Cancelling yields std::nullopt, which stays distinct from an empty string the user
        // typed.
        EXPECT_EQ(service_.prompt(QStringLiteral("Nome"), QStringLiteral("Digite o nome")),
                  std::nullopt);
        EXPECT_FALSE(esc.rescued());
    }
}

} // namespace
} // namespace cp::test
