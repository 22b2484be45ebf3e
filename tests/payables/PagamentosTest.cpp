/*
 * Tests the payment actions of the payables window over the whole open list from WholeListTest:
 * buttons that refuse a selection, pre-settlement through QuitaSelecionadas, and putting an
 * account plan on the selected rows' payments. Writes go through DmMovimento().TsMovimento and
 * stay pending until it commits or rolls back. So checks read a value twice: movementValue sees
 * the pending work, while otherSeatValue sees it only after commitRetaining. rowsOf maps
 * installment codes to list rows for selectRows, and paid and payments build the two probe
 * queries.
 */
#include "PayablesFixture.h"
#include "data/modules/DmLk.h"

#include <QPushButton>
#include <functional>

namespace cp::test {
namespace {

class PagamentosTest : public WholeListTest {
protected:
    QList<int> rowsOf(const QList<int>& codes) {
        QList<int> rows;
        for (int code : codes)
            rows << rowOf(code);
        return rows;
    }
    static QString paid(int code) {
        return QStringLiteral("SELECT PAGO FROM PARCELASCONTAS WHERE CODPARCELA=%1").arg(code);
    }
    static QString payments(int code) {
        return QStringLiteral("SELECT COUNT(*) FROM PARCELASPGTO WHERE CODPARCELA=%1").arg(code);
    }
};

// Refused buttons say why and write nothing, not even inside the movement transaction.
TEST_F(PagamentosTest, PayButtonsRefuse) {
    // Each case pairs a selection with a button and the one message expected. Code 9 is the
    // advance-payment installment, as SelecaoTest confirms through its TIPO.
    struct Case {
        const char* name;
        QList<int> select;
        std::function<void(TFContasPagar&)> press;
        QString message;
    } cases[] = {
        {"Parcial com duas",
         {2, 7},
         [](TFContasPagar& w) { w.BtnPagar->click(); },
         QStringLiteral("Operação possível apenas para uma parcela")},
        {"Total com PA",
         {7, 9},
         [](TFContasPagar& w) { w.BtnTotal->click(); },
         QStringLiteral("Opcao não disponivel para Pagamento Antecipado")},
        {"Renegociar com PA",
         {9, 2},
         [](TFContasPagar& w) { w.BitBtn5->click(); },
         QStringLiteral("Opcao não disponivel para Pagamento Antecipado")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        selectRows(*window, rowsOf(c.select));
        c.press(*window);
        // Exactly one text, so a refusal that also warns or asks something fails.
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        for (int code : c.select) {
            EXPECT_EQ(movementValue(paid(code)).toString(), "N");
            // The count inside the transaction equals the committed one, so not even a pending
            // payment was written.
            EXPECT_EQ(movementValue(payments(code)).toInt(),
                      otherSeatValue(payments(code)).toInt());
        }
        // The refused rows are still listed.
        EXPECT_GE(rowOf(c.select.first()), 0);
    }
}

// "Parcial" makes no advance-payment check and "Em Conta" no check at all.
TEST_F(PagamentosTest, AdvancePaymentIsAllowedForParcialAndEmConta) {
    selectRows(*window, {rowOf(9)});
    window->BtnPagar->click();
    selectRows(*window, rowsOf({9, 2}));
    window->BitBtn4->click();
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
}

// QuitaSelecionadas marks both installments paid and adds a payment for the remaining amount, seen
// only inside TsMovimento. The rows leave the list on reload, and after commitRetaining the other
// seat sees them paid.
TEST_F(PagamentosTest, PreSettlementIsPendingUntilCommitted) {
    // Read before settling, since the row leaves the list on reload.
    const double restante4 = cell(rowOf(4), "RESTANTE").toDouble();
    const int before4 = otherSeatValue(payments(4)).toInt();
    selectRows(*window, rowsOf({4, 7}));
    window->QuitaSelecionadas();

    for (int code : {4, 7}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(movementValue(paid(code)).toString(), "S");
        EXPECT_EQ(otherSeatValue(paid(code)).toString(), "N");
    }
    EXPECT_EQ(movementValue(payments(4)).toInt(), before4 + 1);
    EXPECT_EQ(otherSeatValue(payments(4)).toInt(), before4);
    // The newest payment of installment 4 is the one with the highest CODPARCELAPGTO.
    const QString newest = QStringLiteral(
        "SELECT VALOR, TIPO, CODIGOCONTABIL, CODFUNCIONARIO, DATA FROM PARCELASPGTO WHERE "
        "CODPARCELAPGTO=(SELECT MAX(CODPARCELAPGTO) FROM PARCELASPGTO WHERE CODPARCELA=4)");
    fb::Statement s(data::DmMovimento().TsMovimento, newest);
    s.open();
    ASSERT_TRUE(s.fetch());
    // Compared as Currency, so a double that differs only in rounding does not fail the check.
    EXPECT_EQ(Currency::fromDouble(s.value(0).toDouble()), Currency::fromDouble(restante4));
    EXPECT_EQ(s.value(1).toString(), "D");
    EXPECT_EQ(s.value(2).toString(), "2.1.01");
    // Employee 1 is the CodFuncionarioLogado the fixture sets.
    EXPECT_EQ(s.value(3).toInt(), 1);
    EXPECT_EQ(s.value(4).toDate(), QDate::currentDate());

    // The reload runs in the same transaction, so the pending paid flag already hides both rows.
    window->RecarregaLista();
    EXPECT_EQ(rowOf(4), -1);
    EXPECT_EQ(rowOf(7), -1);

    data::DmMovimento().TsMovimento.commitRetaining();
    EXPECT_EQ(otherSeatValue(paid(4)).toString(), "S");
    EXPECT_EQ(otherSeatValue(payments(4)).toInt(), before4 + 1);
}

// With nothing selected, QuitaSelecionadas settles the current row only; installment 3 shows
// another row is left alone. rollbackRetaining drops both the flag and the payment, and the row
// returns on reload.
TEST_F(PagamentosTest, PreSettlementGoneAfterRollback) {
    selectRows(*window, {});
    list().moveTo(rowOf(2));
    window->QuitaSelecionadas(); // no selection: the current row
    EXPECT_EQ(movementValue(paid(2)).toString(), "S");
    EXPECT_EQ(movementValue(paid(3)).toString(), "N");

    data::DmMovimento().TsMovimento.rollbackRetaining();
    EXPECT_EQ(movementValue(paid(2)).toString(), "N");
    EXPECT_EQ(movementValue(payments(2)).toInt(), 0);
    window->RecarregaLista();
    EXPECT_GE(rowOf(2), 0);
    EXPECT_EQ(otherSeatValue(paid(2)).toString(), "N");
}

// AplicaPlanoSelecionadas writes the plan current in DmLk().QLocPlano into the payments of the
// selected rows. With no selection it changes nothing, unlike QuitaSelecionadas, which falls back
// to the current row.
TEST_F(PagamentosTest, PlanGoesOnlyToSelectedRowsPayments) {
    selectRows(*window, rowsOf({2, 7}));
    window->QuitaSelecionadas();
    // Opens the plan lookup on a single code, so its current record is that plan.
    data::DmLk().AbrePlanosPagamento(QStringLiteral("AND CODIGOCONTABIL='2.1.02'"));
    ASSERT_FALSE(data::DmLk().QLocPlano->isEmpty());
    window->AplicaPlanoSelecionadas();
    for (int code : {2, 7})
        EXPECT_EQ(movementValue(QStringLiteral("SELECT CODIGOCONTABIL FROM PARCELASPGTO WHERE "
                                               "CODPARCELA=%1")
                                    .arg(code))
                      .toString(),
                  "2.1.02")
            << code;

    // Nothing selected: nothing changes.
    selectRows(*window, {});
    data::DmLk().AbrePlanosPagamento(QStringLiteral("AND CODIGOCONTABIL='2.1.01'"));
    window->AplicaPlanoSelecionadas();
    EXPECT_EQ(movementValue(QStringLiteral("SELECT CODIGOCONTABIL FROM PARCELASPGTO WHERE "
                                           "CODPARCELA=2"))
                  .toString(),
              "2.1.02");
}

} // namespace
} // namespace cp::test
