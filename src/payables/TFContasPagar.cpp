/*
 * The program's main window lists the open payables of DmMovimento().QContasPagar in a read-only
 * grid and routes its footer buttons, function keys and pop-up menu to the filter, payment, report
 * and admin actions. The constructor builds the widgets, menu and keys, then opens the list and
 * lays out the grid. The grid's column layout is kept in per-window text files. At start the
 * designed layout is written as the ORIGINAL file and any layout the user saved is laid over it. A
 * confirmed close writes the current layout back, and "Atualizar Grade" returns to the ORIGINAL
 * one.
 */
#include "payables/TFContasPagar.h"

#include "admin/AdminWindows.h"
#include "controls/CurrencyEdit.h"
#include "controls/WindowKeys.h"
#include "core/ConfigFile.h"
#include "core/Messages.h"
#include "core/SeatFiles.h"
#include "data/DatasetModel.h"
#include "data/modules/Acessos.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"
#include "payables/ContasPagarDelegate.h"
#include "payables/Operacoes.h"
#include "reports/GridLayout.h"
#include "reports/TFConfigGrids.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace cp;
using namespace cp::data;

namespace {

// These names are joined into the layout file names, e.g. "FContasPagar" + "Grid" + "ORIGINAL".
// The first two are also the window's and the grid's object names.
const QString kForm = QStringLiteral("FContasPagar");
const QString kGrid = QStringLiteral("Grid");
const QString kOriginal = QStringLiteral("ORIGINAL");

// The designed layout of the grid; width 0 is the view's default.
const reports::GridLayout& colunasProjetadas() {
    // The static is built once, on the first call, so the font is measured only once per run and
    // every later call returns the same list.
    static const reports::GridLayout columns = [] {
        const struct {
            const char* field;
            const char* title;
            int width;
        } designed[] = {
            {"CODFORNECEDOR", "Cód.Forn.", 60},
            {"DATA", "Dt. Cad", 0},
            {"FORNECEDOR", "Fornecedor", 243},
            {"CODMOVIMENTO", "C. Movimento", 72},
            {"VENCIMENTO", "Vencimento", 67},
            {"NRPARCELA", "Nr.Parc", 41},
            {"VALORPARCELA", "Vl.Parcela", 70},
            {"DOCUMENTO", "Documento", 109},
            {"TOTALPAGO", "Vlr. Pago", 72},
            {"RESTANTE", "Valor a Pagar", 73},
            {"PLANODECONTAS", "Plano de Contas", 0},
            {"FILIAL", "Filial", 0},
            {"NRDOCUMENTOMOV", "Nr Doc. Mov", 0},
            {"DESCRICAO", "Descrição", 0},
            {"ORIGEM", "Origem", 0},
            {"LOJA", "Loja", 0},
            {"DESCTIPO", "Tipo Origem", 0},
            {"NATUREZA", "Natureza", 0},
        };
        // The widths were drawn for a narrower 8-point face than this system's; widen them
        // by as much as a due date needs here, so "22/11/2026" is never cut.
        QFont font = QApplication::font();
        font.setPointSize(8);
        // The scale never drops below 1. For example, if "00/00/0000 " measures 70 px, the scale
        // is 70 / 56 = 1.25 and the 67-px due-date column becomes 83. Columns with width 0 stay 0
        // and fall back to the view's default.
        const double scale = std::max(
            1.0, QFontMetrics(font).horizontalAdvance(QStringLiteral("00/00/0000 ")) / 56.0);
        reports::GridLayout list;
        for (const auto& c : designed)
            list << reports::GridColumn{QString::fromLatin1(c.field), QString::fromUtf8(c.title),
                                        int(c.width * scale), true};
        return list;
    }();
    return columns;
}

QPushButton* botao(const QString& caption, const QString& key, QWidget* parent) {
    // The key, when given, goes on a second line of the caption; "Em Conta" and "Renegociar" pass
    // none and show the caption alone.
    auto* b = new QPushButton(key.isEmpty() ? caption : caption + QLatin1Char('\n') + key, parent);
    // Buttons never take focus, so clicking one leaves the keyboard on the grid.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(44);
    return b;
}

} // namespace

// Order matters here. The buttons come from montaTela before montaMenu and montaTeclas point
// actions and keys at them. The saved grid layout, checked against the list's field names, is
// applied after the initial list opening.
TFContasPagar::TFContasPagar(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    resize(1000, 600);
    montaTela();
    montaMenu();
    montaTeclas();
    abreListaInicial();
    preparaGrade();
    preencheFiliais();
    MostraUsuario();
    // The login label follows every change of the logged-in user row, such as after Ctrl+L.
    connect(Dmconf().QUsuarioLogado, &Dataset::currentChanged, this, &TFContasPagar::MostraUsuario);
}

TFContasPagar::~TFContasPagar() = default;

void TFContasPagar::montaTela() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Contas a Pagar"), central);
    title->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-weight: bold; color: rgb(33,111,197);"));
    LbUsuario = new QLabel(central);
    LbUsuario->setObjectName(QStringLiteral("LbUsuario"));
    header->addWidget(title);
    header->addStretch();
    header->addWidget(LbUsuario);
    layout->addLayout(header);

    Grid = new QTableView(central);
    Grid->setObjectName(kGrid);
    // Whole rows are selected and several may be, with Shift or Ctrl; the selection drives the
    // "selected" total and the payment buttons.
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column widths were laid out for an 8-point grid.
    QFont gridFont = Grid->font();
    gridFont.setPointSize(8);
    Grid->setFont(gridFont);
    Grid->horizontalHeader()->setFont(gridFont);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setSectionsMovable(true);
    Grid->horizontalHeader()->setHighlightSections(false);
    // Rows keep a fixed 18-px height to match the 8-point font.
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->verticalHeader()->hide();
    // Events on the grid go through this window's eventFilter before the view handles them.
    Grid->installEventFilter(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(montaRodape());
    setCentralWidget(central);

    // The model, owned by this window, shows the shared QContasPagar dataset. The same dataset is
    // what the filters reload.
    model_ = new DatasetModel(DmMovimento().QContasPagar, this);
    Grid->setModel(model_);
    bindSelection(Grid, model_);
    // The movement button follows the current row: the row it leaves must lose it.
    connect(DmMovimento().QContasPagar, &Dataset::currentChanged, Grid->viewport(),
            qOverload<>(&QWidget::update));
    auto* delegate = new ContasPagarDelegate(model_, Grid);
    Grid->setItemDelegate(delegate);
    // The delegate reports clicks on the movement button of a row, and that row's movement details
    // open.
    connect(delegate, &ContasPagarDelegate::movimentoClicado, this, &TFContasPagar::mostraDadosMov);
    // A click on a column title reloads the list ordered by that column instead of sorting inside
    // the view.
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFContasPagar::OrdenaPor);
    // A double-click on a row acts like the "Total" button.
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] { PagaTotal(); });
}

QWidget* TFContasPagar::montaRodape() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);

    CbFilial = new QCheckBox(QStringLiteral("Por Filial"), panel);
    CbxFilial = new QComboBox(panel);
    CbxFilial->setMinimumWidth(200);
    grid->addWidget(CbFilial, 0, 0);
    grid->addWidget(CbxFilial, 1, 0);

    EdTotalSelecionado = new CurrencyEdit(panel);
    EdTotalSelecionado->setObjectName(QStringLiteral("EdTotalSelecionado"));
    Edtotal = new CurrencyEdit(panel);
    Edtotal->setObjectName(QStringLiteral("Edtotal"));
    // Both totals are display-only and never take focus; the code fills them.
    for (CurrencyEdit* e : {EdTotalSelecionado, Edtotal}) {
        e->setReadOnly(true);
        e->setMinimumWidth(120);
        e->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(new QLabel(QStringLiteral("Total selecionado"), panel), 0, 1);
    grid->addWidget(EdTotalSelecionado, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total"), panel), 0, 2);
    grid->addWidget(Edtotal, 1, 2);

    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setText(QStringLiteral("⚙"));
    SpeedButton1->setToolTip(QStringLiteral("Configurar Grade"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    auto* gradeMenu = new QMenu(SpeedButton1);
    gradeMenu->addAction(QStringLiteral("Atualizar Grade"), this, &TFContasPagar::AtualizarGrade);
    SpeedButton1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click on the gear button offers "Atualizar Grade"; a left-click opens the modal grid
    // editor on this grid.
    connect(
        SpeedButton1, &QWidget::customContextMenuRequested, this,
        [this, gradeMenu](const QPoint& at) { gradeMenu->exec(SpeedButton1->mapToGlobal(at)); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        TFConfigGrids editor(this);
        editor.ConfiguraGrid(Grid);
        editor.exec();
    });
    grid->addWidget(SpeedButton1, 1, 3);

    BtnForn = botao(QStringLiteral("Fornecedor"), QStringLiteral("F3"), panel);
    BtnData = botao(QStringLiteral("Data"), QStringLiteral("F4"), panel);
    BtnTodos = botao(QStringLiteral("Todos"), QStringLiteral("F5"), panel);
    BtnPeriodo = botao(QStringLiteral("Por Periodo"), QStringLiteral("F6"), panel);
    // "Em Conta" and "Renegociar" get no function key, and montaTeclas binds none to them.
    BitBtn4 = botao(QStringLiteral("Em Conta"), {}, panel);
    BtnTotal = botao(QStringLiteral("Total"), QStringLiteral("F7"), panel);
    BtnPagar = botao(QStringLiteral("Parcial"), QStringLiteral("F8"), panel);
    BitBtn5 = botao(QStringLiteral("Renegociar"), {}, panel);
    BtnImprimir = botao(QStringLiteral("Imprimir"), QStringLiteral("Ctrl+P"), panel);
    BtnSair = botao(QStringLiteral("Sair"), QStringLiteral("Esc"), panel);
    auto* filters = new QHBoxLayout;
    for (QPushButton* b : {BtnForn, BtnData, BtnTodos, BtnPeriodo})
        filters->addWidget(b);
    grid->addLayout(filters, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Formas de Pagamento"), panel), 0, 5,
                    Qt::AlignHCenter);
    auto* pay = new QHBoxLayout;
    for (QPushButton* b : {BitBtn4, BtnTotal, BtnPagar, BitBtn5})
        pay->addWidget(b);
    grid->addLayout(pay, 1, 5);
    auto* other = new QHBoxLayout;
    other->addWidget(BtnImprimir);
    other->addWidget(BtnSair);
    grid->addLayout(other, 1, 6);

    connect(BtnForn, &QPushButton::clicked, this, &TFContasPagar::acaoFornecedor);
    connect(BtnData, &QPushButton::clicked, this, &TFContasPagar::acaoData);
    connect(BtnTodos, &QPushButton::clicked, this, &TFContasPagar::FiltraTodos);
    connect(BtnPeriodo, &QPushButton::clicked, this, &TFContasPagar::acaoPeriodo);
    connect(BitBtn4, &QPushButton::clicked, this, &TFContasPagar::PagaEmConta);
    connect(BtnTotal, &QPushButton::clicked, this, &TFContasPagar::PagaTotal);
    connect(BtnPagar, &QPushButton::clicked, this, &TFContasPagar::PagaParcial);
    connect(BitBtn5, &QPushButton::clicked, this, &TFContasPagar::Renegocia);
    connect(BtnImprimir, &QPushButton::clicked, this,
            [this] { payables::AbreRelContasPagar(this); });
    // "Sair" goes through closeEvent, so the close still asks for confirmation.
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

// The window opens only when the access check for that area passes; otherwise nothing opens here.
void TFContasPagar::acessaEAbre(const acessos::Acesso& acesso, void (*abre)(QWidget*)) {
    if (DmAuxiliar().VerificaAcesso(acesso))
        abre(this);
}

void TFContasPagar::montaMenu() {
    PopupMenu = new QMenu(this);
    QMenu* outras = PopupMenu->addMenu(QStringLiteral("Outras Pesquisas"));
    outras->addAction(QStringLiteral("Pesquisa Agrupada"), this, &TFContasPagar::acaoAgrupada);
    outras->addAction(QStringLiteral("Por Plano de Contas"), this,
                      &TFContasPagar::acaoPlanoDeContas);
    QMenu* consultas = PopupMenu->addMenu(QStringLiteral("Consultas"));
    consultas->addAction(QStringLiteral("Contas Pagas"), this,
                         [this] { payables::AbreContasPagas(this); });
    // The shortcuts are the window's own keys (montaTeclas); the menu only shows them.
    PopupMenu->addAction(QStringLiteral("Mostra Dados da Movimentação\tCtrl+D"), this,
                         [this] { mostraDadosMov(DmMovimento().QContasPagar->recNo()); });
    PopupMenu->addAction(QStringLiteral("Trocar de Usuário\tCtrl+L"), this,
                         [this] { admin::TrocaUsuario(this); });
    PopupMenu->addSeparator();
    PopupMenu->addAction(QStringLiteral("Configurações\tF11"), this, [this] {
        acessaEAbre(acessos::Configuracoes, payables::AbreMenuConfiguracoes);
    });
    // The users window makes its own access check.
    PopupMenu->addAction(QStringLiteral("Usuários"), this, [this] { admin::AbreUsuarios(this); });
    PopupMenu->addAction(QStringLiteral("Empresa\tF9"), this,
                         [this] { acessaEAbre(acessos::Empresa, payables::AbreEmpresa); });
    PopupMenu->addSeparator();
    // The menu's "Imprimir" clicks the button itself, so it runs the same handler as the button
    // and Ctrl+P.
    PopupMenu->addAction(QStringLiteral("Imprimir\tCtrl+P"), BtnImprimir, &QPushButton::click);
    PopupMenu->addAction(QStringLiteral("Atualizar"), this, &TFContasPagar::Atualizar);
}

void TFContasPagar::montaTeclas() {
    // Each key bound to a button acts as a click on that button. The others duplicate the pop-up
    // menu entries, whose captions only display them.
    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_F3, BtnForn);
    keys->bind(Qt::Key_F4, BtnData);
    keys->bind(Qt::Key_F5, BtnTodos);
    keys->bind(Qt::Key_F6, BtnPeriodo);
    keys->bind(Qt::Key_F7, BtnTotal);
    keys->bind(Qt::Key_F8, BtnPagar);
    keys->bind(QKeySequence(QStringLiteral("Ctrl+P")), BtnImprimir);
    keys->bind(Qt::Key_Escape, BtnSair);
    keys->bind(QKeySequence(QStringLiteral("Ctrl+D")),
               [this] { mostraDadosMov(DmMovimento().QContasPagar->recNo()); });
    keys->bind(QKeySequence(QStringLiteral("Ctrl+L")), [this] { admin::TrocaUsuario(this); });
    keys->bind(Qt::Key_F11,
               [this] { acessaEAbre(acessos::Configuracoes, payables::AbreMenuConfiguracoes); });
    keys->bind(Qt::Key_F9, [this] { acessaEAbre(acessos::Empresa, payables::AbreEmpresa); });
}

void TFContasPagar::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click anywhere in the window shows the same menu at the pointer.
    PopupMenu->exec(event->globalPos());
}

void TFContasPagar::mostraDadosMov(int row) {
    const Query& list = *DmMovimento().QContasPagar;
    // A closed list or a row outside 0..recordCount-1, such as -1 from an empty list, opens
    // nothing.
    if (!list.active() || row < 0 || row >= list.recordCount())
        return;
    payables::AbreMostraDadosMov(
        this, list.valueAt(row, list.fieldIndex(QStringLiteral("CODMOVIMENTO"))).toInt());
}

void TFContasPagar::MostraUsuario() {
    // The label shows the LOGIN field of the current logged-in user row.
    LbUsuario->setText(Dmconf().QUsuarioLogado->text(QStringLiteral("LOGIN")));
}

void TFContasPagar::preencheFiliais() {
    const Query& branches = *Dmconf().QFiliais;
    // The branch chosen before the refill is found again by its code. If it is gone, findData
    // gives -1 and the first branch is selected instead.
    const QVariant chosen = CbxFilial->currentData();
    CbxFilial->clear();
    if (!branches.active())
        return;
    const int name = branches.fieldIndex(QStringLiteral("NOME"));
    const int code = branches.fieldIndex(QStringLiteral("CODFILIAL"));
    for (int row = 0; row < branches.recordCount(); ++row)
        CbxFilial->addItem(branches.valueAt(row, name).toString(),
                           branches.valueAt(row, code).toInt());
    CbxFilial->setCurrentIndex(std::max(0, CbxFilial->findData(chosen)));
}

// --- grid layout files ---------------------------------------------------------------------

void TFContasPagar::preparaGrade() {
    // The designed layout is applied first, so the grid always has columns even with no saved
    // file. It is then captured and written as ORIGINAL on every start. A write failure only
    // warns.
    reports::applyLayout(*Grid, colunasProjetadas());
    try {
        reports::saveLayout(reports::gridLayoutPath(kForm, kGrid, kOriginal),
                            reports::captureLayout(*Grid));
    } catch (const ConfigWriteError& e) {
        messages().warning(QString::fromStdString(e.what()));
    }
    // A saved layout naming a field the list doesn't have counts as damaged. The grid then stays
    // on the designed columns and a warning is shown. A missing file gives no warning.
    QStringList known;
    for (const FieldDef& f : DmMovimento().QContasPagar->fields())
        known << f.name;
    bool damaged = false;
    const auto seat = reports::loadLayout(reports::gridLayoutPath(kForm, kGrid), known, &damaged);
    if (seat)
        reports::applyLayout(*Grid, *seat);
    else if (damaged)
        messages().warning(QStringLiteral("A configuração salva da grade está danificada; "
                                          "a grade foi aberta com as colunas originais."));
}

void TFContasPagar::AtualizarGrade() {
    // Nothing happens until the user has a saved layout. The saved file is not touched here, but
    // the next confirmed close overwrites it with the restored layout.
    if (!QFile::exists(reports::gridLayoutPath(kForm, kGrid)))
        return;
    bool damaged = false;
    const auto original =
        reports::loadLayout(reports::gridLayoutPath(kForm, kGrid, kOriginal), {}, &damaged);
    // When the ORIGINAL file can't be read, the designed columns built in code are used instead.
    reports::applyLayout(*Grid, original ? *original : colunasProjetadas());
}

void TFContasPagar::salvaGrade() {
    try {
        // Only the user's file is written here; the ORIGINAL file is written once at start.
        reports::saveLayout(reports::gridLayoutPath(kForm, kGrid), reports::captureLayout(*Grid));
    } catch (const ConfigWriteError& e) {
        messages().warning(QString::fromStdString(e.what()));
    }
}

// --- updater, show and close ---------------------------------------------------------------

void TFContasPagar::Atualizar() {
    // Only the digits of COMPILACAO are passed on; for example, "A1-23" becomes "123". The updater
    // gets "123;CONTASAPAGAR".
    QString digits;
    for (const QChar c : Dmconf().QConf->text(QStringLiteral("COMPILACAO")))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    const QString updater = ProgramDir() + QStringLiteral("/atuexe.exe");
    // Without the updater next to the program, the action does nothing.
    if (!QFile::exists(updater))
        return;
    // The program exits with code 0 only when the updater was actually started; a failed start
    // leaves the window open.
    if (QProcess::startDetached(updater, {digits + QStringLiteral(";CONTASAPAGAR")}))
        QApplication::exit(0);
}

void TFContasPagar::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Each time the window is shown, the total, the branch list and the user label are redone,
    // since other windows may have changed them.
    CalculaTotal();
    preencheFiliais();
    MostraUsuario();
    Grid->setFocus(); // the arrows, Shift and Enter work on the list from the start
}

void TFContasPagar::closeEvent(QCloseEvent* event) {
    // Answering no keeps the window open and skips saving the grid. Answering yes saves the layout
    // first, and write errors only warn before the close goes on.
    if (!messages().question(QStringLiteral("Fechar Contas a Pagar?"))) {
        event->ignore();
        return;
    }
    salvaGrade();
    event->accept();
}
