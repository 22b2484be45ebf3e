#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The "Sim"/"Não" question window: F6 answers "Sim", Esc "Não". Accepted means "Sim".
// Shown through cp::Pergunta, never directly.
class TFMensSinNao : public QDialog {
    Q_OBJECT
public:
    explicit TFMensSinNao(QWidget* parent = nullptr);

    // Replaces the memo's text.
    void setMessage(const QString& text);

    QPlainTextEdit* MemoMensagem = nullptr;
    QPushButton* BtnSim = nullptr;
    QPushButton* BtnNao = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
