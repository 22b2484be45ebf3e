/*
 * Builds the main data module: two transactions on one connection, master-data tables bound to one
 * or the other, insert defaults, and ad-hoc queries whose SQL is replaced on each call. Shared
 * datasets open and close through a use count kept in each dataset's tag, so OpenDataSet and
 * CloseDataSet calls must come in pairs. At start-up, ConectaPelaConfiguracao loops between the
 * installation dialog and connection attempts.
 */
#include "data/modules/Dm.h"

#include "core/ConfigFile.h"
#include "core/ConnectionSettings.h"
#include "core/Messages.h"
#include "core/SeatFiles.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Statement.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dmconf.h"
#include "data/modules/QueryFactory.h"
#include "data/modules/StartupProgress.h"

#include <QDate>
#include <QFile>

namespace cp::data {
namespace {

// Only these kinds of person are employees here; other modules keep other kinds in the table.
const QString kSoFuncionarios = QStringLiteral("WHERE (TIPO='FU'OR TIPO IS NULL)");

void activeAndNotRecycled(Dataset& d) {
    d.setValue(QStringLiteral("STATUS"), QStringLiteral("A"));
    d.setValue(QStringLiteral("LIXEIRA"), QStringLiteral("N"));
}

void active(Dataset& d) {
    d.setValue(QStringLiteral("STATUS"), QStringLiteral("A"));
}

// A supplier's detail row takes the supplier it belongs to.
void ofSupplier(Query* detail, Query* supplier) {
    detail->setMaster(supplier);
    // The lambda keeps the supplier pointer and reads the supplier's current row when the detail
    // row is inserted, not when it is wired.
    detail->afterInsert = [supplier](Dataset& d) {
        d.setValue(QStringLiteral("CODFORNECEDOR"),
                   supplier->value(QStringLiteral("CODFORNECEDOR")));
    };
}

} // namespace

// Empty text gives an invalid QVariant, which stands for null. Otherwise the text goes through
// QString::toInt, so "42" gives 42 and text that is not a number gives 0.
QVariant codeParam(const QString& code) {
    return code.isEmpty() ? QVariant() : QVariant(code.toInt());
}

TDm::TDm(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("Dm"));
    // Simple lookup tables (states, cities, currencies, address types, payment plans) run on
    // TsCadSimples. Suppliers, their details, expense types and employees share the default
    // transaction with the ad-hoc queries.
    fb::Transaction* main = &Transaction;
    fb::Transaction* simple = &TsCadSimples;

    QUf = makeTable(this, QStringLiteral("QUf"), simple, QStringLiteral("UF"),
                    QStringLiteral("CODUF"));
    QCidades = makeTable(
        this, QStringLiteral("QCidades"), simple, {QStringLiteral("select * from CIDADES")},
        {QStringLiteral("CIDADES"), QStringLiteral("CODCIDADE"), QStringLiteral("GEN_CIDADES")});
    QMoeda = makeTable(
        this, QStringLiteral("QMoeda"), simple, {QStringLiteral("select * from MOEDAS")},
        {QStringLiteral("MOEDAS"), QStringLiteral("CODMOEDA"), QStringLiteral("GEN_MOEDAS")});
    QTipoEnd = makeTable(this, QStringLiteral("QTipoEnd"), simple, QStringLiteral("TIPOSENDERECOS"),
                         QStringLiteral("CODTIPOENDERECO"));
    QFornecedores = makeTable(this, QStringLiteral("QFornecedores"), main,
                              QStringLiteral("FORNECEDORES"), QStringLiteral("CODFORNECEDOR"));
    const QStringList bySupplier{QStringLiteral("WHERE CODFORNECEDOR=:CODFORNECEDOR")};
    QContatosForn =
        makeTable(this, QStringLiteral("QContatosForn"), main, QStringLiteral("CONTATOSFORN"),
                  QStringLiteral("CODCONTATOFORN"), bySupplier);
    QNetForn = makeTable(this, QStringLiteral("QNetForn"), main, QStringLiteral("INTERNETFORN"),
                         QStringLiteral("CODINTERNETFORN"), bySupplier);
    QBancoForn =
        makeTable(this, QStringLiteral("QBancoForn"), main, QStringLiteral("BANCOFORNECEDOR"),
                  QStringLiteral("CODBANCOFORN"), bySupplier);
    QEndForn = makeTable(this, QStringLiteral("QEndForn"), main, QStringLiteral("ENDERECOSFORN"),
                         QStringLiteral("CODENDFORN"), bySupplier);
    QTipoDespesas = makeTable(this, QStringLiteral("QTipoDespesas"), main,
                              QStringLiteral("TIPODESPESA"), QStringLiteral("CODTIPODESPESA"));
    QPlanosPgto = makeTable(this, QStringLiteral("QPlanosPgto"), simple,
                            QStringLiteral("PLANOSPAGAMENTO"), QStringLiteral("CODPLANOPGTO"));
    QFuncionarios = makeTable(this, QStringLiteral("QFuncionarios"), main,
                              QStringLiteral("FUNCIONARIOS"), QStringLiteral("CODFUNCIONARIO"),
                              {kSoFuncionarios, QStringLiteral("ORDER BY NOME")});

    QPesquisaDm = makeQuery(this, QStringLiteral("QPesquisaDm"), main, {});
    CdsPesquisaDm = makeQuery(this, QStringLiteral("CdsPesquisaDm"), main, {});
    CdsExec = makeQuery(this, QStringLiteral("CdsExec"), main, {});
    CdsConfEmpresa =
        makeQuery(this, QStringLiteral("CdsConfEmpresa"), main,
                  {QStringLiteral("SELECT * FROM CONFEMPRESA WHERE CODEMPRESA=:CODEMPRESA")});

    // Both steps use the query pointers assigned above, so they must run last.
    declareFields();
    wireDefaults();
}

TDm::~TDm() = default;

void TDm::declareFields() {
    QPlanosPgto->declareField(FieldDef::calculatedField(
        QStringLiteral("TIPOTEXTO"), FieldKind::Text, QStringLiteral("Tipo"), 10));
    // Example: TIPO A shows Acréscimo, D shows Desconto, and any other value shows empty text.
    QPlanosPgto->onCalcFields = [](Dataset& d) {
        const QString tipo = d.text(QStringLiteral("TIPO"));
        d.setValue(QStringLiteral("TIPOTEXTO"),
                   tipo == QLatin1String("A")   ? QStringLiteral("Acréscimo")
                   : tipo == QLatin1String("D") ? QStringLiteral("Desconto")
                                                : QString());
    };
}

void TDm::wireDefaults() {
    QUf->afterInsert = activeAndNotRecycled;
    QCidades->afterInsert = activeAndNotRecycled;
    QMoeda->afterInsert = active;
    QFornecedores->afterInsert = activeAndNotRecycled;
    QPlanosPgto->afterInsert = active;
    for (Query* detail : {QContatosForn, QNetForn, QBancoForn, QEndForn})
        ofSupplier(detail, QFornecedores);
    // Reads Dmconf at insert time, so employees can be inserted only once Dmconf exists. The city
    // comes from the company and the branch from the configured default.
    QFuncionarios->afterInsert = [](Dataset& d) {
        activeAndNotRecycled(d);
        d.setValue(QStringLiteral("CODCIDADE"),
                   Dmconf().QEmpresa->value(QStringLiteral("CODCIDADE")));
        d.setValue(QStringLiteral("CODFILIAL"),
                   Dmconf().QConf->value(QStringLiteral("FILIALPADRAO")));
    };
}

bool TDm::ConectaPelaConfiguracao(StartupProgress& progress) {
    // On the first pass the dialog appears only when the settings file is missing. A later pass
    // happens only after a failed connection the user chose to fix; it shows the dialog prefilled
    // and leaves the loop without trying to connect.
    for (bool prefill = false;; prefill = true) {
        if (!QFile::exists(ConfigFilePath()) || prefill) {
            if (!progress.runInstallDialog(prefill))
                return false;
        }
        const ConnectionSettings settings = ReadConnectionSettings();
        fb::ConnectionParams params = Database.params();
        // When no path can be composed from the settings, the previous path stays in the
        // parameters.
        if (const auto path = ComposeDatabasePath(settings))
            params.path = *path;
        params.user = QString::fromLatin1(DatabaseUser);
        params.password = settings.senha;
        Database.disconnect();
        Database.setParams(params);
        progress.message(QStringLiteral("Conectando com o Banco de Dados"));
        if (prefill)
            break; // the database connects on first use, when the first dataset opens
        try {
            Database.connect();
            break;
        } catch (const fb::DatabaseError&) {
            // Answering no also leaves the loop, and the function still goes on to report the
            // connection and return true.
            if (!messages().question(QStringLiteral(
                    "Não foi possível conectar com o banco de dados.Deseja alterar as "
                    "configurações de conexão?")))
                break;
        }
    }
    progress.message(QStringLiteral("Conectado."));
    progress.message(QStringLiteral("Conectado.."));
    progress.step();
    progress.message(QStringLiteral("Conectado..."));
    return true;
}

// Only a Query is prepared before opening; other datasets just open. The tag grows on every call,
// even when the dataset is already open, so each opener holds one use.
void TDm::OpenDataSet(Dataset* dataset, bool) {
    // Rows are always fetched whole when a dataset opens, so the flag asks for nothing more.
    if (!dataset->active()) {
        if (auto* q = qobject_cast<Query*>(dataset))
            q->prepare();
        dataset->open();
    }
    ++dataset->tag;
}

// Example: two windows opened the dataset, so tag is 2. The first close leaves 1 and returns; the
// second reaches 0, closes and unprepares. A close with tag 0 goes to -1, is reset to 0, and
// closes.
void TDm::CloseDataSet(Query* query) {
    --query->tag;
    if (query->tag > 0)
        return;
    query->tag = 0;
    query->close();
    query->unprepare();
}

void TDm::ReopenTable(Query* query, const QString& table, const QString& condition,
                      const QString& order) {
    // Closing directly leaves the use count alone. The following OpenDataSet adds one use, so each
    // reopen must be matched by a CloseDataSet.
    query->close();
    query->setSql(
        {QStringLiteral("select * from ") + table, condition, QStringLiteral("ORDER BY ") + order});
    OpenDataSet(query);
}

void TDm::AbreFuncionarios() {
    ReopenTable(QFuncionarios, QStringLiteral("FUNCIONARIOS"), kSoFuncionarios,
                QStringLiteral("NOME"));
}

void TDm::PesquisaFuncionarios(const QString& nome) {
    QFuncionarios->close();
    QFuncionarios->setSql({QStringLiteral("SELECT * FROM FUNCIONARIOS"), kSoFuncionarios,
                           QStringLiteral("AND UPPER(NOME) LIKE UPPER(:NOME)"),
                           QStringLiteral("ORDER BY NOME")});
    // Example: "ana" becomes "ana%", and with both sides upper-cased it matches "ANA PAULA" or
    // "Ana Maria". The query opens directly, so the use count is unchanged.
    QFuncionarios->setParam(QStringLiteral("NOME"), nome + QLatin1Char('%'));
    QFuncionarios->open();
}

void TDm::FechaFuncionarios() {
    QFuncionarios->close();
    QFuncionarios->setSql({QStringLiteral("SELECT * FROM FUNCIONARIOS"), kSoFuncionarios,
                           QStringLiteral("ORDER BY NOME")});
    // Reopening with the full list before the count drops keeps the dataset filled for any other
    // window that still holds a use.
    QFuncionarios->open();
    CloseDataSet(QFuncionarios);
}

void TDm::CarregaConfEmpresa() {
    CdsConfEmpresa->close();
    // Closing first makes the next open run again with the logged company. With no company logged
    // the parameter is null, and CODEMPRESA=NULL matches no row.
    CdsConfEmpresa->setParam(QStringLiteral("CODEMPRESA"), codeParam(CodEmpresaLogada));
    CdsConfEmpresa->open();
}

QString TDm::LeParametroEmpresa(Query* parameters, const QString& name) {
    // Closing and opening again re-reads the current rows. An absent name and an empty VALOR both
    // give empty text; when the name is found, the dataset stays open on that row.
    parameters->close();
    parameters->open();
    if (!parameters->locate(QStringLiteral("NOMEPARAM"), name))
        return {};
    return parameters->text(QStringLiteral("VALOR"));
}

void TDm::ExecutaComando(const QString& statement, const QVariantMap& params) {
    // Only a whole COMMIT, with or without its semicolon, in any case and after trimming, is
    // caught here: "commit;\n" commits, while "COMMIT ;" goes to the server as a statement.
    if (statement.trimmed().compare(QLatin1String("COMMIT;"), Qt::CaseInsensitive) == 0 ||
        statement.trimmed().compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
        Transaction.commit();
        return;
    }
    CdsExec->setSql(statement);
    for (auto it = params.begin(); it != params.end(); ++it)
        CdsExec->setParam(it.key(), it.value());
    CdsExec->execSql();
}

qlonglong TDm::ProximoCodigo(const QString& generator) {
    // The generator name is placed into the SQL text as given. Each call advances the generator by
    // one whether or not the code is used, and the dataset is closed before returning.
    CdsPesquisaDm->setSql(
        QStringLiteral("SELECT GEN_ID(%1, 1) AS CODIGO FROM RDB$DATABASE;").arg(generator));
    CdsPesquisaDm->open();
    const qlonglong code = CdsPesquisaDm->value(QStringLiteral("CODIGO")).toLongLong();
    CdsPesquisaDm->close();
    return code;
}

} // namespace cp::data
