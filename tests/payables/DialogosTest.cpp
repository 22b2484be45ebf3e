/*
 * Tests dialogs around the payables list. TFPeriodo keeps the typed dates in the CPPESQUISAS
 * section of the configuration. The supplier picker TFLocForn fills DmLk's QLocFornecedores, and
 * the grouped search opens from the main window's popup menu. The updater is launched last.
 * Results are read from the shared queries, the fixture's list, the messages shown and, for the
 * updater, the arguments an external program received.
 */
#include "../app/ModalDriver.h"
#include "PayablesFixture.h"
#include "controls/DateEdit.h"
#include "core/ConfigFile.h"
#include "data/modules/DmLk.h"
#include "masterdata/TFLocForn.h"
#include "payables/TFPesqContasPagarAgrupada.h"
#include "reports/TFPeriodo.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace cp::test {
namespace {

class DialogosTest : public PayablesTest {
protected:
    static QStringList suppliers() {
        // Reads the names by row index with valueAt, so the query's current row is not moved.
        const data::Query& q = *data::DmLk().QLocFornecedores;
        QStringList names;
        for (int row = 0; row < q.recordCount(); ++row)
            names << q.valueAt(row, q.fieldIndex(QStringLiteral("NOME"))).toString();
        return names;
    }
};

TEST_F(DialogosTest, PeriodRemembersItsTextsEvenWhenCancelled) {
    {
        TFPeriodo p;
        WhenModal step([&](QWidget*) {
            // Only digits are typed, and the stored "01/03/2026" shows the field adds the slashes.
            QTest::keyClicks(p.EdDataI, QStringLiteral("01032026"));
            QTest::keyClick(p.EdDataI, Qt::Key_Return); // moves on
            QTest::keyClicks(p.EdDataF, QStringLiteral("31032026"));
            // Escape cancels, yet both texts are saved, as the checks after the block show.
            QTest::keyClick(p.EdDataF, Qt::Key_Escape);
        });
        EXPECT_EQ(p.exec(), QDialog::Rejected);
        EXPECT_TRUE(step.ran());
        EXPECT_FALSE(step.rescued());
    }
    EXPECT_EQ(ReadConfigValue(QStringLiteral("CPPESQUISAS"), QStringLiteral("DATAI")),
              "01/03/2026");
    EXPECT_EQ(ReadConfigValue(QStringLiteral("CPPESQUISAS"), QStringLiteral("DATAF")),
              "31/03/2026");
    TFPeriodo p;
    bool proposed = false;
    WhenModal step([&](QWidget*) {
        // A new dialog proposes the stored dates, with focus on the start date.
        proposed = p.EdDataI->text() == "01/03/2026" && p.EdDataF->text() == "31/03/2026" &&
                   p.EdDataI->hasFocus();
        QTest::keyClick(p.EdDataI, Qt::Key_Return);
        // Return on the start date moves on, and Return on the end date confirms.
        QTest::keyClick(p.EdDataF, Qt::Key_Return); // confirms
    });
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_TRUE(proposed);
}

// The main window's F6 with a period whose end is no date: the list stays as it was.
TEST_F(DialogosTest, PeriodWithInvalidDateKeepsTheList) {
    // 30/02/2020 is no real day, so this period cannot be applied.
    WriteConfigValue(QStringLiteral("CPPESQUISAS"), QStringLiteral("DATAI"),
                     QStringLiteral("01/01/2020"));
    WriteConfigValue(QStringLiteral("CPPESQUISAS"), QStringLiteral("DATAF"),
                     QStringLiteral("30/02/2020"));
    TFContasPagar w;
    w.FiltraTodos();
    // Captured before the dialog, to compare after the refused period.
    const int rows = list().recordCount();
    const QStringList sql = list().sql();
    WhenModal step([](QWidget* dialog) {
        // The keys go to whichever widget has focus: the first Return moves to the end date, and
        // the second confirms.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    w.BtnPeriodo->click();
    EXPECT_TRUE(step.ran());
    EXPECT_FALSE(step.rescued());
    EXPECT_TRUE(messages.saw(QStringLiteral("Data inválida")));
    EXPECT_EQ(list().sql(), sql);
    EXPECT_EQ(list().recordCount(), rows);
}

TEST_F(DialogosTest, SupplierPickerSearchesActiveSuppliersOfTheCompany) {
    TFLocForn picker;
    const QStringList all = suppliers();
    ASSERT_FALSE(all.isEmpty());
    // Every supplier offered must be active; quotes in names are doubled so this check's own SQL
    // stays valid.
    for (const QString& name : all)
        EXPECT_EQ(otherSeatValue(QStringLiteral("SELECT STATUS FROM FORNECEDORES WHERE NOME='%1'")
                                     .arg(QString(name).replace('\'', "''")))
                      .toString(),
                  "A");
    // Fewer names than the table holds, so the picker filters some rows out.
    EXPECT_LT(all.size(), otherSeatValue("SELECT COUNT(*) FROM FORNECEDORES").toInt());

    // Searches by the first two letters in lower case, and every result must start with them
    // regardless of case.
    const QString prefix = all.first().left(2);
    picker.EdNome->setText(prefix.toLower());
    picker.PesquisaNome();
    ASSERT_FALSE(suppliers().isEmpty());
    for (const QString& name : suppliers())
        EXPECT_TRUE(name.startsWith(prefix, Qt::CaseInsensitive)) << name.toStdString();

    // A name full of quotes finds nothing and raises no message, because it is matched as text.
    picker.EdNome->setText(QStringLiteral("D'AVILA' OR ''='"));
    picker.PesquisaNome();
    EXPECT_TRUE(suppliers().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();

    picker.EdCodigo->setText(QStringLiteral("2"));
    picker.PesquisaCodigo();
    ASSERT_EQ(suppliers().size(), 1);
    EXPECT_EQ(data::DmLk().QLocFornecedores->asInt(QStringLiteral("CODFORNECEDOR")), 2);
    // Only digits can be typed in the code.
    picker.EdCodigo->clear();
    QTest::keyClicks(picker.EdCodigo, QStringLiteral("1'x"));
    // The field refuses the quote and the letter, leaving "1".
    EXPECT_EQ(picker.EdCodigo->text(), "1");
}

TEST_F(DialogosTest, GroupedSearchFiltersBySupplierAndDate) {
    TFContasPagar w;
    bool supplierShown = false;
    WhenModal step([&](QWidget* dialog) {
        auto* d = static_cast<TFPesqContasPagarAgrupada*>(dialog);
        // The picker's list stands on supplier 2 from a code search.
        data::Query& q = *data::DmLk().QLocFornecedores;
        q.close();
        q.setSql({QStringLiteral("Select * from FORNECEDORES"),
                  QStringLiteral("WHERE CODFORNECEDOR=2")});
        q.open();
        d->MostraFornecedor();
        // The label starts with the supplier code followed by " - ".
        supplierShown = d->LbFornecedor->text().startsWith("2 - ");
        d->RbPeriodo->setChecked(true);
        // A year either side of today, so existing due dates fall inside the period.
        d->EdDataI->setDate(QDate::currentDate().addDays(-365));
        d->EdDataF->setDate(QDate::currentDate().addDays(365));
        // F6 goes to the focused widget, or to the dialog itself when nothing has focus.
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_F6);
    });
    // The popup's first action has a submenu, and that submenu's first action opens the grouped
    // search.
    w.PopupMenu->actions().first()->menu()->actions().first()->trigger();
    EXPECT_TRUE(step.ran());
    EXPECT_FALSE(step.rescued());
    EXPECT_TRUE(supplierShown);
    EXPECT_EQ(list().sql().at(3),
              "AND PC.CODFORNECEDOR='2'AND PC.VENCIMENTO>=:DATAI AND PC.VENCIMENTO<=:DATAF");
    ASSERT_GT(list().recordCount(), 0);
    for (int row = 0; row < list().recordCount(); ++row)
        EXPECT_EQ(cell(row, "CODFORNECEDOR").toInt(), 2);
}

TEST_F(DialogosTest, UpdaterStartsWithTheBuildDigits) {
    TFContasPagar w;
    w.Atualizar(); // no updater: nothing, not even a message
    EXPECT_TRUE(messages.shown().isEmpty());

    data::Query& conf = *data::Dmconf().QConf;
    conf.edit();
    // Worked through: the digits of "v2.3-b17" are 2, 3, 1 and 7, which give the "2317" expected
    // below.
    conf.setValue(QStringLiteral("COMPILACAO"), QStringLiteral("v2.3-b17"));
    ASSERT_TRUE(conf.post());
    const QString out = dir.path() + QStringLiteral("/args.txt");
    // A shell script under the updater's file name that writes the arguments it receives into
    // args.txt.
    QFile script(dir.path() + QStringLiteral("/atuexe.exe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(out).toUtf8());
    script.close();
    // Made executable so Atualizar can launch it.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    w.Atualizar();
    // The program runs on its own, so the test polls every 50 ms, for up to 5 seconds, until the
    // file has content.
    for (int waited = 0; waited < 5000 && QFile(out).size() == 0; waited += 50)
        QTest::qWait(50);
    QFile args(out);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The program receives the build digits and the module name, joined by a semicolon.
    EXPECT_EQ(args.readAll().trimmed(), "2317;CONTASAPAGAR");
}

} // namespace
} // namespace cp::test
