// The many-seat path: a Firebird server of the test's own on loopback, reached by
// "localhost/PORT:/path", with the data modules on one side and a bare attachment
// standing for another seat on the other.

#include "ModulesFixture.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/Dm.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

using namespace cp;
using cp::test::kDemoCnpj;

namespace {

// Fixed system paths. The suite needs an installed server and the administrator password file that
// belongs to it, and SetUp fails when either is missing.
const QString kServerBinary = QStringLiteral("/usr/sbin/firebird");
const QString kPasswordFile = QStringLiteral("/etc/firebird/3.0/SYSDBA.password");

// Debian's shell-style file: ISC_PASSWORD="secret".
std::optional<QString> sysdbaPassword(QString& error) {
    // On every failure, error gets a reason and nullopt is returned. The constructor then stops
    // with that error set.
    QFile file(kPasswordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1 (%2): is firebird3.0-server installed?")
                    .arg(kPasswordFile, file.errorString());
        return std::nullopt;
    }
    // The \1 back-reference makes the closing quote match the opening one, or no quote at all.
    // MultilineOption lets ^ and $ anchor each line, so the key may sit on any line of the file.
    // An empty captured value counts as no password.
    static const QRegularExpression line(
        QStringLiteral("^\\s*ISC_PASSWORD\\s*=\\s*([\"']?)(.*)\\1\\s*$"),
        QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(file.readAll()));
    if (!match.hasMatch() || match.captured(2).isEmpty()) {
        error = QStringLiteral("no ISC_PASSWORD in %1").arg(kPasswordFile);
        return std::nullopt;
    }
    return match.captured(2);
}

// Listening on port 0 makes the system pick an unused port. The probe is closed again so the
// server can bind that port. Returning 0 means no socket could listen, and the constructor checks
// for that.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// One server process for the whole suite, stopped by its own process id.
class LoopbackServer {
public:
    // Empty `error` means the server accepts connections.
    explicit LoopbackServer(QString& error) {
        // Each early return leaves the process unstarted with error set. SetUpTestSuite then
        // destroys the object.
        if (!QFileInfo(kServerBinary).isExecutable()) {
            error = QStringLiteral("%1 missing: install firebird3.0-server").arg(kServerBinary);
            return;
        }
        const auto password = sysdbaPassword(error);
        if (!password)
            return;
        password_ = *password;
        port_ = freePort();
        if (port_ == 0) {
            error = QStringLiteral("no free TCP port on 127.0.0.1");
            return;
        }

        // The server must use the system's configuration and security database, which the
        // password file belongs to, whatever the test's own environment says.
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"FIREBIRD", "FIREBIRD_LOCK", "FIREBIRD_TMP", "ISC_USER", "ISC_PASSWORD"})
            env.remove(QString::fromLatin1(name));
        process_.setProcessEnvironment(env);
        // Merged channels let readAll() below show the server's output and errors together when it
        // exits before listening.
        process_.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
        // A test killed outright must not leave its server behind.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        // -d keeps the server in the foreground: without it the process forks and its
        // parent exits, and the id we hold no longer names the server.
        process_.start(kServerBinary,
                       {QStringLiteral("-d"), QStringLiteral("-p"), QString::number(port_)});
        // A started process has only launched and is not yet listening, which is why the
        // connection loop follows.
        if (!process_.waitForStarted(5000)) {
            error =
                QStringLiteral("cannot start %1: %2").arg(kServerBinary, process_.errorString());
            return;
        }

        // Polls for up to 10 s. Each round tries a 250 ms connection and then gives the process 50
        // ms to show that it ended. A server that dies at start is therefore reported with its
        // exit code and output rather than as a timeout.
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port_);
            if (socket.waitForConnected(250))
                return;
            if (process_.waitForFinished(50)) {
                error = QStringLiteral("the server ended before listening (exit %1): %2")
                            .arg(process_.exitCode())
                            .arg(QString::fromLocal8Bit(process_.readAll()));
                return;
            }
        }
        error = QStringLiteral("the server did not listen on port %1 within 10 s").arg(port_);
    }

    // terminate() asks the server to stop; if it has not ended within 5 s, it is killed and waited
    // for again. A process that never started is NotRunning and is skipped.
    ~LoopbackServer() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // With port 40123 and file /tmp/db/demo.fdb the path becomes localhost/40123:/tmp/db/demo.fdb.
    // Only the path and the password are set; other fields keep their ConnectionParams defaults.
    fb::ConnectionParams paramsFor(const QString& file) const {
        fb::ConnectionParams p;
        p.path = QStringLiteral("localhost/%1:%2").arg(port_).arg(file);
        p.password = password_;
        return p;
    }

private:
    QProcess process_;
    QString password_;
    quint16 port_ = 0;
};

// Shared by every test in the suite. It is null when the start failed, and serverError then holds
// the reason.
std::unique_ptr<LoopbackServer> server;
QString serverError;

class LoopbackServerTest : public ::testing::Test {
protected:
    // Clearing first means the check below reflects only this start. A failed server is destroyed
    // at once, and its destructor stops any process that was launched.
    static void SetUpTestSuite() {
        serverError.clear();
        server = std::make_unique<LoopbackServer>(serverError);
        if (!serverError.isEmpty())
            server.reset();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A skipped server suite would prove nothing: a missing server is a failure.
        ASSERT_TRUE(server) << serverError.toStdString();
        // The server opens the copy; this process never opens it embedded meanwhile.
        // The server may run as another user than the test.
        const auto readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                               QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Permissions are widened on the file and on its folder. The folder also needs the execute
        // bits so that it can be entered.
        QFile(db.path()).setPermissions(readWrite);
        QFile(db.folder())
            .setPermissions(readWrite | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                            QFileDevice::ExeOther);
        // Both the data modules and otherSeat use these TCP parameters, so they are two separate
        // network attachments to the same file.
        params = server->paramsFor(db.path());
        modules = std::make_unique<data::DataModules>();
        modules->createFor(params, kDemoCnpj, progress);
        otherSeat.setParams(params);
    }
    // Both attachments are closed here, while db still exists; fixture members are destroyed only
    // after TearDown, in reverse order.
    void TearDown() override {
        otherSeat.disconnect();
        modules.reset();
    }

    // The start-up list of installments due up to today, as the main window opens it.
    data::Query& openDueList() {
        // Builds the list query with an extra due-date filter and ordering, then binds DATA to
        // today before opening it.
        auto& list = *data::DmMovimento().QContasPagar;
        data::DmMovimento().MontaSqlContasPagar(QStringLiteral("AND PC.VENCIMENTO<=:DATA"),
                                                QStringLiteral("ORDER BY PC.VENCIMENTO"));
        list.setParam(QStringLiteral("DATA"), QDate::currentDate());
        list.open();
        return list;
    }

    // Returns the first column of the first row, or an invalid QVariant when there is no row;
    // toInt() then gives 0.
    QVariant otherSeatValue(fb::Transaction& t, const QString& sql) {
        fb::Statement s(t, sql);
        s.open();
        return s.fetch() ? s.value(0) : QVariant();
    }
    QVariant otherSeatValue(const QString& sql) {
        // A new transaction of the other seat for each call. The overload above lets a test keep
        // reading inside one transaction it holds open.
        fb::Transaction t(otherSeat);
        return otherSeatValue(t, sql);
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::RecordingProgress progress;
    fb::ConnectionParams params;
    std::unique_ptr<data::DataModules> modules;
    fb::Database otherSeat;
};

TEST_F(LoopbackServerTest, OpenListArrivesThroughTheServer) {
    {
        // The monitoring row for CURRENT_CONNECTION shows how this attachment arrived. A TCP
        // protocol proves that the data modules go through the server and do not open the file
        // embedded.
        fb::Transaction t(data::Dm().Database);
        fb::Statement s(t, QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                          "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
        s.open();
        ASSERT_TRUE(s.fetch());
        EXPECT_TRUE(s.value(0).toString().startsWith(QStringLiteral("TCP")))
            << "not attached over the network: " << s.value(0).toString().toStdString();
    }

    data::Query& list = openDueList();
    ASSERT_FALSE(list.isEmpty()) << "the demo has installments due today or earlier";
    for (const char* column : {"CODPARCELA", "NRPARCELA", "VALORPARCELA", "VENCIMENTO", "RESTANTE",
                               "TOTALPAGO", "FORNECEDOR", "FILIAL", "DESCTIPO"})
        EXPECT_GE(list.fieldIndex(QString::fromLatin1(column)), 0) << column;

    const QDate today = QDate::currentDate();
    QDate previous;
    // Each row must be unpaid, belong to the configured company, be due today or earlier, be in
    // ascending due order, and have the supplier and the calculated type description filled in.
    for (int i = 0; i < list.recordCount(); ++i) {
        list.moveTo(i);
        SCOPED_TRACE(list.text(QStringLiteral("CODPARCELA")).toStdString());
        EXPECT_EQ(list.text(QStringLiteral("PAGO")), QStringLiteral("N"));
        EXPECT_EQ(list.text(QStringLiteral("CODEMPRESA")), data::Dmconf().ConfiguredCompanyCode);
        const QDate due = list.value(QStringLiteral("VENCIMENTO")).toDate();
        EXPECT_LE(due, today);
        EXPECT_GE(due, previous) << "out of due-date order";
        previous = due;
        EXPECT_FALSE(list.text(QStringLiteral("FORNECEDOR")).isEmpty());
        EXPECT_FALSE(list.text(QStringLiteral("DESCTIPO")).isEmpty()) << "calculated field";
    }

    // Every row came over the wire, not only the first batch the server sent.
    const QVariant expected = otherSeatValue(
        QStringLiteral("SELECT COUNT(*) FROM SPCONTASPAGAR WHERE PAGO = 'N' AND CODEMPRESA = %1 "
                       "AND VENCIMENTO <= CURRENT_DATE")
            .arg(data::Dmconf().ConfiguredCompanyCode));
    // The other seat counts the same rows directly. An equal count shows the list fetched every
    // row.
    EXPECT_EQ(list.recordCount(), expected.toInt());
}

// post() writes the new payment row inside TsMovimento without committing it, so the other
// attachment still counts the old number. commitRetaining() commits the row but keeps the
// transaction active, and only then does the count rise by one.
TEST_F(LoopbackServerTest, PaymentReachesTheOtherSeatOnlyAfterTheRetainingCommit) {
    data::Query& list = openDueList();
    ASSERT_FALSE(list.isEmpty());
    list.first();
    const int parcela = list.asInt(QStringLiteral("CODPARCELA"));
    const QString count =
        QStringLiteral("SELECT COUNT(*) FROM PARCELASPGTO WHERE CODPARCELA = %1").arg(parcela);
    const int before = otherSeatValue(count).toInt();

    auto& mov = data::DmMovimento();
    mov.QPagamento->setParam(QStringLiteral("CODPARCELA"), parcela);
    mov.QPagamento->open();
    mov.QPagamento->append();
    ASSERT_TRUE(mov.QPagamento->post());
    EXPECT_EQ(otherSeatValue(count).toInt(), before) << "seen before the commit";

    mov.TsMovimento.commitRetaining();
    EXPECT_TRUE(mov.TsMovimento.active());
    EXPECT_EQ(otherSeatValue(count).toInt(), before + 1);

    // Two attachments of the same file served by one server, both over the network.
    const QVariant seats =
        otherSeatValue(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                      "WHERE MON$REMOTE_PROTOCOL STARTING WITH 'TCP'"));
    // The count includes both of this test's network attachments, so it must be at least 2.
    EXPECT_GE(seats.toInt(), 2);
}

// MarcaParcelaPaga updates the installment inside TsMovimento and leaves it uncommitted. The other
// seat's update of the same row must fail at once with a lock conflict. After commitRetaining, the
// same open transaction theirs reads S, so its reads follow commits made after it began.
TEST_F(LoopbackServerTest, InstallmentHeldByThisSeatIsRefusedToTheOther) {
    data::Query& list = openDueList();
    ASSERT_FALSE(list.isEmpty());
    const int parcela = list.asInt(QStringLiteral("CODPARCELA"));
    const QString pago =
        QStringLiteral("SELECT PAGO FROM PARCELASCONTAS WHERE CODPARCELA = %1").arg(parcela);

    auto& mov = data::DmMovimento();
    mov.MarcaParcelaPaga(parcela);

    fb::Transaction theirs(otherSeat);
    try {
        fb::executeSql(theirs, QStringLiteral("UPDATE PARCELASCONTAS SET PAGO = 'S' "
                                              "WHERE CODPARCELA = %1")
                                   .arg(parcela));
        FAIL() << "the other seat changed an installment this seat holds";
    } catch (const fb::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.serverText().toStdString();
    }
    // Record version: the other seat reads the last committed value without waiting.
    EXPECT_EQ(otherSeatValue(theirs, pago).toString(), QStringLiteral("N"));

    mov.TsMovimento.commitRetaining();
    EXPECT_EQ(otherSeatValue(theirs, pago).toString(), QStringLiteral("S"));
}

TEST_F(LoopbackServerTest, InstallmentHeldByTheOtherSeatIsRefusedToThisOne) {
    data::Query& list = openDueList();
    ASSERT_FALSE(list.isEmpty());
    const int parcela = list.asInt(QStringLiteral("CODPARCELA"));

    fb::Transaction theirs(otherSeat);
    // An update that changes nothing still locks the row for this open transaction. That is enough
    // to make MarcaParcelaPaga meet a lock conflict.
    fb::executeSql(theirs, QStringLiteral("UPDATE PARCELASCONTAS SET DOCUMENTO = DOCUMENTO "
                                          "WHERE CODPARCELA = %1")
                               .arg(parcela));
    try {
        data::DmMovimento().MarcaParcelaPaga(parcela);
        FAIL() << "this seat settled an installment the other seat holds";
    } catch (const fb::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.serverText().toStdString();
    }
    // Both transactions are rolled back so that neither leaves the row changed or locked when
    // TearDown disconnects.
    data::DmMovimento().TsMovimento.rollback();
    theirs.rollback();
}

} // namespace
