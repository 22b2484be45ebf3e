// The open list's filters, order and totals.

#include "app/TFData.h"
#include "controls/CurrencyEdit.h"
#include "controls/DateEdit.h"
#include "core/Currency.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmLk.h"
#include "data/modules/DmMovimento.h"
#include "masterdata/TFLocForn.h"
#include "payables/TFContasPagar.h"
#include "payables/TFPesqContasPagarAgrupada.h"
#include "reports/TFPeriodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

using namespace cp;
using namespace cp::data;

namespace {

// These are fragments that MontaSqlContasPagar appends to the list statement. DATA, DATAI and
// DATAF are bound as named parameters.
const QString kOrdemVencimento = QStringLiteral("ORDER BY PC.VENCIMENTO");
const QString kFiltroData = QStringLiteral("AND PC.VENCIMENTO=:DATA");
const QString kFiltroPeriodo =
    QStringLiteral("AND PC.VENCIMENTO>=:DATAI AND PC.VENCIMENTO<=:DATAF");

// The text is trimmed and parsed in DateEdit's format. Bad text shows one warning and yields
// nullopt, so callers only have to return false.
std::optional<QDate> leData(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QLatin1String(DateEdit::Format));
    if (d.isValid())
        return d;
    messages().warning(QStringLiteral("Data inválida"));
    return std::nullopt;
}

QString filtroFornecedor(int codFornecedor) {
    // The supplier code is an int, so the quoted literal can only contain digits and a sign.
    return QStringLiteral("AND PC.CODFORNECEDOR='%1'").arg(codFornecedor);
}

} // namespace

void TFContasPagar::abreListaInicial() {
    TDmMovimento& mov = DmMovimento();
    // The initial list shows every installment due up to and including today.
    mov.MontaSqlContasPagar(QStringLiteral("AND PC.VENCIMENTO<=:DATA"), kOrdemVencimento);
    mov.QContasPagar->setParam(QStringLiteral("DATA"), QDate::currentDate());
    abreLista();
}

// Closing and opening the list re-runs the statement with the current parameters. A database error
// is shown rather than thrown. The total is recalculated either way and comes to zero if the list
// failed to open.
bool TFContasPagar::abreLista() {
    Query& list = *DmMovimento().QContasPagar;
    try {
        list.close();
        list.open();
    } catch (const fb::DatabaseError& e) {
        cp::data::MostraErroBanco(
            QStringLiteral("Não foi possível abrir a lista de contas a pagar."), e);
    }
    CalculaTotal();
    return list.active();
}

void TFContasPagar::RecarregaLista() {
    abreLista();
}

void TFContasPagar::aplicaFiltro(QString filtro, const QVariantMap& params) {
    // The branch filter is added only when the box is checked and a branch is chosen.
    if (CbFilial->isChecked() && CbxFilial->currentIndex() >= 0)
        filtro += QStringLiteral(" AND PC.CODFILIAL=%1").arg(CbxFilial->currentData().toInt());
    // The filter is kept so that OrdenaPor can rebuild the statement with it. Every new filter
    // resets the order to the due date.
    FiltroSql = filtro;
    OrdemSql = kOrdemVencimento;
    TDmMovimento& mov = DmMovimento();
    mov.MontaSqlContasPagar(FiltroSql, OrdemSql);
    // Each key names a parameter of the fragment, for example DATA for kFiltroData.
    for (auto it = params.begin(); it != params.end(); ++it)
        mov.QContasPagar->setParam(it.key(), it.value());
    abreLista();
}

void TFContasPagar::FiltraTodos() {
    // An empty filter lists everything, still limited by branch when that box is checked.
    aplicaFiltro({}, {});
}

void TFContasPagar::FiltraFornecedor(int codFornecedor) {
    aplicaFiltro(filtroFornecedor(codFornecedor), {});
}

bool TFContasPagar::FiltraData(const QString& texto) {
    const auto d = leData(texto);
    if (!d)
        return false;
    aplicaFiltro(kFiltroData, {{QStringLiteral("DATA"), QVariant(*d)}});
    return true;
}

bool TFContasPagar::FiltraPeriodo(const QString& inicio, const QString& fim) {
    const auto i = leData(inicio);
    // The end date is parsed only when the start date is valid, so the user sees at most one
    // warning. f is also nullopt when i is nullopt.
    const auto f = i ? leData(fim) : std::nullopt;
    if (!f)
        return false;
    aplicaFiltro(kFiltroPeriodo, {{QStringLiteral("DATAI"), QVariant(*i)},
                                  {QStringLiteral("DATAF"), QVariant(*f)}});
    return true;
}

void TFContasPagar::FiltraPlanoDeContas(const QString& texto) {
    // Matches a case-insensitive prefix: "desp" becomes LIKE 'desp%' and matches "DESPESAS
    // GERAIS".
    aplicaFiltro(QStringLiteral("AND UPPER(PLANODECONTAS) LIKE UPPER(:PLANO)"),
                 {{QStringLiteral("PLANO"), texto + QLatin1Char('%')}});
}

bool TFContasPagar::FiltraAgrupada(int codFornecedor, const QString& inicio, const QString& fim,
                                   bool porPeriodo) {
    const auto i = leData(inicio);
    if (!i)
        return false;
    // For a single date only inicio is used, and fim is ignored.
    if (!porPeriodo) {
        aplicaFiltro(filtroFornecedor(codFornecedor) + kFiltroData,
                     {{QStringLiteral("DATA"), QVariant(*i)}});
        return true;
    }
    const auto f = leData(fim);
    if (!f)
        return false;
    aplicaFiltro(
        filtroFornecedor(codFornecedor) + kFiltroPeriodo,
        {{QStringLiteral("DATAI"), QVariant(*i)}, {QStringLiteral("DATAF"), QVariant(*f)}});
    return true;
}

void TFContasPagar::OrdenaPor(int column) {
    Query& list = *DmMovimento().QContasPagar;
    const QString field = model_->fieldAt(column);
    const int index = list.fieldIndex(field);
    // A calculated column is no column of the statement; a name is checked before it
    // reaches the statement, since the layout file is the seat's to edit.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    // Three guards: the field must be in the statement, must not be calculated, and must have a
    // plain upper-case name.
    if (index < 0 || list.fields()[index].calculated || !plainName.match(field).hasMatch())
        return;
    // Parameter values are saved before the statement is rebuilt and restored after it, so the
    // current filter's dates and codes survive a new order.
    const QVariantList values = list.paramValues();
    OrdemSql = QStringLiteral("ORDER BY PC.") + field;
    DmMovimento().MontaSqlContasPagar(FiltroSql, OrdemSql);
    list.setParamValues(values);
    abreLista();
}

void TFContasPagar::CalculaTotal() {
    const Query& list = *DmMovimento().QContasPagar;
    Currency total;
    // Sums RESTANTE over every row of the list, converting each value to Currency before adding
    // it. The total is zero when the list is closed or has no RESTANTE field.
    const int restante = list.fieldIndex(QStringLiteral("RESTANTE"));
    if (list.active() && restante >= 0)
        for (int row = 0; row < list.recordCount(); ++row)
            total += Currency::fromDouble(list.valueAt(row, restante).toDouble());
    Edtotal->setAmount(total);
}

// --- the filter dialogs ----------------------------------------------------------------------

void TFContasPagar::acaoFornecedor() {
    TFLocForn picker(this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // The supplier code is read from the lookup query's current row once the picker is accepted.
    FiltraFornecedor(DmLk().QLocFornecedores->asInt(QStringLiteral("CODFORNECEDOR")));
}

void TFContasPagar::acaoData() {
    TFData prompt(this);
    if (prompt.exec() == QDialog::Accepted)
        FiltraData(prompt.EdData->text());
}

void TFContasPagar::acaoPeriodo() {
    TFPeriodo prompt(this);
    if (prompt.exec() == QDialog::Accepted)
        FiltraPeriodo(prompt.EdDataI->text(), prompt.EdDataF->text());
}

void TFContasPagar::acaoPlanoDeContas() {
    const auto texto = messages().prompt(QStringLiteral("Pesquisa por plano de contas"),
                                         QStringLiteral("Digite o Plano de Contas"));
    // nullopt means the prompt was cancelled. Empty text still filters, and '%' then matches every
    // non-null plan.
    if (texto)
        FiltraPlanoDeContas(*texto);
}

void TFContasPagar::acaoAgrupada() {
    TFPesqContasPagarAgrupada dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Query& suppliers = *DmLk().QLocFornecedores;
    // A supplier must already be chosen in the supplier lookup.
    if (!suppliers.active() || suppliers.isEmpty()) {
        messages().warning(QStringLiteral("Escolha um fornecedor (F3)."));
        return;
    }
    // By period the dates come from EdDataI and EdDataF. Otherwise EdData is used, and EdDataF is
    // passed but ignored.
    const bool periodo = dialog.RbPeriodo->isChecked();
    FiltraAgrupada(suppliers.asInt(QStringLiteral("CODFORNECEDOR")),
                   periodo ? dialog.EdDataI->text() : dialog.EdData->text(), dialog.EdDataF->text(),
                   periodo);
}

// --- "Total selecionado" from the keyboard ----------------------------------------------------

bool TFContasPagar::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == Grid && isKey) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is consumed and shows the selection's total instead of the grid's default
        // handling.
        if (event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            mostraTotalSelecionado();
            return true;
        }
        // This runs on release, after the grid has moved. Shift+arrow has extended the selection,
        // so the total is shown; a plain arrow shows the new current row's remaining amount.
        // Releases are not consumed.
        if (event->type() == QEvent::KeyRelease &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            if (key->modifiers() & Qt::ShiftModifier)
                mostraTotalSelecionado();
            else
                mostraRestanteAtual();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFContasPagar::mostraTotalSelecionado() {
    EdTotalSelecionado->setAmount(TotalSelecionadoExato());
}

void TFContasPagar::mostraRestanteAtual() {
    const Query& list = *DmMovimento().QContasPagar;
    // Zero when the list is closed or empty.
    EdTotalSelecionado->setAmount(
        list.active() && !list.isEmpty()
            ? Currency::fromDouble(list.asFloat(QStringLiteral("RESTANTE")))
            : Currency());
}
