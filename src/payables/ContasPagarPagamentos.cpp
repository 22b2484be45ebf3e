// The open list's selection, its pre-settlement and the pay buttons.

#include "controls/Calculator.h"
#include "core/Currency.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/DmLk.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"
#include "payables/Operacoes.h"
#include "payables/TFContasPagar.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

using namespace cp;
using namespace cp::data;

namespace {

// Every helper here reads and moves this same shared list cursor.
Query& lista() {
    return *DmMovimento().QContasPagar;
}

// Reads one row by index without moving the cursor.
QVariant celula(int row, const char* field) {
    const Query& list = lista();
    return list.valueAt(row, list.fieldIndex(QLatin1String(field)));
}

// Doubles single quotes so the text fits inside an SQL literal: O'BRIEN becomes O''BRIEN.
QString comAspasDobradas(QString text) {
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

void mostraErroBanco(const fb::DatabaseError& e) {
    MostraErroBanco(QStringLiteral("Não foi possível preparar o pagamento."), e);
}

} // namespace

// Row ranges of the grid's selection, in list order and merged, so that sums and lists
// over a selection of the whole list cost its ranges, not its rows squared.
QVector<QPair<int, int>> TFContasPagar::faixasSelecionadas() const {
    QVector<QPair<int, int>> ranges;
    // Ranges starting past the last row are dropped, and bottoms are clipped to the last row.
    const int rows = lista().active() ? lista().recordCount() : 0;
    for (const QItemSelectionRange& r : Grid->selectionModel()->selection())
        if (r.isValid() && r.top() < rows)
            ranges.append({r.top(), std::min(r.bottom(), rows - 1)});
    std::sort(ranges.begin(), ranges.end());
    QVector<QPair<int, int>> merged;
    for (const auto& r : ranges) {
        // The +1 also joins ranges that only touch. Example: 5-7, 2-4 and 6-9 sort to 2-4, 5-7,
        // 6-9, which merge into 2-7 and then 2-9.
        if (!merged.isEmpty() && r.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, r.second);
        else
            merged.append(r);
    }
    return merged;
}

QVector<int> TFContasPagar::linhasDaSelecao() const {
    QVector<int> rows;
    const QVector<QPair<int, int>> ranges = faixasSelecionadas();
    // With no selection the current record stands for it. The result is empty when the list is
    // closed or has no current row.
    if (ranges.isEmpty()) {
        if (lista().active() && lista().recNo() >= 0)
            rows.append(lista().recNo());
        return rows;
    }
    for (const auto& r : ranges)
        for (int row = r.first; row <= r.second; ++row)
            rows.append(row);
    return rows;
}

bool TFContasPagar::TemPagamentoAntecipado() const {
    for (int row : linhasDaSelecao())
        if (celula(row, "TIPO").toString() == QLatin1String("PA"))
            return true;
    return false;
}

QString TFContasPagar::ParcelasSelecionadas() const {
    QStringList codes;
    for (int row : linhasDaSelecao())
        codes << QStringLiteral("'%1'").arg(celula(row, "CODPARCELA").toInt());
    return codes.join(QLatin1Char(','));
}

Currency TFContasPagar::TotalSelecionadoExato() const {
    Currency total;
    const int restante = lista().fieldIndex(QStringLiteral("RESTANTE"));
    const QVector<QPair<int, int>> ranges = faixasSelecionadas();
    // Uses the same fallback as linhasDaSelecao: with no selection, the total is the current row's
    // RESTANTE.
    if (ranges.isEmpty() && lista().active() && lista().recNo() >= 0)
        return Currency::fromDouble(lista().valueAt(lista().recNo(), restante).toDouble());
    for (const auto& r : ranges)
        for (int row = r.first; row <= r.second; ++row)
            total += Currency::fromDouble(lista().valueAt(row, restante).toDouble());
    return total;
}

double TFContasPagar::TotalSelecionado() const {
    return TotalSelecionadoExato().toDouble();
}

void TFContasPagar::quitaParcelaAtual() {
    TDmMovimento& mov = DmMovimento();
    // The installment is marked from the current row, so callers must move the cursor first.
    mov.MarcaParcelaPaga(lista().asInt(QStringLiteral("CODPARCELA")));
    // A row another seat removed meanwhile gets no payment either.
    if (mov.QQuitaParcela->isEmpty())
        return;
    // A payment row equal to the remaining amount is appended and posted. Its new CODPARCELAPGTO
    // is then used to rebuild the cash entry.
    mov.ReabrePagamentos();
    Query& pagamento = *mov.QPagamento;
    pagamento.append();
    pagamento.setValue(QStringLiteral("VALOR"), lista().value(QStringLiteral("RESTANTE")));
    pagamento.post();
    mov.RefazCaixaPagamento(pagamento.asInt(QStringLiteral("CODPARCELAPGTO")));
}

void TFContasPagar::QuitaSelecionadas() {
    TDmMovimento& mov = DmMovimento();
    try {
        for (int row : linhasDaSelecao()) {
            // The row is made current because quitaParcelaAtual reads the current row.
            lista().moveTo(row);
            quitaParcelaAtual();
        }
    } catch (const fb::DatabaseError&) {
        // Nothing of a half-made pre-settlement may reach the next commit.
        if (mov.QPagamento->state() != Dataset::State::Browse && mov.QPagamento->active())
            mov.QPagamento->cancel();
        mov.QPagamento->cancelPending();
        mov.QQuitaParcela->cancelPending();
        mov.TsMovimento.rollbackRetaining();
        throw;
    }
}

void TFContasPagar::AplicaPlanoSelecionadas() {
    TDmMovimento& mov = DmMovimento();
    // One plan code, taken from the lookup's current row, is applied to every selected row.
    const QVariant conta = DmLk().QLocPlano->value(QStringLiteral("CODIGOCONTABIL"));
    // Only explicit selections are used; unlike linhasDaSelecao, there is no fallback to the
    // current row.
    for (const auto& r : faixasSelecionadas()) {
        for (int row = r.first; row <= r.second; ++row) {
            lista().moveTo(row);
            mov.ReabrePagamentos();
            Query& pagamento = *mov.QPagamento;
            // The pre-settlement's row is the installment's newest payment.
            const int code = pagamento.fieldIndex(QStringLiteral("CODPARCELAPGTO"));
            // Example: CODPARCELAPGTO values 40, 57 and 51 pick the row with 57. On a tie the
            // first row found is kept.
            int newest = -1;
            for (int p = 0; p < pagamento.recordCount(); ++p)
                if (newest < 0 || pagamento.valueAt(p, code).toLongLong() >
                                      pagamento.valueAt(newest, code).toLongLong())
                    newest = p;
            // An installment with no payment is skipped.
            if (newest < 0)
                continue;
            pagamento.moveTo(newest);
            pagamento.edit();
            pagamento.setValue(QStringLiteral("CODIGOCONTABIL"), conta);
            pagamento.post();
        }
    }
}

std::optional<double> TFContasPagar::Calculadora(double inicial) {
    return Calculator::ask(this, inicial);
}

// --- pay buttons ---------------------------------------------------------------------------

// The plan of the configured payment account, for the payment windows to read.
bool TFContasPagar::preparaPagamento() {
    // On a closed or empty list the caller returns at once, and its reload is skipped as well.
    if (!lista().active() || lista().isEmpty())
        return false;
    const QString plano = Dmconf().QConfPlano->text(QStringLiteral("PLANOPGTOPARCELA"));
    DmLk().AbrePlanosPagamento(QStringLiteral("AND CODIGOCONTABIL='") + comAspasDobradas(plano) +
                               QLatin1Char('\''));
    return true;
}

void TFContasPagar::PagaParcial() {
    // Counts rows over the merged ranges. No selection counts as 0 and falls back to the current
    // row.
    int selecionadas = 0;
    for (const auto& r : faixasSelecionadas())
        selecionadas += r.second - r.first + 1;
    if (selecionadas > 1) {
        messages().information(QStringLiteral("Operação possível apenas para uma parcela"));
        return;
    }
    try {
        if (!preparaPagamento())
            return;
        TDmMovimento& mov = DmMovimento();
        mov.ReabrePagamentos();
        mov.AbreChequesDasParcelas(QString::number(lista().asInt(QStringLiteral("CODPARCELA"))));
        Query& conta = *DmAuxiliar().QPesquisaSimplesGeral;
        conta.close();
        // Looks up the logged user's bank account and the holder of that account.
        conta.setSql(QStringLiteral(
            "SELECT  CODCONTABANCO, (SELECT TITULAR FROM CONTAS WHERE CODCONTA=U.CODCONTABANCO) "
            "TITULAR  FROM  USUARIOS U WHERE CODUSUARIO=:CODUSUARIO"));
        conta.setParam(QStringLiteral("CODUSUARIO"), codeParam(Dm().CodUsuarioLogado));
        conta.open();
        // With no user row or a null holder, the window opens with an empty holder and account 0.
        const bool semTitular = conta.isEmpty() || conta.isNull(QStringLiteral("TITULAR"));
        const QString titular = semTitular ? QString() : conta.text(QStringLiteral("TITULAR"));
        const int codConta = semTitular ? 0 : conta.asInt(QStringLiteral("CODCONTABANCO"));
        conta.close();
        payables::AbrePagamento(this, titular, codConta);
    } catch (const fb::DatabaseError& e) {
        mostraErroBanco(e);
    }
    // The list is reloaded after the window, and also after an error.
    RecarregaLista();
}

void TFContasPagar::PagaTotal() {
    if (TemPagamentoAntecipado()) {
        messages().information(QStringLiteral("Opcao não disponivel para Pagamento Antecipado"));
        return;
    }
    try {
        if (!preparaPagamento())
            return;
        // Each selected row is pre-settled with its remaining amount before the window opens. A
        // database error is undone inside QuitaSelecionadas and reported below.
        QuitaSelecionadas();
        const QString parcelas = ParcelasSelecionadas();
        DmMovimento().AbreChequesDasParcelas(parcelas);
        // After QuitaSelecionadas the current row is the last selected one, so CODFORNECEDOR comes
        // from that row.
        payables::AbrePagamentoVarias(this, TotalSelecionadoExato(), parcelas,
                                      lista().asInt(QStringLiteral("CODFORNECEDOR")));
    } catch (const fb::DatabaseError& e) {
        mostraErroBanco(e);
    }
    RecarregaLista();
}

void TFContasPagar::PagaEmConta() {
    // This button has no advance-payment check.
    try {
        if (!preparaPagamento())
            return;
        QuitaSelecionadas();
        DmMovimento().AbreChequesDasParcelas(ParcelasSelecionadas());
        payables::AbrePagamentoEmConta(this, TotalSelecionadoExato());
    } catch (const fb::DatabaseError& e) {
        mostraErroBanco(e);
    }
    RecarregaLista();
}

void TFContasPagar::Renegocia() {
    if (TemPagamentoAntecipado()) {
        messages().information(QStringLiteral("Opcao não disponivel para Pagamento Antecipado"));
        return;
    }
    // The list is reloaded only when the renegotiation window returns true or an error occurred.
    bool confirmada = false;
    try {
        if (!preparaPagamento())
            return;
        QuitaSelecionadas();
        DmMovimento().AbreChequesDasParcelas(ParcelasSelecionadas());
        Query& conf = *Dm().CdsPesquisaDm;
        conf.close();
        conf.setSql(
            QStringLiteral("select CONTACOMPRA from CONFIGURACOES WHERE CODEMPRESA=:CODEMPRESA"));
        conf.setParam(QStringLiteral("CODEMPRESA"), codeParam(Dmconf().ConfiguredCompanyCode));
        conf.open();
        payables::Renegociacao dados;
        // These values come from the current row, which after QuitaSelecionadas is the last
        // selected one.
        dados.codMovimento = lista().asInt(QStringLiteral("CODMOVIMENTO"));
        dados.codFornecedor = lista().asInt(QStringLiteral("CODFORNECEDOR"));
        dados.nomeFornecedor = lista().text(QStringLiteral("FORNECEDOR"));
        dados.valor = TotalSelecionadoExato();
        dados.codigoContabil =
            conf.isEmpty() ? QString() : conf.text(QStringLiteral("CONTACOMPRA"));
        conf.close();
        confirmada = payables::AbreRenegociar(this, dados);
    } catch (const fb::DatabaseError& e) {
        mostraErroBanco(e);
        confirmada = true; // the pre-settlement was undone: show the list as it is
    }
    if (confirmada)
        RecarregaLista();
}
