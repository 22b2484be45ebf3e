/*
 * Builds four read-only queries on Dm's main transaction that trace a cheque, by the :CODCHEQUE
 * parameter, to the goods movement behind it and to that movement's supplier or client. Two reach
 * the movement through the installment payment (CHPARCELAS, PARCELASPGTO, PARCELASCONTAS) and two
 * through the account link (CHCONTAS). The supplier pair joins FORNMOVIMENTO and FORNECEDORES; the
 * client pair joins CLIENTEMOVIMENTO and CLIENTES. A caller sets CODCHEQUE and then opens
 * whichever view it needs.
 */
#include "data/modules/DmConsultas.h"

#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/QueryFactory.h"

namespace cp::data {

TDmConsultas::TDmConsultas(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("DmConsultas"));
    fb::Transaction* main = &Dm().Transaction;
    // The two joins from an installment's account to its movement, shared by the supplier and the
    // client installment queries so both reach M the same way.
    const QStringList toSupplier{
        QStringLiteral("JOIN CONTASPAGARRECEBER CPR ON (CPR.CODCONTA=PC.CODCONTA)"),
        QStringLiteral("JOIN MOVIMENTOSPRODUTOS M ON (M.CODMOVIMENTO = CPR.CODMOVIMENTO)"),
    };
    // The inner joins after the LEFT JOIN test CP's columns, so a cheque with no CHPARCELAS row
    // still yields no row here.
    QOrigeCHParcelaForn = makeQuery(
        this, QStringLiteral("QOrigeCHParcelaForn"), main,
        QStringList{
            QStringLiteral("SELECT PC.*, M.*, F.NOME AS FORNECEDOR  FROM CHEQUES C"),
            QStringLiteral("LEFT JOIN CHPARCELAS CP ON (CP.CODCHEQUE = C.CODCHEQUE)"),
            QStringLiteral("JOIN PARCELASPGTO PG ON (PG.CODPARCELAPGTO = CP.CODPARCELAPGTO)"),
            QStringLiteral("JOIN PARCELASCONTAS PC ON (PC.CODPARCELA=PG.CODPARCELA)")} +
            toSupplier +
            QStringList{
                QStringLiteral("JOIN FORNMOVIMENTO FM ON (FM.CODMOVIMENTO=M.CODMOVIMENTO)"),
                QStringLiteral("JOIN FORNECEDORES F   ON (F.CODFORNECEDOR = FM.CODFORNECEDOR)"),
                QStringLiteral("WHERE C.CODCHEQUE=:CODCHEQUE")});
    // The supplier name comes back under the alias FONECEDOR, unlike FORNECEDOR in
    // QOrigeCHParcelaForn; readers of this query must use that exact name.
    QOrigeChMovForn = makeQuery(
        this, QStringLiteral("QOrigeChMovForn"), main,
        {QStringLiteral("SELECT  M.*, F.NOME AS FONECEDOR FROM CHEQUES C"),
         QStringLiteral("LEFT JOIN CHCONTAS CC ON (CC.CODCHEQUE = C.CODCHEQUE)"),
         QStringLiteral("JOIN CONTASPAGARRECEBER CPR ON (CPR.CODCONTA=CC.CODCONTA)"),
         QStringLiteral("JOIN MOVIMENTOSPRODUTOS M ON (M.CODMOVIMENTO = CPR.CODMOVIMENTO)"),
         QStringLiteral("JOIN FORNMOVIMENTO FM ON (FM.CODMOVIMENTO=M.CODMOVIMENTO)"),
         QStringLiteral("JOIN FORNECEDORES F   ON (F.CODFORNECEDOR = FM.CODFORNECEDOR)"),
         QStringLiteral("WHERE C.CODCHEQUE=:CODCHEQUE")});
    // Same path as QOrigeCHParcelaForn up to the movement, but it takes CHPARCELAS with an inner
    // join and ends at the client.
    QOrigeCHParcelaCli = makeQuery(
        this, QStringLiteral("QOrigeCHParcelaCli"), main,
        QStringList{
            QStringLiteral("SELECT PC.*, M.*, CL.NOME AS CLIENTE  FROM CHEQUES C"),
            QStringLiteral("JOIN CHPARCELAS CP ON (CP.CODCHEQUE = C.CODCHEQUE)"),
            QStringLiteral("JOIN PARCELASPGTO PG ON (PG.CODPARCELAPGTO = CP.CODPARCELAPGTO)"),
            QStringLiteral("JOIN PARCELASCONTAS PC ON (PC.CODPARCELA=PG.CODPARCELA)")} +
            toSupplier +
            QStringList{
                QStringLiteral(" JOIN CLIENTEMOVIMENTO CM ON (CM.CODMOVIMENTO=M.CODMOVIMENTO)"),
                QStringLiteral(" JOIN CLIENTES CL   ON (CL.CODCLIENTE = CM.CODCLIENTE)"),
                QStringLiteral("WHERE C.CODCHEQUE=:CODCHEQUE")});
    // Account-link path as in QOrigeChMovForn, ending at the client; only movement columns and the
    // client name are selected.
    QOrigeChMovCli = makeQuery(
        this, QStringLiteral("QOrigeChMovCli"), main,
        {QStringLiteral("SELECT  M.*, CL.NOME AS CLIENTE FROM CHEQUES C"),
         QStringLiteral("LEFT JOIN CHCONTAS CC ON (CC.CODCHEQUE = C.CODCHEQUE)"),
         QStringLiteral("JOIN CONTASPAGARRECEBER CPR ON (CPR.CODCONTA=CC.CODCONTA)"),
         QStringLiteral("JOIN MOVIMENTOSPRODUTOS M ON (M.CODMOVIMENTO = CPR.CODMOVIMENTO)"),
         QStringLiteral(" JOIN CLIENTEMOVIMENTO CM ON (CM.CODMOVIMENTO=M.CODMOVIMENTO)"),
         QStringLiteral(" JOIN CLIENTES CL   ON (CL.CODCLIENTE = CM.CODCLIENTE)"),
         QStringLiteral("WHERE C.CODCHEQUE=:CODCHEQUE")});
}

} // namespace cp::data
