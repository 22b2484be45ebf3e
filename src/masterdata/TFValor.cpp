/*
 * Builds the value prompt. It has an amount box and two read-only boxes filled from pick lists,
 * one for the account and one for the movement type, plus Confirm and Cancel. Each pick list runs
 * TFPesqSimplesGeral and then reads the chosen row from DmAuxiliar's shared QPesquisaSimplesGeral.
 * The chosen code is stored in the box's "tag" property, which codConta and codTipoMov read back.
 * Return or Enter clicks Confirm through WindowKeys, and Confirm refuses an account that has no
 * movement type.
 */
#include "masterdata/TFValor.h"

#include "controls/CurrencyEdit.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "masterdata/TFPesqSimplesGeral.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The property name under which a choice box keeps its code. It is set to 0 at creation, so
// reading it before any pick yields 0.
const char* const kTag = "tag";

QLineEdit* caixaDeEscolha(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Read-only, so the text changes only through escolhe. The shown text and the tag are always
    // set together.
    box->setReadOnly(true);
    box->setProperty(kTag, 0);
    return box;
}

QPushButton* botaoDePesquisa(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setToolTip(QStringLiteral("Pesquisar"));
    // With autoDefault off, a focused "..." button does not become the dialog's default button.
    // Enter is left to the WindowKeys bindings.
    button->setAutoDefault(false);
    return button;
}

// Runs the pick list; on OK the box shows `campo` of the chosen row and keeps `code`.
void escolhe(QWidget* parent, QLineEdit* box, const QString& campo, const QString& tabela,
             const QString& titulo, const QString& condicao, const QVariantMap& parametros,
             const QString& code) {
    TFPesqSimplesGeral pesquisa(parent);
    pesquisa.Configura(campo, tabela, titulo, condicao, false, parametros);
    // On cancel the box keeps its earlier text and tag.
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    // The chosen row is read from the shared query after the pick list has closed. The values come
    // from whatever row that query's cursor is on at that moment.
    const cp::data::Query& row = *cp::data::DmAuxiliar().QPesquisaSimplesGeral;
    box->setText(row.text(campo));
    box->setProperty(kTag, row.asInt(code));
}

} // namespace

TFValor::TFValor(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FValor"));
    setWindowTitle(QStringLiteral("Valor"));

    EdValor = new cp::CurrencyEdit(this);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    // The filter routes this box's focus-in through eventFilter.
    EdValor->installEventFilter(this);
    EdTitular = caixaDeEscolha(this, QStringLiteral("EdTitular"));
    EdTipoMovConta = caixaDeEscolha(this, QStringLiteral("EdTipoMovConta"));
    BtnConta = botaoDePesquisa(this, QStringLiteral("BtnConta"));
    BtnTipoMov = botaoDePesquisa(this, QStringLiteral("BtnTipoMov"));
    connect(BtnConta, &QPushButton::clicked, this, &TFValor::escolheConta);
    connect(BtnTipoMov, &QPushButton::clicked, this, &TFValor::escolheTipoMov);

    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    BtnConfirmar->setAutoDefault(false);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFValor::confirma);
    // Cancel rejects with no checks, and the tags are left as they were.
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Digite o Valor"), this), 0, 0, 1, 2);
    campos->addWidget(EdValor, 1, 0, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Conta"), this), 2, 0, 1, 2);
    campos->addWidget(EdTitular, 3, 0);
    campos->addWidget(BtnConta, 3, 1);
    campos->addWidget(new QLabel(QStringLiteral("Tipo de Movimentação"), this), 4, 0, 1, 2);
    campos->addWidget(EdTipoMovConta, 5, 0);
    campos->addWidget(BtnTipoMov, 5, 1);

    auto* botoes = new QGridLayout;
    botoes->setColumnStretch(0, 1);
    botoes->addWidget(BtnConfirmar, 0, 1);
    botoes->addWidget(BtnCancelar, 0, 2);
    botoes->addWidget(new QLabel(QStringLiteral("Enter"), this), 1, 1, Qt::AlignHCenter);
    botoes->addWidget(new QLabel(QStringLiteral("Esc"), this), 1, 2, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    auto* keys = new cp::WindowKeys(this);
    // Focus moves to Confirm before the click, so the amount box loses focus first, just as it
    // would if the button were clicked with the mouse.
    const auto enter = [this] {
        BtnConfirmar->setFocus();
        BtnConfirmar->click();
    };
    keys->bind(Qt::Key_Return, enter);
    keys->bind(Qt::Key_Enter, enter);
    // Esc is bound to the Cancel button, which rejects.
    keys->bind(Qt::Key_Escape, BtnCancelar);
}

double TFValor::valor() const {
    return EdValor->value();
}

int TFValor::codConta() const {
    // Returns 0 when no account has been picked.
    return EdTitular->property(kTag).toInt();
}

int TFValor::codTipoMov() const {
    return EdTipoMovConta->property(kTag).toInt();
}

void TFValor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // setFocus here uses a reason other than a mouse click, so eventFilter selects the whole
    // amount each time the dialog is shown.
    EdValor->setFocus();
}

bool TFValor::eventFilter(QObject* watched, QEvent* event) {
    // The amount box rewrites its text on every focus-in (showing, the window activated):
    // let it, then select, so that typing replaces the amount.
    if (watched == EdValor && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        // The event goes to the box first so its text rewrite happens before selectAll. Returning
        // true stops Qt from delivering the event a second time.
        EdValor->event(event);
        EdValor->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFValor::escolheConta() {
    // The account list is limited to the logged-in company, and the company code is bound as the
    // CODEMPRESA parameter.
    escolhe(this, EdTitular, QStringLiteral("TITULAR"), QStringLiteral("CONTAS"),
            QStringLiteral("Contas"), QStringLiteral("AND CODEMPRESA=:CODEMPRESA"),
            {{QStringLiteral("CODEMPRESA"), cp::data::codeParam(cp::data::Dm().CodEmpresaLogada)}},
            QStringLiteral("CODCONTA"));
}

void TFValor::escolheTipoMov() {
    // Only movement types with TIPO 'D' are offered. The fragment has no parameters, so the map is
    // empty.
    escolhe(this, EdTipoMovConta, QStringLiteral("DESCRICAO"), QStringLiteral("TIPOMOVBANCO"),
            QStringLiteral("Tipos"), QStringLiteral(" AND TIPO='D'"), {},
            QStringLiteral("CODTIPOMOVBANCO"));
}

void TFValor::confirma() {
    // Examples: account 5 with type 0 shows the message and the dialog stays open. Account 0 with
    // any type is accepted. Account 5 with type 3 is accepted.
    if (codConta() != 0 && codTipoMov() == 0) {
        cp::messages().information(QStringLiteral("Informe o tipo de movimento"));
        return;
    }
    accept();
}
