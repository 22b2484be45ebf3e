#pragma once

#include "data/Query.h"
#include "data/fb/Transaction.h"

#include <QObject>

namespace cp::data {

class StartupProgress;

// The installation's company and branches, users and their rights, the configuration
// rows, the logged-in user and the audit log.
class TDmconf : public QObject {
    Q_OBJECT
public:
    explicit TDmconf(QObject* parent = nullptr);
    ~TDmconf() override;

    fb::Transaction TsConf;
    fb::Transaction TsLog;

    // The company whose CNPJ the seat's file names; empty when none matches.
    QString ConfiguredCompanyCode;

    Query* QEmpresa;
    Query* QFiliais;
    Query* QUsuarios;
    Query* QTabelasFunc;
    Query* QAcaoTabela;
    Query* QTabelas;
    Query* QAcoes;
    Query* QConf;
    Query* QConfPlano;
    Query* QMensagemsRecados;
    Query* QLogado;
    Query* QUsuarioLogado;
    Query* QLog;
    // "Aces. Geral": every area, and the actions CONFIGUSUARIO defines for the current one.
    Query* QTodasTabelas;
    Query* QConfigUsuario;

    // The opening work of start-up, eleven gauge steps.
    void AbreNaInicializacao(const QString& companyCnpj, StartupProgress& progress);

    // One audit row for the user now logged in, committed in its own transaction
    // whatever becomes of the caller's work; nothing when no user is identified.
    void GravaLog(const QString& descricao);

private:
    void wireDefaults();
    void declareLookups();
};

} // namespace cp::data
