/*
 * Builds the auxiliary data module: report, receipt, discount and installment tables on Dm's
 * transactions, plus lookup queries for access rights, duplicates and holidays. Its constructor
 * reaches Dm through the accessor, so Dm must be created first. The insert defaults and the access
 * check read Dmconf when they run. It also holds TsAuxiliar, a separate transaction on Dm's
 * connection.
 */
#include "data/modules/DmAuxiliar.h"

#include "core/Messages.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/Dmconf.h"
#include "data/modules/QueryFactory.h"

#include <QTime>

namespace cp::data {

TDmAuxiliar::TDmAuxiliar(QObject* parent)
    : QObject(parent)
    , TsAuxiliar(Dm().Database, QStringLiteral("TsAuxiliar")) {
    setObjectName(QStringLiteral("DmAuxiliar"));
    fb::Transaction* main = &Dm().Transaction;
    fb::Transaction* simple = &Dm().TsCadSimples;

    QRelatorios = makeTable(this, QStringLiteral("QRelatorios"), simple,
                            QStringLiteral("RELATORIOS"), QStringLiteral("CODRELATORIO"));
    QSqlRelatorios = makeTable(this, QStringLiteral("QSqlRelatorios"), simple,
                               QStringLiteral("SQLRELATORIOS"), QStringLiteral("CODSQLRELATORIO"),
                               {QStringLiteral("WHERE CODRELATORIO=:CODRELATORIO")});
    QSqlRelatorios->setMaster(QRelatorios);
    // Selects only rows whose CODRECIBO is null, so existing receipts with a code are not loaded;
    // QSalvaDesconto below is built the same way for discounts.
    QRecibo = makeTable(this, QStringLiteral("QRecibo"), main, QStringLiteral("RECIBO"),
                        QStringLiteral("CODRECIBO"), {QStringLiteral("WHERE CODRECIBO IS NULL")});
    QSalvaDesconto = makeTable(
        this, QStringLiteral("QSalvaDesconto"), main, QStringLiteral("DESCONTOPARCELA"),
        QStringLiteral("CODDESCONTOPARCELA"), {QStringLiteral("WHERE CODDESCONTOPARCELA IS NULL")});
    QAlterarPagamentoParcela =
        makeTable(this, QStringLiteral("QAlterarPagamentoParcela"), main,
                  {QStringLiteral("select * from PARCELASPGTO"),
                   QStringLiteral("WHERE CODPARCELAPGTO=:CODPARCELAPGTO")},
                  {QStringLiteral("PARCELASPGTO"), QStringLiteral("CODPARCELAPGTO"), {}});
    QAlteraParcela =
        makeTable(this, QStringLiteral("QAlteraParcela"), main,
                  {QStringLiteral("select * from PARCELASCONTAS"),
                   QStringLiteral("WHERE CODPARCELA=:CODPARCELA")},
                  {QStringLiteral("PARCELASCONTAS"), QStringLiteral("CODPARCELA"), {}});
    QAlteraParcela->setMaster(QAlterarPagamentoParcela);
    QLinkParcela = makeTable(
        this, QStringLiteral("QLinkParcela"), main,
        {QStringLiteral("select * from LINKDESCONTOPARCELEA"),
         QStringLiteral("WHERE CODPARCELAPGTO=:CODPARCELAPGTO")},
        {QStringLiteral("LINKDESCONTOPARCELEA"), QStringLiteral("CODLINKDESCONTOPARCELA"), {}});
    QDescontoParcela =
        makeTable(this, QStringLiteral("QDescontoParcela"), main,
                  {QStringLiteral("select * from DESCONTOPARCELA"),
                   QStringLiteral("WHERE CODDESCONTOPARCELA=:CODDESCONTOPARCELA")},
                  {QStringLiteral("DESCONTOPARCELA"), QStringLiteral("CODDESCONTOPARCELA"), {}});
    QContasPagas = makeQuery(this, QStringLiteral("QContasPagas"), main,
                             {QStringLiteral("SELECT * FROM VWCONTASPAGAS")});
    QVerificaAcesso =
        makeQuery(this, QStringLiteral("QVerificaAcesso"), main,
                  {QStringLiteral("SELECT * FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)")});
    QPesquisaSimplesGeral = makeQuery(this, QStringLiteral("QPesquisaSimplesGeral"), main, {});
    QProcuraIgual = makeQuery(this, QStringLiteral("QProcuraIgual"), main, {});
    QVerificaFeriado = makeQuery(this, QStringLiteral("QVerificaFeriado"), main, {});

    // Runs over every Query created above, including children at any depth, so it has to follow
    // them. A query added after this line would not be covered.
    for (Query* q : findChildren<Query*>())
        reportPostErrors(q);
    wireDefaults();
}

void TDmAuxiliar::wireDefaults() {
    // Copies the current report's code into the new SQL row, matching the filter on CODRELATORIO.
    QSqlRelatorios->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODRELATORIO"),
                   QRelatorios->value(QStringLiteral("CODRELATORIO")));
    };
    QRecibo->afterInsert = [](Dataset& d) {
        const Query& company = *Dmconf().QEmpresa;
        d.setValue(QStringLiteral("DATA"), QDate::currentDate());
        d.setValue(QStringLiteral("EMITENTE"), company.value(QStringLiteral("RAZAOSOCIAL")));
        // Example: ENDERECO "Rua A" and NUMERO "10" give "Rua A, 10". The separator is added even
        // when the number is empty.
        d.setValue(QStringLiteral("ENDEMITENTE"), company.text(QStringLiteral("ENDERECO")) +
                                                      QStringLiteral(", ") +
                                                      company.text(QStringLiteral("NUMERO")));
        d.setValue(QStringLiteral("DOCEMITENTE"), company.value(QStringLiteral("CNPJ")));
    };
    QSalvaDesconto->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("DATA"), QDate::currentDate());
        // The employee comes from the logged user's row and the branch from the configured
        // default, both read at insert time.
        d.setValue(QStringLiteral("CODFUNCIONARIO"),
                   Dmconf().QUsuarioLogado->value(QStringLiteral("CODFUNCIONARIO")));
        d.setValue(QStringLiteral("CODFILIAL"),
                   Dmconf().QConf->value(QStringLiteral("FILIALPADRAO")));
    };
}

bool TDmAuxiliar::ExisteIgual(const QString& table, const QString& condition,
                              const QVariantMap& params) {
    // The condition is SQL text placed after the table name. For example, table FORNECEDORES,
    // condition "WHERE CNPJ=:CNPJ" and {CNPJ: value} give true when at least one row comes back.
    // The query is closed again before returning.
    QProcuraIgual->setSql({QStringLiteral("SELECT * FROM ") + table, condition});
    for (auto it = params.begin(); it != params.end(); ++it)
        QProcuraIgual->setParam(it.key(), it.value());
    QProcuraIgual->open();
    const bool found = !QProcuraIgual->isEmpty();
    QProcuraIgual->close();
    return found;
}

bool TDmAuxiliar::VerificaFeriado(const QDate& date) {
    // Only day and month are compared, so a holiday row matches that date in every year. The query
    // is left open after the check.
    QVerificaFeriado->setSql(
        {QStringLiteral("SELECT * FROM FERIADOS"), QStringLiteral("WHERE DIA=:DIA AND MES=:MES")});
    QVerificaFeriado->setParam(QStringLiteral("DIA"), date.day());
    QVerificaFeriado->setParam(QStringLiteral("MES"), date.month());
    QVerificaFeriado->open();
    return !QVerificaFeriado->isEmpty();
}

bool TDmAuxiliar::VerificaAcesso(const QString& tabela, const QString& acao, bool mostraMensagem) {
    const Query& user = *Dmconf().QUsuarioLogado;
    // With the user dataset closed or empty, no check is made and every action is allowed.
    if (!user.active() || user.isEmpty())
        return true;
    QVerificaAcesso->close();
    QVerificaAcesso->setParam(QStringLiteral("USUARIO"), user.value(QStringLiteral("CODUSUARIO")));
    // Names are upper-cased before the call, so "Contas a Pagar" is sent as "CONTAS A PAGAR"; the
    // message shows them as given.
    QVerificaAcesso->setParam(QStringLiteral("TABELA"), tabela.toUpper());
    QVerificaAcesso->setParam(QStringLiteral("ACAO"), acao.toUpper());
    QVerificaAcesso->open();
    const QString permitido =
        QVerificaAcesso->isEmpty() ? QString() : QVerificaAcesso->text(QStringLiteral("PERMITIDO"));
    QVerificaAcesso->close();
    // Only PERMITIDO equal to N refuses; no row, a null or any other value allows the action.
    if (permitido != QLatin1String("N"))
        return true;
    // A refusal returns false whether or not the message is shown.
    if (mostraMensagem)
        messages().information(QStringLiteral("Usuário não autorizado a  (") + acao +
                               QStringLiteral(")  (") + tabela + QStringLiteral(")"));
    return false;
}

} // namespace cp::data
