/*
 * Users window: browses QUsuarios with a navigator, edits its row through field bindings and keeps
 * the user's rights in two grids over QTabelasFunc and QAcaoTabela. The list's state drives the
 * window: stateChanged calls atualizaBotoes, which enables the browsing buttons or the editing
 * ones and locks or frees the fields. Rights come from the catalogue dialogs and from AcessoGeral,
 * and change with F5 and Ctrl+Delete; all of it is posted in the main transaction, which Gravar
 * commits and Cancelar rolls back, each in its retaining form. Closing cancels a pending edit and
 * closes the catalogues and the employee list.
 */
#include "admin/TFUsuarios.h"

#include "admin/Maiusculas.h"
#include "admin/Senha.h"
#include "admin/TFCatalogos.h"
#include "admin/TFSenha.h"
#include "app/TFProgressoDuplo.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/FieldBinding.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Transaction.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/Dmconf.h"
#include "masterdata/TFPesqFuncionario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace cp;
using namespace cp::data;

namespace {

// 'S' shows the allowed mark, 'N' the refused one, anything else nothing.
class MarcaPermitido : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The raw field value is read, not the displayed text, and the text is dropped in every case,
    // so the column shows only the icon or stays blank.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString valor = index.data(DatasetModel::ValueRole).toString();
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
        if (valor != QLatin1String("S") && valor != QLatin1String("N"))
            return;
        const QStyle* style = QApplication::style();
        option->icon =
            style->standardIcon(valor == QLatin1String("S") ? QStyle::SP_DialogApplyButton
                                                            : QStyle::SP_DialogCancelButton);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationAlignment = Qt::AlignCenter;
    }
};

// Buttons never take the focus and never act as default, so Enter keeps moving between fields and
// the key bindings reach the window.
QPushButton* botao(const QString& texto, const QString& nome, QWidget* parent) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Column 0 shows the lookup field named by campo, stretched; column 1 shows PERMITIDO as an icon
// in 28 pixels. The grid is read-only: rights change only through F5 and Ctrl+Delete.
QTableView* gradeDireitos(Query* lista, const QString& campo, const QString& titulo,
                          QWidget* parent) {
    auto* model = new DatasetModel(lista, parent);
    model->setColumns({campo, QStringLiteral("PERMITIDO")});
    model->setTitle(campo, titulo);
    model->setTitle(QStringLiteral("PERMITIDO"), QString());
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setItemDelegateForColumn(1, new MarcaPermitido(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setColumnWidth(1, 28);
    bindSelection(grid, model);
    return grid;
}

// Starts Dm's shared transaction when it is not running; the retaining commit and rollback used in
// this window keep it in use afterwards.
fb::Transaction& transacaoPrincipal() {
    fb::Transaction& t = Dm().Transaction;
    if (!t.active())
        t.start();
    return t;
}

} // namespace

TFUsuarios::TFUsuarios(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FUsuarios"));
    setWindowTitle(QStringLiteral("Usuários"));
    resize(640, 520);
    TDmconf& conf = Dmconf();
    Query& usuarios = *conf.QUsuarios;

    // Only "Novo" and "Alterar" start an edit: the fields stay read-only while browsing.
    usuarios.close();
    usuarios.open();
    // QFuncionarios feeds the employee combo; done closes it again.
    Dm().AbreFuncionarios();
    // The catalogues and the rights lists are opened only when closed; the catalogue dialogs work
    // on these same lists.
    for (Query* q : {conf.QTabelas, conf.QAcoes, conf.QTabelasFunc, conf.QAcaoTabela})
        if (!q->active())
            q->open();

    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setReadOnly(true);
    EdCodigo->setFocusPolicy(Qt::NoFocus);
    EdNome = new QLineEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    // Logins hold at most 10 characters, upper-cased as typed.
    EdNome->setMaxLength(10);
    EdNome->setValidator(new admin::Maiusculas(EdNome));
    CbFuncionario = new QComboBox(this);
    CbFuncionario->setObjectName(QStringLiteral("CbFuncionario"));
    BtnFuncionarios = botao(QStringLiteral("..."), QStringLiteral("BtnFuncionarios"), this);
    CkAtivo = new QCheckBox(QStringLiteral("Ativo\\Inativo"), this);
    CkAtivo->setObjectName(QStringLiteral("CkAtivo"));
    CkAdministrador = new QCheckBox(QStringLiteral("Administrador do Sistema"), this);
    CkAdministrador->setObjectName(QStringLiteral("CkAdministrador"));
    preencheFuncionarios();

    // bindings_ holds every field binding so Novo and Excluir can redraw them all after changing
    // the row outside the widgets.
    bindings_ << bind(EdCodigo, &usuarios, QStringLiteral("CODUSUARIO"))
              << bind(EdNome, &usuarios, QStringLiteral("LOGIN"));
    funcionario_ = bind(CbFuncionario, &usuarios, QStringLiteral("CODFUNCIONARIO"));
    FieldBinding* ativo = bind(CkAtivo, &usuarios, QStringLiteral("STATUS"));
    // Checked writes "A" to STATUS, unchecked "I"; Excluir sets "I" itself.
    ativo->setCheckedValues(QStringLiteral("A"), QStringLiteral("I"));
    bindings_ << funcionario_ << ativo
              << bind(CkAdministrador, &usuarios, QStringLiteral("ACESSOTOTAL"));

    // The left grid lists the user's areas, the right one the actions; each shows its lookup
    // description.
    GridTabelas = gradeDireitos(conf.QTabelasFunc, QStringLiteral("LKTABELA"),
                                QStringLiteral("Tabelas"), this);
    GridTabelas->setObjectName(QStringLiteral("GridTabelas"));
    GridAcoes =
        gradeDireitos(conf.QAcaoTabela, QStringLiteral("LKACAO"), QStringLiteral("Ação"), this);
    GridAcoes->setObjectName(QStringLiteral("GridAcoes"));

    BtnNovo = botao(QStringLiteral("Novo F2"), QStringLiteral("BtnNovo"), this);
    BtnAlterar = botao(QStringLiteral("Alterar F4"), QStringLiteral("BtnAlterar"), this);
    BtnGravar = botao(QStringLiteral("Gravar F6"), QStringLiteral("BtnGravar"), this);
    BtnCancelar = botao(QStringLiteral("Cancelar F7"), QStringLiteral("BtnCancelar"), this);
    BtnAcessoGeral =
        botao(QStringLiteral("Aces. Geral F3"), QStringLiteral("BtnAcessoGeral"), this);
    BtnSenha = botao(QStringLiteral("Senha F8"), QStringLiteral("BtnSenha"), this);
    BtnExcluir = botao(QStringLiteral("Excluir"), QStringLiteral("BtnExcluir"), this);
    BtnTabelas = botao(QStringLiteral("Tabelas F9"), QStringLiteral("BtnTabelas"), this);
    BtnAcoes = botao(QStringLiteral("Ações F11"), QStringLiteral("BtnAcoes"), this);
    BtnPrimeiro = botao(QStringLiteral("|<"), QStringLiteral("BtnPrimeiro"), this);
    BtnAnterior = botao(QStringLiteral("<"), QStringLiteral("BtnAnterior"), this);
    BtnProximo = botao(QStringLiteral(">"), QStringLiteral("BtnProximo"), this);
    BtnUltimo = botao(QStringLiteral(">|"), QStringLiteral("BtnUltimo"), this);
    BtnPrimeiro->setToolTip(QStringLiteral("Primeiro"));
    BtnAnterior->setToolTip(QStringLiteral("Anterior"));
    BtnProximo->setToolTip(QStringLiteral("Próximo"));
    BtnUltimo->setToolTip(QStringLiteral("Último"));

    connect(BtnNovo, &QPushButton::clicked, this, &TFUsuarios::Novo);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFUsuarios::Alterar);
    connect(BtnGravar, &QPushButton::clicked, this, &TFUsuarios::Gravar);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFUsuarios::Cancelar);
    connect(BtnAcessoGeral, &QPushButton::clicked, this, &TFUsuarios::AcessoGeral);
    connect(BtnSenha, &QPushButton::clicked, this, &TFUsuarios::Senha);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFUsuarios::Excluir);
    connect(BtnTabelas, &QPushButton::clicked, this, &TFUsuarios::abreTabelas);
    connect(BtnAcoes, &QPushButton::clicked, this, &TFUsuarios::abreAcoes);
    connect(BtnPrimeiro, &QPushButton::clicked, this, [&usuarios] { usuarios.first(); });
    connect(BtnAnterior, &QPushButton::clicked, this, [&usuarios] { usuarios.prior(); });
    connect(BtnProximo, &QPushButton::clicked, this, [&usuarios] { usuarios.next(); });
    connect(BtnUltimo, &QPushButton::clicked, this, [&usuarios] { usuarios.last(); });
    // After the employee search closes, the combo is rebuilt from QFuncionarios and put back on
    // the current user's employee.
    connect(BtnFuncionarios, &QPushButton::clicked, this, [this] {
        TFPesqFuncionario pesquisa(this);
        pesquisa.exec();
        preencheFuncionarios();
    });
    // Any change of state, including the post and re-edit done by a catalogue's Entrega or by
    // AcessoGeral, re-runs the button and field locking.
    connect(&usuarios, &Dataset::stateChanged, this, &TFUsuarios::atualizaBotoes);
    // Only a move to another field of this window is leaving the login field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // A focus going to another window, the "login in use" message included, runs no check;
        // Gravar checks again before posting.
        if (antes == EdNome && agora && agora->window() == this && editando() && loginEmUso())
            EdNome->setFocus();
    });

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    campos->addWidget(EdCodigo, 0, 1);
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome\\Login"), this);
    rotuloNome->setBuddy(EdNome);
    campos->addWidget(rotuloNome, 1, 0);
    campos->addWidget(EdNome, 1, 1);
    auto* rotuloFuncionario = new QLabel(QStringLiteral("&Funcionário"), this);
    rotuloFuncionario->setBuddy(CbFuncionario);
    campos->addWidget(rotuloFuncionario, 2, 0);
    auto* linhaFuncionario = new QHBoxLayout;
    linhaFuncionario->addWidget(CbFuncionario, 1);
    linhaFuncionario->addWidget(BtnFuncionarios);
    campos->addLayout(linhaFuncionario, 2, 1);
    campos->addWidget(CkAtivo, 3, 1);
    campos->addWidget(CkAdministrador, 4, 1);

    auto* navegador = new QHBoxLayout;
    for (QPushButton* b : {BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo})
        navegador->addWidget(b);
    navegador->addStretch(1);

    auto* direitos = new QHBoxLayout;
    direitos->addWidget(GridTabelas);
    direitos->addWidget(GridAcoes);

    auto* botoes = new QGridLayout;
    const QList<QPushButton*> todos{BtnNovo,  BtnAlterar, BtnGravar,  BtnCancelar, BtnAcessoGeral,
                                    BtnSenha, BtnExcluir, BtnTabelas, BtnAcoes};
    // Five buttons per row: index 7 (Tabelas) lands at row 7 / 5 = 1, column 7 % 5 = 2.
    for (int i = 0; i < todos.size(); ++i)
        botoes->addWidget(todos[i], i / 5, i % 5);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navegador);
    layout->addLayout(campos);
    layout->addLayout(direitos, 1);
    layout->addLayout(botoes);

    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_F2, BtnNovo);
    keys->bind(Qt::Key_F4, BtnAlterar);
    keys->bind(Qt::Key_F6, BtnGravar);
    keys->bind(Qt::Key_F7, BtnCancelar);
    keys->bind(Qt::Key_F8, BtnSenha);
    keys->bind(Qt::Key_F9, BtnTabelas);
    keys->bind(Qt::Key_F11, BtnAcoes);
    // F3 has two meanings: general access while editing, when its button is enabled, and the login
    // search while browsing.
    keys->bind(Qt::Key_F3, [this] {
        if (BtnAcessoGeral->isEnabled())
            AcessoGeral();
        else
            PesquisaLogin();
    });
    // Esc closes only while browsing; during an edit it does nothing, so an edit ends only by
    // Gravar, Cancelar or the window frame.
    keys->bind(Qt::Key_Escape, [this] {
        if (BtnNovo->isEnabled())
            reject();
    });
    // F5 and Ctrl+Delete act on whichever rights grid has the focus and do nothing elsewhere.
    keys->bind(Qt::Key_F5, [this] {
        if (QWidget* foco = focusWidget(); foco == GridTabelas || foco == GridAcoes)
            AlternaDireito(static_cast<QTableView*>(foco));
    });
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        if (QWidget* foco = focusWidget(); foco == GridTabelas || foco == GridAcoes)
            ExcluiDireito(static_cast<QTableView*>(foco));
    });
    keys->setEnterMovesToNextField(true);

    // Each grid also offers its delete in the context menu, with Ctrl+Delete set as the action's
    // shortcut while the grid has the focus.
    for (QTableView* grid : {GridTabelas, GridAcoes}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* excluir = new QAction(grid == GridTabelas ? QStringLiteral("Excluir Tabela")
                                                        : QStringLiteral("Excluir Acao"),
                                    grid);
        excluir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        excluir->setShortcutContext(Qt::WidgetShortcut);
        connect(excluir, &QAction::triggered, this, [this, grid] { ExcluiDireito(grid); });
        grid->addAction(excluir);
    }
    // Set once here for the initial state; later changes come through stateChanged.
    atualizaBotoes();
}

TFUsuarios::~TFUsuarios() {
    // Destroying the fields moves the focus, which must no longer reach this window.
    disconnect(qApp, nullptr, this, nullptr);
}

bool TFUsuarios::editando() const {
    const Dataset::State s = Dmconf().QUsuarios->state();
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

void TFUsuarios::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    atualizaBotoes();
    EdNome->setFocus();
}

// While editing, the navigation, Novo and Alterar are off and the editing buttons and fields are
// on; while browsing it is the reverse. EdCodigo stays read-only throughout.
void TFUsuarios::atualizaBotoes() {
    const bool e = editando();
    for (QPushButton* b : {BtnNovo, BtnAlterar, BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo})
        b->setEnabled(!e);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnAcessoGeral, BtnSenha, BtnExcluir})
        b->setEnabled(e);
    EdNome->setReadOnly(!e);
    for (QWidget* w : std::initializer_list<QWidget*>{CbFuncionario, CkAtivo, CkAdministrador})
        w->setEnabled(e);
}

// The first item is blank with a null code, standing for no employee. Each further item shows NOME
// and carries CODFUNCIONARIO as data; a closed list yields only the blank item. The binding is
// refreshed last because clear() emptied the combo it had set.
void TFUsuarios::preencheFuncionarios() {
    const Query& funcionarios = *Dm().QFuncionarios;
    CbFuncionario->clear();
    CbFuncionario->addItem(QString(), QVariant());
    for (int i = 0; funcionarios.active() && i < funcionarios.recordCount(); ++i) {
        const int codigo = funcionarios.fieldIndex(QStringLiteral("CODFUNCIONARIO"));
        const int nome = funcionarios.fieldIndex(QStringLiteral("NOME"));
        CbFuncionario->addItem(funcionarios.valueAt(i, nome).toString(),
                               funcionarios.valueAt(i, codigo));
    }
    if (funcionario_)
        funcionario_->refresh();
}

// Asks the database whether another user, any code but this row's own, has the same login ignoring
// case. An empty login never counts as in use. On a match it tells the user and returns true; the
// guard below is reset on every exit, a thrown error included.
bool TFUsuarios::loginEmUso() {
    const Query& usuarios = *Dmconf().QUsuarios;
    const QString login = usuarios.text(QStringLiteral("LOGIN"));
    // The message box takes the focus from the login field: no second check from that.
    if (login.isEmpty() || verificandoLogin_)
        return false;
    const QScopedValueRollback guarda(verificandoLogin_, true);
    // Logins are kept in upper case, so the comparison is too: "caixa" is "CAIXA".
    if (!DmAuxiliar().ExisteIgual(
            QStringLiteral("USUARIOS"),
            QStringLiteral("WHERE UPPER(LOGIN)=:LOGIN AND CODUSUARIO<>:CODUSUARIO"),
            {{QStringLiteral("LOGIN"), login.toUpper()},
             {QStringLiteral("CODUSUARIO"), usuarios.value(QStringLiteral("CODUSUARIO"))}}))
        return false;
    messages().information(QStringLiteral("Usuário já cadastrado"));
    return true;
}

void TFUsuarios::Novo() {
    Dmconf().QUsuarios->append();
    // The code is drawn after the state changed: show it.
    for (FieldBinding* b : bindings_)
        b->refresh();
    EdNome->setFocus();
}

void TFUsuarios::Alterar() {
    Query& usuarios = *Dmconf().QUsuarios;
    if (usuarios.isEmpty())
        return;
    usuarios.edit();
    EdNome->setFocus();
}

// A duplicate login keeps the edit open with the focus on the field. A refused post returns before
// the commit. The retaining commit stores the user together with every right posted into the same
// transaction since the last commit.
void TFUsuarios::Gravar() {
    if (!editando())
        return;
    if (loginEmUso()) {
        EdNome->setFocus();
        return;
    }
    try {
        fb::Transaction& transacao = transacaoPrincipal();
        Query& usuarios = *Dmconf().QUsuarios;
        if (!usuarios.post())
            return;
        transacao.commitRetaining();
        // A retired user leaves the list at once.
        if (usuarios.text(QStringLiteral("LIXEIRA")) == QLatin1String("S"))
            reabreUsuarios();
    } catch (const fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível gravar o usuário."), e);
    }
    // Runs after an error too, so the buttons match whatever state the list was left in.
    atualizaBotoes();
}

// The steps go in order: the user row's edit is cancelled, the rollback undoes every post since
// the last commit, rights included, and then each of the three lists has its pending changes
// cancelled.
void TFUsuarios::Cancelar() {
    TDmconf& conf = Dmconf();
    fb::Transaction& transacao = transacaoPrincipal();
    conf.QUsuarios->cancel();
    transacao.rollbackRetaining();
    for (Query* q : {conf.QUsuarios, conf.QTabelasFunc, conf.QAcaoTabela})
        q->cancelPending();
    // A new user posted for its rights is gone with the rollback: show the database again.
    reabreUsuarios();
    atualizaBotoes();
}

// Remembers the current user's code, rereads the list and goes back to that row when it is found;
// the two rights lists are reread as well. An empty list gives a null code, and no locate is
// tried.
void TFUsuarios::reabreUsuarios() {
    TDmconf& conf = Dmconf();
    Query& usuarios = *conf.QUsuarios;
    const QVariant codigo =
        usuarios.isEmpty() ? QVariant() : usuarios.value(QStringLiteral("CODUSUARIO"));
    usuarios.close();
    usuarios.open();
    if (!codigo.isNull())
        usuarios.locate(QStringLiteral("CODUSUARIO"), codigo);
    for (Query* q : {conf.QTabelasFunc, conf.QAcaoTabela}) {
        q->close();
        q->open();
    }
}

// Runs only during an edit. The typed password is encoded with this row's own CODUSUARIO, which
// Novo has already drawn for a new user: with code 5, "A" (65) is stored as 70. The new value is
// stored with the rest of the row when it is posted.
void TFUsuarios::Senha() {
    if (!editando())
        return;
    TFSenha dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const QString senha = dialogo.EdSenha->text();
    if (senha.isEmpty()) {
        MostraMensagem(QStringLiteral("A senha não pode ficar em branco!"));
        return;
    }
    Query& usuarios = *Dmconf().QUsuarios;
    usuarios.setValue(QStringLiteral("SENHA"),
                      CodificaSenha(senha, usuarios.asInt(QStringLiteral("CODUSUARIO"))));
}

// Nothing is deleted: the row becomes inactive and is marked LIXEIRA = "S", and the bindings are
// redrawn to show it; Gravar then stores it.
void TFUsuarios::Excluir() {
    if (!editando() || !messages().question(QStringLiteral("Excluir usuário?")))
        return;
    Query& usuarios = *Dmconf().QUsuarios;
    usuarios.setValue(QStringLiteral("STATUS"), QStringLiteral("I"));
    usuarios.setValue(QStringLiteral("LIXEIRA"), QStringLiteral("S"));
    for (FieldBinding* b : bindings_)
        b->refresh();
}

// Any grid other than GridTabelas maps to the actions list.
Query* TFUsuarios::listaDe(QTableView* grid) const {
    return grid == GridTabelas ? Dmconf().QTabelasFunc : Dmconf().QAcaoTabela;
}

// "S" becomes "N" and any other value, empty included, becomes "S". The change is posted at once
// into the open transaction; a refused post is cancelled, and a database error drops the list's
// pending changes before it is shown.
void TFUsuarios::AlternaDireito(QTableView* grid) {
    Query& lista = *listaDe(grid);
    if (!editando() || !lista.active() || lista.isEmpty())
        return;
    lista.edit();
    lista.setValue(QStringLiteral("PERMITIDO"),
                   lista.text(QStringLiteral("PERMITIDO")) == QLatin1String("S")
                       ? QStringLiteral("N")
                       : QStringLiteral("S"));
    try {
        if (!lista.post())
            lista.cancel();
    } catch (const fb::DatabaseError& e) {
        lista.cancelPending();
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível mudar o direito."), e);
    }
}

// Asks first, naming the area or the action by the grid; on a database error the list's pending
// changes are dropped and the error is shown.
void TFUsuarios::ExcluiDireito(QTableView* grid) {
    Query& lista = *listaDe(grid);
    if (!lista.active() || lista.isEmpty())
        return;
    const QString pergunta =
        grid == GridTabelas ? QStringLiteral("Excluir Tabela?") : QStringLiteral("Excluir Ação?");
    if (!Pergunta(pergunta))
        return;
    try {
        lista.remove();
    } catch (const fb::DatabaseError& e) {
        lista.cancelPending();
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível excluir o direito."), e);
    }
}

// Rebuilds the user's rights from scratch: every area row is removed, then for each row of
// QTodasTabelas one area row is appended with its CODTABELA, followed by one action row per row of
// QConfigUsuario, reread on every pass. If three passes read 2, 0 and 4 rows, the user ends with 3
// areas and 6 actions. The first refused post cancels that row and stops, leaving earlier rows
// posted but uncommitted.
void TFUsuarios::AcessoGeral() {
    if (!editando())
        return;
    TDmconf& conf = Dmconf();
    Query& usuarios = *conf.QUsuarios;
    Query& areas = *conf.QTabelasFunc;
    Query& acoes = *conf.QAcaoTabela;
    Query& todas = *conf.QTodasTabelas;
    Query& definidas = *conf.QConfigUsuario;
    try {
        // Rights hang on the user's code: the user row must exist first.
        if (usuarios.state() == Dataset::State::Insert) {
            if (!usuarios.post())
                return;
            usuarios.edit();
        }
        if (!areas.active())
            areas.open();
        while (!areas.isEmpty()) {
            areas.first();
            areas.remove();
        }
        TFProgressoDuplo progresso(this);
        progresso.show();
        progresso.iniciaTempo();
        todas.close();
        todas.open();
        // The outer bar counts tables and carries the current table's description; the inner one
        // restarts for each table's actions.
        progresso.Gauge1->setRange(0, todas.recordCount());
        progresso.Gauge1->setValue(0);
        for (todas.first(); !todas.eof(); todas.next()) {
            definidas.close();
            definidas.open();
            areas.append();
            areas.setValue(QStringLiteral("CODTABELA"), todas.value(QStringLiteral("CODTABELA")));
            if (!areas.post()) {
                areas.cancel();
                return;
            }
            if (!acoes.active())
                acoes.open();
            progresso.Gauge2->setRange(0, definidas.recordCount());
            progresso.Gauge2->setValue(0);
            progresso.Gauge1->setFormat(todas.text(QStringLiteral("DESCRICAO")));
            for (definidas.first(); !definidas.eof(); definidas.next()) {
                acoes.append();
                acoes.setValue(QStringLiteral("CODTIPOACAO"),
                               definidas.value(QStringLiteral("CODTIPOACAO")));
                if (!acoes.post()) {
                    acoes.cancel();
                    return;
                }
                progresso.Gauge2->setValue(progresso.Gauge2->value() + 1);
                progresso.Gauge2->setFormat(acoes.text(QStringLiteral("LKACAO")));
                progresso.atualizaTempo();
            }
            progresso.Gauge1->setValue(progresso.Gauge1->value() + 1);
            progresso.atualizaTempo();
        }
    } catch (const fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível dar o acesso geral."), e);
    }
}

// A cancelled prompt does nothing; the search ignores case, and a miss leaves a message.
void TFUsuarios::PesquisaLogin() {
    const auto login = messages().prompt(QStringLiteral("Localizar Usuário"),
                                         QStringLiteral("Digite o login do usuário"));
    if (!login)
        return;
    if (!Dmconf().QUsuarios->locate(QStringLiteral("LOGIN"), *login, Qt::CaseInsensitive))
        messages().information(QStringLiteral("Usuario não encontrado"));
}

// One catalogue window at a time: an existing one is only shown and raised. WA_DeleteOnClose frees
// it when it closes.
void TFUsuarios::abreTabelas() {
    if (!FTabelas) {
        FTabelas = new TFTabelas(this);
        FTabelas->setAttribute(Qt::WA_DeleteOnClose);
    }
    FTabelas->show();
    FTabelas->raise();
}

void TFUsuarios::abreAcoes() {
    if (!FAcoes) {
        FAcoes = new TFAcoes(this);
        FAcoes->setAttribute(Qt::WA_DeleteOnClose);
    }
    FAcoes->show();
    FAcoes->raise();
}

// Catalogues are closed with the window since they hand rights to the user edited here;
// QFuncionarios, opened by the constructor, is closed too.
void TFUsuarios::done(int result) {
    // Leaving by the window frame while editing must not leave the user row half-edited.
    if (editando())
        Cancelar();
    if (FTabelas)
        FTabelas->close();
    if (FAcoes)
        FAcoes->close();
    Dm().CloseDataSet(Dm().QFuncionarios);
    QDialog::done(result);
}
