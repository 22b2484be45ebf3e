/*
 * Runs the whole start-up of Startup against a demo database, with the install and login dialogs
 * replaced by lambdas so no window waits for input. A seat file written by writeSeatFile points
 * the program at that database. run() then connects, logs in when needed, fills the splash gauge
 * to TFSplash::Steps and opens the main window. The cases are: a user code given as an argument, a
 * first start with no seat file, a failed connection that offers the settings again, cancelling,
 * an unknown code, no active users, and a logged-in company that differs from the installation's.
 */
#include "app/startup/Startup.h"

#include "ScriptedMessages.h"
#include "SeatFixture.h"
#include "TestDatabase.h"
#include "app/startup/TFSplash.h"
#include "core/ConfigFile.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"
#include "data/modules/Dmconf.h"
#include "payables/TFContasPagar.h"

using namespace cp;
using namespace cp::test;

namespace {

// A seat whose file names a demo database of its own.
class StartupTest : public SeatFixture {
protected:
    // Writes the DADOS entries that start-up reads: the database path and the installation's CNPJ.
    void writeSeatFile() {
        WriteConfigValue("DADOS", "DATABASE", db.path());
        WriteConfigValue("DADOS", "CNPJ", "11222333000181");
    }
    // Changes the demo data through an attachment of its own and commits it before Startup
    // connects.
    void runSql(const QString& sql) {
        fb::Database database;
        database.setParams(db.params());
        fb::Transaction t(database);
        fb::executeSql(t, sql);
        t.commit();
    }

    // Counts the login dialogs and logs in as `login` without typing.
    std::function<bool()> loginAs(const QString& login) {
        // Stands in for the login dialog: it counts the call and moves the logged-user query to
        // the row with that LOGIN, returning whether the row was found.
        return [this, login] {
            ++logins;
            return data::Dmconf().QUsuarioLogado->locate("LOGIN", login);
        };
    }

    TestDatabase db;
    ScriptedMessages messages;
    int logins = 0;
};

} // namespace

TEST_F(StartupTest, UserFromTheCommandLineSkipsTheLoginAndGivesItsLoginValues) {
    writeSeatFile();
    // User code 2 comes from the argument. The test expects no login dialog, LOGIN CAIXA, and
    // employee code 2 as well.
    Startup startup("2");
    startup.loginDialog = loginAs("ADMIN");
    // An install dialog that throws makes the run fail if the settings are ever asked for.
    startup.installDialog = [](bool) -> bool { throw std::logic_error("no dialog expected"); };
    ASSERT_TRUE(startup.run());

    EXPECT_EQ(logins, 0);
    EXPECT_EQ(startup.splash().stepsTaken(), TFSplash::Steps);
    EXPECT_EQ(startup.splash().position(), 20);
    EXPECT_FALSE(startup.splash().isVisible());
    EXPECT_EQ(data::Dmconf().QUsuarioLogado->text("LOGIN"), "CAIXA");
    const data::TDm& dm = data::Dm();
    EXPECT_EQ(dm.CodUsuarioLogado, "2");
    EXPECT_EQ(dm.CodFuncionarioLogado, "2");
    EXPECT_FALSE(dm.CodEmpresaLogada.isEmpty());
    EXPECT_FALSE(dm.CodFilialLogada.isEmpty());
    EXPECT_EQ(data::Dmconf().ConfiguredCompanyCode, "1");
    ASSERT_NE(startup.mainWindow(), nullptr);
    EXPECT_EQ(startup.mainWindow()->windowTitle(), "Contas a Pagar");
}

TEST_F(StartupTest, FirstStartOnANewSeatAsksForTheSettingsAndStillFillsTheGauge) {
    Startup startup({});
    int dialogs = 0;
    startup.installDialog = [&](bool prefill) {
        ++dialogs;
        EXPECT_FALSE(prefill);
        writeSeatFile();
        return true;
    };
    startup.loginDialog = loginAs("ADMIN");
    ASSERT_TRUE(startup.run());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(logins, 1) << "active users and no argument: the login dialog";
    EXPECT_EQ(startup.splash().stepsTaken(), TFSplash::Steps);
    EXPECT_EQ(data::Dm().CodUsuarioLogado, "1");
}

TEST_F(StartupTest, FailedConnectionOffersTheSettingsAgain) {
    // The seat file names a database that does not exist, so the connection fails. The scripted
    // yes answers the question that follows, and the install dialog then opens filled with the
    // file's values.
    WriteConfigValue("DADOS", "DATABASE", programDir() + "/nao-existe.fdb");
    WriteConfigValue("DADOS", "CNPJ", "11222333000181");
    messages.answer(true); // "Deseja alterar as configurações de conexão?"
    Startup startup("1");
    int dialogs = 0;
    startup.installDialog = [&](bool prefill) {
        ++dialogs;
        EXPECT_TRUE(prefill) << "the dialog shows what the file holds";
        writeSeatFile();
        return true;
    };
    ASSERT_TRUE(startup.run());
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.saw("Não foi possível conectar com o banco de dados.Deseja alterar as "
                             "configurações de conexão?"));
    EXPECT_EQ(startup.splash().stepsTaken(), TFSplash::Steps);
}

TEST_F(StartupTest, CancellingTheInstallationEndsTheRun) {
    Startup startup({});
    startup.installDialog = [](bool) { return false; };
    EXPECT_FALSE(startup.run());
    // Cancelling must not create the seat file.
    EXPECT_FALSE(QFile::exists(seatFile()));
}

TEST_F(StartupTest, UnknownUserCodeNeedsTheLoginDialog) {
    writeSeatFile();
    Startup startup("999");
    startup.loginDialog = loginAs("CAIXA");
    ASSERT_TRUE(startup.run());
    EXPECT_EQ(logins, 1) << "a code that names no active user must not log in without a password";
    EXPECT_EQ(data::Dm().CodUsuarioLogado, "2");
}

TEST_F(StartupTest, WithoutActiveUsersTheMainWindowOpensWithoutLogin) {
    writeSeatFile();
    runSql("UPDATE USUARIOS SET STATUS='I'");
    Startup startup({});
    startup.loginDialog = loginAs("ADMIN");
    ASSERT_TRUE(startup.run());
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(data::Dm().CodUsuarioLogado.isEmpty());
    EXPECT_TRUE(data::Dm().CodEmpresaLogada.isEmpty());
    EXPECT_NE(startup.mainWindow(), nullptr);
}

TEST_F(StartupTest, InstallationCompanyAndLoggedCompanyMayDiffer) {
    writeSeatFile();
    // Employee 1 is moved to company 77, branch 5. The installation's configured company stays 1,
    // while the logged-in company and branch follow the employee.
    runSql("UPDATE FUNCIONARIOS SET CODEMPRESA=77, CODFILIAL=5 WHERE CODFUNCIONARIO=1");
    Startup startup("1");
    // No login dialog is set, because code 1 names an active user and logs in without one.
    ASSERT_TRUE(startup.run());
    EXPECT_EQ(data::Dmconf().ConfiguredCompanyCode, "1");
    EXPECT_EQ(data::Dm().CodEmpresaLogada, "77");
    EXPECT_EQ(data::Dm().CodFilialLogada, "5");
}
