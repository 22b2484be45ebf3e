#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cp {
class CurrencyEdit;
}

// The value prompt: an amount and, optionally, the bank account it moves and the movement
// type. OK only with no account, or with both an account and a type. The chosen codes are
// kept in the "tag" property of EdTitular and EdTipoMovConta (0 = none).
class TFValor : public QDialog {
    Q_OBJECT
public:
    explicit TFValor(QWidget* parent = nullptr);

    double valor() const;
    int codConta() const;
    int codTipoMov() const;

    cp::CurrencyEdit* EdValor = nullptr;
    QLineEdit* EdTitular = nullptr;
    QLineEdit* EdTipoMovConta = nullptr;
    QPushButton* BtnConta = nullptr;
    QPushButton* BtnTipoMov = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void escolheConta();
    void escolheTipoMov();
    void confirma();
};
