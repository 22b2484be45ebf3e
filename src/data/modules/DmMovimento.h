#pragma once

#include "data/Query.h"
#include "data/fb/Transaction.h"

#include <QObject>

namespace cp::data {

// The open installments and everything a payment writes: payment rows, cheques and
// their links, cash-register rows, bank movements. All of it runs in TsMovimento, which
// the payment windows commit (retaining) or roll back.
class TDmMovimento : public QObject {
    Q_OBJECT
public:
    explicit TDmMovimento(QObject* parent = nullptr);

    fb::Transaction TsMovimento;

    Query* QContasPagar;
    Query* QPagamento;
    Query* QCheques;
    Query* QChParcelas;
    Query* QCxParcela;
    Query* QMovConta;
    Query* QParcelasContas;
    Query* QPlanosDeContas;
    Query* QCFOP;
    Query* QQuitaParcela;
    Query* QQuitaCheque;
    Query* QViewChParcelas;
    Query* QPesquisaCheques;
    Query* QPesquisaChPagar;
    Query* QMostraDevolvidos;
    Query* QContas;
    Query* QTipoMovBanco;
    Query* QDeletePgtoCx;
    Query* QSpInserePgtoCx;

    // Rebuilds the open list's statement (the query is left closed): three fixed lines,
    // then the filter and the order fragments.
    void MontaSqlContasPagar(const QString& filtro, const QString& ordem);
    // Settles an installment inside TsMovimento, without committing.
    void MarcaParcelaPaga(int codParcela);
    // The server drops and rebuilds its cash movement of a payment row.
    void RefazCaixaPagamento(int codParcelaPgto);
    // The cheques already tied to payments of these installments ('12','15' or 12).
    void AbreChequesDasParcelas(const QString& parcelas);
    // Reopens the payment rows of the installment the open list stands on.
    void ReabrePagamentos();

private:
    void declareFields();
    void wireDefaults();
};

} // namespace cp::data
