#pragma once

// What the benchmark programs share: silent start-up progress, medians, and databases of a
// given volume built once and reused.

#include "DatabaseCreator.h"
#include "data/modules/StartupProgress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

inline const QString kDemoCnpj = QStringLiteral("11222333000181");

class SilentProgress : public cp::data::StartupProgress {
public:
    void message(const QString&) override {}
    void step() override {}
    bool runInstallDialog(bool) override { return false; }
};

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

inline cp::fb::ConnectionParams localParams(const QString& path) {
    cp::fb::ConnectionParams p;
    p.path = path;
    p.password = QStringLiteral("masterkey");
    return p;
}

// Where the databases go: the folder given to --keep, or a temporary one held by `temp`.
inline QString databaseFolder(const QString& keep, std::optional<QTemporaryDir>& temp) {
    if (keep.isEmpty())
        return temp.emplace().path();
    QDir().mkpath(keep);
    return keep;
}

// The database of this volume in `dir`, built when missing. It is built under another
// name first, so an interrupted build is never reused.
inline QString ensureDatabase(const QString& dir, const cp::db::ScaleOptions& s) {
    const QString path = QDir(dir).filePath(QStringLiteral("open-list-%1x%2-%3pct.fdb")
                                                .arg(s.movements)
                                                .arg(s.installmentsPerMovement)
                                                .arg(s.percentPaid));
    if (QFile::exists(path)) {
        std::printf("reusing %s\n", qPrintable(path));
        return path;
    }
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    cp::db::CreateOptions options;
    options.scale = s;
    options.forcedWrites = false;
    std::printf("building %s... ", qPrintable(path));
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    cp::db::createDatabase(localParams(partial), options);
    QFile::rename(partial, path);
    std::printf("%.1f s\n", elapsedMs(timer) / 1000);
    return path;
}

} // namespace bench
