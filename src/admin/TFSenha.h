#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a password; on Accepted the caller reads EdSenha, encodes and stores it.
class TFSenha : public QDialog {
    Q_OBJECT
public:
    explicit TFSenha(QWidget* parent = nullptr);

    QLineEdit* EdSenha = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
