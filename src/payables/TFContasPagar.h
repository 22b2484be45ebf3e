#pragma once

#include <QMainWindow>

class QLabel;
class QTableView;

namespace cp {
class CurrencyEdit;
namespace data {
class DatasetModel;
}
} // namespace cp

// The main window: the open installments of the installation's company. Closing it ends
// the program, after the user confirms.
class TFContasPagar : public QMainWindow {
    Q_OBJECT
public:
    explicit TFContasPagar(QWidget* parent = nullptr);

    QTableView* Grid;
    QLabel* LbUsuario;
    cp::CurrencyEdit* Edtotal;

    // Sums what is still to pay over the whole list.
    void CalculaTotal();
    // Shows the login of the user now logged in.
    void MostraUsuario();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void abreLista();
    void configuraGrade();

    cp::data::DatasetModel* model_;
};
