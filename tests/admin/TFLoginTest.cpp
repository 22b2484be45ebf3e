/*
 * Drives TFLogin with key clicks and checks what it lets through. Unknown logins, wrong passwords
 * and refused areas keep the dialog open with a help text or a message. A right login closes it
 * accepted and leaves QUsuarioLogado on that user. Close, Escape, F5 and a nested user switch are
 * checked the same way, with answers queued in messages giving the user's replies to questions.
 */
#include "admin/TFLogin.h"

#include "../app/ModalDriver.h"
#include "AdminFixture.h"
#include "admin/AdminWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace cp::test {
namespace {

using data::Dmconf;

class TFLoginTest : public AdminTest {
protected:
    // Types a login and a password as a user does, Enter after each.
    void digita(TFLogin& login, const QString& usuario, const QString& senha) {
        login.EdLogin->setFocus();
        login.EdLogin->clear();
        QTest::keyClicks(login.EdLogin, usuario);
        // Each key goes straight to its field, so the helper does not depend on where focus moves
        // after Return.
        QTest::keyClick(login.EdLogin, Qt::Key_Return);
        QTest::keyClicks(login.EdSenha, senha);
        QTest::keyClick(login.EdSenha, Qt::Key_Return);
    }
    QString logado() { return Dmconf().QUsuarioLogado->text("LOGIN"); }
};

TEST_F(TFLoginTest, OnlyARightLoginPasswordAndRightGetThrough) {
    // CAIXA loses "Financeiro": the password is right but the area is refused.
    commitOnOtherSeat("UPDATE TABELASFUNCIONARIOS SET PERMITIDO='N' WHERE CODUSUARIO=2 AND "
                      "CODTABELA=1");
    const struct {
        const char* usuario;
        const char* senha;
        const char* ajuda;
        QStringList mensagens;
        bool senhaLimpa;
    } cases[] = {
        {"FULANO", "X", "Usuário não cadastrado", {}, false},
        {"ADMIN", "CAIXA", "Senha Inválida!", {}, true},
        {"CAIXA", "CAIXA", "", {"Usuário não autorizado a  (Contas a Pagar)  (Financeiro)"}, false},
    };
    // Each case gets a fresh dialog, so no text or state carries over from the case before.
    for (const auto& c : cases) {
        TFLogin login;
        login.show();
        messages.clear();
        digita(login, c.usuario, c.senha);
        EXPECT_TRUE(login.isVisible()) << c.usuario;
        EXPECT_EQ(messages.texts(), c.mensagens) << c.usuario;
        // An empty ajuda skips the help-text check. Only the wrong password clears the password
        // field.
        if (*c.ajuda) {
            EXPECT_EQ(login.EdAjuda->text(), QString::fromUtf8(c.ajuda)) << c.usuario;
        }
        EXPECT_EQ(login.EdSenha->text().isEmpty(), c.senhaLimpa) << c.usuario;
    }

    TFLogin login;
    login.show();
    digita(login, "admin", "admin"); // both fields force upper case
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(logado(), "ADMIN");
}

TEST_F(TFLoginTest, ClosingTheWindowRunsTheSameTest) {
    TFLogin login;
    login.show();
    login.EdLogin->setText("ADMIN");
    QTest::keyClick(login.EdLogin, Qt::Key_Return);
    // With the password empty, close is refused and the dialog stays. Once a password is filled
    // in, close runs the same check and accepts.
    EXPECT_FALSE(login.close());
    EXPECT_TRUE(login.isVisible());
    login.EdSenha->setText("ADMIN");
    EXPECT_TRUE(login.close());
    EXPECT_EQ(login.result(), QDialog::Accepted);
}

TEST_F(TFLoginTest, AnEmptyUserListLetsTheDialogCloseAtOnce) {
    commitOnOtherSeat("UPDATE USUARIOS SET STATUS='I'");
    TFLogin login;
    login.show();
    // Even an empty password gets through when no user is active.
    digita(login, "QUALQUER", "");
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TFLoginTest, EscAsksAndNoLeavesTheDialogAsItWas) {
    TFLogin login;
    login.show();
    login.EdLogin->setText("CAIXA");
    // The answers are used in order. The first Escape gets No and the dialog keeps its text; the
    // second gets Yes and the dialog is rejected.
    messages.answer(false).answer(true);
    QTest::keyClick(login.EdLogin, Qt::Key_Escape);
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(login.EdLogin->text(), "CAIXA");
    QTest::keyClick(login.EdLogin, Qt::Key_Escape);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
    EXPECT_EQ(messages.texts(), (QStringList{"Sair do sistema?", "Sair do sistema?"}));
    EXPECT_TRUE(messages.allAnswersUsed());
}

TEST_F(TFLoginTest, F5SeesAUserAddedOnAnotherSeat) {
    TFLogin login;
    login.show();
    // The count is taken before the other seat's insert, so growth by one can only come from F5
    // re-reading the list.
    const int antes = Dmconf().QUsuarioLogado->recordCount();
    commitOnOtherSeat("INSERT INTO USUARIOS (CODUSUARIO, LOGIN, SENHA, STATUS, LIXEIRA) "
                      "VALUES (9, 'NOVO', 'X', 'A', 'N')");
    QTest::keyClick(login.EdLogin, Qt::Key_F5);
    EXPECT_EQ(Dmconf().QUsuarioLogado->recordCount(), antes + 1);
}

TEST_F(TFLoginTest, ASecondUserSwitchOpensNoSecondDialog) {
    entra("ADMIN");
    int dialogos = 0;
    // The step runs once the login dialog is shown modally. The nested TrocaUsuario call inside it
    // must not open a second dialog, which dialogos counts.
    WhenModal passo([&](QWidget* janela) {
        auto* login = qobject_cast<TFLogin*>(janela);
        if (!login)
            return;
        ++dialogos;
        admin::TrocaUsuario(nullptr); // returns at once: one is open
        login->EdLogin->setText("CAIXA");
        QTest::keyClick(login->EdLogin, Qt::Key_Return);
        login->EdSenha->setText("CAIXA");
        QTest::keyClick(login->EdSenha, Qt::Key_Return);
    });
    admin::TrocaUsuario(nullptr);
    EXPECT_TRUE(passo.ran());
    EXPECT_FALSE(passo.rescued());
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(logado(), "CAIXA");
}

} // namespace
} // namespace cp::test
