#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Instalação do Sistema": writes the DADOS section of the seat's file (where the database
// lives and its password). Shown on a seat's first start and after a failed connection.
//
// Accepted once the settings are written. Rejected on "Cancelar" (or Esc): the caller
// ends the program; nothing has been written then. A file that cannot be written is
// reported and the dialog stays open, so nothing typed is lost.
class TFRegistra : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* DefaultPassword = "tovbilqaz";
    static constexpr const char* WindowsDir = "\\velkaro";

    explicit TFRegistra(QWidget* parent = nullptr);

    // Shows what the file holds, without the separators saving adds to the drive and the
    // address, so that saving again unchanged writes the same settings.
    void fillFromFile();

    QComboBox* EdModo = nullptr;
    QComboBox* EdUnidade = nullptr;
    QLineEdit* EdIP = nullptr;
    QLineEdit* EdSenha = nullptr;
    QRadioButton* CbWindows = nullptr;
    QRadioButton* CbLinux = nullptr;
    QRadioButton* RbOnLine = nullptr;
    QLineEdit* EdDir = nullptr;
    QLineEdit* EdCnpj = nullptr;
    QLineEdit* EdNomeBanco = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void windowsChosen(bool checked);
    void remoteOnlyChosen(bool checked);
    void gravar();
    QString serverKind() const;
};
