#include "payables/TFContasPagar.h"

#include "controls/CurrencyEdit.h"
#include "controls/WindowKeys.h"
#include "core/Currency.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace cp;
using namespace cp::data;

namespace {

struct Column {
    const char* field;
    const char* title;
    int width; // 0: the view's default
};

// The designed layout of the grid.
const Column kColumns[] = {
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

} // namespace

TFContasPagar::TFContasPagar(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("FContasPagar"));
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    resize(1000, 600);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Contas a Pagar"), central);
    title->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-weight: bold; color: rgb(33,111,197);"));
    LbUsuario = new QLabel(central);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(LbUsuario);
    layout->addLayout(header);

    Grid = new QTableView(central);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column widths were laid out for an 8-point grid.
    QFont gridFont = Grid->font();
    gridFont.setPointSize(8);
    Grid->setFont(gridFont);
    Grid->horizontalHeader()->setFont(gridFont);
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->verticalHeader()->hide();
    layout->addWidget(Grid, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(new QLabel(QStringLiteral("Total"), central));
    Edtotal = new CurrencyEdit(central);
    Edtotal->setObjectName(QStringLiteral("Edtotal"));
    Edtotal->setReadOnly(true);
    footer->addWidget(Edtotal);
    layout->addLayout(footer);
    setCentralWidget(central);

    model_ = new DatasetModel(DmMovimento().QContasPagar, this);
    Grid->setModel(model_);
    bindSelection(Grid, model_);

    auto* keys = new WindowKeys(this);
    keys->bind(Qt::Key_Escape, [this] { close(); });

    abreLista();
    configuraGrade();
}

void TFContasPagar::abreLista() {
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar(QStringLiteral("AND PC.VENCIMENTO<=:DATA"),
                            QStringLiteral("ORDER BY PC.VENCIMENTO"));
    mov.QContasPagar->setParam(QStringLiteral("DATA"), QDate::currentDate());
    mov.QContasPagar->open();
    CalculaTotal();
}

void TFContasPagar::configuraGrade() {
    QStringList fields;
    for (const Column& c : kColumns)
        fields << QString::fromLatin1(c.field);
    model_->setColumns(fields);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        model_->setTitle(fields[i], QString::fromUtf8(kColumns[i].title));
        if (kColumns[i].width > 0)
            Grid->setColumnWidth(i, kColumns[i].width);
    }
}

void TFContasPagar::CalculaTotal() {
    const Query& list = *DmMovimento().QContasPagar;
    Currency total;
    const int restante = list.fieldIndex(QStringLiteral("RESTANTE"));
    for (int row = 0; row < list.recordCount(); ++row)
        total += Currency::fromDouble(list.valueAt(row, restante).toDouble());
    Edtotal->setAmount(total);
}

void TFContasPagar::MostraUsuario() {
    LbUsuario->setText(Dmconf().QUsuarioLogado->text(QStringLiteral("LOGIN")));
}

void TFContasPagar::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    CalculaTotal();
    MostraUsuario();
}

void TFContasPagar::closeEvent(QCloseEvent* event) {
    if (messages().question(QStringLiteral("Fechar Contas a Pagar?")))
        event->accept();
    else
        event->ignore();
}
