#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QTableView;

// "Editor de Colunas": shows or hides a grid's columns by title. Columns sharing a title
// share one line, so they are shown and hidden together. Opens where it was last closed.
class TFConfigGrids : public QDialog {
    Q_OBJECT
public:
    explicit TFConfigGrids(QWidget* parent = nullptr);

    // One line per distinct title, in display order, ticked when a column with that
    // title is visible.
    void ConfiguraGrid(QTableView* grid);

    QListWidget* Lista;
    QPushButton* BtnConfirmar;
    QPushButton* BtnCancelar;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void confirma();

    QTableView* grid_ = nullptr;
};
