/*
 * Checks Transaction behaviour on one attachment and across two. It covers what each side sees of
 * uncommitted, committed and retained-committed work, rollback when a transaction is destroyed,
 * and immediate failure on a row another attachment holds. isLocalPath is also tested on file
 * paths and server paths.
 */
#include "FbFixture.h"
#include "data/fb/DatabaseError.h"

using namespace cp::fb;

namespace {

// COUNT(*) always yields one row, so the result of fetch is ignored.
int countRows(Transaction& t) {
    Statement s(t, QStringLiteral("SELECT COUNT(*) FROM T"));
    s.open();
    s.fetch();
    return s.value(0).toInt();
}

} // namespace

TEST_F(FbTest, CommitRetainingPublishesAndKeepsTheTransaction) {
    // A second Database with the same params is a separate attachment, the other seat.
    Database other;
    other.setParams(params);
    Transaction mine(db);
    Transaction theirs(other);

    executeSql(mine, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    EXPECT_EQ(countRows(mine), 1);
    EXPECT_EQ(countRows(theirs), 0) << "uncommitted row seen by another attachment";

    // commitRetaining makes row 1 visible elsewhere but keeps mine active for further work.
    mine.commitRetaining();
    EXPECT_TRUE(mine.active());
    EXPECT_EQ(countRows(theirs), 1) << "read committed sees the retained commit at once";

    executeSql(mine, QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    // Only the work since the retained commit is undone: row 2 goes and row 1 stays.
    mine.rollbackRetaining();
    EXPECT_TRUE(mine.active());
    EXPECT_EQ(countRows(mine), 1);
}

TEST_F(FbTest, SeveralTransactionsOnOneAttachment) {
    Transaction a(db), b(db);
    executeSql(a, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    // b runs beside a on the same attachment and still does not see a's uncommitted row.
    EXPECT_EQ(countRows(b), 0);
    a.commit();
    EXPECT_FALSE(a.active());
    EXPECT_EQ(countRows(b), 1);
}

TEST_F(FbTest, NoWaitFailsAtOnceOnARowAnotherSeatHolds) {
    {
        // Row 1 is committed first, so both seats can see it and compete to update it.
        Transaction setup(db);
        executeSql(setup, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'A')"));
        setup.commit();
    }
    Database other;
    other.setParams(params);
    Transaction mine(db), theirs(other);
    executeSql(mine, QStringLiteral("UPDATE T SET NOME = 'B' WHERE ID = 1"));
    try {
        // mine holds the updated row uncommitted, and theirs is expected to fail at once rather
        // than wait.
        executeSql(theirs, QStringLiteral("UPDATE T SET NOME = 'C' WHERE ID = 1"));
        FAIL() << "second writer was not refused";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.serverText().toStdString();
        EXPECT_TRUE(e.hasCode(gds::updateConflict) || e.hasCode(gds::deadlock));
        // 40001 is the standard SQLSTATE for a serialization failure.
        EXPECT_EQ(e.sqlState(), QStringLiteral("40001"));
    }
}

TEST_F(FbTest, DestroyingAnActiveTransactionRollsBack) {
    {
        Transaction t(db);
        // t leaves scope still active, so its insert must be rolled back.
        executeSql(t, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    }
    Transaction check(db);
    EXPECT_EQ(countRows(check), 0);
}

TEST(LocalPath, TellsFilesFromServers) {
    EXPECT_TRUE(isLocalPath("/var/lib/dados.fdb"));
    // A single-letter drive before the colon still means a local file, while a host or address
    // before the path makes it remote.
    EXPECT_TRUE(isLocalPath("C:\\velkaro\\Dados\\velkaro.gdb"));
    EXPECT_TRUE(isLocalPath("dados.fdb"));
    EXPECT_FALSE(isLocalPath("servidor:/opt/dados.fdb"));
    EXPECT_FALSE(isLocalPath("localhost/3051:/tmp/x.fdb"));
    EXPECT_FALSE(isLocalPath("192.168.0.1:C:\\velkaro\\Dados\\velkaro.gdb"));
}
