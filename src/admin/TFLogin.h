#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog: it only moves the active-user list onto the user who typed a right
// login and password and holds the area "Financeiro" / "Contas a Pagar"; every reader of
// the logged-in user takes it from that list.
//
// exec() gives Accepted once a user passed (or there is no active user at all) and
// Rejected only when the user chose to leave the system.
class TFLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFLogin(QWidget* parent = nullptr);
    ~TFLogin() override;

    QLineEdit* EdLogin;
    QLineEdit* EdSenha;
    QLabel* EdAjuda;
    QPushButton* BtnSair;

    // The acceptance test run by every attempt to close with a user.
    bool podeFechar();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void procuraLogin();
    void releLista();
    void ajuda(const QString& text, bool erro);
    void sair();
    void animaEntrada();

    bool saindo_ = false;
};
