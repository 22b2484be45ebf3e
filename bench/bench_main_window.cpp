// bench_main_window: the main window over a large open list. For 10,000 and 100,000 open
// installments: the time from a filter action ("Todos") to the list shown with its total,
// a title click (reorder), selecting the whole list and summing "Total selecionado",
// one Shift+Up over a whole-list selection, a repaint scrolled to the middle, and the
// memory the process holds for the list. Prints figures only.
//   bench_main_window [--keep DIR] [--runs N]

#include "BenchSupport.h"
#include "DatabaseCreator.h"
#include "controls/CurrencyEdit.h"
#include "core/SeatFiles.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/StartupProgress.h"
#include "payables/TFContasPagar.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace bench;

// A key pressed and released in the grid, as the user's would be.
void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Median of `runs` timed runs after one warm-up, in milliseconds.
double timeMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        if (i > 0)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct Figures {
    int rows = 0;
    double createMs = 0, todosMs = 0, reorderMs = 0, selectAllMs = 0, shiftUpMs = 0, paintMs = 0;
    long listKb = 0, windowKb = 0;
    bool selectionMatches = false;
    int shiftRows = 0;
};

Figures measure(const QString& path, int runs) {
    Figures f;
    SilentProgress progress;
    cp::data::DataModules modules;
    modules.createFor(localParams(path), kDemoCnpj, progress);
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    TFContasPagar w;
    f.createMs = double(timer.nsecsElapsed()) / 1e6;
    w.resize(1200, 700);
    w.show();
    QApplication::processEvents();
    const long afterWindow = residentKb();

    f.todosMs = timeMs(runs, [&] {
        w.FiltraTodos();
        QApplication::processEvents();
    });
    f.rows = cp::data::DmMovimento().QContasPagar->recordCount();
    f.listKb = residentKb() - afterWindow;
    f.windowKb = residentKb() - before;

    const int title = 4; // "Vencimento"
    f.reorderMs = timeMs(runs, [&] {
        w.OrdenaPor(title);
        QApplication::processEvents();
    });
    w.Grid->setFocus();
    QItemSelectionModel* selection = w.Grid->selectionModel();
    f.selectAllMs = timeMs(runs, [&] {
        w.Grid->clearSelection();
        selection->setCurrentIndex(w.Grid->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        w.Grid->selectAll();
        key(w.Grid, Qt::Key_Return); // shows "Total selecionado"
    });
    f.selectionMatches = w.EdTotalSelecionado->amount() == w.Edtotal->amount();
    // The keyboard anchor on the first row and the cursor on the last: each Shift+Up
    // selects all but the rows below the cursor and sums them again.
    w.Grid->setCurrentIndex(w.Grid->model()->index(0, 0));
    key(w.Grid, Qt::Key_Down);
    key(w.Grid, Qt::Key_Up);
    selection->setCurrentIndex(w.Grid->model()->index(f.rows - 1, 0),
                               QItemSelectionModel::NoUpdate);
    f.shiftUpMs = timeMs(runs, [&] {
        key(w.Grid, Qt::Key_Up, Qt::ShiftModifier);
        QApplication::processEvents();
    });
    f.shiftRows = int(selection->selectedRows().size());
    w.Grid->scrollTo(w.Grid->model()->index(f.rows / 2, 0));
    f.paintMs = timeMs(runs, [&] { w.Grid->viewport()->repaint(); });
    w.hide();
    return f;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("keep"),
                      QStringLiteral("build the databases in DIR once and reuse them"),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("timed runs per figure"),
                      QStringLiteral("N"), QStringLiteral("5")});
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    std::optional<QTemporaryDir> temp;
    const QString dir = databaseFolder(parser.value(QStringLiteral("keep")), temp);
    // The window writes its grid layout files in a program folder of the bench's own.
    QTemporaryDir programDir;
    QDir(programDir.path()).mkdir(QStringLiteral("configuracoes"));
    qputenv("CP_PROGRAM_DIR", programDir.path().toUtf8());

    const struct {
        const char* label;
        cp::db::ScaleOptions scale;
    } databases[] = {
        {"10k open installments", {1000, 10, 0}},
        {"100k open installments", {10000, 10, 0}},
    };
    try {
        std::vector<QString> paths;
        for (const auto& d : databases)
            paths.push_back(ensureDatabase(dir, d.scale));
        std::printf("\nmain window over the open list (median of %d runs after one warm-up)\n",
                    runs);
        std::printf("%-24s %7s %9s %9s %9s %10s %9s %8s %8s %9s\n", "database", "rows", "create ms",
                    "Todos ms", "order ms", "selAll ms", "shift+↑ ms", "paint ms", "list MB",
                    "window MB");
        for (size_t i = 0; i < paths.size(); ++i) {
            const Figures f = measure(paths[i], runs);
            std::printf("%-24s %7d %9.1f %9.1f %9.1f %10.2f %9.2f %8.2f %8.1f %9.1f\n",
                        databases[i].label, f.rows, f.createMs, f.todosMs, f.reorderMs,
                        f.selectAllMs, f.shiftUpMs, f.paintMs, f.listKb / 1024.0,
                        f.windowKb / 1024.0);
            std::printf("  (Shift+Up figure with %d rows still selected)\n", f.shiftRows);
            if (!f.selectionMatches)
                std::printf("  ! \"Total selecionado\" of the whole list differs from \"Total\"\n");
        }
    } catch (const cp::fb::DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.serverText()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
