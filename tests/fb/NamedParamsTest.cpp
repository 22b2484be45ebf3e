/*
 * Checks that parseNamedParams replaces each :NAME with '?' only outside string literals, quoted
 * identifiers and comments. The result's positions list gives one upper-case name per placeholder,
 * in order. Its names list holds each distinct name once, in order of first appearance.
 */
#include "data/fb/NamedParams.h"

#include <gtest/gtest.h>

using cp::fb::parseNamedParams;

TEST(NamedParams, FoundOutsideQuotesAndComments) {
    struct Case {
        const char* sql;
        const char* expectedSql;
        QStringList positions;
    };
    // A doubled quote inside a literal does not end it, so ":NAO" there stays text. Names are
    // upper-cased, so :x and :X both give "X".
    const Case cases[] = {
        {"SELECT * FROM T WHERE ID=:ID", "SELECT * FROM T WHERE ID=?", {"ID"}},
        {"WHERE V>=:DATAI AND V<=:DATAF", "WHERE V>=? AND V<=?", {"DATAI", "DATAF"}},
        {"WHERE A=:x OR B=:X", "WHERE A=? OR B=?", {"X", "X"}},
        {"WHERE N=':NAO' AND M=:SIM", "WHERE N=':NAO' AND M=?", {"SIM"}},
        {"WHERE N='it''s :NAO' AND M=:SIM", "WHERE N='it''s :NAO' AND M=?", {"SIM"}},
        {"SELECT 1 -- :NAO\nFROM T WHERE A=:A", "SELECT 1 -- :NAO\nFROM T WHERE A=?", {"A"}},
        {"SELECT /* :NAO */ 1 FROM RDB$DATABASE", "SELECT /* :NAO */ 1 FROM RDB$DATABASE", {}},
        {"SELECT \"A:B\" FROM T", "SELECT \"A:B\" FROM T", {}},
        {"SELECT GEN_ID(GEN_T, 1) AS CODIGO FROM RDB$DATABASE",
         "SELECT GEN_ID(GEN_T, 1) AS CODIGO FROM RDB$DATABASE",
         {}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql, QString::fromUtf8(c.expectedSql)) << c.sql;
        EXPECT_EQ(parsed.positions, c.positions) << c.sql;
    }
}

TEST(NamedParams, DistinctNamesKeepFirstAppearanceOrder) {
    // ":b" upper-cases to "B", which already appeared, so only B and A are listed.
    const auto parsed = parseNamedParams(QStringLiteral("WHERE B=:B AND A=:A AND C=:b"));
    EXPECT_EQ(parsed.names, QStringList({"B", "A"}));
}
