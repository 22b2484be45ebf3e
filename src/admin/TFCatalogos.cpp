/*
 * Picker dialogs over the area and action catalogues, plus their one-field editors. TFCatalogo
 * holds the shared behaviour: a read-only grid on a Dmconf list, type-ahead into DESCRICAO, F2 and
 * F4 to add or change a row through the subclass editor, and a double-click that calls the
 * subclass entrega. TFTabelas writes the chosen CODTABELA into QTabelasFunc and TFAcoes the chosen
 * CODTIPOACAO into QAcaoTabela, both through lancaDireito, while the users window keeps QUsuarios
 * in Edit or Insert. Each subclass also supplies its own search text and horizontal position.
 */
#include "admin/TFCatalogos.h"

#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dmconf.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

using namespace cp;
using namespace cp::data;

namespace {

// Handing a right depends on the users window having its user row in Edit or Insert; any other
// state means no user is being edited there.
bool editandoUsuario() {
    const Dataset::State s = Dmconf().QUsuarios->state();
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

// Appends one right with `campo` = `codigo` unless the list already holds it.
void lancaDireito(Query& direitos, const QString& campo, const QVariant& codigo,
                  const QString& jaLancado) {
    if (!direitos.active())
        direitos.open();
    if (direitos.locate(campo, codigo)) {
        messages().warning(jaLancado);
        return;
    }
    direitos.append();
    direitos.setValue(campo, codigo);
    // A refused post would leave the appended row pending in the list; cancelling drops it.
    if (!direitos.post())
        direitos.cancel();
}

} // namespace

TFCatalogo::TFCatalogo(Query* lista, const QString& titulo, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , lista_(lista) {
    setWindowTitle(titulo);
    resize(300, 420);

    model_ = new DatasetModel(lista, this);
    model_->setColumns({QStringLiteral("DESCRICAO")});
    // Only the exact title "Tabelas" gives the header "Tabela"; every other title gets
    // "Descrição".
    model_->setTitle(QStringLiteral("DESCRICAO"), titulo == QLatin1String("Tabelas")
                                                      ? QStringLiteral("Tabela")
                                                      : QStringLiteral("Descrição"));
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    bindSelection(Grid, model_);
    // Keys reaching the grid go first through eventFilter, which does the type-ahead; a mouse
    // press starts the typed text over.
    Grid->installEventFilter(this);
    connect(Grid, &QTableView::pressed, this, [this] { busca().clear(); });
    connect(Grid, &QTableView::doubleClicked, this, &TFCatalogo::Entrega);

    BtnNovo = new QPushButton(QStringLiteral("Novo F2"), this);
    BtnNovo->setObjectName(QStringLiteral("BtnNovo"));
    BtnAlterar = new QPushButton(QStringLiteral("Alterar F4"), this);
    BtnAlterar->setObjectName(QStringLiteral("BtnAlterar"));
    // The buttons never take the focus, so typing stays on the grid for the type-ahead, and Enter
    // is left to the key bindings below.
    for (QPushButton* b : {BtnNovo, BtnAlterar}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(BtnNovo, &QPushButton::clicked, this, &TFCatalogo::Novo);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFCatalogo::Alterar);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnNovo);
    botoes->addWidget(BtnAlterar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addLayout(botoes);

    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_F2, BtnNovo);
    keys->bind(Qt::Key_F4, BtnAlterar);
    keys->bind(Qt::Key_Return, BtnAlterar);
    keys->bind(Qt::Key_Enter, BtnAlterar);
    keys->bind(Qt::Key_Escape, [this] { close(); });

    if (!lista->active())
        lista->open();
}

void TFCatalogo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Grid->setFocus();
    move(esquerda(), 20);
}

// Up and Down clear the search and still reach the grid, so the cursor moves. A printable key is
// appended upper-cased and the list is located on DESCRICAO with the whole text: typing "c" then
// "a" searches "CA". The key is consumed, so the grid's own keyboard search never sees it;
// non-printable keys such as F2 or Enter go on to normal handling.
bool TFCatalogo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        busca().clear();
        return false;
    }
    const QString texto = key->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    busca() += texto.toUpper();
    lista_->locate(QStringLiteral("DESCRICAO"), busca(), Qt::CaseInsensitive, true);
    return true;
}

void TFCatalogo::Novo() {
    lista_->append();
    abreEditor();
}

// On an empty list there is no row to edit, so no editor opens.
void TFCatalogo::Alterar() {
    if (lista_->isEmpty())
        return;
    lista_->edit();
    abreEditor();
}

void TFCatalogo::Entrega() {
    if (lista_->isEmpty() || !editandoUsuario())
        return;
    try {
        entrega();
    } catch (const fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível lançar o direito."), e);
    }
}

TFTabelas::TFTabelas(QWidget* parent)
    : TFCatalogo(Dmconf().QTabelas, QStringLiteral("Tabelas"), parent) {
    setObjectName(QStringLiteral("FTabelas"));
}

QString& TFTabelas::busca() {
    // Each catalogue class keeps its own text, shared by all its instances, so areas and actions
    // never mix type-ahead strings.
    static QString texto;
    return texto;
}

void TFTabelas::abreEditor() {
    TFCadTabela editor(this);
    editor.exec();
}

void TFTabelas::entrega() {
    Query& usuarios = *Dmconf().QUsuarios;
    // Rights hang on the user's code: the user row must exist first.
    if (usuarios.state() == Dataset::State::Insert) {
        if (!usuarios.post())
            return;
        // Back in Edit, the users window stays in its editing state, so its Gravar or Cancelar
        // later settles the user and the new right together.
        usuarios.edit();
    }
    lancaDireito(*Dmconf().QTabelasFunc, QStringLiteral("CODTABELA"),
                 lista_->value(QStringLiteral("CODTABELA")), QStringLiteral("Tabela já lançada!"));
}

int TFTabelas::esquerda() const {
    return 20;
}

TFAcoes::TFAcoes(QWidget* parent)
    : TFCatalogo(Dmconf().QAcoes, QStringLiteral("Ações"), parent) {
    setObjectName(QStringLiteral("FAcoes"));
}

QString& TFAcoes::busca() {
    static QString texto;
    return texto;
}

void TFAcoes::abreEditor() {
    TFCadAcao editor(this);
    editor.exec();
}

void TFAcoes::entrega() {
    Query& areas = *Dmconf().QTabelasFunc;
    // An action without its area would belong to nobody.
    if (!areas.active() || areas.isEmpty()) {
        messages().warning(QStringLiteral("Lance antes a tabela da ação!"));
        return;
    }
    // The action goes into QAcaoTabela keyed by the chosen CODTIPOACAO; the duplicate check runs
    // on that field alone.
    lancaDireito(*Dmconf().QAcaoTabela, QStringLiteral("CODTIPOACAO"),
                 lista_->value(QStringLiteral("CODTIPOACAO")), QStringLiteral("Ação já lançada!"));
}

int TFAcoes::esquerda() const {
    const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    const int largura =
        principal ? principal->width() : QApplication::primaryScreen()->availableGeometry().width();
    // Right-aligned with a 20-pixel margin: with a parent window 640 wide and this dialog 300
    // wide, x is 640 - 300 - 20 = 320.
    return largura - width() - 20;
}

// The editor works on the same list the catalogue opened it from, so it edits the row Novo
// appended or Alterar put in Edit.
TFCadCatalogo::TFCadCatalogo(Query* lista, const QString& titulo, QWidget* parent)
    : TFEditorSimples(lista, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), parent) {
    setWindowTitle(titulo);
    setWindowFlags(Qt::Tool);
    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_F6, BtnGravar);
    keys->bind(Qt::Key_Return, BtnGravar);
    keys->bind(Qt::Key_Enter, BtnGravar);
    keys->bind(Qt::Key_Escape, BtnCancelar);
}

TFCadTabela::TFCadTabela(QWidget* parent)
    : TFCadCatalogo(Dmconf().QTabelas, QStringLiteral("Tabela"), parent) {
    setObjectName(QStringLiteral("FCadTabela"));
}

TFCadAcao::TFCadAcao(QWidget* parent)
    : TFCadCatalogo(Dmconf().QAcoes, QStringLiteral("Ação"), parent) {
    setObjectName(QStringLiteral("FCadAcao"));
}
