/*
 * Exercises the fb Statement against the fixture's database through a Transaction. Each test
 * prepares SQL with named parameters and binds them with setParam, then calls execute for writes,
 * or open, fetch and value for reads. The tests pin down how values of each type survive a round
 * trip, and that column descriptions exist before opening. They also check that server and client
 * errors surface as DatabaseError, and that one prepared statement can be rebound and run again.
 */
#include "FbFixture.h"
#include "data/fb/DatabaseError.h"

#include <QDateTime>

using namespace cp::fb;

TEST_F(FbTest, EveryColumnTypeRoundTripsExactly) {
    Transaction t(db);
    const QDate day(2026, 2, 28);
    const QTime time(23, 59, 58, 123);
    const QDateTime moment(QDate(1999, 12, 31), QTime(8, 0, 1, 500));
    // 70000 bytes filled with i % 256 contain every byte value, zeros included, many times over,
    // and the length is above 65535.
    QByteArray picture(70000, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i % 256);
    // 40000 copies of a non-ASCII character check that long text keeps both its length and its
    // encoding.
    const QString longText = QString(40000, QChar(u'ç'));

    Statement insert(
        t,
        QStringLiteral(
            "INSERT INTO T (ID, NOME, FLAG, VALOR, SALDO, DIA, HORA, MOMENTO, OBS, FOTO, GRANDE) "
            "VALUES (:ID, :NOME, :FLAG, :VALOR, :SALDO, :DIA, :HORA, :MOMENTO, :OBS, :FOTO, "
            ":GRANDE)"));
    insert.setParam("ID", 1);
    insert.setParam("NOME", QStringLiteral("José Ação"));
    insert.setParam("FLAG", QStringLiteral("S"));
    // As a double, 0.1 + 0.2 is not exactly 0.3, so the exact comparison below shows the value is
    // stored and read back without rounding.
    insert.setParam("VALOR", 0.1 + 0.2);
    insert.setParam("SALDO", 1234.57);
    insert.setParam("DIA", day);
    insert.setParam("HORA", time);
    insert.setParam("MOMENTO", moment);
    insert.setParam("OBS", longText);
    insert.setParam("FOTO", picture);
    // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold, so the check below
    // fails if the value passes through a double anywhere.
    insert.setParam("GRANDE", qlonglong(9007199254740993LL));
    insert.execute();

    Statement select(t, QStringLiteral("SELECT * FROM T WHERE ID = :ID"));
    // The lower-case "id" against :ID in the SQL means the test relies on parameter names matching
    // without regard to case.
    select.setParam("id", 1);
    select.open();
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value("NOME").toString(), QStringLiteral("José Ação"));
    EXPECT_EQ(select.value("FLAG").toString(), QStringLiteral("S"));
    EXPECT_EQ(select.value("VALOR").toDouble(), 0.1 + 0.2);
    EXPECT_EQ(select.value("SALDO").toDouble(), 1234.57);
    EXPECT_EQ(select.value("DIA").toDate(), day);
    EXPECT_EQ(select.value("HORA").toTime(), time);
    EXPECT_EQ(select.value("MOMENTO").toDateTime(), moment);
    EXPECT_EQ(select.value("OBS").toString(), longText);
    EXPECT_EQ(select.value("FOTO").toByteArray(), picture);
    EXPECT_EQ(select.value("GRANDE").toLongLong(), 9007199254740993LL);
    // Exactly one row matches, so a second fetch reports the end.
    EXPECT_FALSE(select.fetch());
}

TEST_F(FbTest, NullsAndColumnDescriptions) {
    Transaction t(db);
    Statement insert(t, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)"));
    insert.setParam("ID", 7);
    insert.setParam("NOME", QVariant());
    insert.execute();

    Statement select(t, QStringLiteral("SELECT ID, NOME, SALDO, ID * 2 AS DOBRO FROM T"));
    // This is checked before open: the statement already describes its result columns once it is
    // prepared.
    ASSERT_TRUE(select.returnsRows());
    const auto& cols = select.columns();
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[1].type, ColumnType::Text);
    EXPECT_EQ(cols[1].size, 20);
    EXPECT_EQ(cols[2].type, ColumnType::Numeric);
    EXPECT_EQ(cols[2].scale, 2);
    EXPECT_EQ(cols[3].name, QStringLiteral("DOBRO"));
    // The description carries nullability, and ID is expected to be reported as not nullable.
    EXPECT_FALSE(cols[0].nullable);
    select.open();
    ASSERT_TRUE(select.fetch());
    EXPECT_TRUE(select.value("NOME").isNull());
    // DOBRO is computed by the server: ID 7 times 2 gives 14.
    EXPECT_EQ(select.value("DOBRO").toInt(), 14);
}

TEST_F(FbTest, TextLongerThanTheColumnIsTheServersTruncationError) {
    // The client sizes its buffer to the value, so the server decides, and says so.
    Transaction t(db);
    Statement s(t, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, :NOME)"));
    s.setParam("NOME", QString(200, QLatin1Char('x')));
    try {
        s.execute();
        FAIL() << "oversized text accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("truncation"))) << e.what();
    }
    // The statement stays usable after the failed execute and is simply rebound, because the limit
    // is counted in characters, not bytes.
    s.setParam("NOME", QString(20, QChar(u'ã')));
    EXPECT_NO_THROW(s.execute()) << "twenty multi-byte characters fit a VARCHAR(20)";
}

TEST_F(FbTest, ParameterWhoseTypeTheServerLeavesOpen) {
    Transaction t(db);
    executeSql(t, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'A')"));
    // :NOME appears twice, and in ":NOME IS NULL" it gives the server nothing to infer a type
    // from; one setParam binds both places.
    Statement s(t, QStringLiteral("SELECT COUNT(*) FROM T WHERE (:NOME IS NULL OR NOME = :NOME)"));
    for (const auto& [value, expected] :
         {std::pair{QVariant(), 1}, std::pair{QVariant("A"), 1}, std::pair{QVariant("B"), 0}}) {
        // The same statement is rebound and reopened on each pass: null matches every row (count
        // 1), "A" matches the one row, and "B" matches none.
        s.setParam("NOME", value);
        s.open();
        ASSERT_TRUE(s.fetch());
        EXPECT_EQ(s.value(0).toInt(), expected) << value.toString().toStdString();
    }
}

TEST_F(FbTest, UnknownParameterIsRefusedOnTheClient) {
    Transaction t(db);
    Statement s(t, QStringLiteral("SELECT * FROM T WHERE ID = :ID"));
    // The call is refused at setParam, before anything is sent, because the SQL names no such
    // parameter.
    EXPECT_THROW(s.setParam("OUTRO", 1), DatabaseError);
}

TEST_F(FbTest, ServerErrorsCarryTextAndCode) {
    Transaction t(db);
    executeSql(t, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    try {
        executeSql(t, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL() << "duplicate key accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
        EXPECT_FALSE(e.isLockConflict());
        // A nonzero code shows that the server's numeric error code is kept, not only its text.
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("PRIMARY")) ||
                    e.serverText().contains(QStringLiteral("unique")))
            << e.serverText().toStdString();
    }
    // Preparation happens in the constructor, so a missing table throws there, before any open.
    EXPECT_THROW(Statement(t, QStringLiteral("SELECT * FROM NAO_EXISTE")), DatabaseError);
}

TEST_F(FbTest, GeneratorsAndTrailingSemicolon) {
    Transaction t(db);
    // The first value from the fixture's generator is 1, so the GEN_ID call below advances the
    // same generator to 2.
    EXPECT_EQ(nextGeneratorValue(t, "GEN_T"), 1);
    // The trailing semicolon must be accepted by preparation.
    Statement s(t, QStringLiteral("SELECT GEN_ID(GEN_T, 1) AS CODIGO FROM RDB$DATABASE;"));
    s.open();
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.value("CODIGO").toLongLong(), 2);
}
