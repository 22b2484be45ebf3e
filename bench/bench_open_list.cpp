// bench_open_list: how long the open list takes to arrive, through the dataset the main
// window uses and through a bare fetch loop on the Firebird OO API (the floor), on a
// database of 10,000 open installments and on one of 1,000,000 installments of which
// 10,000 are open. Prints figures only.
//   bench_open_list [--small] [--keep DIR] [--runs N]
//     --small     skips the 1,000,000-installment database (about a minute to build)
//     --keep DIR  builds the databases in DIR once and reuses them on later runs

#include "BenchSupport.h"
#include "DatabaseCreator.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/StartupProgress.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <firebird/Interface.h>
#include <ibase.h>
#include <optional>
#include <vector>

namespace {

using namespace bench;

using namespace Firebird;

const QString kOrder = QStringLiteral("ORDER BY PC.VENCIMENTO");

struct BenchDatabase {
    const char* label;
    cp::db::ScaleOptions scale;
};

struct Figures {
    QString label;
    int rows = 0;
    int bareRows = 0;
    double datasetMs = 0;
    double bareMs = 0;
};

QString firstLineStarting(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(key))
            return line.section(QLatin1Char(':'), 1).simplified();
    return QStringLiteral("?");
}

// --- the floor: the same statement text on the bare OO API ------------------------------

class BareAttachment {
public:
    explicit BareAttachment(const QString& path)
        : master_(fb_get_master_interface())
        , status_(master_->getStatus()) {
        IXpbBuilder* dpb =
            master_->getUtilInterface()->getXpbBuilder(&status_, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status_, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&status_, isc_dpb_password, "masterkey");
        dpb->insertString(&status_, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&status_, isc_dpb_config, "Providers=Engine12");
        provider_ = master_->getDispatcher();
        att_ = provider_->attachDatabase(&status_, path.toUtf8().constData(),
                                         dpb->getBufferLength(&status_), dpb->getBuffer(&status_));
        dpb->dispose();
        // The parameters every seat uses, so that both paths read the same way.
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        tra_ = att_->startTransaction(&status_, sizeof tpb, tpb);
    }
    ~BareAttachment() {
        try {
            tra_->commit(&status_);
            att_->detach(&status_);
        } catch (const FbException&) {
            // Read-only work; nothing is lost.
        }
        provider_->release();
        status_.dispose();
    }
    BareAttachment(const BareAttachment&) = delete;
    BareAttachment& operator=(const BareAttachment&) = delete;

    // Prepares, opens and fetches every row into the output message; no conversion.
    int fetchAll(const QByteArray& sql) {
        IStatement* stmt = att_->prepare(&status_, tra_, 0, sql.constData(), SQL_DIALECT_V6,
                                         IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&status_);
        std::vector<unsigned char> buffer(meta->getMessageLength(&status_));
        IResultSet* rs = stmt->openCursor(&status_, tra_, nullptr, nullptr, meta, 0);
        int rows = 0;
        while (rs->fetchNext(&status_, buffer.data()) == IStatus::RESULT_OK)
            ++rows;
        rs->close(&status_);
        meta->release();
        stmt->free(&status_);
        return rows;
    }

    QString engineVersion() {
        const char* sql = "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE";
        IResultSet* rs = att_->openCursor(&status_, tra_, 0, sql, SQL_DIALECT_V6, nullptr, nullptr,
                                          nullptr, nullptr, 0);
        IMessageMetadata* meta = rs->getMetadata(&status_);
        std::vector<char> buffer(meta->getMessageLength(&status_));
        QString version;
        if (rs->fetchNext(&status_, buffer.data()) == IStatus::RESULT_OK) {
            const char* field = buffer.data() + meta->getOffset(&status_, 0);
            const auto length = *reinterpret_cast<const unsigned short*>(field);
            version = QString::fromUtf8(field + sizeof(unsigned short), length);
        }
        rs->close(&status_);
        meta->release();
        return version;
    }

private:
    IMaster* master_;
    ThrowStatusWrapper status_;
    IProvider* provider_ = nullptr;
    IAttachment* att_ = nullptr;
    ITransaction* tra_ = nullptr;
};

QString statusText(const FbException& e) {
    char text[1024];
    fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    return QString::fromUtf8(text);
}

// --- machine and databases ----------------------------------------------------------------

void printMachine(const QString& anyDatabase) {
    std::printf(
        "machine: %d threads, %s, %s memory\n", QThread::idealThreadCount(),
        qPrintable(
            firstLineStarting(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"))),
        qPrintable(firstLineStarting(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"))));
    QString version = QStringLiteral("?");
    try {
        BareAttachment att(anyDatabase);
        version = att.engineVersion();
    } catch (const FbException& e) {
        version = statusText(e);
    }
    std::printf("firebird: %s (embedded engine)\n\n", qPrintable(version));
}

// The name carries the volume, so a kept file of other figures is never taken by mistake.
// --- the open list ---------------------------------------------------------------------------

Figures measureOpenList(const BenchDatabase& spec, const QString& path, int runs) {
    Figures f;
    f.label = QString::fromLatin1(spec.label);
    SilentProgress progress;
    cp::data::DataModules modules;
    modules.createFor(localParams(path), kDemoCnpj, progress);
    auto& mov = cp::data::DmMovimento();

    // The start-up filter: every open installment of the company, oldest due date first.
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        mov.MontaSqlContasPagar({}, kOrder);
        mov.QContasPagar->open();
        const double ms = elapsedMs(timer);
        f.rows = mov.QContasPagar->recordCount();
        mov.QContasPagar->close();
        if (i > 0) // the first run warms the page cache
            times.push_back(ms);
    }
    f.datasetMs = median(times);

    const QByteArray sql = mov.QContasPagar->sql().join(QLatin1Char('\n')).toUtf8();
    BareAttachment bare(path);
    times.clear();
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f.bareRows = bare.fetchAll(sql);
        if (i > 0)
            times.push_back(elapsedMs(timer));
    }
    f.bareMs = median(times);
    return f;
}

void printOpenList(const std::vector<Figures>& figures, int runs) {
    std::printf("open list at start-up (median of %d runs after one warm-up)\n", runs);
    std::printf("%-34s %8s %12s %16s %7s\n", "database", "rows", "dataset ms", "bare OO API ms",
                "ratio");
    for (const Figures& f : figures) {
        std::printf("%-34s %8d %12.1f %16.1f %7.2f\n", qPrintable(f.label), f.rows, f.datasetMs,
                    f.bareMs, f.bareMs > 0 ? f.datasetMs / f.bareMs : 0.0);
        if (f.rows != f.bareRows)
            std::printf("  ! the bare loop fetched %d rows\n", f.bareRows);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("small"), QStringLiteral("skip the 1,000,000-installment database")});
    parser.addOption({QStringLiteral("keep"),
                      QStringLiteral("build the databases in DIR once and reuse them"),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("timed runs per figure"),
                      QStringLiteral("N"), QStringLiteral("5")});
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    std::optional<QTemporaryDir> temp;
    const QString dir = databaseFolder(parser.value(QStringLiteral("keep")), temp);

    // SP_GERA_ESCALA settles installment g when (g * 7919) mod 100 < percent: over a
    // multiple of 100 installments exactly (100 - percent)% stay open. The demo's own
    // open installments come on top.
    std::vector<BenchDatabase> databases{
        {"10k installments, all open", {1000, 10, 0}},
    };
    if (!parser.isSet(QStringLiteral("small")))
        databases.push_back({"1M installments, 10k open", {100000, 10, 99}});

    try {
        std::vector<QString> paths;
        for (const BenchDatabase& d : databases)
            paths.push_back(ensureDatabase(dir, d.scale));
        std::printf("\n");
        printMachine(paths.front());

        std::vector<Figures> figures;
        for (size_t i = 0; i < databases.size(); ++i)
            figures.push_back(measureOpenList(databases[i], paths[i], runs));
        printOpenList(figures, runs);
    } catch (const cp::fb::DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.serverText()));
        return 1;
    } catch (const FbException& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(statusText(e)));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
