/*
 * Fills in the TFPesquisaPadrao hooks for employees. Opening, searching and restoring go to Dm()'s
 * employee methods, and each permission hook asks DmAuxiliar for its own access right. New rows
 * get TIPO "FU" before the TFFuncionario editor opens on the same dataset, which still holds the
 * appended or edited row.
 */
#include "masterdata/TFPesqFuncionario.h"

#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "masterdata/TFFuncionario.h"

using namespace cp::data;

TFPesqFuncionario::TFPesqFuncionario(QWidget* parent)
    : TFPesquisaPadrao(Dm().QFuncionarios,
                       {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME")}, parent) {
    setObjectName(QStringLiteral("FPesqFuncionario"));
    setWindowTitle(QStringLiteral("Funcionários"));
    Dm().AbreFuncionarios();
}

void TFPesqFuncionario::pesquisa(const QString& texto) {
    Dm().PesquisaFuncionarios(texto);
}

void TFPesqFuncionario::restaura() {
    Dm().FechaFuncionarios();
}

bool TFPesqFuncionario::podeIncluir() {
    return DmAuxiliar().VerificaAcesso(acessos::CadastrarFuncionario);
}

bool TFPesqFuncionario::podeAlterar() {
    return DmAuxiliar().VerificaAcesso(acessos::AlterarFuncionario);
}

bool TFPesqFuncionario::podeMudarStatus(bool ativo) {
    // The right needed depends on the current status: an active row needs the right to inactivate,
    // and an inactive one needs the right to activate.
    return DmAuxiliar().VerificaAcesso(ativo ? acessos::InativarFuncionario
                                             : acessos::AtivarFuncionario);
}

void TFPesqFuncionario::preencheNovo() {
    dataset()->setValue(QStringLiteral("TIPO"), QStringLiteral("FU"));
}

void TFPesqFuncionario::abreEditor() {
    TFFuncionario editor(this);
    editor.exec();
}
