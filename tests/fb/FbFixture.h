/*
 * Gives each test its own new database file in a temporary folder. Before the test body runs, it
 * commits a table T with one column of each kind of type, plus the sequence GEN_T.
 */
#pragma once

#include "data/fb/Database.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// An empty database of its own for each test, with one table to play with.
class FbTest : public ::testing::Test {
protected:
    // The table and the sequence are committed before the test starts, so the test's own
    // transactions see them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        params.path = dir.filePath(QStringLiteral("fb.fdb"));
        params.password = QStringLiteral("masterkey");
        cp::fb::Database::create(params, false);
        db.setParams(params);
        db.connect();
        cp::fb::Transaction ddl(db);
        cp::fb::executeSql(
            ddl,
            QStringLiteral(
                "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), FLAG CHAR(1), "
                "VALOR DOUBLE PRECISION, SALDO NUMERIC(18,2), DIA DATE, HORA TIME, MOMENTO "
                "TIMESTAMP, "
                "OBS BLOB SUB_TYPE TEXT, FOTO BLOB SUB_TYPE BINARY, GRANDE BIGINT)"));
        cp::fb::executeSql(ddl, QStringLiteral("CREATE SEQUENCE GEN_T"));
        ddl.commit();
    }

    // Declared before db, so db is destroyed first, before the folder holding its file is removed.
    QTemporaryDir dir;
    cp::fb::ConnectionParams params;
    cp::fb::Database db;
};
