/*
 * Builds the Sim/Não question dialog. setMessage fills a read-only memo, showing the dialog puts
 * focus on Sim, and F6 or Esc click Sim or Não, which accept or reject the dialog. The caller
 * reads the answer from the exec result.
 */
#include "app/TFMensSinNao.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFMensSinNao::TFMensSinNao(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FMensSinNao"));
    setWindowTitle(QStringLiteral("Velkaro"));
    resize(420, 200);

    MemoMensagem = new QPlainTextEdit(this);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    MemoMensagem->setReadOnly(true);
    // With no focus on the memo, keys always reach the dialog's key handler.
    MemoMensagem->setFocusPolicy(Qt::NoFocus);

    BtnSim = new QPushButton(QStringLiteral("Sim"), this);
    BtnSim->setObjectName(QStringLiteral("BtnSim"));
    BtnNao = new QPushButton(QStringLiteral("Não"), this);
    BtnNao->setObjectName(QStringLiteral("BtnNao"));
    connect(BtnSim, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNao, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QGridLayout;
    // Stretching the outer columns 0 and 3 centres the two buttons with their key labels under
    // them.
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(3, 1);
    buttons->addWidget(BtnSim, 0, 1);
    buttons->addWidget(BtnNao, 0, 2);
    buttons->addWidget(new QLabel(QStringLiteral("F6"), this), 1, 1, Qt::AlignHCenter);
    buttons->addWidget(new QLabel(QStringLiteral("Esc"), this), 1, 2, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoMensagem, 1);
    layout->addLayout(buttons);
}

void TFMensSinNao::setMessage(const QString& text) {
    MemoMensagem->clear();
    MemoMensagem->setPlainText(text);
}

void TFMensSinNao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // With Sim focused, Enter or Space also answers "Sim".
    BtnSim->setFocus();
}

void TFMensSinNao::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F6:
        BtnSim->click();
        return;
    case Qt::Key_Escape:
        // Handled before QDialog sees Esc, so Esc goes through Não's click like a mouse press.
        BtnNao->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
