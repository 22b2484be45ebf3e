#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

// The supplier picker over DmLk().QLocFornecedores: active suppliers of the seat's company.
// On OK the caller reads CODFORNECEDOR and NOME of the list's current row. The list keeps
// the last search between openings.
class TFLocForn : public QDialog {
    Q_OBJECT
public:
    explicit TFLocForn(QWidget* parent = nullptr);

    QTableView* Grid;
    QLineEdit* EdNome;
    QLineEdit* EdCodigo;
    QPushButton* BtnConfirmar;
    QPushButton* BtnCancelar;
    QPushButton* BtnNome;
    QPushButton* BtnFornecedores;

    // Rebuilds the list with the typed name (a case-insensitive prefix) or code.
    void PesquisaNome();
    void PesquisaCodigo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pesquisa(const QString& condition, const QString& param, const QVariant& value);
    void enter();
    void confirma();
    void focaGradeSeHouver();
};
