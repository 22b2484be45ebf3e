#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cp::data {
class FieldBinding;
class Query;
} // namespace cp::data

class TFAcoes;
class TFTabelas;

// The users and their rights, over Dmconf().QUsuarios and its detail lists. Everything
// changed here (the user row and every right handed over, toggled or deleted) is applied
// at once in the main transaction and committed by "Gravar" or rolled back by "Cancelar".
class TFUsuarios : public QDialog {
    Q_OBJECT
public:
    explicit TFUsuarios(QWidget* parent = nullptr);
    ~TFUsuarios() override;

    QLineEdit* EdCodigo = nullptr;
    QLineEdit* EdNome = nullptr;
    QComboBox* CbFuncionario = nullptr;
    QPushButton* BtnFuncionarios = nullptr;
    QCheckBox* CkAtivo = nullptr;
    QCheckBox* CkAdministrador = nullptr;
    QTableView* GridTabelas = nullptr;
    QTableView* GridAcoes = nullptr;

    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnAcessoGeral = nullptr;
    QPushButton* BtnSenha = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnTabelas = nullptr;
    QPushButton* BtnAcoes = nullptr;
    QPushButton* BtnPrimeiro = nullptr;
    QPushButton* BtnAnterior = nullptr;
    QPushButton* BtnProximo = nullptr;
    QPushButton* BtnUltimo = nullptr;

    QPointer<TFTabelas> FTabelas;
    QPointer<TFAcoes> FAcoes;

    void Novo();
    void Alterar();
    void Gravar();
    void Cancelar();
    void Senha();
    void Excluir();
    // One allowed right for every area and every action CONFIGUSUARIO defines for it,
    // replacing the user's areas.
    void AcessoGeral();
    void PesquisaLogin();
    // F5 in a rights grid.
    void AlternaDireito(QTableView* grid);
    // Ctrl+Del in a rights grid.
    void ExcluiDireito(QTableView* grid);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool editando() const;
    void atualizaBotoes();
    bool loginEmUso();
    void preencheFuncionarios();
    void reabreUsuarios();
    void abreTabelas();
    void abreAcoes();
    cp::data::Query* listaDe(QTableView* grid) const;

    QList<cp::data::FieldBinding*> bindings_;
    cp::data::FieldBinding* funcionario_ = nullptr;
    bool verificandoLogin_ = false;
};
