#pragma once

#include "core/Currency.h"

#include <QString>

class QWidget;

// The windows the open list opens, one place each. Those opened after a pre-settlement
// commit the movement transaction on confirmation and roll it back on cancel.
namespace cp::payables {

// "Parcial": one installment; the holder box gets the user's bank account.
void AbrePagamento(QWidget* parent, const QString& titular, int codContaBanco);
// "Total": the selection in full.
void AbrePagamentoVarias(QWidget* parent, Currency total, const QString& parcelas,
                         int codFornecedor);
// "Em Conta": the selection by account debit.
void AbrePagamentoEmConta(QWidget* parent, Currency total);

// What "Renegociar" hands its window.
struct Renegociacao {
    int codMovimento = 0;
    int codFornecedor = 0;
    QString nomeFornecedor;
    Currency valor;
    QString codigoContabil;
};
// True when the renegotiation was confirmed.
bool AbreRenegociar(QWidget* parent, const Renegociacao& dados);

void AbreMostraDadosMov(QWidget* parent, int codMovimento);
void AbreContasPagas(QWidget* parent);
void AbreMenuConfiguracoes(QWidget* parent);
void AbreEmpresa(QWidget* parent);
void AbreRelContasPagar(QWidget* parent);

} // namespace cp::payables
