/*
 * Checks ConnectionSettings in three parts: reading the [DADOS] keys from the seat's configuration
 * file, composing the database path from the server kind and location keys, and building the
 * connection parameters. ComposeDatabasePath gives std::nullopt when it cannot compose a path. In
 * the cases shown, a non-empty DATABASE is returned as it is, whatever the other keys say.
 */
#include "core/ConnectionSettings.h"

#include "SeatFixture.h"
#include "core/ConfigFile.h"

#include <QFile>

namespace cp::test {
namespace {

// Fills only the five keys that decide the database path; every other field keeps its default.
ConnectionSettings keys(QString ip, QString unidade, QString tipo, QString dir,
                        QString database = {}) {
    ConnectionSettings s;
    s.ip = std::move(ip);
    s.unidade = std::move(unidade);
    s.tipoServidor = std::move(tipo);
    s.dir = std::move(dir);
    s.database = std::move(database);
    return s;
}

// Kind W joins ip, unidade, dir and a backslash tail, so "C:\" followed by "\..." keeps both
// backslashes. Kind L, in either case, joins ip, dir and a lower-case slash tail, so dir "/"
// doubles the slash. ONLINE or an empty kind compose nothing unless DATABASE is set.
TEST(ConnectionSettings, DatabasePathFromTheKeys) {
    const struct {
        const char* name;
        ConnectionSettings keys;
        std::optional<QString> path;
    } cases[] = {
        {"client of a Windows server", keys("srv:", "C:\\", "W", "\\velkaro"),
         "srv:C:\\\\velkaro\\Dados\\velkaro.gdb"},
        {"Windows server seat", keys("", "D:\\", "W", "\\velkaro"),
         "D:\\\\velkaro\\Dados\\velkaro.gdb"},
        {"Linux server, folder /", keys("10.0.0.5:", "C:\\", "L", "/"),
         "10.0.0.5://velkaro/dados/velkaro.gdb"},
        {"Linux server, other folder", keys("srv:", "", "L", "/opt"),
         "srv:/opt/velkaro/dados/velkaro.gdb"},
        {"kind written by hand in lower case", keys("srv:", "", "l", "/"),
         "srv://velkaro/dados/velkaro.gdb"},
        {"DATABASE wins over everything",
         keys("srv:", "C:\\", "W", "\\velkaro", "outro:/dados/teste.fdb"),
         "outro:/dados/teste.fdb"},
        {"DATABASE wins for On-line too", keys("", "", "ONLINE", "", "/x.fdb"), "/x.fdb"},
        {"On-line composes nothing", keys("srv:", "", "ONLINE", "/"), std::nullopt},
        {"no server kind composes nothing", keys("srv:", "C:\\", "", "\\velkaro"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeDatabasePath(c.keys), c.path) << c.name;
}

// The parameters are the fixed user name and the password field exactly as it is held.
TEST(ConnectionSettings, ParametersAreSysdbaAndThePlainPassword) {
    ConnectionSettings s;
    s.senha = "tovbilqaz";
    EXPECT_EQ(ConnectionParameters(s), QStringList({"user_name=SYSDBA", "password=tovbilqaz"}));
}

class ConnectionSettingsFileTest : public SeatFixture {};

// Every key is written in lower or mixed case and must still be read. The password is stored
// scrambled and must come back plain.
TEST_F(ConnectionSettingsFileTest, HandWrittenFileIsReadWhateverTheCase) {
    QFile f(seatFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[dados]\n"
            "modo=CLIENTE\n"
            "ip=192.168.0.10:\n"
            "Unidade=C:\\\n"
            "senha={v}ipsxh\xc2\x81\n" // "tovbilqaz" scrambled, UTF-8
            "tiposervidor=W\n"
            "dir=\\velkaro\n"
            "cnpj=12345678000199\n"
            "nomedb=velkaro.GDB\n");
    // Closing flushes the bytes before ReadConnectionSettings opens the same file.
    f.close();
    const ConnectionSettings s = ReadConnectionSettings();
    EXPECT_EQ(s.modo, "CLIENTE");
    EXPECT_EQ(s.ip, "192.168.0.10:");
    EXPECT_EQ(s.unidade, "C:\\");
    EXPECT_EQ(s.senha, "tovbilqaz");
    EXPECT_EQ(s.cnpj, "12345678000199");
    EXPECT_EQ(s.nomeDb, "velkaro.GDB");
    // The file has no DATABASE key, so the path must be composed from the other keys.
    EXPECT_TRUE(s.database.isEmpty());
    EXPECT_EQ(ComposeDatabasePath(s), "192.168.0.10:C:\\\\velkaro\\Dados\\velkaro.gdb");
}

// A missing file gives settings equal to default-constructed ones, which compose no path.
TEST_F(ConnectionSettingsFileTest, MissingFileGivesEmptySettingsAndNoPath) {
    const ConnectionSettings s = ReadConnectionSettings();
    EXPECT_EQ(s, ConnectionSettings{});
    EXPECT_EQ(ComposeDatabasePath(s), std::nullopt);
}

} // namespace
} // namespace cp::test
