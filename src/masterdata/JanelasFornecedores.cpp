#include "masterdata/JanelasFornecedores.h"

namespace cp::masterdata {

void AbrePesquisaFornecedores(QWidget*) {
    // The suppliers search window comes with the suppliers work.
}

} // namespace cp::masterdata
