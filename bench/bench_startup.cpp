// bench_startup: time from the start of start-up (fonts, splash, data modules, main window
// with its list, login values) to the main window shown, offscreen, on the demo database.
// Prints figures only.
//   bench_startup [--runs N]

#include "BenchSupport.h"
#include "DatabaseCreator.h"
#include "app/startup/Startup.h"
#include "core/ConfigFile.h"
#include "data/fb/DatabaseError.h"
#include "payables/TFContasPagar.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;

// One whole start-up, as main() runs it, with the user given on the command line.
double startOnce() {
    QElapsedTimer clock;
    clock.start();
    cp::Startup startup(QStringLiteral("1"));
    if (!startup.run())
        throw std::runtime_error("start-up did not finish");
    startup.mainWindow()->show();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("runs"), QStringLiteral("runs measured"), QStringLiteral("n"),
                      QStringLiteral("10")});
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    QTemporaryDir seat;
    QDir(seat.path()).mkdir(QStringLiteral("configuracoes"));
    qputenv("CP_PROGRAM_DIR", seat.path().toUtf8());
    cp::fb::ConnectionParams params;
    params.path = seat.filePath(QStringLiteral("demo.fdb"));
    try {
        cp::db::createDatabase(params, {});
        cp::WriteConfigValue(QStringLiteral("DADOS"), QStringLiteral("DATABASE"), params.path);
        cp::WriteConfigValue(QStringLiteral("DADOS"), QStringLiteral("CNPJ"),
                             QStringLiteral("11222333000181"));
        startOnce(); // warm-up: the engine's and the file system's caches
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(startOnce());
        std::printf("start-up to main window shown (offscreen, demo database, %d runs)\n", runs);
        std::printf("  median %.1f ms, min %.1f ms, max %.1f ms\n", median(times),
                    *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()));
    } catch (const cp::fb::DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.serverText()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
