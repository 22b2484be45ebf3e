#pragma once

#include "data/modules/Acessos.h"

#include <QMainWindow>
#include <QPair>
#include <QVariantMap>
#include <QVector>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace cp {
class CurrencyEdit;
class Currency;
namespace data {
class DatasetModel;
}
} // namespace cp

// The main window: the open installments of the seat's company (DmMovimento().QContasPagar),
// their filters and order, the total due and the total of the selection, and the start of
// every other window. Closing it ends the program, after the user confirms.
//
// "The selection" is the grid's selected rows in list order, or the current row when none
// is selected. Pre-settlement (QuitaSelecionadas) writes inside TsMovimento and never
// commits: the window opened next commits or rolls back.
class TFContasPagar : public QMainWindow {
    Q_OBJECT
public:
    explicit TFContasPagar(QWidget* parent = nullptr);
    ~TFContasPagar() override;

    QTableView* Grid;
    QLabel* LbUsuario;
    cp::CurrencyEdit* Edtotal;
    cp::CurrencyEdit* EdTotalSelecionado;
    QCheckBox* CbFilial;
    QComboBox* CbxFilial;
    QToolButton* SpeedButton1;
    QPushButton* BtnForn;
    QPushButton* BtnData;
    QPushButton* BtnTodos;
    QPushButton* BtnPeriodo;
    QPushButton* BitBtn4;
    QPushButton* BtnTotal;
    QPushButton* BtnPagar;
    QPushButton* BitBtn5;
    QPushButton* BtnImprimir;
    QPushButton* BtnSair;
    QMenu* PopupMenu;

    // Sums what is still to pay over the whole list.
    void CalculaTotal();
    // Shows the login of the user now logged in.
    void MostraUsuario();

    // Operations on the selection, for this window and the payment windows.
    bool TemPagamentoAntecipado() const;
    // '12','15': the installment codes in list order.
    QString ParcelasSelecionadas() const;
    double TotalSelecionado() const;
    cp::Currency TotalSelecionadoExato() const;
    // Settles each row of the selection with one full-balance payment, without committing.
    // A server failure rolls the movement transaction back and is rethrown.
    void QuitaSelecionadas();
    // Gives the pre-settlement payment of each selected row (only selected ones) the
    // account of DmLk().QLocPlano's current row.
    void AplicaPlanoSelecionadas();
    // The pop-up calculator of the payment windows (F12).
    std::optional<double> Calculadora(double inicial = 0.0);

    // Filters: each rebuilds the statement and reloads. A date that is not a date says
    // "Data inválida" and leaves the list as it was; false then.
    void FiltraTodos();
    void FiltraFornecedor(int codFornecedor);
    bool FiltraData(const QString& data);
    bool FiltraPeriodo(const QString& inicio, const QString& fim);
    void FiltraPlanoDeContas(const QString& texto);
    // The grouped search: a supplier and one date (`fim` empty) or a period.
    bool FiltraAgrupada(int codFornecedor, const QString& inicio, const QString& fim,
                        bool porPeriodo);
    // A click on a column title: the same filter, parameters carried over, ordered by it.
    void OrdenaPor(int column);
    // Reopens the list as it last ran and recomputes "Total".
    void RecarregaLista();

    // The buttons and menu entries.
    void PagaParcial();
    void PagaTotal();
    void PagaEmConta();
    void Renegocia();
    void AtualizarGrade();
    void Atualizar();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaRodape();
    void montaMenu();
    void montaTeclas();
    void abreListaInicial();
    void preparaGrade();
    void preencheFiliais();
    void salvaGrade();

    void aplicaFiltro(QString filtro, const QVariantMap& params);
    bool abreLista();
    void acaoFornecedor();
    void acaoData();
    void acaoPeriodo();
    void acaoPlanoDeContas();
    void acaoAgrupada();

    QVector<QPair<int, int>> faixasSelecionadas() const;
    QVector<int> linhasDaSelecao() const;
    void quitaParcelaAtual();
    bool preparaPagamento();
    void mostraTotalSelecionado();
    void mostraRestanteAtual();
    void mostraDadosMov(int row);
    void acessaEAbre(const cp::data::acessos::Acesso& acesso, void (*abre)(QWidget*));

    cp::data::DatasetModel* model_;
    QString FiltroSql;
    QString OrdemSql;
};
