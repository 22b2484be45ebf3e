#pragma once

#include <QDialog>

namespace cp {
class DateEdit;
}
class QLabel;
class QPushButton;
class QRadioButton;

// "Pesquisa Agrupada": a supplier (the current row of DmLk().QLocFornecedores, chosen with
// F3) and either one due date or a period. It only collects the choices; the list that
// opened it builds its filter from them and checks the dates.
class TFPesqContasPagarAgrupada : public QDialog {
    Q_OBJECT
public:
    explicit TFPesqContasPagarAgrupada(QWidget* parent = nullptr);

    QLabel* LbFornecedor;
    QRadioButton* RbData;
    QRadioButton* RbPeriodo;
    cp::DateEdit* EdData;
    cp::DateEdit* EdDataI;
    cp::DateEdit* EdDataF;
    QPushButton* BtnFornecedor;
    QPushButton* BtnConfirmar;
    QPushButton* BtnCancelar;

    // Shows the supplier the lookup stands on.
    void MostraFornecedor();

private:
    void escolheFornecedor();
};
