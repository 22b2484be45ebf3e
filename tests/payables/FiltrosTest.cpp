/*
 * Tests how the payables window TFContasPagar builds the SQL of its list query from its filter
 * actions and title clicks, by comparing list().sql() with the five lines made by statement(). The
 * first three lines are fixed, the fourth is the filter and the fifth the order. Each test builds
 * its own window on the demo database set up by PayablesTest. It then checks the rows returned,
 * the total editor and the texts caught by the fixture's messages recorder. columnOf turns a field
 * name into the grid model column that OrdenaPor and header clicks take, and today gives the
 * current date in the format the filter methods parse.
 */
#include "PayablesFixture.h"
#include "controls/CurrencyEdit.h"
#include "data/DatasetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <functional>

namespace cp::test {
namespace {

// Day-first format for each date string handed to the filter methods, so today() and the period
// start are written the way those methods read them.
const QString kDateFmt = QStringLiteral("dd/MM/yyyy");

// Follows the clock, so tests using it compare against QDate::currentDate() rather than fixed
// days.
QString today() {
    return QDate::currentDate().toString(kDateFmt);
}

// The first three lines are the same for every filter: open installments of company 1, which
// matches the CodEmpresaLogada the fixture sets. An empty filter still takes the fourth slot as an
// empty string, so a no-filter statement compares as five elements.
QStringList statement(const QString& filter, const QString& order) {
    return {QStringLiteral("SELECT * FROM SPCONTASPAGAR PC"), QStringLiteral("WHERE PC.PAGO ='N'"),
            QStringLiteral("AND PC.CODEMPRESA =1"), filter, order};
}

// Looks the field up in the model's column list, not in the header text, so a field that is not a
// grid column gives -1.
int columnOf(const TFContasPagar& w, const QString& field) {
    auto* model = static_cast<data::DatasetModel*>(w.Grid->model());
    return model->columns().indexOf(field);
}

class FiltrosTest : public PayablesTest {};

// A new window lists only installments due up to today, ordered by due date.
TEST_F(FiltrosTest, StartsWithDueUpToTodayAndEmptyStoredFilter) {
    TFContasPagar w;
    EXPECT_EQ(list().sql(), statement(QStringLiteral("AND PC.VENCIMENTO<=:DATA"),
                                      QStringLiteral("ORDER BY PC.VENCIMENTO")));
    // At least one due row is needed, or the later count comparison would prove nothing.
    ASSERT_GT(list().recordCount(), 0);
    for (int row = 0; row < list().recordCount(); ++row)
        EXPECT_LE(cell(row, "VENCIMENTO").toDate(), QDate::currentDate());
    // A title click right after start-up lists every open installment: nothing was stored.
    const int dueSoFar = list().recordCount();
    w.OrdenaPor(columnOf(w, QStringLiteral("FORNECEDOR")));
    EXPECT_EQ(list().sql(), statement({}, QStringLiteral("ORDER BY PC.FORNECEDOR")));
    // Strictly greater holds only if the demo data has installments due after today, and shows the
    // start-up filter was not kept.
    EXPECT_GT(list().recordCount(), dueSoFar);
}

// act returns whether the filter was accepted; methods that return nothing are wrapped with the
// comma operator to give true. filter is the expected fourth line without the branch condition.
struct FilterCase {
    const char* name;
    std::function<bool(TFContasPagar&)> act;
    QString filter;
};

// Every filter action, without and with "Por Filial": the statement's fourth line.
TEST_F(FiltrosTest, EachActionBuildsItsFilterLine) {
    // Thirty days back, so the period start lies before today and the period is not empty.
    const QString period = QDate::currentDate().addDays(-30).toString(kDateFmt);
    const QList<FilterCase> cases{
        {"Todos", [](TFContasPagar& w) { return w.FiltraTodos(), true; }, {}},
        {"Fornecedor", [](TFContasPagar& w) { return w.FiltraFornecedor(2), true; },
         QStringLiteral("AND PC.CODFORNECEDOR='2'")},
        {"Data", [](TFContasPagar& w) { return w.FiltraData(today()); },
         QStringLiteral("AND PC.VENCIMENTO=:DATA")},
        {"Periodo", [&](TFContasPagar& w) { return w.FiltraPeriodo(period, today()); },
         QStringLiteral("AND PC.VENCIMENTO>=:DATAI AND PC.VENCIMENTO<=:DATAF")},
        {"Plano", [](TFContasPagar& w) { return w.FiltraPlanoDeContas(QStringLiteral("f")), true; },
         QStringLiteral("AND UPPER(PLANODECONTAS) LIKE UPPER(:PLANO)")},
        {"Agrupada por data",
         [](TFContasPagar& w) { return w.FiltraAgrupada(2, today(), {}, false); },
         QStringLiteral("AND PC.CODFORNECEDOR='2'AND PC.VENCIMENTO=:DATA")},
        {"Agrupada por periodo",
         [&](TFContasPagar& w) { return w.FiltraAgrupada(2, period, today(), true); },
         QStringLiteral("AND PC.CODFORNECEDOR='2'AND PC.VENCIMENTO>=:DATAI AND "
                        "PC.VENCIMENTO<=:DATAF")},
    };
    TFContasPagar w;
    // The first branch by name is "FILIAL - RIBEIRÃO PRETO", code 2.
    ASSERT_EQ(w.CbxFilial->currentData().toInt(), 2);
    // One window serves both passes, so each case also shows the previous filter does not carry
    // into the next statement.
    for (const bool porFilial : {false, true}) {
        w.CbFilial->setChecked(porFilial);
        for (const FilterCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (porFilial ? " por filial" : ""));
            ASSERT_TRUE(c.act(w));
            const QString filter =
                porFilial ? c.filter + QStringLiteral(" AND PC.CODFILIAL=2") : c.filter;
            // No title was clicked in this window, so every filter keeps the due-date order.
            EXPECT_EQ(list().sql(), statement(filter, QStringLiteral("ORDER BY PC.VENCIMENTO")));
            EXPECT_TRUE(list().active());
            // porFilial is part of the loop condition, so rows are checked only on the branch
            // pass.
            for (int row = 0; row < list().recordCount() && porFilial; ++row)
                EXPECT_EQ(cell(row, "CODFILIAL").toInt(), 2);
        }
    }
    // On failure this prints the recorded texts, so an unexpected warning names itself.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
}

// Ordering by a title runs the query again with the same filter line and the same :DATA value, so
// the set of rows stays the same and only its order may change. Both lists are sorted before they
// are compared.
TEST_F(FiltrosTest, DateFilterListsThatDayAndTitleClickKeepsIt) {
    TFContasPagar w;
    ASSERT_TRUE(w.FiltraData(today()));
    const QList<int> dueToday = listedCodes();
    ASSERT_TRUE(dueToday.contains(6)); // the demo's rent, due today
    w.OrdenaPor(columnOf(w, QStringLiteral("RESTANTE")));
    EXPECT_EQ(list().sql(), statement(QStringLiteral("AND PC.VENCIMENTO=:DATA"),
                                      QStringLiteral("ORDER BY PC.RESTANTE")));
    EXPECT_EQ(list().param(QStringLiteral("DATA")).toDate(), QDate::currentDate());
    QList<int> after = listedCodes();
    std::sort(after.begin(), after.end());
    QList<int> before = dueToday;
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
}

// The header is really clicked, so the check covers the widget's click path and not just
// OrdenaPor. The window must be shown and exposed before the header has geometry to click.
TEST_F(FiltrosTest, TipoOrigemTitleIsIgnoredEvenWhenClicked) {
    TFContasPagar w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.FiltraTodos();
    const QStringList before = list().sql();
    QHeaderView* header = w.Grid->horizontalHeader();
    const int column = columnOf(w, QStringLiteral("DESCTIPO"));
    ASSERT_GE(column, 0);
    // Scrolls the column into view so sectionViewportPosition lands inside the viewport; the click
    // is 5 pixels into the section.
    w.Grid->scrollTo(w.Grid->model()->index(0, column));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, 5));
    EXPECT_EQ(list().sql(), before);
    // The clicked title of a real column orders by it.
    const int nr = columnOf(w, QStringLiteral("NRPARCELA"));
    w.Grid->scrollTo(w.Grid->model()->index(0, nr));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(nr) + 5, 5));
    EXPECT_EQ(list().sql().last(), QStringLiteral("ORDER BY PC.NRPARCELA"));
}

// A date that is no date says so and leaves the list, statement and total as they were.
TEST_F(FiltrosTest, InvalidDateKeepsTheList) {
    // Each act must return false: a day the month does not have, a blank mask, a bad period end, a
    // period start without two-digit day and month, and a grouped-period end that is not a date.
    struct Case {
        const char* name;
        std::function<bool(TFContasPagar&)> act;
    } cases[] = {
        {"data", [](TFContasPagar& w) { return w.FiltraData(QStringLiteral("31/02/2026")); }},
        {"data vazia", [](TFContasPagar& w) { return w.FiltraData(QStringLiteral("  /  /    ")); }},
        {"fim do periodo",
         [](TFContasPagar& w) { return w.FiltraPeriodo(today(), QStringLiteral("32/01/2026")); }},
        {"inicio do periodo",
         [](TFContasPagar& w) { return w.FiltraPeriodo(QStringLiteral("1/1/2026"), today()); }},
        {"agrupada",
         [](TFContasPagar& w) { return w.FiltraAgrupada(2, today(), QStringLiteral("x"), true); }},
    };
    TFContasPagar w;
    w.FiltraFornecedor(2);
    const QStringList sql = list().sql();
    const QList<int> codes = listedCodes();
    const Currency total = w.Edtotal->amount();
    ASSERT_FALSE(codes.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so saw() sees only this case's message.
        messages.clear();
        EXPECT_FALSE(c.act(w));
        EXPECT_TRUE(messages.saw(QStringLiteral("Data inválida")));
        EXPECT_EQ(list().sql(), sql);
        EXPECT_TRUE(list().active());
        // Same codes in the same order: the query was not run again with anything else.
        EXPECT_EQ(listedCodes(), codes);
        EXPECT_EQ(w.Edtotal->amount(), total);
    }
}

// LIKE is never true for a NULL plan, so an empty prefix must list exactly the rows counted in
// withPlan. The lower-case three-letter prefix must still match rows that start with the original
// text.
TEST_F(FiltrosTest, AccountPlanIsACaseInsensitivePrefixPassedSafely) {
    TFContasPagar w;
    w.FiltraTodos();
    QString plan;
    int withPlan = 0;
    for (int row = 0; row < list().recordCount(); ++row)
        if (!cell(row, "PLANODECONTAS").isNull()) {
            plan = cell(row, "PLANODECONTAS").toString();
            ++withPlan;
        }
    ASSERT_FALSE(plan.isEmpty());

    w.FiltraPlanoDeContas({});
    EXPECT_EQ(list().recordCount(), withPlan);

    w.FiltraPlanoDeContas(plan.left(3).toLower());
    ASSERT_GT(list().recordCount(), 0);
    for (int row = 0; row < list().recordCount(); ++row)
        EXPECT_TRUE(cell(row, "PLANODECONTAS").toString().startsWith(plan.left(3)));

    // A quote is text, not the statement's end.
    w.FiltraPlanoDeContas(QStringLiteral("x' OR ''='"));
    // The text goes in as the :PLANO parameter, so it matches no plan: the query stays open with
    // no rows, rather than listing everything or failing.
    EXPECT_TRUE(list().active());
    EXPECT_EQ(list().recordCount(), 0);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
}

// The expected total is added up row by row in Currency, so its rounding matches the editor's. A
// supplier code with no installments empties the list, and the editor must then show zero with a
// decimal comma.
TEST_F(FiltrosTest, TotalIsExactAndZeroForAnEmptyList) {
    TFContasPagar w;
    w.FiltraTodos();
    Currency expected;
    for (int row = 0; row < list().recordCount(); ++row)
        expected += Currency::fromDouble(cell(row, "RESTANTE").toDouble());
    EXPECT_EQ(w.Edtotal->amount(), expected);
    w.FiltraFornecedor(999999);
    EXPECT_EQ(list().recordCount(), 0);
    EXPECT_EQ(w.Edtotal->text(), QStringLiteral("0,00"));
}

// LbUsuario follows the current record of QUsuarioLogado, so moving that dataset to another login
// changes the label without reopening the window.
TEST_F(FiltrosTest, HeaderFollowsTheLoggedInUser) {
    TFContasPagar w;
    EXPECT_EQ(w.LbUsuario->text(), QStringLiteral("ADMIN"));
    ASSERT_TRUE(
        data::Dmconf().QUsuarioLogado->locate(QStringLiteral("LOGIN"), QStringLiteral("CAIXA")));
    EXPECT_EQ(w.LbUsuario->text(), QStringLiteral("CAIXA"));
}

} // namespace
} // namespace cp::test
