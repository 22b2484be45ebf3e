/*
 * Tests server-side objects through the data modules. These include the open-payables list built
 * by MontaSqlContasPagar, partial and full settlement of installments, rebuilding cash movements,
 * and the SPVERIFICAACESSO access rules with their client-side check VerificaAcesso. They also
 * cover the holiday lookup. Results are read either through the module's own datasets or through
 * the second connection, which sees only committed work.
 */
#include "ModulesFixture.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"

#include <QDate>

using namespace cp;
using namespace cp::data;
using cp::test::ModulesTest;

namespace {

// Moves the payables list to the installment with the given CODPARCELA. It returns false when no
// row has that code.
bool locateInstallment(Query& list, int code) {
    return list.locate(QStringLiteral("CODPARCELA"), code);
}

} // namespace

// The new payment takes installment 7 and type "D" from the current payables row. After a payment
// of 300.25, reopening the list must show PAGO still "N", TOTALPAGO 300.25 and RESTANTE equal to
// the value minus 300.25. The other seat sees no payment because nothing is committed.
TEST_F(ModulesTest, PartlyPaidInstallmentStaysOpenWithItsRemainder) {
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar({}, QStringLiteral("ORDER BY PC.VENCIMENTO"));
    mov.QContasPagar->open();
    ASSERT_TRUE(locateInstallment(*mov.QContasPagar, 7));
    const double value = mov.QContasPagar->asFloat("VALORPARCELA");
    ASSERT_DOUBLE_EQ(mov.QContasPagar->asFloat("RESTANTE"), value) << "nothing paid yet";

    mov.ReabrePagamentos();
    mov.QPagamento->append();
    EXPECT_EQ(mov.QPagamento->asInt("CODPARCELA"), 7);
    EXPECT_EQ(mov.QPagamento->text("TIPO"), QStringLiteral("D"));
    mov.QPagamento->setValue("VALOR", 300.25);
    ASSERT_TRUE(mov.QPagamento->post());
    mov.RefazCaixaPagamento(mov.QPagamento->asInt("CODPARCELAPGTO"));

    mov.QContasPagar->close();
    mov.QContasPagar->open();
    ASSERT_TRUE(locateInstallment(*mov.QContasPagar, 7));
    EXPECT_EQ(mov.QContasPagar->text("PAGO"), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(mov.QContasPagar->asFloat("TOTALPAGO"), 300.25);
    EXPECT_NEAR(mov.QContasPagar->asFloat("RESTANTE"), value - 300.25, 1e-9);
    EXPECT_LT(mov.QContasPagar->asFloat("RESTANTE"), value);
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM PARCELASPGTO WHERE CODPARCELA=7").toInt(), 0)
        << "the payment waits for the window's commit";
}

// Marking installment 8 paid drops it from the list of unpaid installments, so the count falls by
// one. An unknown code shows the "not found" message instead.
TEST_F(ModulesTest, SettledInstallmentLeavesTheOpenList) {
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar({}, {});
    mov.QContasPagar->open();
    const int before = mov.QContasPagar->recordCount();
    ASSERT_TRUE(locateInstallment(*mov.QContasPagar, 8));
    mov.MarcaParcelaPaga(8);
    mov.QContasPagar->close();
    mov.QContasPagar->open();
    EXPECT_EQ(mov.QContasPagar->recordCount(), before - 1);
    EXPECT_FALSE(locateInstallment(*mov.QContasPagar, 8));
    mov.TsMovimento.rollbackRetaining();

    mov.MarcaParcelaPaga(999999);
    EXPECT_TRUE(messages.saw(QStringLiteral("Parcela não encontrada!")));
}

TEST_F(ModulesTest, OpenListFiltersAndDescribesTheOrigin) {
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar(QStringLiteral("AND PC.VENCIMENTO<=:DATA"),
                            QStringLiteral("ORDER BY PC.VENCIMENTO"));
    // The query is built from these lines in this order: the base view, the unpaid filter, the
    // configured company, the caller's filter and the caller's ordering.
    EXPECT_EQ(mov.QContasPagar->sql(),
              QStringList({"SELECT * FROM SPCONTASPAGAR PC", "WHERE PC.PAGO ='N'",
                           "AND PC.CODEMPRESA =" + Dmconf().ConfiguredCompanyCode,
                           "AND PC.VENCIMENTO<=:DATA", "ORDER BY PC.VENCIMENTO"}));
    mov.QContasPagar->setParam("DATA", QDate::currentDate());
    mov.QContasPagar->open();
    ASSERT_FALSE(mov.QContasPagar->isEmpty());
    QDate previous;
    for (mov.QContasPagar->first(); !mov.QContasPagar->eof(); mov.QContasPagar->next()) {
        const QDate due = mov.QContasPagar->value("VENCIMENTO").toDate();
        EXPECT_LE(due, QDate::currentDate());
        EXPECT_GE(due, previous);
        previous = due;
        const QString tipo = mov.QContasPagar->text("TIPO");
        // DESCTIPO maps CO to COMPRA and DP to DESPESA. Any other type maps to PGTO ANTECIPADO.
        const QString expected = tipo == "CO"   ? "COMPRA"
                                 : tipo == "DP" ? "DESPESA"
                                                : "PGTO ANTECIPADO";
        EXPECT_EQ(mov.QContasPagar->text("DESCTIPO"), expected);
        EXPECT_EQ(mov.QContasPagar->text("PAGO"), QStringLiteral("N"));
    }
}

TEST_F(ModulesTest, AccessIsRefusedByDefault) {
    // Calls the access procedure through the other seat, with the user code and names placed into
    // the SQL text.
    auto ask = [this](int user, const char* area, const char* action) {
        return otherSeatValue(
                   QStringLiteral("SELECT PERMITIDO FROM SPVERIFICAACESSO(%1, '%2', '%3')")
                       .arg(user)
                       .arg(QString::fromUtf8(area), QString::fromUtf8(action)))
            .toString();
    };
    struct Case {
        int user;
        const char* area;
        const char* action;
        const char* expected;
    };
    // User 1 has full access to every name, even unknown ones. User 2 is allowed only what is
    // granted for both the area and the action, compared in upper case. An unknown user is
    // refused.
    const Case cases[] = {
        {1, "USUARIOS", "ACESSAR", "S"},          // full access
        {1, "QUALQUER", "COISA", "S"},            // full access covers unknown names
        {2, "FINANCEIRO", "CONTAS A PAGAR", "S"}, // area and action granted
        {2, "financeiro", "contas a pagar", "S"}, // names compared in upper case
        {2, "FORNECEDORES", "CADASTRAR", "S"},
        {2, "CONTAS PAGAS", "ESTORNAR", "N"},       // action explicitly refused
        {2, "USUARIOS", "ACESSAR", "N"},            // area never granted
        {2, "FINANCEIRO", "EXCLUIR", "N"},          // action not granted in the area
        {999, "FINANCEIRO", "CONTAS A PAGAR", "N"}, // no such user
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.user, c.area, c.action), QString::fromUtf8(c.expected))
            << c.user << " " << c.area << " " << c.action;

    // The area itself switched off refuses its actions.
    {
        // Switching the area off is committed on its own transaction, so the procedure called next
        // sees it.
        fb::Transaction t(otherSeat);
        fb::executeSql(
            t, "UPDATE TABELASFUNCIONARIOS SET PERMITIDO='N' WHERE CODUSUARIO=2 AND "
               "CODTABELA=(SELECT CODTABELA FROM TABELAS WHERE UPPER(DESCRICAO)='FORNECEDORES')");
        t.commit();
    }
    EXPECT_EQ(ask(2, "FORNECEDORES", "CADASTRAR"), QStringLiteral("N"));
}

// VerificaAcesso checks the current row of QUsuarioLogado. A refusal shows one message, unless the
// third argument is false.
TEST_F(ModulesTest, VerificaAcessoFollowsTheLoggedInUser) {
    TDmAuxiliar& aux = DmAuxiliar();
    Query& user = *Dmconf().QUsuarioLogado;
    ASSERT_TRUE(user.locate("LOGIN", QStringLiteral("CAIXA")));
    EXPECT_TRUE(aux.VerificaAcesso("Financeiro", "Contas a Pagar"));
    EXPECT_FALSE(aux.VerificaAcesso("Usuarios", "Acessar"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().text,
              QStringLiteral("Usuário não autorizado a  (Acessar)  (Usuarios)"));
    EXPECT_FALSE(aux.VerificaAcesso("Usuarios", "Acessar", false));
    EXPECT_EQ(messages.shown().size(), 1) << "no message when not asked for";

    ASSERT_TRUE(user.locate("LOGIN", QStringLiteral("ADMIN")));
    EXPECT_TRUE(aux.VerificaAcesso("Usuarios", "Acessar"));
}

TEST_F(ModulesTest, ServerCashMovementIsRebuiltFromThePaymentRow) {
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar({}, {});
    mov.QContasPagar->open();
    ASSERT_TRUE(locateInstallment(*mov.QContasPagar, 15));
    mov.ReabrePagamentos();
    mov.QPagamento->append();
    mov.QPagamento->setValue("VALOR", 100.0);
    mov.QPagamento->post();
    const int payment = mov.QPagamento->asInt("CODPARCELAPGTO");
    // RefazCaixaPagamento is called twice for the same payment. After the commit, exactly one cash
    // movement must exist, so rebuilding replaces rather than adds.
    mov.RefazCaixaPagamento(payment);
    mov.RefazCaixaPagamento(payment);
    mov.TsMovimento.commitRetaining();
    EXPECT_EQ(
        otherSeatValue(
            QStringLiteral("SELECT COUNT(*) FROM MOVCAIXA WHERE CODPARCELAPGTO=%1").arg(payment))
            .toInt(),
        1)
        << "rebuilding twice leaves one cash movement";
}

TEST_F(ModulesTest, HolidaysAreFoundByDayAndMonth) {
    // The three dates span two years, so a match is expected on day and month alone.
    EXPECT_TRUE(DmAuxiliar().VerificaFeriado(QDate(2027, 1, 1)));
    EXPECT_TRUE(DmAuxiliar().VerificaFeriado(QDate(2026, 12, 25)));
    EXPECT_FALSE(DmAuxiliar().VerificaFeriado(QDate(2026, 12, 24)));
}
