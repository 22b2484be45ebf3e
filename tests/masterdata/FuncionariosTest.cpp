/*
 * Drives the employee search and editor windows against the fixture's data. entra chooses the
 * logged-in user by locating it in Dmconf's QUsuarioLogado. commitOnOtherSeat writes through a
 * separate attachment and commits, so the windows read committed rows. nomes lists the names in
 * Dm's shared QFuncionarios, and results are also confirmed on the other seat through
 * otherSeatValue.
 */
#include "../app/ModalDriver.h"
#include "ModulesFixture.h"
#include "data/modules/Dm.h"
#include "data/modules/Dmconf.h"
#include "masterdata/TFFuncionario.h"
#include "masterdata/TFPesqFuncionario.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace cp::test {
namespace {

using data::Dm;
using data::Dmconf;

class FuncionariosTest : public ModulesTest {
protected:
    // Reopens the logged-user query and moves it to the wanted login; the tests rely on that
    // current row deciding who is logged in.
    void entra(const QString& login) {
        data::Query& logado = *Dmconf().QUsuarioLogado;
        logado.close();
        logado.open();
        ASSERT_TRUE(logado.locate(QStringLiteral("LOGIN"), login));
    }
    void commitOnOtherSeat(const QString& sql) {
        // Runs on its own transaction and commits, so the rows exist for the application's
        // attachment before any window reads them.
        fb::Transaction t(otherSeat);
        fb::Statement(t, sql).execute();
        t.commit();
    }
    QStringList nomes() {
        QStringList lista;
        data::Query& q = *Dm().QFuncionarios;
        // Walks the shared query from its first row, so its current row ends past the last record.
        for (q.first(); !q.eof(); q.next())
            lista << q.text("NOME");
        return lista;
    }
};

TEST_F(FuncionariosTest, ANewEmployeeGetsTheModulesDefaults) {
    entra("ADMIN");
    TFPesqFuncionario pesquisa;
    pesquisa.show();
    // F2 in the search opens the editor modally, and this step types the name there and presses
    // F6.
    WhenModal passo([](QWidget* w) {
        if (auto* editor = qobject_cast<TFFuncionario*>(w)) {
            QTest::keyClick(editor->EdCampo, Qt::Key_Escape); // does nothing here
            QTest::keyClicks(editor->EdCampo, "BEATRIZ COSTA");
            QTest::keyClick(editor->EdCampo, Qt::Key_F6);
        }
    });
    QTest::keyClick(pesquisa.EdPesquisa, Qt::Key_F2);
    ASSERT_TRUE(passo.ran());
    EXPECT_FALSE(passo.rescued());
    // The new row is read on the other seat, so it must already be committed; the expected text is
    // the flags "FUAN" followed by the company's city and the configured default branch.
    EXPECT_EQ(otherSeatValue("SELECT TIPO || STATUS || LIXEIRA || '/' || CODCIDADE || '/' || "
                             "CODFILIAL FROM FUNCIONARIOS WHERE NOME='BEATRIZ COSTA'")
                  .toString(),
              QStringLiteral("FUAN/%1/%2")
                  .arg(Dmconf().QEmpresa->text("CODCIDADE"), Dmconf().QConf->text("FILIALPADRAO")));
}

// CAIXA may deactivate employees but not reactivate them.
TEST_F(FuncionariosTest, InativarAndAtivarAreCheckedApart) {
    // These two linked permission rows, the second referring to the first through code 50, are
    // committed before CAIXA logs in.
    commitOnOtherSeat("INSERT INTO TABELASFUNCIONARIOS (CODTABELAFUNC, CODUSUARIO, CODTABELA, "
                      "PERMITIDO) VALUES (50, 2, 9, 'S')");
    commitOnOtherSeat("INSERT INTO ACOESTABELAS (CODACAOTABELA, CODTABELAFUNC, CODTIPOACAO, "
                      "PERMITIDO) VALUES (50, 50, 8, 'S')");
    entra("CAIXA");
    TFPesqFuncionario pesquisa;
    const struct {
        int codigo;
        const char* depois;
        QStringList mensagens;
    } cases[] = {
        {1, "I", {}},
        {5, "I", {"Usuário não autorizado a  (Ativar)  (Funcionarios)"}},
    };
    // In each case F5 on the grid acts on the located employee; both end with status I, and only
    // the attempt on employee 5 is refused, with the Ativar message.
    for (const auto& c : cases) {
        // Cleared for each case, so each case sees only its own messages.
        messages.clear();
        ASSERT_TRUE(Dm().QFuncionarios->locate("CODFUNCIONARIO", c.codigo));
        QTest::keyClick(pesquisa.Grid, Qt::Key_F5);
        EXPECT_EQ(messages.texts(), c.mensagens) << c.codigo;
        EXPECT_EQ(
            otherSeatValue(QStringLiteral("SELECT STATUS FROM FUNCIONARIOS WHERE CODFUNCIONARIO=%1")
                               .arg(c.codigo))
                .toString(),
            c.depois)
            << c.codigo;
    }
}

TEST_F(FuncionariosTest, TheSearchFindsOnlyEmployeesAndTakesAnyText) {
    TFPesqFuncionario pesquisa;
    pesquisa.show();
    // Four names are listed although the table holds five rows, as the final count shows: the
    // search lists employees only.
    EXPECT_EQ(nomes(), (QStringList{"CARLOS EDUARDO LIMA", "JOÃO DA SILVA", "MARIA APARECIDA SOUZA",
                                    "PEDRO HENRIQUE ALVES"}));
    const struct {
        const char* texto;
        QStringList achados;
    } cases[] = {
        {"mar", {"MARIA APARECIDA SOUZA"}},
        {"ana", {}}, // a commissioned agent, not an employee
        {"D'A", {}},
        {"'; DELETE FROM FUNCIONARIOS; --", {}},
    };
    for (const auto& c : cases) {
        pesquisa.EdPesquisa->setText(QString::fromUtf8(c.texto));
        QTest::keyClick(pesquisa.EdPesquisa, Qt::Key_Return);
        EXPECT_EQ(nomes(), c.achados) << c.texto;
    }
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    pesquisa.close();
    // Still five rows, so none of the typed text ran as SQL.
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM FUNCIONARIOS").toInt(), 5);
}

} // namespace
} // namespace cp::test
