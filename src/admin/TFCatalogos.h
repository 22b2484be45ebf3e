#pragma once

#include "masterdata/TFEditorSimples.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace cp::data {
class DatasetModel;
class Query;
} // namespace cp::data

// The catalogues of protected areas (TABELAS) and of actions (TIPOACAO), opened beside the
// users window. A double-click hands the chosen row to the user being edited there; the
// right stays uncommitted until that window's "Gravar" (or any other commit of the main
// transaction, a "Gravar" in these editors included).
class TFCatalogo : public QDialog {
    Q_OBJECT
public:
    QTableView* Grid = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnAlterar = nullptr;

    void Novo();
    void Alterar();
    // Hands the current row to the user being edited; nothing when no user is.
    void Entrega();
    // The type-ahead text, kept while the program runs.
    virtual QString& busca() = 0;

protected:
    TFCatalogo(cp::data::Query* lista, const QString& titulo, QWidget* parent);

    virtual void abreEditor() = 0;
    virtual void entrega() = 0;
    virtual int esquerda() const = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    cp::data::Query* lista_;

private:
    cp::data::DatasetModel* model_ = nullptr;
};

class TFTabelas : public TFCatalogo {
    Q_OBJECT
public:
    explicit TFTabelas(QWidget* parent = nullptr);
    QString& busca() override;

protected:
    void abreEditor() override;
    void entrega() override;
    int esquerda() const override;
};

class TFAcoes : public TFCatalogo {
    Q_OBJECT
public:
    explicit TFAcoes(QWidget* parent = nullptr);
    QString& busca() override;

protected:
    void abreEditor() override;
    void entrega() override;
    int esquerda() const override;
};

// The editors of one name: F6 or Enter saves, Esc cancels.
class TFCadCatalogo : public TFEditorSimples {
    Q_OBJECT
protected:
    TFCadCatalogo(cp::data::Query* lista, const QString& titulo, QWidget* parent);
};

class TFCadTabela : public TFCadCatalogo {
    Q_OBJECT
public:
    explicit TFCadTabela(QWidget* parent = nullptr);
};

class TFCadAcao : public TFCadCatalogo {
    Q_OBJECT
public:
    explicit TFCadAcao(QWidget* parent = nullptr);
};
