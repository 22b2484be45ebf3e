#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cp::data {
class DatasetModel;
class Query;
} // namespace cp::data

// The search window shared by the master-data lists: a search field, a read-only grid over
// a dataset of Dm (alternate rows tinted, inactive rows in red) and the buttons "Novo" F2,
// "Alterar" F4, "Ativar\Inativar" F5, "Sair" Esc and "F3". A subclass names the statements
// (through its data-module routines), the access checks and the editor.
class TFPesquisaPadrao : public QDialog {
    Q_OBJECT
public:
    TFPesquisaPadrao(cp::data::Query* dataset, const QStringList& colunas,
                     QWidget* parent = nullptr);

    QLineEdit* EdPesquisa = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnAtivar = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnPesquisa = nullptr;

    void Pesquisa();
    void Novo();
    void Alterar();
    // Flips STATUS between 'A' and 'I' and commits the dataset's transaction at once.
    void AtivarInativar();

protected:
    // Runs the search for the typed text.
    virtual void pesquisa(const QString& texto) = 0;
    // Puts the full list back for the dataset's other users.
    virtual void restaura() = 0;
    virtual bool podeIncluir() { return true; }
    virtual bool podeAlterar() { return true; }
    virtual bool podeMudarStatus(bool ativo) {
        Q_UNUSED(ativo);
        return true;
    }
    // Values of a new row beyond the data module's defaults.
    virtual void preencheNovo() {}
    // Shows the editor modally over the row just appended or put in edit.
    virtual void abreEditor() = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    cp::data::Query* dataset() const { return dataset_; }

private:
    void teclaEnter();
    bool temLinha() const;

    cp::data::Query* dataset_;
    cp::data::DatasetModel* model_ = nullptr;
};
