#pragma once

#include "data/Query.h"
#include "data/fb/Database.h"
#include "data/fb/Transaction.h"

#include <QObject>

namespace cp::data {

class StartupProgress;

// A code kept as text (the login values) as a statement parameter: empty text is null.
QVariant codeParam(const QString& code);

// The main data module: the connection, the default transaction and the master-data
// datasets, the ad-hoc statement path and the login values of the run.
class TDm : public QObject {
    Q_OBJECT
public:
    explicit TDm(QObject* parent = nullptr);
    ~TDm() override;

    fb::Database Database;
    fb::Transaction Transaction{Database, QStringLiteral("Transaction")};
    fb::Transaction TsCadSimples{Database, QStringLiteral("TsCadSimples")};

    // Fixed after start-up; digits as the integer columns print them, or empty.
    QString CodUsuarioLogado, CodFuncionarioLogado, CodEmpresaLogada, CodFilialLogada;

    Query* QUf;
    Query* QCidades;
    Query* QMoeda;
    Query* QTipoEnd;
    Query* QFornecedores;
    Query* QContatosForn;
    Query* QNetForn;
    Query* QBancoForn;
    Query* QEndForn;
    Query* QTipoDespesas;
    Query* QPlanosPgto;
    Query* QFuncionarios;
    // The ad-hoc path: statements composed at run time on the default transaction.
    Query* QPesquisaDm;
    Query* CdsPesquisaDm;
    Query* CdsExec;
    Query* CdsConfEmpresa;

    // Reads the seat's settings (asking for them when there is no file) and connects,
    // telling the splash; a failed connection asks whether to change the settings.
    // False when the user cancelled the installation dialog: the program ends.
    bool ConectaPelaConfiguracao(StartupProgress& progress);

    // Opens with a use count, so a query shared by several windows closes with the last.
    void OpenDataSet(Dataset* dataset, bool fetchAll = false);
    void CloseDataSet(Query* query);
    void ReopenTable(Query* query, const QString& table, const QString& condition,
                     const QString& order);

    // This module's employees by name, one use more (see OpenDataSet).
    void AbreFuncionarios();
    // Narrows the employees to those whose name begins with `nome`, ignoring case.
    void PesquisaFuncionarios(const QString& nome);
    // The whole list again for the other users of the dataset, then one use fewer.
    void FechaFuncionarios();

    void CarregaConfEmpresa();
    QString LeParametroEmpresa(Query* parameters, const QString& name);

    // Statements sent through the client-dataset path. "COMMIT;" commits the default
    // transaction (all work pending in it), which then starts again on next use.
    void ExecutaComando(const QString& statement, const QVariantMap& params = {});
    // "SELECT GEN_ID(generator, 1) AS CODIGO FROM RDB$DATABASE;"
    qlonglong ProximoCodigo(const QString& generator);

private:
    void declareFields();
    void wireDefaults();
};

} // namespace cp::data
