/*
 * Login dialog on the active-user list QUsuarioLogado. Enter in the login field rereads the list
 * and places it on the typed login, then moves to the password; Enter in the password asks to
 * accept. Every close goes through done, which accepts only when podeFechar passes, unless sair
 * has set saindo_ to let a rejection through. Both fields turn text to upper case as it is typed.
 */
#include "admin/TFLogin.h"

#include "admin/Maiusculas.h"
#include "admin/Senha.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/Dmconf.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>

using namespace cp;
using namespace cp::data;

TFLogin::TFLogin(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // 235 of 255, about 92% opaque.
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
    EdSenha->setMaxLength(kTamanhoSenha);
    for (QLineEdit* edit : {EdLogin, EdSenha})
        edit->setValidator(new admin::Maiusculas(edit));
    EdAjuda = new QLabel(this);
    EdAjuda->setObjectName(QStringLiteral("EdAjuda"));
    BtnSair = new QPushButton(QStringLiteral("Sair-Esc"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    BtnSair->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    // The show animation starts from a point: no minimum size may hold it back.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Usuário"), this), 1, 0);
    grid->addWidget(EdLogin, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Senha"), this), 3, 0);
    grid->addWidget(EdSenha, 4, 0, 1, 2);
    grid->addWidget(EdAjuda, 5, 0);
    grid->addWidget(BtnSair, 5, 1, Qt::AlignRight);

    connect(BtnSair, &QPushButton::clicked, this, &TFLogin::sair);
    // The hint under the fields follows the focus; the destructor cuts this connection.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == EdLogin)
            ajuda(QStringLiteral("Digite o usuário e pressione enter"), false);
        else if (now == EdSenha)
            ajuda(QStringLiteral("Digite a senha e pressione enter"), false);
    });

    // Enter in the password field calls accept, which ends in done and so in the password test.
    auto enter = [this] {
        if (focusWidget() == EdLogin)
            procuraLogin();
        else if (focusWidget() == EdSenha)
            accept();
    };
    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_Return, enter);
    keys->bind(Qt::Key_Enter, enter);
    keys->bind(Qt::Key_Escape, BtnSair);
    keys->bind(Qt::Key_F5, [this] { releLista(); });

    Query& users = *Dmconf().QUsuarioLogado;
    if (!users.active())
        users.open();
}

TFLogin::~TFLogin() {
    // Destroying the fields moves the focus, which must no longer reach this window.
    disconnect(qApp, nullptr, this, nullptr);
}

void TFLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Cleared on each show, so a dialog shown again refuses to close until a user passes.
    saindo_ = false;
    EdSenha->setFocus();
    EdLogin->setFocus();
    ajuda(QStringLiteral("Digite o usuário e pressione enter"), false);
    animaEntrada();
}

// The window grows from a 1x1 rectangle at its centre to its full geometry in 150 ms; the
// animation deletes itself when it stops.
void TFLogin::animaEntrada() {
    const QRect final = geometry();
    auto* animacao = new QPropertyAnimation(this, "geometry", this);
    animacao->setDuration(150);
    animacao->setStartValue(QRect(final.center(), QSize(1, 1)));
    animacao->setEndValue(final);
    animacao->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFLogin::ajuda(const QString& text, bool erro) {
    EdAjuda->setText(text);
    EdAjuda->setStyleSheet(erro ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TFLogin::releLista() {
    Query& users = *Dmconf().QUsuarioLogado;
    users.close();
    users.open();
}

// An empty list sends the user to the password anyway, where podeFechar accepts. A found login
// leaves the list on that user's row, the row podeFechar then tests; an unknown one keeps the
// focus on the login with its text selected for retyping.
void TFLogin::procuraLogin() {
    releLista();
    Query& users = *Dmconf().QUsuarioLogado;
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
    // The typed password is encoded with the current row's code and compared with the stored form:
    // user 3 typing "AB" gives codes 68 and 69.
    const QString typed = CodificaSenha(EdSenha->text(), users.asInt(QStringLiteral("CODUSUARIO")));
    // A right password still fails without the Login access; the password field is then kept.
    if (!DmAuxiliar().VerificaAcesso(acessos::Login))
        return false;
    if (typed == users.text(QStringLiteral("SENHA")))
        return true;
    EdSenha->clear();
    ajuda(QStringLiteral("Senha Inválida!"), true);
    return false;
}

// A refused close keeps the dialog open; a passing user turns even a rejection into Accepted.
void TFLogin::done(int result) {
    if (saindo_) {
        QDialog::done(result);
        return;
    }
    // However the window is closed, it closes only on a user who passed.
    if (podeFechar())
        QDialog::done(Accepted);
}

void TFLogin::sair() {
    if (!messages().question(QStringLiteral("Sair do sistema?")))
        return;
    // With saindo_ set, done lets Rejected through unchecked.
    saindo_ = true;
    QDialog::done(Rejected);
}
