/*
 * Tests the user window TFUsuarios through its function keys. F2 inserts, F4 edits, F6 saves, F7
 * cancels, and F8 sets the password through TFSenha. F3 grants general access while editing and
 * searches by login while browsing, and Escape closes. Each test starts with ADMIN logged in and
 * the window shown, and checks results on the other seat, so only committed rows count. TFTabelas
 * and TFAcoes hand areas and actions to the user being edited.
 */
#include "admin/TFUsuarios.h"

#include "../app/ModalDriver.h"
#include "AdminFixture.h"
#include "admin/Senha.h"
#include "admin/TFCatalogos.h"
#include "admin/TFLogin.h"
#include "admin/TFSenha.h"
#include "data/modules/DmAuxiliar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace cp::test {
namespace {

using data::DmAuxiliar;
using data::Dmconf;

class TFUsuariosTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        entra("ADMIN");
        // ADMIN is logged in before the window is created.
        janela = std::make_unique<TFUsuarios>();
        janela->show();
    }
    void TearDown() override {
        // The window is destroyed before the base fixture tears down, so it is gone before the
        // fixture's own cleanup runs.
        janela.reset();
        AdminTest::TearDown();
    }

    void alteraUsuario(const QString& login) {
        ASSERT_TRUE(Dmconf().QUsuarios->locate("LOGIN", login));
        QTest::keyClick(janela.get(), Qt::Key_F4);
        // Every later step that changes rights or saves relies on QUsuarios being in Edit here.
        ASSERT_EQ(Dmconf().QUsuarios->state(), data::Dataset::State::Edit);
    }
    void defineSenha(const QString& senha) {
        // The step types into the TFSenha dialog that F8 opens and confirms with F6 there; ran
        // shows the dialog did open.
        WhenModal passo([senha](QWidget* w) {
            if (auto* d = qobject_cast<TFSenha*>(w)) {
                QTest::keyClicks(d->EdSenha, senha);
                QTest::keyClick(d->EdSenha, Qt::Key_F6);
            }
        });
        QTest::keyClick(janela.get(), Qt::Key_F8);
        EXPECT_TRUE(passo.ran());
        EXPECT_FALSE(passo.rescued());
    }
    int direitosDoCaixa() {
        // Read on the other seat, so this counts only CAIXA's committed rows.
        return otherSeatValue("SELECT COUNT(*) FROM TABELASFUNCIONARIOS WHERE CODUSUARIO=2")
            .toInt();
    }

    std::unique_ptr<TFUsuarios> janela;
};

TEST_F(TFUsuariosTest, ANewUserHasItsCodeBeforeThePasswordIsEncoded) {
    QTest::keyClick(janela.get(), Qt::Key_F2);
    const int codigo = janela->EdCodigo->text().toInt();
    // F2 itself fills in the code, before any save.
    ASSERT_GT(codigo, 3);
    EXPECT_FALSE(janela->BtnNovo->isEnabled());
    EXPECT_TRUE(janela->BtnGravar->isEnabled());
    QTest::keyClicks(janela->EdNome, "joana");
    defineSenha("s3nha");
    QTest::keyClick(janela.get(), Qt::Key_F6);

    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(janela->BtnNovo->isEnabled());
    const QString onde = QStringLiteral(" FROM USUARIOS WHERE CODUSUARIO=%1").arg(codigo);
    EXPECT_EQ(otherSeatValue("SELECT LOGIN" + onde).toString(), "JOANA");
    EXPECT_EQ(otherSeatValue("SELECT STATUS || LIXEIRA" + onde).toString(), "AN");
    // The stored text is the encoding of the upper-cased password with the new code. It can only
    // match if the code already existed when F8 set the password.
    EXPECT_EQ(otherSeatValue("SELECT SENHA" + onde).toString(), CodificaSenha("S3NHA", codigo));
}

TEST_F(TFUsuariosTest, AnEmptyPasswordChangesNothing) {
    alteraUsuario("CAIXA");
    defineSenha("");
    EXPECT_EQ(messages.texts(), QStringList{"A senha não pode ficar em branco!"});
    // The stored text is still CAIXA's demo value.
    EXPECT_EQ(Dmconf().QUsuarios->text("SENHA"), "ECKZC");
}

TEST_F(TFUsuariosTest, ALoginInUseInAnyLetterCaseIsRefused) {
    QTest::keyClick(janela.get(), Qt::Key_F2);
    QTest::keyClicks(janela->EdNome, "caixa");
    // The login field turns letters to upper case as they are typed.
    EXPECT_EQ(janela->EdNome->text(), "CAIXA");
    defineSenha("X");
    QTest::keyClick(janela.get(), Qt::Key_F6);
    EXPECT_EQ(messages.texts(), QStringList{"Usuário já cadastrado"});
    // Save stays enabled because the insert is still open after the refusal.
    EXPECT_TRUE(janela->BtnGravar->isEnabled());
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM USUARIOS WHERE UPPER(LOGIN)='CAIXA'").toInt(),
              1);

    // The user's own login is no duplicate of itself.
    QTest::keyClick(janela.get(), Qt::Key_F7);
    // F7 has just cancelled the refused insert. Editing and saving CAIXA itself must pass the
    // duplicate check.
    alteraUsuario("CAIXA");
    messages.clear();
    QTest::keyClick(janela.get(), Qt::Key_F6);
    EXPECT_TRUE(messages.shown().isEmpty());
    // A disabled Gravar shows the save went through.
    EXPECT_FALSE(janela->BtnGravar->isEnabled());
}

TEST_F(TFUsuariosTest, RightsHandedOverAreUndoneByCancelar) {
    // Both rights dialogs work on the current rows of Dmconf's queries, so the test places those
    // rows with locate before each Entrega.
    TFTabelas tabelas(janela.get());
    TFAcoes acoes(janela.get());
    data::Query& areas = *Dmconf().QTabelasFunc;
    ASSERT_TRUE(Dmconf().QUsuarios->locate("LOGIN", "CAIXA"));
    ASSERT_TRUE(Dmconf().QTabelas->locate("DESCRICAO", "Usuarios"));
    tabelas.Entrega(); // browsing: nothing is handed over
    // CAIXA starts with three area rows.
    EXPECT_EQ(areas.recordCount(), 3);

    alteraUsuario("CAIXA");
    ASSERT_TRUE(Dmconf().QTabelas->locate("DESCRICAO", "Financeiro"));
    tabelas.Entrega();
    EXPECT_EQ(messages.texts(), QStringList{"Tabela já lançada!"});
    ASSERT_TRUE(Dmconf().QTabelas->locate("DESCRICAO", "Usuarios"));
    tabelas.Entrega();
    EXPECT_EQ(areas.recordCount(), 4);
    ASSERT_TRUE(Dmconf().QAcoes->locate("DESCRICAO", "Acessar"));
    acoes.Entrega();
    acoes.Entrega();
    // The second Entrega of Acessar is refused, so one action row stands.
    EXPECT_EQ(Dmconf().QAcaoTabela->recordCount(), 1);
    EXPECT_EQ(messages.texts(), (QStringList{"Tabela já lançada!", "Ação já lançada!"}));
    EXPECT_EQ(direitosDoCaixa(), 3); // applied, not committed

    // F7 drops the handed-over area and action rows locally too; the other seat never saw them.
    QTest::keyClick(janela.get(), Qt::Key_F7);
    EXPECT_EQ(areas.recordCount(), 3);
    EXPECT_EQ(direitosDoCaixa(), 3);
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM ACOESTABELAS").toInt(), 5);
    entra("CAIXA");
    // The refusal shows the handover never reached the database.
    EXPECT_FALSE(DmAuxiliar().VerificaAcesso("Usuarios", "Acessar", false));
}

// One allowed area row per area and one allowed action row per CONFIGUSUARIO row.
TEST_F(TFUsuariosTest, AcessoGeralGrantsWhatConfigUsuarioDefines) {
    const struct {
        const char* caso;
        bool novo;
    } cases[] = {{"CAIXA, que já tinha direitos", false}, {"um usuário novo", true}};
    for (const auto& c : cases) {
        int codigo = 2;
        if (c.novo) {
            QTest::keyClick(janela.get(), Qt::Key_F2);
            codigo = janela->EdCodigo->text().toInt();
            QTest::keyClicks(janela->EdNome, "NOVO");
            defineSenha("NOVO");
        } else {
            alteraUsuario("CAIXA");
        }
        // While editing, F3 grants every right CONFIGUSUARIO lists, and F6 saves.
        QTest::keyClick(janela.get(), Qt::Key_F3);
        QTest::keyClick(janela.get(), Qt::Key_F6);
        EXPECT_TRUE(messages.shown().isEmpty()) << c.caso;

        const QString doUsuario = QStringLiteral(" WHERE TF.CODUSUARIO=%1").arg(codigo);
        // The total and the allowed count are both 11, so none of CAIXA's earlier area rows stays
        // refused.
        EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM TABELASFUNCIONARIOS TF" + doUsuario +
                                 " AND TF.PERMITIDO='S'")
                      .toInt(),
                  11)
            << c.caso;
        EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM TABELASFUNCIONARIOS TF" + doUsuario).toInt(),
                  11)
            << c.caso;
        EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM TABELASFUNCIONARIOS TF JOIN ACOESTABELAS A "
                                 "ON A.CODTABELAFUNC=TF.CODTABELAFUNC" +
                                 doUsuario + " AND A.PERMITIDO='S'")
                      .toInt(),
                  16)
            << c.caso;
        // This counts the CONFIGUSUARIO rows that have a matching action row for the user. Getting
        // 16 here and 16 allowed rows above means every configured pair was granted.
        EXPECT_EQ(
            otherSeatValue(
                QStringLiteral("SELECT COUNT(*) FROM CONFIGUSUARIO C WHERE EXISTS (SELECT 1 FROM "
                               "TABELASFUNCIONARIOS TF JOIN ACOESTABELAS A ON "
                               "A.CODTABELAFUNC=TF.CODTABELAFUNC WHERE TF.CODUSUARIO=%1 AND "
                               "TF.CODTABELA=C.CODTABELA AND A.CODTIPOACAO=C.CODTIPOACAO)")
                    .arg(codigo))
                .toInt(),
            16)
            << c.caso;
    }
    // CAIXA's rights were saved in the first case, so it now gets Usuarios/Acessar, which the demo
    // rights refuse.
    entra("CAIXA");
    EXPECT_TRUE(DmAuxiliar().VerificaAcesso("Usuarios", "Acessar", false));
}

TEST_F(TFUsuariosTest, F5TogglesARightOnlyWhileEditing) {
    commitOnOtherSeat("UPDATE TABELASFUNCIONARIOS SET PERMITIDO=NULL WHERE CODTABELAFUNC=1");
    ASSERT_TRUE(Dmconf().QUsuarios->locate("LOGIN", "CAIXA"));
    data::Query& areas = *Dmconf().QTabelasFunc;
    ASSERT_TRUE(areas.locate("CODTABELAFUNC", 1));
    // While browsing, AlternaDireito leaves the right untouched, so it stays NULL.
    janela->AlternaDireito(janela->GridTabelas);
    EXPECT_TRUE(areas.isNull("PERMITIDO"));

    alteraUsuario("CAIXA");
    ASSERT_TRUE(areas.locate("CODTABELAFUNC", 1));
    QStringList vistos;
    for (int i = 0; i < 3; ++i) {
        janela->GridTabelas->setFocus();
        QTest::keyClick(janela->GridTabelas, Qt::Key_F5);
        vistos << areas.text("PERMITIDO");
    }
    // F5 turns NULL into S, then flips between S and N.
    EXPECT_EQ(vistos, (QStringList{"S", "N", "S"}));
    // Called directly it toggles the same way, turning S into N, which F6 then saves.
    janela->AlternaDireito(janela->GridTabelas);
    QTest::keyClick(janela.get(), Qt::Key_F6);
    EXPECT_EQ(otherSeatValue("SELECT PERMITIDO FROM TABELASFUNCIONARIOS WHERE CODTABELAFUNC=1")
                  .toString(),
              "N");
}

TEST_F(TFUsuariosTest, ARetiredUserCanNoLongerLogIn) {
    alteraUsuario("CAIXA");
    // The queued Yes answers the confirmation that BtnExcluir asks for.
    messages.answer(true);
    janela->BtnExcluir->click();
    QTest::keyClick(janela.get(), Qt::Key_F6);
    EXPECT_EQ(
        otherSeatValue("SELECT STATUS || LIXEIRA FROM USUARIOS WHERE CODUSUARIO=2").toString(),
        "IS");
    EXPECT_FALSE(Dmconf().QUsuarios->locate("LOGIN", "CAIXA"));

    TFLogin login;
    login.show();
    QTest::keyClicks(login.EdLogin, "CAIXA");
    QTest::keyClick(login.EdLogin, Qt::Key_Return);
    // The login dialog treats the retired user as unknown.
    EXPECT_EQ(login.EdAjuda->text(), "Usuário não cadastrado");
}

TEST_F(TFUsuariosTest, EscClosesOnlyWhileBrowsingAndF3SearchesByLogin) {
    alteraUsuario("CAIXA");
    // Escape is ignored while editing.
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(janela->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_F7);

    // The two queued texts answer the two F3 prompts in order; the lower-case answer still finds
    // CAIXA.
    messages.answerText(QStringLiteral("caixa")).answerText(QStringLiteral("ninguem"));
    Dmconf().QUsuarios->first();
    QTest::keyClick(janela.get(), Qt::Key_F3);
    EXPECT_EQ(Dmconf().QUsuarios->text("LOGIN"), "CAIXA");
    QTest::keyClick(janela.get(), Qt::Key_F3);
    // The second search finds nobody and shows this message.
    EXPECT_EQ(messages.texts().last(), "Usuario não encontrado");

    // Back in browsing, Escape closes the window.
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
}

} // namespace
} // namespace cp::test
