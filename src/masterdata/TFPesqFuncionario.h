#pragma once

#include "masterdata/TFPesquisaPadrao.h"

// The employees search over Dm().QFuncionarios, limited to this module's kind of person.
// It holds one use of the dataset while open and gives the full list back when it closes.
class TFPesqFuncionario : public TFPesquisaPadrao {
    Q_OBJECT
public:
    explicit TFPesqFuncionario(QWidget* parent = nullptr);

protected:
    void pesquisa(const QString& texto) override;
    void restaura() override;
    bool podeIncluir() override;
    bool podeAlterar() override;
    bool podeMudarStatus(bool ativo) override;
    void preencheNovo() override;
    void abreEditor() override;
};
