/*
 * Builds the configuration module: company and branches, users with their per-table and per-action
 * rights as master-detail chains, configuration rows and their messages, the logged-in user list,
 * all on Dm's main transaction, and an audit log on its own TsLog. AbreNaInicializacao opens them
 * at start-up, master before detail, and records the company code; insert hooks copy keys from
 * each master's current row. GravaLog appends and commits one audit row at a time. Every child
 * query is passed to reportPostErrors at construction and closed by the destructor.
 */
#include "data/modules/Dmconf.h"

#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/QueryFactory.h"
#include "data/modules/StartupProgress.h"

#include <QDate>
#include <QTime>

namespace cp::data {
namespace {

// Columns of the configuration row that must never stay empty, with their defaults.
const std::pair<const char*, QVariant> kConfDefaults[] = {
    {"ECF", QStringLiteral("N")},
    {"VALIDARCPF", QStringLiteral("N")},
    {"VALIDARCNPJ", QStringLiteral("N")},
    {"COLUNAS40COL", 40},
    {"CODPROD40COL", QStringLiteral("C")},
    {"ATUCOMPRAAUTO", QStringLiteral("N")},
    {"VRATUESTOQUEAUTO", QStringLiteral("N")},
    {"BLOQCLIPORLIMITE", QStringLiteral("N")},
};

// Sets only columns the dataset has and that are null, so values already there are kept: a null
// COLUNAS40COL becomes 40, while an ECF of 'S' stays.
void fillConfDefaults(Dataset& d) {
    for (const auto& [column, value] : kConfDefaults) {
        const QString name = QString::fromLatin1(column);
        if (d.fieldIndex(name) >= 0 && d.isNull(name))
            d.setValue(name, value);
    }
}

} // namespace

TDmconf::TDmconf(QObject* parent)
    : QObject(parent)
    , TsConf(Dm().Database, QStringLiteral("TsConf"))
    , TsLog(Dm().Database, QStringLiteral("TsLog")) {
    setObjectName(QStringLiteral("Dmconf"));
    fb::Transaction* main = &Dm().Transaction;

    QEmpresa = makeTable(this, QStringLiteral("QEmpresa"), main, QStringLiteral("EMPRESA"),
                         QStringLiteral("CODEMPRESA"), {QStringLiteral("WHERE CNPJ=:CNPJ")});
    QFiliais = makeTable(
        this, QStringLiteral("QFiliais"), main, QStringLiteral("FILIAIS"),
        QStringLiteral("CODFILIAL"),
        {QStringLiteral("WHERE CODEMPRESA=:CODEMPRESA"), QStringLiteral("ORDER BY NOME")});
    // Each detail's WHERE parameter is named like a key column of the master it is tied to:
    // CODEMPRESA here, then CODUSUARIO, CODTABELAFUNC, CODCONFIGURACOES and CODTABELA below.
    QFiliais->setMaster(QEmpresa);
    QUsuarios = makeTable(this, QStringLiteral("QUsuarios"), main, QStringLiteral("USUARIOS"),
                          QStringLiteral("CODUSUARIO"),
                          {QStringLiteral("WHERE (LIXEIRA IS NULL OR LIXEIRA='N')"),
                           QStringLiteral("ORDER BY LOGIN")});
    QTabelasFunc = makeTable(this, QStringLiteral("QTabelasFunc"), main,
                             QStringLiteral("TABELASFUNCIONARIOS"), QStringLiteral("CODTABELAFUNC"),
                             {QStringLiteral("WHERE CODUSUARIO=:CODUSUARIO")});
    QTabelasFunc->setMaster(QUsuarios);
    QAcaoTabela = makeTable(this, QStringLiteral("QAcaoTabela"), main,
                            QStringLiteral("ACOESTABELAS"), QStringLiteral("CODACAOTABELA"),
                            {QStringLiteral("WHERE CODTABELAFUNC=:CODTABELAFUNC")});
    QAcaoTabela->setMaster(QTabelasFunc);
    QTabelas = makeTable(this, QStringLiteral("QTabelas"), main, QStringLiteral("TABELAS"),
                         QStringLiteral("CODTABELA"), {QStringLiteral("ORDER BY DESCRICAO")});
    QAcoes = makeTable(this, QStringLiteral("QAcoes"), main, QStringLiteral("TIPOACAO"),
                       QStringLiteral("CODTIPOACAO"), {QStringLiteral("ORDER BY DESCRICAO")});
    QConf = makeTable(this, QStringLiteral("QConf"), main, QStringLiteral("CONFIGURACOES"),
                      QStringLiteral("CODCONFIGURACOES"));
    QConfPlano = makeQuery(this, QStringLiteral("QConfPlano"), main,
                           {QStringLiteral("select * from CONFPLANOSDECONTAS")});
    QMensagemsRecados =
        makeTable(this, QStringLiteral("QMensagemsRecados"), main,
                  {QStringLiteral("select * from MENSAGENSRECADOS"),
                   QStringLiteral("WHERE CODCONFIGURACOES=:CODCONFIGURACOES")},
                  {QStringLiteral("MENSAGENSRECADOS"), QStringLiteral("CODCONFIGURACOES"), {}});
    QMensagemsRecados->setMaster(QConf);
    QLogado = makeTable(this, QStringLiteral("QLogado"), main,
                        {QStringLiteral("select * from USUARIOSLOGADOS")},
                        {QStringLiteral("USUARIOSLOGADOS"), QStringLiteral("CODUSUARIO"), {}});
    // The employee's active status sits in the LEFT JOIN's ON clause, so users without an active
    // employee are still listed.
    QUsuarioLogado = makeQuery(
        this, QStringLiteral("QUsuarioLogado"), main,
        {QStringLiteral("SELECT U.CODFUNCIONARIO, U.CODUSUARIO, U.LOGIN, U.SENHA FROM USUARIOS U"),
         QStringLiteral("   LEFT JOIN FUNCIONARIOS F ON (U.CODFUNCIONARIO = F.CODFUNCIONARIO AND "
                        "F.STATUS='A')"),
         QStringLiteral("WHERE (U.LIXEIRA='N' OR U.LIXEIRA IS NULL) AND U.STATUS ='A'"),
         QStringLiteral("   ORDER BY U.LOGIN")});
    // On TsLog and opened empty by the IS NULL key, so it only ever appends, and its commits leave
    // the main transaction alone.
    QLog = makeTable(this, QStringLiteral("QLog"), &TsLog, QStringLiteral("LOG"),
                     QStringLiteral("CODLOG"), {QStringLiteral("WHERE CODLOG IS NULL")});
    QTodasTabelas =
        makeQuery(this, QStringLiteral("QTodasTabelas"), main,
                  {QStringLiteral("select * from TABELAS"), QStringLiteral("order by descricao")});
    QConfigUsuario = makeQuery(this, QStringLiteral("QConfigUsuario"), main,
                               {QStringLiteral("select * from CONFIGUSUARIO"),
                                QStringLiteral("WHERE CODTABELA=:CODTABELA")});
    QConfigUsuario->setMaster(QTodasTabelas);

    // findChildren returns only queries already created with this as parent, so this loop must
    // stay after the last makeQuery/makeTable.
    for (Query* q : findChildren<Query*>())
        reportPostErrors(q);
    declareLookups();
    wireDefaults();
}

TDmconf::~TDmconf() {
    for (Query* q : findChildren<Query*>())
        q->close();
}

// Each lookup shows DESCRICAO from QTabelas or QAcoes for the row whose code matches, so those two
// queries feed the detail grids.
void TDmconf::declareLookups() {
    QTabelasFunc->declareField(
        FieldDef::lookupField(QStringLiteral("LKTABELA"), QStringLiteral("Tabela"), QTabelas,
                              QStringLiteral("CODTABELA"), QStringLiteral("DESCRICAO")));
    QAcaoTabela->declareField(
        FieldDef::lookupField(QStringLiteral("LKACAO"), QStringLiteral("Ação"), QAcoes,
                              QStringLiteral("CODTIPOACAO"), QStringLiteral("DESCRICAO")));
}

void TDmconf::wireDefaults() {
    // A new branch, user right or action right takes the key of the master row it was added under.
    QFiliais->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODEMPRESA"), QEmpresa->value(QStringLiteral("CODEMPRESA")));
    };
    QUsuarios->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("STATUS"), QStringLiteral("A"));
        d.setValue(QStringLiteral("LIXEIRA"), QStringLiteral("N"));
    };
    QTabelasFunc->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODUSUARIO"), QUsuarios->value(QStringLiteral("CODUSUARIO")));
        d.setValue(QStringLiteral("PERMITIDO"), QStringLiteral("S"));
    };
    QAcaoTabela->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODTABELAFUNC"),
                   QTabelasFunc->value(QStringLiteral("CODTABELAFUNC")));
        d.setValue(QStringLiteral("PERMITIDO"), QStringLiteral("S"));
    };
    // The same function runs on insert and before each post, so a default cleared during editing
    // is put back when the row is saved.
    QConf->afterInsert = fillConfDefaults;
    QConf->beforePost = fillConfDefaults;
    QMensagemsRecados->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODCONFIGURACOES"),
                   QConf->value(QStringLiteral("CODCONFIGURACOES")));
    };
    // The log row takes the user of QUsuarioLogado's current row and today's date and time.
    QLog->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODUSUARIO"),
                   QUsuarioLogado->value(QStringLiteral("CODUSUARIO")));
        d.setValue(QStringLiteral("DATA"), QDate::currentDate());
        d.setValue(QStringLiteral("HORA"), QTime::currentTime());
    };
}

void TDmconf::AbreNaInicializacao(const QString& companyCnpj, StartupProgress& progress) {
    // Shows the text only when non-empty, runs the work, then advances the gauge exactly once.
    auto stepAfter = [&progress](const QString& text, auto&& work) {
        if (!text.isEmpty())
            progress.message(text);
        work();
        progress.step();
    };
    stepAfter(QStringLiteral("Buscando informações sobre a Empresa"), [&] {
        QEmpresa->setParam(QStringLiteral("CNPJ"), companyCnpj);
        QEmpresa->open();
        ConfiguredCompanyCode = QEmpresa->text(QStringLiteral("CODEMPRESA"));
    });
    stepAfter(QStringLiteral("Abrindo Filiais"), [&] {
        QFiliais->open();
        QFiliais->first();
    });
    stepAfter(QStringLiteral("Abrindo Usuários.."), [&] { QUsuarios->open(); });
    stepAfter(QStringLiteral("Abrindo Tabelas de Func..."), [&] { QTabelasFunc->open(); });
    stepAfter(QStringLiteral("Abrindo Ações....."), [&] { QAcaoTabela->open(); });
    // Shown apart and followed by an empty-text step, which ends the same as passing the text.
    progress.message(QStringLiteral("Abrindo Tabelas......"));
    stepAfter({}, [&] { QTabelas->open(); });
    stepAfter(QStringLiteral("Abrindo Açoes......."), [&] { QAcoes->open(); });
    stepAfter(QStringLiteral("Abrindo Conf........"), [&] {
        QConf->open();
        QConfPlano->open();
        QMensagemsRecados->open();
    });
    stepAfter({}, [&] { QLogado->open(); });
    stepAfter({}, [&] { QUsuarioLogado->open(); });
    // One extra step after the ten stepAfter calls, making eleven.
    progress.step();
}

void TDmconf::GravaLog(const QString& descricao) {
    // With no user row there is nothing to attribute, so no log is written.
    if (!QUsuarioLogado->active() || QUsuarioLogado->isEmpty())
        return;
    if (!QLog->active())
        QLog->open();
    QLog->append();
    // Cut to 100 characters: a 130-character text keeps its first 100.
    QLog->setValue(QStringLiteral("DESCRICAO"), descricao.left(100));
    // A failed post is cancelled so QLog is not left in insert state, and nothing is committed.
    if (!QLog->post()) {
        QLog->cancel();
        return;
    }
    // Commits only the log row and keeps TsLog usable; QLog is closed so the next call reopens it
    // empty.
    TsLog.commitRetaining();
    QLog->close();
}

} // namespace cp::data
