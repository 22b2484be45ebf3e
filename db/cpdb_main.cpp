// cpdb: creates a database for this program from the scripts built into it, and
// points a seat at it.
//   cpdb <arquivo.fdb> [--sem-demo] [--escala MOVIMENTOS,PARCELAS,PERCPAGO] [--substituir]
//   [--rapido]

#include "DatabaseCreator.h"
#include "core/ConfigFile.h"
#include "data/fb/DatabaseError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Written as the seat's CNPJ when the seat has none.
constexpr auto kDemoCnpj = "11222333000181";

// Names the database in the seat's file unless the seat already names one.
int configureSeat(const QString& programDir, const QString& database, QTextStream& err) {
    // Set before the reads and writes below, so that they apply to the seat of the folder given to
    // --posto.
    qputenv("CP_PROGRAM_DIR", programDir.toUtf8());
    const QString section = QStringLiteral("DADOS");
    try {
        // A seat that already names a database, or has a server type set, keeps that setting. Only
        // a seat with neither gets the --banco value.
        if (cp::ReadConfigValue(section, QStringLiteral("DATABASE")).isEmpty() &&
            cp::ReadConfigValue(section, QStringLiteral("TIPOSERVIDOR")).isEmpty())
            cp::WriteConfigValue(section, QStringLiteral("DATABASE"), database);
        if (cp::ReadConfigValue(section, QStringLiteral("CNPJ")).isEmpty())
            cp::WriteConfigValue(section, QStringLiteral("CNPJ"), QString::fromLatin1(kDemoCnpj));
    } catch (const cp::ConfigWriteError& e) {
        // A ConfigWriteError ends the run with exit code 1; no database is created on this path.
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cria o banco de dados do Contas a Pagar a partir dos scripts do programa."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("arquivo"),
                                 QStringLiteral("caminho do banco novo"));
    parser.addOption(
        {QStringLiteral("sem-demo"), QStringLiteral("cria sem os dados de demonstração")});
    parser.addOption(
        {QStringLiteral("substituir"), QStringLiteral("apaga o arquivo se já existir")});
    parser.addOption({QStringLiteral("rapido"),
                      QStringLiteral("sem gravação forçada (só para bancos descartáveis)")});
    parser.addOption({QStringLiteral("senha"), QStringLiteral("senha do SYSDBA"),
                      QStringLiteral("senha"), QStringLiteral("masterkey")});
    parser.addOption({QStringLiteral("escala"),
                      QStringLiteral("dados de volume: movimentos,parcelas por movimento,% pago"),
                      QStringLiteral("m,p,pct")});
    parser.addOption({QStringLiteral("posto"),
                      QStringLiteral("grava a configuração do posto desta pasta do programa"),
                      QStringLiteral("pasta")});
    parser.addOption({QStringLiteral("banco"), QStringLiteral("banco que o posto usa"),
                      QStringLiteral("arquivo")});
    parser.process(app);

    QTextStream err(stderr);
    // With --posto, cpdb only configures the seat and returns. The positional file and the
    // creation options are not used.
    if (parser.isSet(QStringLiteral("posto")))
        return configureSeat(parser.value(QStringLiteral("posto")),
                             parser.value(QStringLiteral("banco")), err);
    const QStringList args = parser.positionalArguments();
    // Usage errors return 2, and failures while creating or configuring return 1.
    if (args.size() != 1) {
        err << "Informe o caminho do banco a criar.\n";
        return 2;
    }
    cp::fb::ConnectionParams params;
    params.path = args.first();
    // The SYSDBA password defaults to "masterkey" when --senha is absent.
    params.password = parser.value(QStringLiteral("senha"));

    cp::db::CreateOptions options;
    options.demoData = !parser.isSet(QStringLiteral("sem-demo"));
    // --rapido turns forced writes off for the new file.
    options.forcedWrites = !parser.isSet(QStringLiteral("rapido"));
    if (parser.isSet(QStringLiteral("escala"))) {
        // "1000,10,0" becomes ScaleOptions{1000, 10, 0}. A part that is not a number is read as 0
        // by toInt.
        const QStringList parts = parser.value(QStringLiteral("escala")).split(QLatin1Char(','));
        if (parts.size() != 3) {
            err << "--escala espera três números: movimentos,parcelas,percentual pago\n";
            return 2;
        }
        options.scale = cp::db::ScaleOptions{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
    }
    // The existing file is deleted before createDatabase makes a new one at the same path.
    if (parser.isSet(QStringLiteral("substituir")))
        QFile::remove(params.path);
    try {
        // Only DatabaseError is caught here. On failure, createDatabase has already removed a
        // half-made local file.
        cp::db::createDatabase(params, options);
    } catch (const cp::fb::DatabaseError& e) {
        err << "Não foi possível criar o banco: " << e.serverText() << "\n";
        return 1;
    }
    return 0;
}
