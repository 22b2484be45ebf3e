#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QPushButton;
class QTableView;

namespace cp::data {
class DatasetModel;
}

// The pick list: one column of one table, searched by the beginning of the text typed.
// The caller configures it, runs exec() and, on OK, reads the chosen row from
// DmAuxiliar().QPesquisaSimplesGeral; on Cancel it does nothing.
//
// Column, table and extra condition are the caller's code and go into the statement as
// they are; the typed text never does: it travels as the parameter :PESQUISA. Values the
// extra condition names as parameters come with `parametros`.
class TFPesqSimplesGeral : public QDialog {
    Q_OBJECT
public:
    explicit TFPesqSimplesGeral(QWidget* parent = nullptr);

    void Configura(const QString& campo, const QString& tabela, const QString& titulo,
                   const QString& condicaoExtra, bool somenteAtivos,
                   const QVariantMap& parametros = {});

    // Runs the statement for the text in EdPesquisa and moves to the grid. A database
    // error is shown and the window stays as it was.
    void Pesquisa();

    QLabel* LbTitulo = nullptr;
    QLineEdit* EdPesquisa = nullptr;
    QPushButton* BtnF3 = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BtnSair = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void teclaEnter();
    void escolhe();
    void ajustaColuna();
    void animaEntrada();

    QString campo_, tabela_, titulo_, condicaoExtra_;
    bool somenteAtivos_ = false;
    QVariantMap parametros_;

    cp::data::DatasetModel* model_ = nullptr;
    QPointer<QPropertyAnimation> animacao_;
    QPoint arrasto_;
    bool arrastando_ = false;
};
