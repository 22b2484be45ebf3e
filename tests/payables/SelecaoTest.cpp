/*
 * Tests how the payables window turns the grid selection into installment codes and totals, and
 * how ContasPagarDelegate colours rows. SelecaoTest runs on the full open list from WholeListTest
 * and reads amounts through restante. OpenDelegate exposes the protected initStyleOption, so a
 * cell's drawing options can be checked without painting. ContasPagarCores checks the pure
 * highlight rule against a fixed day.
 */
#include "PayablesFixture.h"
#include "controls/CurrencyEdit.h"
#include "data/DatasetModel.h"
#include "data/modules/DmLk.h"
#include "payables/ContasPagarDelegate.h"

#include <QDate>
#include <QTest>

namespace cp::test {
namespace {

class SelecaoTest : public WholeListTest {
protected:
    // rowOf must find the code, which the asserts at the start of the test ensure for the codes
    // used.
    Currency restante(int codParcela) const {
        return Currency::fromDouble(cell(rowOf(codParcela), "RESTANTE").toDouble());
    }
};

// The selection is the selected rows in list order, or the current row when none is.
TEST_F(SelecaoTest, SelectedInstallmentsAndTheirTotal) {
    ASSERT_GE(rowOf(4), 0);  // 2.750,00 of which 1.500,00 paid
    ASSERT_GE(rowOf(7), 0);  // 842,37
    ASSERT_GE(rowOf(16), 0); // 1.234,56
    struct Case {
        const char* name;
        QList<int> selectCodes;
        int current;
    };
    // No selection, where the current row counts, one row, and rows chosen out of list order and
    // not next to each other.
    const Case cases[] = {
        {"nenhuma selecionada", {}, 16},
        {"uma", {7}, 16},
        {"fora de ordem e separadas", {16, 4, 7}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // selectRows only changes the selection model and does not move the current row, so the
        // empty case falls back to c.current.
        list().moveTo(rowOf(c.current));
        QList<int> rows;
        for (int code : c.selectCodes)
            rows << rowOf(code);
        selectRows(*window, rows);
        // Reordered to list order, because the expected result follows the list whatever order the
        // rows were selected in.
        const QList<int> effective =
            c.selectCodes.isEmpty() ? QList<int>{c.current} : c.selectCodes;
        QList<int> inListOrder;
        for (int code : listedCodes())
            if (effective.contains(code))
                inListOrder << code;
        QStringList quoted;
        Currency total;
        for (int code : inListOrder) {
            quoted << QStringLiteral("'%1'").arg(code);
            total += restante(code);
        }
        // Quoted codes joined by commas; for example, codes 4 and 7 listed in that order give
        // '4','7'.
        EXPECT_EQ(window->ParcelasSelecionadas(), quoted.join(','));
        EXPECT_EQ(window->TotalSelecionadoExato(), total);
        // The double total must equal the exact Currency total converted.
        EXPECT_DOUBLE_EQ(window->TotalSelecionado(), total.toDouble());
    }
    // 2.750,00 less 1.500,00 paid leaves 1.250,00, which is 125000 cents.
    EXPECT_EQ(restante(4), Currency::fromCents(125000));
}

// Shift+Down twice from row 0 selects rows 0 to 2 and the total shows their sum. A plain Down
// moves to row 3 and drops the selection, so the total falls back to that row. Return then makes
// the total follow the explicit selection of rows 0 and 3.
TEST_F(SelecaoTest, ArrowKeysShowSelectionOrCurrentRow) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->Grid->setFocus();
    window->Grid->setCurrentIndex(window->Grid->model()->index(0, 0));
    QTest::keyClick(window->Grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(window->Grid, Qt::Key_Down, Qt::ShiftModifier);
    Currency firstThree;
    for (int row = 0; row < 3; ++row)
        firstThree += Currency::fromDouble(cell(row, "RESTANTE").toDouble());
    EXPECT_EQ(window->EdTotalSelecionado->amount(), firstThree);

    QTest::keyClick(window->Grid, Qt::Key_Down);
    // The grid's current row moves the dataset cursor, so recNo follows the key.
    EXPECT_EQ(list().recNo(), 3);
    EXPECT_EQ(window->EdTotalSelecionado->amount(),
              Currency::fromDouble(cell(3, "RESTANTE").toDouble()));

    selectRows(*window, {0, 3});
    QTest::keyClick(window->Grid, Qt::Key_Return);
    EXPECT_EQ(window->EdTotalSelecionado->amount(),
              Currency::fromDouble(cell(0, "RESTANTE").toDouble()) +
                  Currency::fromDouble(cell(3, "RESTANTE").toDouble()));
}

// Past due gives Vencida unless the type is PA, which gives Antecipado whatever the due date. Due
// today or later with another type, or no date at all, gives Nenhum.
TEST(ContasPagarCores, RuleOfOneRow) {
    using D = ContasPagarDelegate::Destaque;
    // A fixed day, so the cases do not depend on the clock.
    const QDate today(2026, 3, 10);
    struct Case {
        QDate due;
        const char* tipo;
        D expected;
    } cases[] = {
        {today.addDays(-1), "CO", D::Vencida},
        {today.addDays(-1), "PA", D::Antecipado},
        {today, "DP", D::Nenhum},
        {today.addDays(1), "PA", D::Antecipado},
        {today.addDays(1), "CO", D::Nenhum},
        {QDate(), "CO", D::Nenhum},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContasPagarDelegate::destaque(c.due, QLatin1String(c.tipo), today), c.expected)
            << c.due.toString().toStdString() << ' ' << c.tipo;
}

// The options the grid's cells are drawn with, selected or not.
class OpenDelegate : public ContasPagarDelegate {
public:
    using ContasPagarDelegate::ContasPagarDelegate;
    // The state is set before initStyleOption, so the delegate can tell whether the cell is
    // selected when it picks colours.
    QStyleOptionViewItem options(const QModelIndex& index, bool selected) const {
        QStyleOptionViewItem o;
        o.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        initStyleOption(&o, index);
        return o;
    }
};

// Overdue rows use red for both text roles, so the colour survives selection. An advance-payment
// row is black on grey and loses the selected state. Rows due today or later keep the default
// palette and no background brush.
TEST_F(SelecaoTest, CellColoursOfDemoRows) {
    auto* model = static_cast<data::DatasetModel*>(window->Grid->model());
    OpenDelegate delegate(model);
    const QPalette plain = QStyleOptionViewItem().palette;
    const QColor red(255, 0, 0), grey(238, 238, 238);
    // 4 overdue purchase, 9 overdue advance payment, 6 due today, 2 due later.
    ASSERT_LT(cell(rowOf(4), "VENCIMENTO").toDate(), QDate::currentDate());
    ASSERT_EQ(cell(rowOf(9), "TIPO").toString(), "PA");
    ASSERT_LT(cell(rowOf(9), "VENCIMENTO").toDate(), QDate::currentDate());
    ASSERT_EQ(cell(rowOf(6), "VENCIMENTO").toDate(), QDate::currentDate());
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selecionada" : "normal");
        const auto overdue = delegate.options(model->index(rowOf(4), 2), selected);
        EXPECT_EQ(overdue.palette.color(QPalette::Text), red);
        EXPECT_EQ(overdue.palette.color(QPalette::HighlightedText), red);
        EXPECT_EQ(bool(overdue.state & QStyle::State_Selected), selected);

        const auto advance = delegate.options(model->index(rowOf(9), 2), selected);
        EXPECT_EQ(advance.palette.color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(advance.backgroundBrush.color(), grey);
        EXPECT_FALSE(advance.state & QStyle::State_Selected);

        for (int code : {6, 2}) {
            const auto normal = delegate.options(model->index(rowOf(code), 2), selected);
            EXPECT_EQ(normal.palette.color(QPalette::Text), plain.color(QPalette::Text)) << code;
            EXPECT_EQ(normal.backgroundBrush.style(), Qt::NoBrush) << code;
            EXPECT_EQ(bool(normal.state & QStyle::State_Selected), selected);
        }
    }
}

} // namespace
} // namespace cp::test
