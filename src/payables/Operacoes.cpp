#include "payables/Operacoes.h"

#include "data/modules/DataModules.h"
#include "data/modules/DmMovimento.h"

namespace cp::payables {
namespace {

// Until the payment windows exist, leaving one acts as its "Cancelar".
void desfazPreQuitacao() {
    data::DmMovimento().TsMovimento.rollbackRetaining();
}

} // namespace

void AbrePagamento(QWidget*, const QString&, int) {
    // The payment window comes with the payment work.
}

void AbrePagamentoVarias(QWidget*, Currency, const QString&, int) {
    // The several-installments payment window comes with the payment work.
    desfazPreQuitacao();
}

void AbrePagamentoEmConta(QWidget*, Currency) {
    // The account-debit payment window comes with the payment work.
    desfazPreQuitacao();
}

bool AbreRenegociar(QWidget*, const Renegociacao&) {
    // The renegotiation window comes with the renegotiation work.
    desfazPreQuitacao();
    return false;
}

void AbreMostraDadosMov(QWidget*, int) {
    // The movement details window comes with the detail views.
}

void AbreContasPagas(QWidget*) {
    // The paid-installments window comes with the paid list work.
}

void AbreMenuConfiguracoes(QWidget*) {
    // The settings window comes with the settings work.
}

void AbreEmpresa(QWidget*) {
    // The company window comes with the master-data work.
}

void AbreRelContasPagar(QWidget*) {
    // The open-payables print window comes with the reports work.
}

} // namespace cp::payables
