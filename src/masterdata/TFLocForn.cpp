/*
 * A supplier picker. A search by name or by code rebuilds the shared DmLk().QLocFornecedores
 * statement for active suppliers of the configured company, and the grid shows the result through
 * a DatasetModel. Enter acts on whichever widget has focus: it searches by name, searches by code,
 * or confirms from the grid. Confirming accepts only when the list is open and has rows. The list
 * is filled at construction only when closed, so a later opening shows the last search while the
 * name box starts empty.
 */
#include "masterdata/TFLocForn.h"

#include "controls/AlternateRowsDelegate.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmLk.h"
#include "data/modules/Dmconf.h"
#include "masterdata/JanelasFornecedores.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

using namespace cp;
using namespace cp::data;

namespace {} // namespace

TFLocForn::TFLocForn(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FLocForn"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    resize(520, 420);

    auto* title = new QLabel(QStringLiteral("Fornecedores"), this);
    title->setStyleSheet(
        QStringLiteral("font-size: 14pt; font-weight: bold; color: rgb(33,111,197);"));
    EdNome = new QLineEdit(this);
    EdCodigo = new QLineEdit(this);
    EdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), EdCodigo));
    BtnNome = new QPushButton(QStringLiteral("<= F3"), this);
    Grid = new QTableView(this);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->setItemDelegate(new cp::AlternateRowsDelegate(Grid));
    auto* model = new DatasetModel(DmLk().QLocFornecedores, this);
    model->setColumns({QStringLiteral("CODFORNECEDOR"), QStringLiteral("NOME")});
    Grid->setModel(model);
    bindSelection(Grid, model);
    Grid->horizontalHeader()->setStretchLastSection(true);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnFornecedores = new QPushButton(QStringLiteral("Fornecedores\nF2"), this);
    // No button takes focus, so enter() still sees the field or grid that had it.
    for (QPushButton* b : {BtnNome, BtnConfirmar, BtnCancelar, BtnFornecedores})
        b->setFocusPolicy(Qt::NoFocus);

    auto* search = new QFormLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(EdNome, 1);
    nameRow->addWidget(BtnNome);
    search->addRow(QStringLiteral("Nome"), nameRow);
    search->addRow(QStringLiteral("Código"), EdCodigo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnFornecedores);
    buttons->addStretch();
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(search);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);

    connect(BtnNome, &QPushButton::clicked, EdNome, [this] { EdNome->setFocus(); });
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFLocForn::confirma);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnFornecedores, &QPushButton::clicked, this,
            [this] { masterdata::AbrePesquisaFornecedores(this); });
    connect(Grid, &QAbstractItemView::doubleClicked, this, &TFLocForn::confirma);

    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_F3, BtnNome);
    keys->bind(Qt::Key_F7, [this] { EdCodigo->setFocus(); });
    keys->bind(Qt::Key_F2, BtnFornecedores);
    keys->bind(Qt::Key_Escape, BtnCancelar);
    // Return goes through enter(), which chooses the action from the focused widget.
    keys->bind(Qt::Key_Return, [this] { enter(); });

    // The list is filled only when it is closed. A list left open by an earlier opening keeps its
    // last search.
    if (!DmLk().QLocFornecedores->active())
        PesquisaNome();
}

void TFLocForn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The name box is cleared on each show, but the list is not run again.
    EdNome->clear();
    EdNome->setFocus();
}

void TFLocForn::enter() {
    if (EdNome->hasFocus())
        PesquisaNome();
    else if (EdCodigo->hasFocus())
        PesquisaCodigo();
    else if (Grid->hasFocus())
        confirma();
}

void TFLocForn::PesquisaNome() {
    // The typed name plus '%' gives a prefix match in either case: "sil" becomes "sil%" and
    // matches "SILVA". An empty box becomes "%", which lists every active supplier of the company.
    pesquisa(QStringLiteral("AND UPPER(NOME) LIKE UPPER(:NOME)"), QStringLiteral("NOME"),
             EdNome->text() + QLatin1Char('%'));
    focaGradeSeHouver();
}

void TFLocForn::PesquisaCodigo() {
    // An empty code runs no search and leaves the previous list in place.
    if (!EdCodigo->text().isEmpty())
        pesquisa(QStringLiteral("AND CODFORNECEDOR = :CODFORNECEDOR"),
                 QStringLiteral("CODFORNECEDOR"), EdCodigo->text().toLongLong());
    focaGradeSeHouver();
}

void TFLocForn::pesquisa(const QString& condition, const QString& param, const QVariant& value) {
    Query& list = *DmLk().QLocFornecedores;
    // The statement is rebuilt each time with only this search's condition, so the name and code
    // filters never combine.
    list.close();
    list.setSql({QStringLiteral("Select * from FORNECEDORES"), QStringLiteral("WHERE STATUS= 'A'"),
                 QStringLiteral("AND CODEMPRESA= :CODEMPRESA"), condition,
                 QStringLiteral("ORDER BY NOME")});
    // Rows are limited to the configured company's code.
    list.setParam(QStringLiteral("CODEMPRESA"), codeParam(Dmconf().ConfiguredCompanyCode));
    list.setParam(param, value);
    // A database error is shown here and not passed on to the caller.
    try {
        list.open();
    } catch (const fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível pesquisar os fornecedores."), e);
    }
}

void TFLocForn::focaGradeSeHouver() {
    const Query& list = *DmLk().QLocFornecedores;
    // Focus moves to the grid only when there is a row to pick. Otherwise it stays in the search
    // box.
    if (list.active() && !list.isEmpty())
        Grid->setFocus();
}

void TFLocForn::confirma() {
    const Query& list = *DmLk().QLocFornecedores;
    // With no open list or no rows, confirming does nothing and the dialog stays open.
    if (list.active() && !list.isEmpty())
        accept();
}
