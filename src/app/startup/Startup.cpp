/*
 * Runs a program start in a fixed order. It registers fonts, shows the splash, creates the data
 * modules, and then creates the main and help windows. Finally it identifies the user and copies
 * the login values into Dm. Startup is itself the progress sink, so message() and step() go to the
 * splash. The installation and login dialogs are std::function members that run() calls through
 * runInstallDialog and identifyUser.
 */
#include "app/startup/Startup.h"

#include "admin/TFLogin.h"
#include "app/TFAjuda.h"
#include "app/TFAuxiliar.h"
#include "app/TFRegistra.h"
#include "app/startup/Fonts.h"
#include "app/startup/TFSplash.h"
#include "core/SeatFiles.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/Dmconf.h"
#include "payables/TFContasPagar.h"

#include <QApplication>

namespace cp {

using namespace data;

namespace {

// The windows created after the main one take the gauge the rest of its way.
constexpr int kStepsAfterWindows = 7;

} // namespace

// The default dialogs are modal: TFRegistra, filled from the file when prefill is set, and
// TFLogin. Each counts as success only when accepted.
Startup::Startup(QString userCode)
    : userCode_(std::move(userCode)) {
    installDialog = [](bool prefill) {
        TFRegistra dialog;
        if (prefill)
            dialog.fillFromFile();
        return dialog.exec() == QDialog::Accepted;
    };
    loginDialog = [] {
        TFLogin login;
        return login.exec() == QDialog::Accepted;
    };
}

Startup::~Startup() = default;

void Startup::message(const QString& text) {
    splash_->setMessage(text);
}

void Startup::step() {
    splash_->step();
}

bool Startup::run() {
    registerFonts(ProgramDir());
    splash_ = std::make_unique<TFSplash>();
    auxiliar_ = std::make_unique<TFAuxiliar>();
    splash_->show();
    QApplication::setApplicationDisplayName(QStringLiteral("Contas a Pagar"));
    step();

    modules_ = std::make_unique<DataModules>();
    // A false result from the modules ends the run before any window is built.
    if (!modules_->createAtStartup(*this))
        return false;

    main_ = std::make_unique<TFContasPagar>();
    ajuda_ = std::make_unique<TFAjuda>();
    // The main and help windows are built, then seven more steps are taken. Together with the
    // opening step and the modules' own steps, these fill the gauge.
    for (int i = 0; i < kStepsAfterWindows; ++i)
        step();
    // The splash is closed before a login dialog may be shown.
    splash_->close();

    if (!identifyUser())
        return false;
    deriveLoginValues();
    return true;
}

bool Startup::identifyUser() {
    Query& users = *Dmconf().QUsuarioLogado;
    // With no user rows there is nobody to identify, and the run goes on without a login.
    if (users.isEmpty())
        return true;
    // A code that names no active user must not log anybody in without a password.
    if (!userCode_.isEmpty() && users.locate(QStringLiteral("CODUSUARIO"), userCode_.toInt()))
        return true;
    return loginDialog();
}

// Looks up the logged user's employee to get company and branch. It stores those two with the user
// and employee codes as the four login values in Dm.
void Startup::deriveLoginValues() {
    Query& query = *DmAuxiliar().QPesquisaSimplesGeral;
    const Query& user = *Dmconf().QUsuarioLogado;
    // QPesquisaSimplesGeral is a shared query, so it is closed before its SQL is replaced and
    // closed again after use.
    query.close();
    query.setSql(QStringLiteral(
        "SELECT CODEMPRESA, CODFILIAL  FROM  FUNCIONARIOS WHERE CODFUNCIONARIO=:CODFUNCIONARIO"));
    query.setParam(QStringLiteral("CODFUNCIONARIO"), user.value(QStringLiteral("CODFUNCIONARIO")));
    query.open();
    TDm& dm = Dm();
    dm.CodEmpresaLogada = query.text(QStringLiteral("CODEMPRESA"));
    dm.CodUsuarioLogado = user.text(QStringLiteral("CODUSUARIO"));
    dm.CodFilialLogada = query.text(QStringLiteral("CODFILIAL"));
    dm.CodFuncionarioLogado = user.text(QStringLiteral("CODFUNCIONARIO"));
    query.close();
}

} // namespace cp
