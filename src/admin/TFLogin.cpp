#include "admin/TFLogin.h"

#include "admin/Senha.h"
#include "core/Messages.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/Dmconf.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace cp;
using namespace cp::data;

namespace {

// Both fields force upper case as they are typed.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

TFLogin::TFLogin(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(235.0 / 255.0);
    setStyleSheet(QStringLiteral("TFLogin { background: white; }"));
    resize(355, 198);

    auto* title = new QLabel(QStringLiteral("Contas a Pagar"), this);
    title->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-weight: bold; color: rgb(33,111,197);"));
    EdLogin = new QLineEdit(this);
    EdLogin->setObjectName(QStringLiteral("EdLogin"));
    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {EdLogin, EdSenha}) {
        edit->setValidator(new UpperCase(edit));
    }
    EdAjuda = new QLabel(this);
    EdAjuda->setObjectName(QStringLiteral("EdAjuda"));
    BtnSair = new QPushButton(QStringLiteral("Sair-Esc"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    BtnSair->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Usuário"), this), 1, 0);
    grid->addWidget(EdLogin, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Senha"), this), 3, 0);
    grid->addWidget(EdSenha, 4, 0, 1, 2);
    grid->addWidget(EdAjuda, 5, 0);
    grid->addWidget(BtnSair, 5, 1, Qt::AlignRight);

    connect(BtnSair, &QPushButton::clicked, this, &TFLogin::sair);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == EdLogin)
            ajuda(QStringLiteral("Digite o usuário e pressione enter"), false);
        else if (now == EdSenha)
            ajuda(QStringLiteral("Digite a senha e pressione enter"), false);
    });

    Query& users = *Dmconf().QUsuarioLogado;
    if (!users.active())
        users.open();
}

void TFLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EdLogin->setFocus();
    ajuda(QStringLiteral("Digite o usuário e pressione enter"), false);
}

void TFLogin::ajuda(const QString& text, bool erro) {
    EdAjuda->setText(text);
    EdAjuda->setStyleSheet(erro ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TFLogin::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EdLogin->hasFocus())
            procuraLogin();
        else if (EdSenha->hasFocus())
            accept();
        return;
    case Qt::Key_Escape:
        sair();
        return;
    case Qt::Key_F5: {
        Query& users = *Dmconf().QUsuarioLogado;
        users.close();
        users.open();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFLogin::procuraLogin() {
    Query& users = *Dmconf().QUsuarioLogado;
    users.close();
    users.open();
    if (users.isEmpty() || users.locate(QStringLiteral("LOGIN"), EdLogin->text())) {
        EdSenha->setFocus();
        return;
    }
    EdLogin->setFocus();
    EdLogin->selectAll();
    ajuda(QStringLiteral("Usuário não cadastrado"), true);
}

bool TFLogin::podeFechar() {
    const Query& users = *Dmconf().QUsuarioLogado;
    if (users.isEmpty())
        return true;
    const QString typed = CodificaSenha(EdSenha->text(), users.asInt(QStringLiteral("CODUSUARIO")));
    if (!DmAuxiliar().VerificaAcesso(QStringLiteral("Financeiro"), QStringLiteral("Contas a Pagar"),
                                     true))
        return false;
    if (typed == users.text(QStringLiteral("SENHA")))
        return true;
    EdSenha->clear();
    ajuda(QStringLiteral("Senha Inválida!"), true);
    return false;
}

void TFLogin::done(int result) {
    if (leaving_ || podeFechar())
        QDialog::done(result);
}

void TFLogin::sair() {
    if (!messages().question(QStringLiteral("Sair do sistema?")))
        return;
    leaving_ = true;
    QDialog::done(QDialog::Rejected);
}
