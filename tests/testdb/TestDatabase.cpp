/*
 * Gives each test its own database file, copied from a shared template for the chosen content
 * (demo or empty) and deleted along with the temporary folder. The template is built on first use
 * if the build did not make it.
 */
#include "TestDatabase.h"

#include "DatabaseCreator.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <stdexcept>

namespace cp::test {
namespace {

QString templatePath(TestDatabase::Content content) {
    // Made by the build from the current scripts; made here only when it is missing.
    const QString dir = QStringLiteral(CP_TEMPLATE_DIR);
    QDir().mkpath(dir);
    const QString name = content == TestDatabase::Content::Demo ? QStringLiteral("demo.fdb")
                                                                : QStringLiteral("empty.fdb");
    const QString path = dir + QLatin1Char('/') + name;
    // Serialises test processes so only one builds a given template; the others wait, then find it
    // present.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.lock();
    if (!QFile::exists(path)) {
        fb::ConnectionParams params;
        // Built under a .tmp name and renamed afterwards, so a half-built file never sits at the
        // final path; any leftover .tmp is removed first.
        params.path = path + QStringLiteral(".tmp");
        QFile::remove(params.path);
        db::CreateOptions options;
        options.demoData = content == TestDatabase::Content::Demo;
        options.forcedWrites = false;
        db::createDatabase(params, options);
        QFile::rename(params.path, path);
    }
    return path;
}

} // namespace

TestDatabase::TestDatabase(Content content) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    path_ = dir_.filePath(QStringLiteral("teste.fdb"));
    if (!QFile::copy(templatePath(content), path_))
        throw std::runtime_error("could not copy the template database");
    // Owner read and write are set so the copy is writable even if the template file is not.
    QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

fb::ConnectionParams TestDatabase::params() const {
    fb::ConnectionParams p;
    p.path = path_;
    p.password = QStringLiteral("masterkey");
    return p;
}

} // namespace cp::test
