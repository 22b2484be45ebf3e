/*
 * Tests the general pick list TFPesqSimplesGeral. Configura takes the field, table, title, extra
 * condition, an active-only flag and that condition's parameters. Pesquisa then builds the SQL
 * into DmAuxiliar's shared QPesquisaSimplesGeral and opens it, with the typed text bound as
 * :PESQUISA. Because that query is shared, the fixture reads both the results and the chosen row
 * straight from it after each search or after exec returns. Other tests drive the modal window
 * with keys and the mouse, and check its opening animation, the row colours and dragging.
 */
#include "masterdata/TFPesqSimplesGeral.h"

#include "../app/ModalDriver.h"
#include "ModulesFixture.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace cp::test {
namespace {

// The condition most callers pass, which scopes rows to the company given in :CODEMPRESA.
const QString kCompanyCondition = QStringLiteral("AND CODEMPRESA=:CODEMPRESA");

class TFPesqSimplesGeralTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // The logged-in company is 1, the same CODEMPRESA that company() supplies.
        data::Dm().CodEmpresaLogada = QStringLiteral("1");
    }

    data::Query& query() { return *data::DmAuxiliar().QPesquisaSimplesGeral; }

    // Reads one field over all rows by moving the shared query, so its current row ends past the
    // last record.
    QStringList column(const QString& name) {
        QStringList values;
        for (query().first(); !query().eof(); query().next())
            values << query().text(name);
        return values;
    }

    void commitOnOtherSeat(const QString& sql) {
        fb::Transaction t(otherSeat);
        fb::Statement(t, sql).execute();
        t.commit();
    }

    // The parameter values that go with kCompanyCondition.
    static QVariantMap company() { return {{QStringLiteral("CODEMPRESA"), 1}}; }
};

// Each caller of the pick list, with what the typed text finds.
TEST_F(TFPesqSimplesGeralTest, EachCallerGetsItsStatementAndItsRows) {
    // Another company's account must never be offered.
    commitOnOtherSeat("INSERT INTO CONTAS (CODCONTA, CODEMPRESA, TITULAR) "
                      "VALUES (90, 2, 'BANCO DA OUTRA EMPRESA')");
    // Each case gives Configura's arguments, the typed text, the exact SQL lines expected and the
    // values of campo expected, in order.
    const struct {
        const char* campo;
        const char* tabela;
        const char* condicao;
        QVariantMap params;
        bool somenteAtivos;
        const char* typed;
        QStringList sql;
        QStringList found;
    } cases[] = {
        {"TITULAR",
         "CONTAS",
         "AND CODEMPRESA=:CODEMPRESA",
         company(),
         false,
         "",
         {"SELECT * FROM CONTAS", "WHERE UPPER(TITULAR) LIKE UPPER(:PESQUISA)",
          "AND CODEMPRESA=:CODEMPRESA", "ORDER BY TITULAR"},
         {"BANCO DO BRASIL - C/C 45678-9", "CAIXA GERAL", "ITAÚ - C/C 12890-1"}},
        {"TITULAR",
         "CONTAS",
         "AND CODEMPRESA=:CODEMPRESA",
         company(),
         false,
         "banco",
         {"SELECT * FROM CONTAS", "WHERE UPPER(TITULAR) LIKE UPPER(:PESQUISA)",
          "AND CODEMPRESA=:CODEMPRESA", "ORDER BY TITULAR"},
         {"BANCO DO BRASIL - C/C 45678-9"}},
        {"DESCRICAO",
         "TIPOMOVBANCO",
         " AND TIPO='D'",
         {},
         false,
         "",
         {"SELECT * FROM TIPOMOVBANCO", "WHERE UPPER(DESCRICAO) LIKE UPPER(:PESQUISA)",
          " AND TIPO='D'", "ORDER BY DESCRICAO"},
         {"COMPENSAÇÃO DE CHEQUE", "DEVOLUÇÃO DE RECEB. ANTECIPADO", "PAGAMENTO A FORNECEDOR",
          "TARIFA BANCÁRIA", "TRANSFERÊNCIA PIX"}},
        // The credit type "DEVOLUÇÃO DE PGTO ANTECIPADO" starts the same way.
        {"DESCRICAO",
         "TIPOMOVBANCO",
         " AND TIPO='D'",
         {},
         false,
         "Dev",
         {"SELECT * FROM TIPOMOVBANCO", "WHERE UPPER(DESCRICAO) LIKE UPPER(:PESQUISA)",
          " AND TIPO='D'", "ORDER BY DESCRICAO"},
         {"DEVOLUÇÃO DE RECEB. ANTECIPADO"}},
        {"NOME",
         "FORNECEDORES",
         "AND CODEMPRESA=:CODEMPRESA",
         company(),
         false,
         "m",
         {"SELECT * FROM FORNECEDORES", "WHERE UPPER(NOME) LIKE UPPER(:PESQUISA)",
          "AND CODEMPRESA=:CODEMPRESA", "ORDER BY NOME"},
         {"MADEIREIRA SERRA AZUL"}},
        {"NOME",
         "FORNECEDORES",
         "AND CODEMPRESA=:CODEMPRESA",
         company(),
         true,
         "m",
         {"SELECT * FROM FORNECEDORES", "WHERE UPPER(NOME) LIKE UPPER(:PESQUISA)",
          "AND CODEMPRESA=:CODEMPRESA", "AND STATUS ='A'", "ORDER BY NOME"},
         {}},
        {"NOME",
         "FORNECEDORES",
         "",
         {},
         false,
         "c",
         {"SELECT * FROM FORNECEDORES", "WHERE UPPER(NOME) LIKE UPPER(:PESQUISA)", "ORDER BY NOME"},
         {"CIMENTEIRA PLANALTO", "CONECTA TELECOM"}},
    };
    // Each case uses a fresh dialog. The expected SQL shows how it is built: the SELECT from the
    // table, the LIKE on UPPER(field) against :PESQUISA, the condition line only when it is not
    // empty, AND STATUS ='A' only for somenteAtivos, then ORDER BY the field.
    for (const auto& c : cases) {
        const QString label = QStringLiteral("%1 '%2'").arg(c.tabela, c.typed);
        TFPesqSimplesGeral d;
        // Worked through: FORNECEDORES with "m" finds MADEIREIRA SERRA AZUL, but with
        // somenteAtivos it finds nothing, so that supplier is not active; with no condition, "c"
        // reaches suppliers of every company.
        d.Configura(c.campo, c.tabela, "Teste", c.condicao, c.somenteAtivos, c.params);
        d.EdPesquisa->setText(QString::fromUtf8(c.typed));
        d.Pesquisa();
        // Compared line by line, so the caller's condition, including its spacing as in " AND
        // TIPO='D'", must appear exactly as passed.
        EXPECT_EQ(query().sql(), c.sql) << label.toStdString();
        // The account of company 2 never appears in the CONTAS cases, even with empty text.
        EXPECT_EQ(column(c.campo), c.found) << label.toStdString();
    }
    // No case may have raised any message.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(TFPesqSimplesGeralTest, AQuoteTypedIsSearchedForAndBreaksNothing) {
    TFPesqSimplesGeral d;
    // Before that supplier exists, a quote in the text must still give an open, empty result
    // rather than an SQL error.
    d.Configura("NOME", "FORNECEDORES", "Fornecedores", kCompanyCondition, false, company());
    d.EdPesquisa->setText("D'AV");
    d.Pesquisa();
    EXPECT_TRUE(query().active());
    EXPECT_TRUE(query().isEmpty());

    commitOnOtherSeat("INSERT INTO FORNECEDORES (CODFORNECEDOR, NOME, STATUS, LIXEIRA, "
                      "CODEMPRESA) VALUES (91, 'D''AVILA MATERIAIS', 'A', 'N', 1)");
    // Each search replaces the previous one, and the DROP text is searched last, so the query ends
    // active yet empty.
    for (const char* typed : {"D'AV", "d'avila", "'; DROP TABLE FORNECEDORES; --"}) {
        d.EdPesquisa->setText(typed);
        d.Pesquisa();
        EXPECT_TRUE(query().active()) << typed;
    }
    EXPECT_TRUE(query().isEmpty());
    d.EdPesquisa->setText("d'avila");
    d.Pesquisa();
    // The lower-case "d'avila" finds the upper-case name with its quote, since both sides are
    // upper-cased and the quote is bound as data.
    EXPECT_EQ(column("NOME"), QStringList{"D'AVILA MATERIAIS"});
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    // Eight suppliers after the one insert, so the typed DROP removed nothing.
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM FORNECEDORES").toInt(), 8);
}

TEST_F(TFPesqSimplesGeralTest, AMissingTableIsReportedAndTheWindowCarriesOn) {
    TFPesqSimplesGeral d;
    d.Configura("NOME", "NAOEXISTE", "Nada", "", false);
    d.EdPesquisa->setText("a");
    d.Pesquisa();
    // The failure shows exactly one error message and leaves the query closed, while the window
    // itself carries on.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, "error");
    EXPECT_FALSE(query().active());
}

// The keys as a user presses them, on the real modal window.
TEST_F(TFPesqSimplesGeralTest, EnterSearchesThenChoosesF3GoesBack) {
    TFPesqSimplesGeral d;
    d.Configura("TITULAR", "CONTAS", "Contas", kCompanyCondition, false, company());
    // The step records these while exec is running, because the dialog's state can only be
    // inspected inside the modal loop.
    struct Seen {
        QString title, header;
        bool fieldFocusedAndEmpty = false, gridEmptyOnShow = false;
        bool gridFocusedAfterSearch = false, fieldFocusedAfterF3 = false;
    } seen;
    WhenModal step([&](QWidget* w) {
        auto* p = static_cast<TFPesqSimplesGeral*>(w);
        // The title reads "Pesquisa de " plus the title argument, and the grid header is the title
        // argument itself.
        seen.title = p->LbTitulo->text();
        seen.header = p->Grid->model()->headerData(0, Qt::Horizontal).toString();
        seen.fieldFocusedAndEmpty =
            p->focusWidget() == p->EdPesquisa && p->EdPesquisa->text().isEmpty();
        // The "ITA" search below leaves one row in the shared query, yet the grid must start empty
        // when the window is shown.
        seen.gridEmptyOnShow = p->Grid->model()->rowCount() == 0;
        QTest::keyClicks(p->EdPesquisa, "ca");
        // Return in the field searches and moves focus to the grid, and F3 brings focus back to
        // the field.
        pressKey(w, Qt::Key_Return);
        seen.gridFocusedAfterSearch = p->focusWidget() == p->Grid;
        pressKey(w, Qt::Key_F3);
        seen.fieldFocusedAfterF3 = p->focusWidget() == p->EdPesquisa;
        QTest::keyClick(p->EdPesquisa, Qt::Key_Backspace);
        pressKey(w, Qt::Key_Return); // "c": CAIXA GERAL only
        // Return in the grid chooses the current row and accepts the dialog.
        pressKey(w, Qt::Key_Return);
    });
    // Left over from an earlier search: the grid must not show it.
    d.EdPesquisa->setText("ITA");
    d.Pesquisa();
    // The one row is ITAÚ, which the window must hide when it opens.
    ASSERT_EQ(query().recordCount(), 1);

    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(step.rescued());
    EXPECT_EQ(seen.title, "Pesquisa de Contas");
    EXPECT_EQ(seen.header, "Contas");
    EXPECT_TRUE(seen.fieldFocusedAndEmpty);
    EXPECT_TRUE(seen.gridEmptyOnShow);
    EXPECT_TRUE(seen.gridFocusedAfterSearch);
    EXPECT_TRUE(seen.fieldFocusedAfterF3);
    // After exec the shared query stands on the chosen row: CAIXA GERAL, code 1.
    EXPECT_EQ(query().text("TITULAR"), "CAIXA GERAL");
    EXPECT_EQ(query().asInt("CODCONTA"), 1);
}

TEST_F(TFPesqSimplesGeralTest, DoubleClickChoosesTheRowUnderTheMouse) {
    TFPesqSimplesGeral d;
    d.Configura("TITULAR", "CONTAS", "Contas", kCompanyCondition, false, company());
    WhenModal step([&](QWidget* w) {
        auto* p = static_cast<TFPesqSimplesGeral*>(w);
        // Return on an empty field lists all three accounts in TITULAR order: BANCO DO BRASIL,
        // CAIXA GERAL and ITAÚ.
        pressKey(w, Qt::Key_Return);
        // Index 2 is the third row, ITAÚ; the click selects it and the double-click chooses it.
        const QRect third = p->Grid->visualRect(p->Grid->model()->index(2, 0));
        QTest::mouseClick(p->Grid->viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseDClick(p->Grid->viewport(), Qt::LeftButton, {}, third.center());
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(step.rescued());
    // ITAÚ's code is 3.
    EXPECT_EQ(query().asInt("CODCONTA"), 3);
}

TEST_F(TFPesqSimplesGeralTest, EnterOnAnEmptyGridDoesNothingEscCancels) {
    // Runs once closing with Esc and once with the exit button.
    for (const bool byButton : {false, true}) {
        TFPesqSimplesGeral d;
        d.Configura("TITULAR", "CONTAS", "Contas", kCompanyCondition, false, company());
        bool stayedOpen = false;
        WhenModal step([&](QWidget* w) {
            auto* p = static_cast<TFPesqSimplesGeral*>(w);
            QTest::keyClicks(p->EdPesquisa, "ZZZ");
            pressKey(w, Qt::Key_Return);
            // The second Return lands on the empty result and must not close the window.
            pressKey(w, Qt::Key_Return);
            stayedOpen = w->isVisible();
            if (byButton)
                p->BtnSair->click();
            else
                pressKey(w, Qt::Key_Escape);
        });
        EXPECT_EQ(d.exec(), QDialog::Rejected) << byButton;
        EXPECT_FALSE(step.rescued());
        EXPECT_TRUE(stayedOpen);
    }
}

TEST_F(TFPesqSimplesGeralTest, OddRecordsAreDrawnOnLightBlue) {
    TFPesqSimplesGeral d;
    d.Configura("TITULAR", "CONTAS", "Contas", kCompanyCondition, false, company());
    d.show();
    // The window opens with a property animation, so waiting until none is left lets the rows be
    // drawn at full size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.findChild<QPropertyAnimation*>(); }, 2000));
    d.EdPesquisa->setFocus();
    QTest::keyClick(d.EdPesquisa, Qt::Key_Return);
    ASSERT_EQ(d.Grid->model()->rowCount(), 3);
    // The current row's highlight would hide the colour.
    d.Grid->selectionModel()->clear();
    // Grabs the grid as painted, so the check covers the drawn colour rather than model data.
    const QImage image = d.Grid->viewport()->grab().toImage();
    const QColor light(237, 244, 252);
    for (int row = 0; row < 3; ++row) {
        const QRect r = d.Grid->visualRect(d.Grid->model()->index(row, 0));
        // The sample point is 10 pixels in from the cell's right edge, on its vertical centre.
        const QColor pixel = image.pixelColor(r.right() - 10, r.center().y());
        // Rows 0 and 2 are records 1 and 3, the odd ones, so they are light blue; row 1 is not.
        EXPECT_EQ(pixel == light, row % 2 == 0) << row << " " << pixel.name().toStdString();
    }
}

TEST_F(TFPesqSimplesGeralTest, GrowsFromItsCentreAndFollowsTheMouseAnywhere) {
    TFPesqSimplesGeral d;
    d.Configura("TITULAR", "CONTAS", "Contas", kCompanyCondition, false, company());
    d.show();
    // Taken right after show, while the animation is still running.
    const QRect startedAt = d.geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.findChild<QPropertyAnimation*>(); }, 2000));
    const QRect full = d.geometry();
    EXPECT_EQ(full.size(), QSize(460, 420));
    EXPECT_LT(startedAt.width(), full.width());
    // The centres differ by at most 2 pixels, so the window grows around its centre rather than
    // from a corner.
    EXPECT_LE((startedAt.center() - full.center()).manhattanLength(), 2);

    // Pressing on the title label, not on the window's own background.
    QLabel* label = d.LbTitulo;
    const QPoint at = label->rect().center();
    const QPoint globalAt = label->mapToGlobal(at);
    const QPoint delta(30, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, globalAt, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The events go straight to the label with both local and global points, so the drag starts on
    // a child widget, not on the window.
    QApplication::sendEvent(label, &press);
    QMouseEvent move(QEvent::MouseMove, at + delta, globalAt + delta, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, at + delta, globalAt + delta, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    // The window ends 30 pixels right and 20 down from where the animation left it.
    EXPECT_EQ(d.pos(), full.topLeft() + delta);
}

} // namespace
} // namespace cp::test
