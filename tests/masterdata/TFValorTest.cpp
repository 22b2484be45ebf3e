/*
 * Tests the TFValor amount dialog. An amount alone is confirmed with Enter, while an account
 * chosen through its pick list also needs a movement type. pick drives the TFPesqSimplesGeral that
 * a button opens. The dialog then reports the choices through valor, codConta and codTipoMov.
 */
#include "masterdata/TFValor.h"

#include "../app/ModalDriver.h"
#include "ModulesFixture.h"
#include "controls/CurrencyEdit.h"
#include "data/modules/Dm.h"
#include "masterdata/TFPesqSimplesGeral.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace cp::test {
namespace {

class TFValorTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // Company 1 is logged in, so only its accounts are offered.
        data::Dm().CodEmpresaLogada = QStringLiteral("1");
    }

    // Presses the search button and, in the pick list, types `typed`, searches and takes
    // the first row. Returns what the pick list offered.
    QStringList pick(QPushButton* button, const QString& typed) {
        QStringList offered;
        WhenModal step([&](QWidget* w) {
            auto* p = qobject_cast<TFPesqSimplesGeral*>(w);
            // Any modal window other than the pick list is ignored by this step.
            if (!p)
                return;
            QTest::keyClicks(p->EdPesquisa, typed);
            pressKey(w, Qt::Key_Return);
            // Reads column 0 of the grid, which holds the searched field.
            for (int r = 0; r < p->Grid->model()->rowCount(); ++r)
                offered << p->Grid->model()->index(r, 0).data().toString();
            pressKey(w, Qt::Key_Return);
        });
        button->click();
        EXPECT_TRUE(step.ran());
        EXPECT_FALSE(step.rescued());
        return offered;
    }
};

TEST_F(TFValorTest, OpensOnTheAmountWithItsTextSelected) {
    TFValor d;
    EXPECT_EQ(d.windowTitle(), "Valor");
    d.EdValor->setValue(15.5);
    d.show();
    // Activating the window and waiting makes focus real, so focusWidget shows where typing would
    // go.
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.focusWidget(), d.EdValor);
    EXPECT_FALSE(d.EdValor->text().isEmpty());
    // The whole text is selected, so typing replaces the amount.
    EXPECT_EQ(d.EdValor->selectedText(), d.EdValor->text());
}

TEST_F(TFValorTest, AnAmountAloneIsConfirmedWithEnter) {
    TFValor d;
    WhenModal step([](QWidget* w) {
        auto* v = static_cast<TFValor*>(w);
        QTest::keyClicks(v->EdValor, "1234.56");
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(step.rescued());
    EXPECT_DOUBLE_EQ(d.valor(), 1234.56);
    // With no account or type chosen, both codes are 0.
    EXPECT_EQ(d.codConta(), 0);
    EXPECT_EQ(d.codTipoMov(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TFValorTest, EscCancels) {
    TFValor d;
    WhenModal step([](QWidget* w) { pressKey(w, Qt::Key_Escape); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(step.rescued());
}

TEST_F(TFValorTest, AnAccountNeedsAMovementType) {
    // Company 2's account also starts with "caixa", and the pick list must not offer it.
    fb::Transaction t(otherSeat);
    fb::Statement(t, "INSERT INTO CONTAS (CODCONTA, CODEMPRESA, TITULAR) "
                     "VALUES (90, 2, 'CAIXA DA OUTRA EMPRESA')")
        .execute();
    t.commit();

    TFValor d;
    d.show();
    EXPECT_EQ(pick(d.BtnConta, "caixa"), QStringList{"CAIXA GERAL"});
    EXPECT_EQ(d.EdTitular->text(), "CAIXA GERAL");
    EXPECT_EQ(d.codConta(), 1);

    // With an account but no type, the dialog stays open, is not accepted, and explains with one
    // information message.
    d.BtnConfirmar->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, "information");
    EXPECT_EQ(messages.shown().front().text, "Informe o tipo de movimento");

    // Debit types only: the credit "DEVOLUÇÃO DE PGTO ANTECIPADO" is not offered.
    EXPECT_EQ(pick(d.BtnTipoMov, "devolu"), QStringList{"DEVOLUÇÃO DE RECEB. ANTECIPADO"});
    EXPECT_EQ(d.EdTipoMovConta->text(), QStringLiteral("DEVOLUÇÃO DE RECEB. ANTECIPADO"));
    // The chosen debit type has code 5.
    EXPECT_EQ(d.codTipoMov(), 5);

    d.EdValor->setFocus();
    // Return in the amount field now confirms, and no further message appears, since the count
    // stays at 1.
    QTest::keyClick(d.EdValor, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.codConta(), 1);
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(TFValorTest, ACancelledPickKeepsTheEarlierChoice) {
    TFValor d;
    d.show();
    pick(d.BtnConta, "ita");
    ASSERT_EQ(d.codConta(), 3);
    // The second opening of the pick list is cancelled with Esc.
    WhenModal esc([](QWidget* w) { pressKey(w, Qt::Key_Escape); });
    d.BtnConta->click();
    EXPECT_TRUE(esc.ran());
    // Cancelling keeps account 3 and its holder from the earlier choice.
    EXPECT_EQ(d.codConta(), 3);
    EXPECT_EQ(d.EdTitular->text(), QStringLiteral("ITAÚ - C/C 12890-1"));
}

} // namespace
} // namespace cp::test
