/*
 * Builds a new database file and fills it from SQL scripts compiled in as Qt resources under
 * ":/db/". createDatabase first makes the empty file, then fill() connects and runs everything in
 * one transaction. The "sql" folder always runs, "demo" only when demoData is set, and "scale"
 * only when scale options are given, followed by a call to SP_GERA_ESCALA with the three scale
 * figures. If filling fails, the file is removed when its path is local, and the exception is
 * passed on.
 */
#include "DatabaseCreator.h"

#include "ScriptRunner.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"

#include <QDir>
#include <QFile>

namespace cp::db {
namespace {

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw fb::DatabaseError(QStringLiteral("Script %1 não encontrado").arg(path));
    return QString::fromUtf8(f.readAll());
}

void runFolder(fb::Transaction& transaction, const QString& folder) {
    const QDir dir(QStringLiteral(":/db/") + folder);
    // Scripts run in file-name order, so that order alone decides which script of a folder comes
    // first.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        runScript(transaction, readResource(dir.filePath(name)));
}

void fill(const fb::ConnectionParams& params, const CreateOptions& options) {
    fb::Database database;
    database.setParams(params);
    database.connect();
    fb::Transaction transaction(database);
    runFolder(transaction, QStringLiteral("sql"));
    if (options.demoData)
        runFolder(transaction, QStringLiteral("demo"));
    if (options.scale) {
        runFolder(transaction, QStringLiteral("scale"));
        fb::executeSql(transaction, QStringLiteral("EXECUTE PROCEDURE SP_GERA_ESCALA(%1, %2, %3)")
                                        .arg(options.scale->movements)
                                        .arg(options.scale->installmentsPerMovement)
                                        .arg(options.scale->percentPaid));
        // runFolder's last runScript commits before the procedure call, so this commit is the one
        // that covers the generated rows.
        transaction.commit();
    }
}

} // namespace

void createDatabase(const fb::ConnectionParams& params, const CreateOptions& options) {
    fb::Database::create(params, options.forcedWrites);
    try {
        fill(params, options);
    } catch (...) {
        // A path that isLocalPath rejects is left in place; only a local half-made file is deleted
        // before rethrowing.
        if (fb::isLocalPath(params.path))
            QFile::remove(params.path);
        throw;
    }
}

} // namespace cp::db
