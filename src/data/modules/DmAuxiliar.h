#pragma once

#include "data/Query.h"
#include "data/fb/Transaction.h"
#include "data/modules/Acessos.h"

#include <QDate>
#include <QObject>
#include <QVariantMap>

namespace cp::data {

// Report catalogue, receipts, the paid list and payment change, discounts, and the
// checks many windows share: holidays, duplicates, access.
class TDmAuxiliar : public QObject {
    Q_OBJECT
public:
    explicit TDmAuxiliar(QObject* parent = nullptr);

    fb::Transaction TsAuxiliar;

    Query* QRelatorios;
    Query* QSqlRelatorios;
    Query* QRecibo;
    Query* QSalvaDesconto;
    Query* QAlterarPagamentoParcela;
    Query* QAlteraParcela;
    Query* QLinkParcela;
    Query* QDescontoParcela;
    Query* QContasPagas;
    Query* QVerificaAcesso;
    Query* QPesquisaSimplesGeral;
    Query* QProcuraIgual;
    Query* QVerificaFeriado;

    // True when a row of `table` meets `condition` (a WHERE line whose values travel as
    // parameters), the row being edited included unless the condition excludes it.
    bool ExisteIgual(const QString& table, const QString& condition,
                     const QVariantMap& params = {});
    bool VerificaFeriado(const QDate& date);
    // Asks the server whether the logged-in user may do `acao` in `tabela`; with no
    // active user everything is allowed. On refusal, when asked, tells the user.
    bool VerificaAcesso(const QString& tabela, const QString& acao, bool mostraMensagem = true);
    bool VerificaAcesso(const acessos::Acesso& acesso, bool mostraMensagem = true) {
        return VerificaAcesso(QString::fromUtf8(acesso.tabela), QString::fromUtf8(acesso.acao),
                              mostraMensagem);
    }

private:
    void wireDefaults();
};

} // namespace cp::data
