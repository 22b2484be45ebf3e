/*
 * Password prompt: the field upper-cases what is typed and holds at most kTamanhoSenha characters,
 * Confirmar, Enter or F6 accept, Esc cancels, and each show clears the field so a reused dialog
 * never starts with an old password.
 */
#include "admin/TFSenha.h"

#include "admin/Maiusculas.h"
#include "admin/Senha.h"
#include "controls/WindowKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFSenha::TFSenha(QWidget* parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("FSenha"));
    setWindowTitle(QStringLiteral("Senha"));

    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    EdSenha->setMaxLength(cp::kTamanhoSenha);
    EdSenha->setValidator(new cp::admin::Maiusculas(EdSenha));
    BtnGravar = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // The buttons never take the focus, so Enter is left to the key bindings and the field keeps
    // the keyboard.
    for (QPushButton* b : {BtnGravar, BtnCancelar}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(BtnGravar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Digite a Senha"), this), 0, 0, 1, 2);
    grid->addWidget(EdSenha, 1, 0, 1, 2);
    grid->addWidget(BtnGravar, 2, 0);
    grid->addWidget(BtnCancelar, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("F6"), this), 3, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("esc"), this), 3, 1, Qt::AlignHCenter);

    auto* keys = new cp::WindowKeys(this);
    // Enter confirms directly: there is no other field to move to.
    keys->bind(Qt::Key_Return, BtnGravar);
    keys->bind(Qt::Key_Enter, BtnGravar);
    keys->bind(Qt::Key_F6, BtnGravar);
    keys->bind(Qt::Key_Escape, BtnCancelar);
}

void TFSenha::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EdSenha->clear();
    EdSenha->setFocus();
}
