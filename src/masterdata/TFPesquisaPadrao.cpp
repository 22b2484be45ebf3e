#include "masterdata/TFPesquisaPadrao.h"

#include "controls/AlternateRowsDelegate.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/Query.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Transaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using cp::data::Dataset;
using cp::data::Query;

namespace {

// The search lists' alternate rows, with inactive rows in red.
class LinhasPesquisa : public cp::AlternateRowsDelegate {
public:
    LinhasPesquisa(Dataset* dataset, QObject* parent)
        : cp::AlternateRowsDelegate(parent)
        , dataset_(dataset) {}

protected:
    // A row is painted red only when the dataset has a STATUS column and that row's value is I.
    // The row check keeps valueAt within recordCount.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        cp::AlternateRowsDelegate::initStyleOption(option, index);
        const int status = dataset_->fieldIndex(QStringLiteral("STATUS"));
        if (status >= 0 && index.row() < dataset_->recordCount() &&
            dataset_->valueAt(index.row(), status).toString() == QLatin1String("I")) {
            option->palette.setColor(QPalette::Text, Qt::red);
            // HighlightedText is set as well, so the selected row also stays red.
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }

private:
    Dataset* dataset_;
};

// These buttons never take focus or become the default, so Enter still reaches teclaEnter with the
// text box or the grid focused.
QPushButton* botao(const QString& texto, const QString& nome, QWidget* parent) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFPesquisaPadrao::TFPesquisaPadrao(Query* dataset, const QStringList& colunas, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , dataset_(dataset) {
    resize(560, 440);
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    BtnPesquisa = botao(QStringLiteral("F3"), QStringLiteral("BtnPesquisa"), this);

    model_ = new cp::data::DatasetModel(dataset, this);
    model_->setColumns(colunas);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    Grid->setItemDelegate(new LinhasPesquisa(dataset, Grid));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    cp::data::bindSelection(Grid, model_);

    BtnNovo = botao(QStringLiteral("Novo F2"), QStringLiteral("BtnNovo"), this);
    BtnAlterar = botao(QStringLiteral("Alterar F4"), QStringLiteral("BtnAlterar"), this);
    BtnAtivar = botao(QStringLiteral("Ativar\\Inativar F5"), QStringLiteral("BtnAtivar"), this);
    BtnSair = botao(QStringLiteral("Sair Esc"), QStringLiteral("BtnSair"), this);

    connect(BtnPesquisa, &QPushButton::clicked, this, &TFPesquisaPadrao::Pesquisa);
    connect(BtnNovo, &QPushButton::clicked, this, &TFPesquisaPadrao::Novo);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFPesquisaPadrao::Alterar);
    connect(BtnAtivar, &QPushButton::clicked, this, &TFPesquisaPadrao::AtivarInativar);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click on an empty or closed list does nothing.
    connect(Grid, &QTableView::doubleClicked, this, [this] {
        if (temLinha())
            Alterar();
    });

    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(EdPesquisa, 1);
    linhaPesquisa->addWidget(BtnPesquisa);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtnNovo, BtnAlterar, BtnAtivar})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Digite a Pesquisa"), this));
    layout->addLayout(linhaPesquisa);
    layout->addWidget(Grid, 1);
    layout->addLayout(botoes);

    auto* keys = new cp::WindowKeys(this);
    keys->bind(Qt::Key_F2, BtnNovo);
    keys->bind(Qt::Key_F3, BtnPesquisa);
    keys->bind(Qt::Key_F4, BtnAlterar);
    keys->bind(Qt::Key_F5, BtnAtivar);
    keys->bind(Qt::Key_Escape, BtnSair);
    keys->bind(Qt::Key_Return, [this] { teclaEnter(); });
    keys->bind(Qt::Key_Enter, [this] { teclaEnter(); });

    // The dataset is opened only when it is closed. An open dataset keeps its current rows.
    if (!dataset->active())
        dataset->open();
}

void TFPesquisaPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EdPesquisa->clear();
    EdPesquisa->setFocus();
}

void TFPesquisaPadrao::teclaEnter() {
    // Enter searches from the text box, and edits the current row from the grid when a row exists.
    if (focusWidget() == EdPesquisa)
        Pesquisa();
    else if (focusWidget() == Grid && temLinha())
        Alterar();
}

bool TFPesquisaPadrao::temLinha() const {
    return dataset_->active() && !dataset_->isEmpty();
}

// Database errors from the subclass's search are caught here. After a successful search, the first
// row becomes current.
void TFPesquisaPadrao::Pesquisa() {
    try {
        pesquisa(EdPesquisa->text());
    } catch (const cp::fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível fazer a pesquisa."), e);
        return;
    }
    if (temLinha())
        Grid->setCurrentIndex(model_->index(0, 0));
}

void TFPesquisaPadrao::Novo() {
    if (!podeIncluir())
        return;
    // The row is appended before preencheNovo, so the subclass sets its fields, such as TIPO, on
    // the new row.
    dataset_->append();
    preencheNovo();
    abreEditor();
}

void TFPesquisaPadrao::Alterar() {
    // Both a row and the right to change it are needed. Otherwise nothing happens.
    if (!temLinha() || !podeAlterar())
        return;
    dataset_->edit();
    abreEditor();
}

void TFPesquisaPadrao::AtivarInativar() {
    if (!temLinha())
        return;
    // Only exactly "A" counts as active. Any other status is treated as inactive and becomes A.
    const bool ativo = dataset_->text(QStringLiteral("STATUS")) == QLatin1String("A");
    if (!podeMudarStatus(ativo))
        return;
    cp::fb::Transaction& transacao = *dataset_->transaction();
    try {
        dataset_->edit();
        dataset_->setValue(QStringLiteral("STATUS"),
                           ativo ? QStringLiteral("I") : QStringLiteral("A"));
        if (!transacao.active())
            transacao.start();
        // A refused post drops the status change and returns without committing.
        if (!dataset_->post()) {
            dataset_->cancel();
            return;
        }
        transacao.commitRetaining();
    } catch (const cp::fb::DatabaseError& e) {
        // Only the failed row is dropped: the transaction may hold other windows' work.
        dataset_->cancel();
        dataset_->cancelPending();
        // The list is closed and reopened so its rows are read again before the error is shown.
        dataset_->close();
        dataset_->open();
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível mudar a situação."), e);
    }
}

void TFPesquisaPadrao::done(int result) {
    // restaura runs before every close, whatever the result. In TFPesqFuncionario, for example, it
    // closes the employee list again.
    restaura();
    QDialog::done(result);
}
