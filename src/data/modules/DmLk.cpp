/*
 * Builds the lookup queries, all on Dm's main transaction: active states, active suppliers by
 * name, every user, active cities with their state's abbreviation as UF, and the plans of
 * accounts. AbrePlanosPagamento later replaces the plans statement with the payables plans of the
 * logged-in company.
 */
#include "data/modules/DmLk.h"

#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/QueryFactory.h"

namespace cp::data {

TDmLk::TDmLk(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("DmLk"));
    fb::Transaction* main = &Dm().Transaction;
    QLKUf = makeQuery(this, QStringLiteral("QLKUf"), main,
                      {QStringLiteral("select * from UF"), QStringLiteral("WHERE STATUS='A'"),
                       QStringLiteral("ORDER BY DESCRICAO")});
    QLocFornecedores =
        makeQuery(this, QStringLiteral("QLocFornecedores"), main,
                  {QStringLiteral("Select * from FORNECEDORES"),
                   QStringLiteral("WHERE STATUS= 'A'"), QStringLiteral("ORDER BY NOME")});
    QLkUsuarios = makeQuery(this, QStringLiteral("QLkUsuarios"), main,
                            {QStringLiteral("select * from USUARIOS")});
    QLkCidade = makeQuery(
        this, QStringLiteral("QLkCidade"), main,
        {QStringLiteral("SELECT C.CODCIDADE, C.DESCRICAO, U.CODUF, U.SIGLA AS UF FROM CIDADES C"),
         QStringLiteral("JOIN UF U ON (U.CODUF = C.CODUF)"), QStringLiteral("WHERE C.STATUS ='A'"),
         QStringLiteral("ORDER BY C.DESCRICAO")});
    QLocPlano = makeQuery(this, QStringLiteral("QLocPlano"), main,
                          {QStringLiteral("select * from PLANOSDECONTAS")});

    // Only these two supplier columns are declared, with the captions Código and Nome.
    QLocFornecedores->declareField(FieldDef::column(QStringLiteral("CODFORNECEDOR"),
                                                    FieldKind::Integer, QStringLiteral("Código")));
    QLocFornecedores->declareField(
        FieldDef::column(QStringLiteral("NOME"), FieldKind::Text, QStringLiteral("Nome")));
}

void TDmLk::AbrePlanosPagamento(const QString& condition) {
    // This replaces the constructor's statement. The condition line sits between the company
    // filter and ORDER BY, so it must be empty or start with AND/OR, e.g. "AND DESCRICAO LIKE
    // 'A%'".
    QLocPlano->setSql({QStringLiteral("select * from PLANOSDECONTAS"),
                       QStringLiteral("WHERE TIPO='P'"),
                       QStringLiteral("AND CODEMPRESA=:CODEMPRESA"), condition,
                       QStringLiteral("ORDER BY DESCRICAO")});
    // The company travels as a parameter rather than being pasted into the text, and the query is
    // opened at once.
    QLocPlano->setParam(QStringLiteral("CODEMPRESA"), codeParam(Dm().CodEmpresaLogada));
    QLocPlano->open();
}

} // namespace cp::data
