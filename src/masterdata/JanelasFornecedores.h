#pragma once

class QWidget;

namespace cp::masterdata {

// The suppliers search window ("Fornecedores", F2 in the supplier picker).
void AbrePesquisaFornecedores(QWidget* parent);

} // namespace cp::masterdata
