/*
 * Sets up the payables module around its own transaction, TsMovimento: the open-installment list,
 * the payment rows of the current installment, and the tables a payment writes to (cheques and
 * their links, cash rows, bank movements, installments), plus two stored procedures that rebuild a
 * payment's cash entry. QPlanosDeContas alone runs in Dm's main transaction. Insert hooks fill new
 * rows from QContasPagar's current row, the user row QUsuarioLogado stands on and the plan
 * configuration, and QPagamento is keyed by QContasPagar's CODPARCELA, so ReabrePagamentos must
 * follow each move in that list. No method here calls a commit.
 */
#include "data/modules/DmMovimento.h"

#include "core/Messages.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Statement.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/Dmconf.h"
#include "data/modules/QueryFactory.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace cp::data {
namespace {

// Maps the origin code to a label for display; any other code, including null read as empty, gives
// an empty string, so DESCTIPO shows blank.
QString descTipo(const QString& tipo) {
    if (tipo == QLatin1String("DP"))
        return QStringLiteral("DESPESA");
    if (tipo == QLatin1String("PA"))
        return QStringLiteral("PGTO ANTECIPADO");
    if (tipo == QLatin1String("CO"))
        return QStringLiteral("COMPRA");
    return {};
}

} // namespace

TDmMovimento::TDmMovimento(QObject* parent)
    : QObject(parent)
    , TsMovimento(Dm().Database, QStringLiteral("TsMovimento")) {
    setObjectName(QStringLiteral("DmMovimento"));
    fb::Transaction* mov = &TsMovimento;

    // Starts with no statement; MontaSqlContasPagar supplies it before the list can be opened.
    QContasPagar = makeQuery(this, QStringLiteral("QContasPagar"), mov, {});
    QPagamento = makeTable(this, QStringLiteral("QPagamento"), mov,
                           {QStringLiteral("select  * from PARCELASPGTO"),
                            QStringLiteral("WHERE CODPARCELA=:CODPARCELA")},
                           {QStringLiteral("PARCELASPGTO"), QStringLiteral("CODPARCELAPGTO"),
                            QStringLiteral("GEN_PARCELASPGTO")});
    QCheques = makeTable(this, QStringLiteral("QCheques"), mov, QStringLiteral("CHEQUES"),
                         QStringLiteral("CODCHEQUE"));
    // A key column IS NULL matches no row, so these tables open empty and serve only to append new
    // rows, not to browse old ones.
    QChParcelas =
        makeTable(this, QStringLiteral("QChParcelas"), mov, QStringLiteral("CHPARCELAS"),
                  QStringLiteral("CODCHPARCELA"), {QStringLiteral("WHERE CODCHPARCELA IS NULL")});
    QCxParcela =
        makeTable(this, QStringLiteral("QCxParcela"), mov, QStringLiteral("CAIXAPARCELAS"),
                  QStringLiteral("CODCXPARCELA"), {QStringLiteral("WHERE CODCXPARCELA IS NULL")});
    QMovConta =
        makeTable(this, QStringLiteral("QMovConta"), mov, QStringLiteral("MOVCONTA"),
                  QStringLiteral("CODMOVCONTA"), {QStringLiteral("WHERE CODMOVCONTA IS NULL")});
    QParcelasContas =
        makeTable(this, QStringLiteral("QParcelasContas"), mov, QStringLiteral("PARCELASCONTAS"),
                  QStringLiteral("CODPARCELA"), {QStringLiteral("WHERE CODPARCELA IS NULL")});
    // On the main transaction, so its writes do not follow TsMovimento's commit or rollback.
    QPlanosDeContas = makeTable(this, QStringLiteral("QPlanosDeContas"), &Dm().Transaction,
                                {QStringLiteral("select * from PLANOSDECONTAS")},
                                {QStringLiteral("PLANOSDECONTAS"), QStringLiteral("CHAVE"),
                                 QStringLiteral("GEN_PLANOSDECONTAS")});
    QCFOP = makeTable(this, QStringLiteral("QCFOP"), mov, QStringLiteral("CFOP"),
                      QStringLiteral("CODCFOP"));
    // No statement yet; MarcaParcelaPaga writes one for each installment it settles.
    QQuitaParcela = makeTable(this, QStringLiteral("QQuitaParcela"), mov, {},
                              {QStringLiteral("PARCELASCONTAS"), QStringLiteral("CODPARCELA"), {}});
    QQuitaCheque = makeTable(this, QStringLiteral("QQuitaCheque"), mov,
                             {QStringLiteral("select * from CHDEPOSITADOS")},
                             {QStringLiteral("CHDEPOSITADOS"), QStringLiteral("CODCHEQUE"), {}});
    // QViewChParcelas gets its statement from AbreChequesDasParcelas; QMostraDevolvidos is
    // likewise left empty here.
    QViewChParcelas = makeQuery(this, QStringLiteral("QViewChParcelas"), mov, {});
    QPesquisaCheques = makeQuery(this, QStringLiteral("QPesquisaCheques"), mov,
                                 {QStringLiteral("SELECT * FROM SPCHEQUESRECEBER SP"),
                                  QStringLiteral("WHERE (NOT SP.TIPO IS NULL)")});
    QPesquisaChPagar = makeQuery(this, QStringLiteral("QPesquisaChPagar"), mov,
                                 {QStringLiteral("SELECT * FROM SPCHEQUESPAGAR")});
    QMostraDevolvidos = makeQuery(this, QStringLiteral("QMostraDevolvidos"), mov, {});
    QContas = makeQuery(this, QStringLiteral("QContas"), mov,
                        {QStringLiteral("select C.*, B.DESCRICAO AS BANCO from CONTAS C"),
                         QStringLiteral("JOIN BANCOS B ON (B.CODBANCO=C.CODBANCO)")});
    QTipoMovBanco = makeQuery(
        this, QStringLiteral("QTipoMovBanco"), mov,
        {QStringLiteral("select * from TIPOMOVBANCO"), QStringLiteral("ORDER BY DESCRICAO")});
    // Together with QSpInserePgtoCx this is run, in that order, by RefazCaixaPagamento.
    QDeletePgtoCx = makeQuery(
        this, QStringLiteral("QDeletePgtoCx"), mov,
        {QStringLiteral("EXECUTE PROCEDURE DELETEMOVCAIXAPGTOPARCELA(:CODPARCELAPGTO);")});
    QSpInserePgtoCx = makeQuery(
        this, QStringLiteral("QSpInserePgtoCx"), mov,
        {QStringLiteral("EXECUTE PROCEDURE SPCADMOVCAIXAPGTOPARCELA(:CODPARCELAPGTO, :TIPO)")});

    // Three datasets report a failed write and let the caller go on with the row pending.
    QCheques->onApplyError = [](Dataset&, const fb::DatabaseError&) {
        messages().information(QStringLiteral("Nao foi possível gravar Cheque"));
    };
    QParcelasContas->onApplyError = [](Dataset&, const fb::DatabaseError&) {
        MostraMensagem(QStringLiteral("Nao foi possível gravar Parcela"));
    };
    QCFOP->onApplyError = [](Dataset&, const fb::DatabaseError&) {
        MostraMensagem(QStringLiteral("Nao foi possível gravar C.F.O.P."));
    };
    declareFields();
    wireDefaults();
}

void TDmMovimento::declareFields() {
    QContasPagar->declareField(FieldDef::calculatedField(
        QStringLiteral("DESCTIPO"), FieldKind::Text, QStringLiteral("Tipo Origem"), 20));
    // Computed per row from TIPO: a row with TIPO 'PA' shows PGTO ANTECIPADO, a row with 'XX'
    // shows nothing.
    QContasPagar->onCalcFields = [](Dataset& d) {
        d.setValue(QStringLiteral("DESCTIPO"), descTipo(d.text(QStringLiteral("TIPO"))));
    };
    QPagamento->declareField(FieldDef::calculatedField(QStringLiteral("DESCCONTA"), FieldKind::Text,
                                                       QStringLiteral("Conta"), 50));
    // For each payment row with a cash account, one statement runs in TsMovimento to fetch that
    // account's TITULAR; a null account or an account code with no CONTAS row leaves DESCCONTA
    // null.
    QPagamento->onCalcFields = [this](Dataset& d) {
        QVariant holder;
        const QVariant account = d.value(QStringLiteral("CODCONTACAIXA"));
        if (!account.isNull()) {
            fb::Statement s(TsMovimento,
                            QStringLiteral("SELECT TITULAR FROM CONTAS WHERE CODCONTA=:CODCONTA"));
            s.setParam(QStringLiteral("CODCONTA"), account);
            s.open();
            if (s.fetch())
                holder = s.value(0);
        }
        d.setValue(QStringLiteral("DESCCONTA"), holder);
    };
}

void TDmMovimento::wireDefaults() {
    // A new payment row copies installment, branch and the full installment value from
    // QContasPagar's current row, so that list must stand on the installment being paid; it is
    // stamped with today's date and time, TIPO 'D', the employee of QUsuarioLogado's current row
    // and the accounting code PLANOPGTOPARCELA from QConfPlano.
    QPagamento->afterInsert = [this](Dataset& d) {
        d.setValue(QStringLiteral("CODPARCELA"), QContasPagar->value(QStringLiteral("CODPARCELA")));
        d.setValue(QStringLiteral("CODFILIAL"), QContasPagar->value(QStringLiteral("CODFILIAL")));
        d.setValue(QStringLiteral("HORA"), QTime::currentTime());
        d.setValue(QStringLiteral("CODFUNCIONARIO"),
                   Dmconf().QUsuarioLogado->value(QStringLiteral("CODFUNCIONARIO")));
        d.setValue(QStringLiteral("DATA"), QDate::currentDate());
        d.setValue(QStringLiteral("VALOR"), QContasPagar->value(QStringLiteral("VALORPARCELA")));
        d.setValue(QStringLiteral("TIPO"), QStringLiteral("D"));
        d.setValue(QStringLiteral("CODIGOCONTABIL"),
                   Dmconf().QConfPlano->value(QStringLiteral("PLANOPGTOPARCELA")));
    };
    QCheques->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("DATAEMISSAO"), QDate::currentDate());
    };
    QCxParcela->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("STATUS"), QStringLiteral("A"));
    };
    QMovConta->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("DATA"), QDate::currentDate());
        d.setValue(QStringLiteral("CONFERIDO"), QStringLiteral("N"));
        d.setValue(QStringLiteral("STATUS"), QStringLiteral("A"));
    };
    // New installments start unpaid; MarcaParcelaPaga is what turns PAGO to 'S'.
    QParcelasContas->afterInsert = [](Dataset& d) {
        d.setValue(QStringLiteral("PAGO"), QStringLiteral("N"));
    };
}

void TDmMovimento::MontaSqlContasPagar(const QString& filtro, const QString& ordem) {
    // The company code is pasted in as text, and filtro follows it directly, so filtro should
    // begin with AND, e.g. "AND PC.VENCIMENTO <= CURRENT_DATE" with ordem "ORDER BY
    // PC.VENCIMENTO".
    QContasPagar->setSql(
        {QStringLiteral("SELECT * FROM SPCONTASPAGAR PC"), QStringLiteral("WHERE PC.PAGO ='N'"),
         QStringLiteral("AND PC.CODEMPRESA =") + Dmconf().ConfiguredCompanyCode, filtro, ordem});
}

void TDmMovimento::MarcaParcelaPaga(int codParcela) {
    // The statement is rebuilt on each call with the code inlined; the int argument can only
    // produce digits, e.g. 42 gives WHERE CODPARCELA ='42'.
    QQuitaParcela->setSql({QStringLiteral("select * from PARCELASCONTAS"),
                           QStringLiteral("WHERE CODPARCELA ='%1'").arg(codParcela)});
    QQuitaParcela->open();
    // An unknown code only shows a message; nothing is edited.
    if (QQuitaParcela->isEmpty()) {
        MostraMensagem(QStringLiteral("Parcela não encontrada!"));
        return;
    }
    QQuitaParcela->edit();
    QQuitaParcela->setValue(QStringLiteral("PAGO"), QStringLiteral("S"));
    // The change is posted into TsMovimento only; the caller decides whether it is committed or
    // rolled back with the rest of the payment.
    QQuitaParcela->post();
}

void TDmMovimento::RefazCaixaPagamento(int codParcelaPgto) {
    // The old cash movement is deleted before the procedure inserts the new one with TIPO 'PP',
    // both within TsMovimento.
    QDeletePgtoCx->setParam(QStringLiteral("CODPARCELAPGTO"), codParcelaPgto);
    QDeletePgtoCx->execSql();
    QSpInserePgtoCx->setParam(QStringLiteral("CODPARCELAPGTO"), codParcelaPgto);
    QSpInserePgtoCx->setParam(QStringLiteral("TIPO"), QStringLiteral("PP"));
    QSpInserePgtoCx->execSql();
}

void TDmMovimento::AbreChequesDasParcelas(const QString& parcelas) {
    // The list is made of installment codes; anything else would change the statement.
    static const QRegularExpression codes(QStringLiteral("^\\s*'?\\d+'?(\\s*,\\s*'?\\d+'?)*\\s*$"));
    const QString list = parcelas.contains(codes) ? parcelas : QStringLiteral("NULL");
    // GROUP BY over every selected column folds a cheque tied to several payments of the listed
    // installments into a single row.
    QViewChParcelas->setSql({
        QStringLiteral("SELECT C.AGENCIA, C.BANCO, C.CODCHEQUE, C.CONTA, C.CPFCNPJ,"),
        QStringLiteral("C.DATAEMISSAO, C.NRCHEQUE, C.TIPO, C.VALOR, C.VENCIMENTO"),
        QStringLiteral(" FROM CHPARCELAS CP"),
        QStringLiteral(" JOIN CHEQUES  C ON (C.CODCHEQUE = CP.CODCHEQUE)"),
        QStringLiteral(" JOIN PARCELASPGTO  PG ON (PG.CODPARCELAPGTO = CP.CODPARCELAPGTO)"),
        QStringLiteral(" WHERE PG.CODPARCELA IN (") + list + QStringLiteral(")"),
        QStringLiteral("GROUP BY C.AGENCIA, C.BANCO, C.CODCHEQUE, C.CONTA, C.CPFCNPJ,"),
        QStringLiteral("C.DATAEMISSAO, C.NRCHEQUE, C.TIPO, C.VALOR, C.VENCIMENTO"),
    });
    QViewChParcelas->open();
}

void TDmMovimento::ReabrePagamentos() {
    // Closed first so the new CODPARCELA is used when the query is reopened.
    QPagamento->close();
    QPagamento->setParam(QStringLiteral("CODPARCELA"),
                         QContasPagar->value(QStringLiteral("CODPARCELA")));
    QPagamento->open();
}

} // namespace cp::data
