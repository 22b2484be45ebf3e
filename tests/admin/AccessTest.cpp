/*
 * Tests the password encoding, the audit log and the access check against the demo database. A
 * second connection, the other seat, writes committed changes and reads only what was committed.
 * Several tests reopen QUsuarioLogado after such a write so that the logged-in user query sees it.
 */
#include "AdminFixture.h"
#include "admin/Senha.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"

namespace cp::test {
namespace {

using data::Dm;
using data::DmAuxiliar;
using data::Dmconf;

// This is the exact refusal text shown for the call with Financeiro and Contas a Pagar, compared
// character for character, spaces included.
const QString kRecusaLogin =
    QStringLiteral("Usuário não autorizado a  (Contas a Pagar)  (Financeiro)");

TEST(CodificaSenha, EachUserCodeGivesItsOwnStoredText) {
    const struct {
        const char* senha;
        int codigo;
        const char* guardada;
    } cases[] = {
        {"ADMIN", 1, "BENJO"}, // the demo rows, written by the other modules of the suite
        {"CAIXA", 2, "ECKZC"},
        {"ADMIN", 2, "CFOKP"},
        {"", 7, ""},
    };
    // The stored text depends on the user code as well as the password, and an empty password
    // stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(CodificaSenha(c.senha, c.codigo), QString::fromLatin1(c.guardada)) << c.senha;
    EXPECT_NE(CodificaSenha("SEGREDO", 1), CodificaSenha("SEGREDO", 2));
    // Codes past 255 wrap: the stored text stays one byte per character typed.
    EXPECT_EQ(CodificaSenha("A", 256 + 1), QStringLiteral("B"));
}

class GravaLogTest : public AdminTest {};

// CAIXA is logged in, so the log row must carry its code 2.
TEST_F(GravaLogTest, TheAuditRowIsCommittedWhenTheCallersWorkIsRolledBack) {
    entra("CAIXA");
    Dm().ExecutaComando("UPDATE FORNECEDORES SET OBSERVACOES='PENDENTE' WHERE CODFORNECEDOR=1");
    Dmconf().GravaLog("ESTORNOU PGTO DE PARCELA DA PARCELA 7 NO VALOR DE 1.234,56");
    // Rolling back the main connection undoes the supplier update but not the log row, which shows
    // GravaLog commits apart from the caller's work.
    Dm().Transaction.rollback();

    EXPECT_EQ(
        otherSeatValue("SELECT COUNT(*) FROM FORNECEDORES WHERE OBSERVACOES='PENDENTE'").toInt(),
        0);
    EXPECT_EQ(otherSeatValue("SELECT CODUSUARIO FROM LOG WHERE DESCRICAO="
                             "'ESTORNOU PGTO DE PARCELA DA PARCELA 7 NO VALOR DE 1.234,56' "
                             "AND DATA=CURRENT_DATE AND HORA IS NOT NULL")
                  .toInt(),
              2);
}

TEST_F(GravaLogTest, NoActiveUserWritesNothing) {
    commitOnOtherSeat("UPDATE USUARIOS SET STATUS='I'");
    // Every user was made inactive on the other seat; reopening the query lets it see that, so no
    // user is logged in.
    Dmconf().QUsuarioLogado->close();
    Dmconf().QUsuarioLogado->open();
    Dmconf().GravaLog("NINGUEM");
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM LOG").toInt(), 0);
}

class VerificaAcessoTest : public AdminTest {
protected:
    // The client's reading of the answer, whatever the server's rule: the stand-in answers
    // with CAIXA's ACESSOTOTAL (a colon in the body would be taken for a parameter).
    void respondeComAcessoTotal() {
        // With this body the procedure answers with whatever ACESSOTOTAL user 2 holds, so each
        // case sets the answer with a single UPDATE.
        commitOnOtherSeat(
            "ALTER PROCEDURE SPVERIFICAACESSO (USUARIO INTEGER, "
            "TABELA VARCHAR(30), ACAO VARCHAR(40)) RETURNS (PERMITIDO CHAR(1)) AS "
            "BEGIN PERMITIDO = (SELECT ACESSOTOTAL FROM USUARIOS WHERE CODUSUARIO=2); "
            "SUSPEND; END");
    }
};

TEST_F(VerificaAcessoTest, OnlyAnExplicitNRefusesAndSaysSoInItsOwnWords) {
    respondeComAcessoTotal();
    entra("CAIXA");
    const struct {
        const char* resposta;
        bool permitido;
    } cases[] = {{"'S'", true}, {"' '", true}, {"NULL", true}, {"'X'", true}, {"'N'", false}};
    // Only 'N' refuses; a blank, NULL or any other letter counts as allowed.
    for (const auto& c : cases) {
        commitOnOtherSeat(QStringLiteral("UPDATE USUARIOS SET ACESSOTOTAL=%1 WHERE CODUSUARIO=2")
                              .arg(c.resposta));
        messages.clear();
        EXPECT_EQ(DmAuxiliar().VerificaAcesso("Financeiro", "Contas a Pagar"), c.permitido)
            << c.resposta;
        EXPECT_EQ(messages.texts(), c.permitido ? QStringList{} : QStringList{kRecusaLogin})
            << c.resposta;
    }
    messages.clear();
    // With false as the third argument the refusal is returned without showing any message.
    EXPECT_FALSE(DmAuxiliar().VerificaAcesso("Financeiro", "Contas a Pagar", false));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(VerificaAcessoTest, WithNoActiveUserTheServerIsNotAsked) {
    respondeComAcessoTotal();
    commitOnOtherSeat("UPDATE USUARIOS SET ACESSOTOTAL='N'");
    commitOnOtherSeat("UPDATE USUARIOS SET STATUS='I'");
    Dmconf().QUsuarioLogado->close();
    Dmconf().QUsuarioLogado->open();
    // Were the server asked, it could only answer 'N' now.
    EXPECT_TRUE(DmAuxiliar().VerificaAcesso("Usuarios", "Acessar"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// These cases run the procedure as the demo database defines it, with no replaced body, and pass
// the rights as acessos constants.
TEST_F(VerificaAcessoTest, TheDemoRightsAsTheServerDecidesThem) {
    const struct {
        const char* login;
        data::acessos::Acesso acesso;
        bool permitido;
    } cases[] = {
        {"ADMIN", data::acessos::Usuarios, true},
        {"CAIXA", data::acessos::Login, true},
        {"CAIXA", data::acessos::CadastrarFornecedor, true},
        {"CAIXA", data::acessos::Usuarios, false},
        {"CAIXA", data::acessos::EstornarPagamento, false},
    };
    for (const auto& c : cases) {
        // entra reopens the query and moves to the login each time, so each case runs as its own
        // user.
        entra(c.login);
        EXPECT_EQ(DmAuxiliar().VerificaAcesso(c.acesso, false), c.permitido)
            << c.login << " " << c.acesso.tabela << "/" << c.acesso.acao;
    }
}

} // namespace
} // namespace cp::test
