#pragma once

#include "ModulesFixture.h"
#include "SeatFixture.h"
#include "core/Currency.h"
#include "data/modules/Dm.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"
#include "payables/TFContasPagar.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

namespace cp::test {

// The demo database with ADMIN logged in, and a program folder of its own for the seat's
// files (grid layouts, the seat file, the updater).
class PayablesTest : public ModulesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("configuracoes")));
        ModulesTest::SetUp();
        ASSERT_TRUE(data::Dmconf().QUsuarioLogado->locate(QStringLiteral("LOGIN"),
                                                          QStringLiteral("ADMIN")));
        data::Dm().CodEmpresaLogada = QStringLiteral("1");
        data::Dm().CodUsuarioLogado = QStringLiteral("1");
        data::Dm().CodFuncionarioLogado = QStringLiteral("1");
        data::Dm().CodFilialLogada = QStringLiteral("1");
    }

    QString configDir() const { return dir.path() + QStringLiteral("/configuracoes/"); }

    static data::Query& list() { return *data::DmMovimento().QContasPagar; }
    static QVariant cell(int row, const char* field) {
        return list().valueAt(row, list().fieldIndex(QLatin1String(field)));
    }
    // The list row of an installment, -1 when not listed.
    static int rowOf(int codParcela) {
        for (int row = 0; row < list().recordCount(); ++row)
            if (cell(row, "CODPARCELA").toInt() == codParcela)
                return row;
        return -1;
    }
    static QList<int> listedCodes() {
        QList<int> codes;
        for (int row = 0; row < list().recordCount(); ++row)
            codes << cell(row, "CODPARCELA").toInt();
        return codes;
    }
    static void selectRows(TFContasPagar& w, const QList<int>& rows) {
        w.Grid->clearSelection();
        for (int row : rows)
            w.Grid->selectionModel()->select(w.Grid->model()->index(row, 0),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Rows);
    }
    // What the movement transaction itself sees (pending work included).
    static QVariant movementValue(const QString& sql) {
        fb::Statement s(data::DmMovimento().TsMovimento, sql);
        s.open();
        return s.fetch() ? s.value(0) : QVariant();
    }

    QTemporaryDir dir;
    ScopedEnv programEnv{"CP_PROGRAM_DIR", dir.path().toUtf8()};
    ScopedEnv serialEnv{"CP_VOLUME_SERIAL", "abcd"};
};

// The main window open on every open installment of the company.
class WholeListTest : public PayablesTest {
protected:
    void SetUp() override {
        PayablesTest::SetUp();
        window = std::make_unique<TFContasPagar>();
        window->FiltraTodos();
    }
    void TearDown() override {
        window.reset();
        PayablesTest::TearDown();
    }
    std::unique_ptr<TFContasPagar> window;
};

} // namespace cp::test
