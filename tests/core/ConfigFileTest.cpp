/*
 * Checks the seat's INI configuration at the fixture's seatFile(). ReadConfigValue and
 * WriteConfigValue read or change one value per call, and IniFile gathers several changes until
 * save(). Section and key names match without regard to case. A write changes only the line it
 * touches, writes its names in upper case, and keeps comments, blank lines, line endings and other
 * sections as they were. Any value must read back exactly, and a write with no folder must fail
 * with a Portuguese message and create nothing.
 */
#include "core/ConfigFile.h"

#include "SeatFixture.h"

#include <QFile>

namespace cp::test {
namespace {

class ConfigFileTest : public SeatFixture {
protected:
    // Writes the bytes unchanged, bypassing the code under test, so tests can lay out hand-written
    // files.
    void writeRaw(const QByteArray& bytes) {
        QFile f(seatFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes when f leaves scope, so the bytes are on disk before the test reads
        // them.
        f.write(bytes);
    }
    QByteArray readRaw() const {
        QFile f(seatFile());
        // A missing or unreadable file reads as an empty array instead of failing the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A read must not create the file as a side effect.
TEST_F(ConfigFileTest, MissingFileReadsEmptyAndIsNotCreated) {
    EXPECT_EQ(ReadConfigValue("DADOS", "IP"), QString());
    EXPECT_FALSE(QFile::exists(seatFile()));
}

TEST_F(ConfigFileTest, NamesMatchWithoutRegardToCase) {
    writeRaw("[dados]\nip = 10.0.0.1:\nTipoServidor=L\n");
    EXPECT_EQ(ReadConfigValue("DADOS", "IP"), "10.0.0.1:");
    EXPECT_EQ(ReadConfigValue("Dados", "tiposervidor"), "L");
    EXPECT_EQ(ReadConfigValue("DADOS", "DIR"), QString());
    EXPECT_EQ(ReadConfigValue("OUTRA", "IP"), QString());
}

// The expected text shows where new lines go. A new key goes before the blank line that ends its
// section, and a new section is appended after a blank line of its own.
TEST_F(ConfigFileTest, WritingKeepsEverythingElseInItsPlace) {
    writeRaw("; seat notes\n"
             "[foco]\n"
             "FRelRecibo=V\n"
             "\n"
             "[dados]\n"
             "ip=old:\n"
             "Dir=\\velkaro\n"
             "\n"
             "[TOPO]\n"
             "FRelRecibo=10\n");
    WriteConfigValue("DADOS", "ip", "new:");               // existing key, rewritten in upper case
    WriteConfigValue("dados", "CNPJ", "123");              // new key, at the end of its section
    WriteConfigValue("cppesquisas", "data", "01/02/2024"); // new section, at the end
    EXPECT_EQ(readRaw(), QByteArray("; seat notes\n"
                                    "[foco]\n"
                                    "FRelRecibo=V\n"
                                    "\n"
                                    "[dados]\n"
                                    "IP=new:\n"
                                    "Dir=\\velkaro\n"
                                    "CNPJ=123\n"
                                    "\n"
                                    "[TOPO]\n"
                                    "FRelRecibo=10\n"
                                    "\n"
                                    "[CPPESQUISAS]\n"
                                    "DATA=01/02/2024\n"));
}

TEST_F(ConfigFileTest, FirstWriteCreatesTheFileInUpperCase) {
    WriteConfigValue("dados", "unidade", "C:\\");
    EXPECT_EQ(readRaw(), QByteArray("[DADOS]\nUNIDADE=C:\\\n"));
}

// A file with CRLF endings keeps them, and the added line gets CRLF too.
TEST_F(ConfigFileTest, WindowsLineEndsAreKept) {
    writeRaw("[DADOS]\r\nIP=a:\r\n");
    EXPECT_EQ(ReadConfigValue("DADOS", "IP"), "a:");
    WriteConfigValue("DADOS", "DIR", "/");
    EXPECT_EQ(readRaw(), QByteArray("[DADOS]\r\nIP=a:\r\nDIR=/\r\n"));
}

TEST_F(ConfigFileTest, LatinOneFileWrittenByHandIsRead) {
    // A lone 0xF3 byte is not valid UTF-8, so the reader must fall back to Latin-1 to give the
    // expected "ó".
    writeRaw("[DADOS]\nDIR=\\Diret\xf3rio\n"); // not valid UTF-8
    EXPECT_EQ(ReadConfigValue("DADOS", "DIR"), QString::fromUtf8("\\Diretório"));
}

TEST_F(ConfigFileTest, QuotedValueWrittenByHandLosesItsQuotesOnly) {
    // Only the surrounding quotes are dropped; the inner spaces and backslashes stay.
    writeRaw("[DADOS]\nDATABASE=\"C:\\Meus Dados\\x.gdb\"\n");
    EXPECT_EQ(ReadConfigValue("DADOS", "DATABASE"), "C:\\Meus Dados\\x.gdb");
}

TEST_F(ConfigFileTest, AnyValueReadsBackExactly) {
    // Each value is hard for a line-based file: empty text, '=', edge spaces and tabs, line
    // breaks, quotes, '%' and a percent-escape look-alike, non-ASCII including NEL and no-break
    // space, and a NUL.
    const QString cases[] = {QString(),
                             "C:\\",
                             "a=b",
                             " leading",
                             "trailing\t",
                             "two\nlines",
                             "crlf\r\n",
                             "\"quoted\"",
                             "50%",
                             "%0A stays text",
                             QString::fromUtf8("ação\u0085\u00a0"),
                             QString(QChar(0)) + "nul"};
    for (const QString& value : cases) {
        WriteConfigValue("DADOS", "VALOR", value);
        // Writing a second key after each value shows that the stored value does not spill into
        // the line that follows it.
        WriteConfigValue("DADOS", "DEPOIS", "x");
        EXPECT_EQ(ReadConfigValue("DADOS", "VALOR"), value) << value.toStdString();
        EXPECT_EQ(ReadConfigValue("DADOS", "DEPOIS"), "x") << value.toStdString();
    }
}

TEST_F(ConfigFileTest, WriteWithoutFolderFailsInPortugueseAndCreatesNothing) {
    // rmdir only removes an empty folder, so the fixture must leave configuracoes empty. Removing
    // it makes the write fail.
    ASSERT_TRUE(QDir(programDir()).rmdir("configuracoes"));
    try {
        WriteConfigValue("DADOS", "IP", "a:");
        // Reached only if no exception was thrown.
        FAIL() << "write without the configuracoes folder succeeded";
    } catch (const ConfigWriteError& e) {
        const QString text = QString::fromStdString(e.what());
        EXPECT_TRUE(text.startsWith("Não foi possível gravar o arquivo de configuração"))
            << e.what();
        // The message must also name the file path.
        EXPECT_TRUE(text.contains(seatFile())) << e.what();
    }
    // The failure must not recreate the folder, and nothing can be read back afterwards.
    EXPECT_FALSE(QDir(programDir()).exists("configuracoes"));
    EXPECT_EQ(ReadConfigValue("DADOS", "IP"), QString());
}

TEST_F(ConfigFileTest, BatchOfValuesIsWrittenInOneSave) {
    // An IniFile on a missing file gathers changes in memory. The file appears only on save(),
    // with the keys in the order they were set.
    IniFile file(seatFile());
    EXPECT_FALSE(file.exists());
    file.setValue("DADOS", "MODO", "CLIENTE");
    file.setValue("DADOS", "IP", "a:");
    EXPECT_FALSE(QFile::exists(seatFile()));
    file.save();
    EXPECT_EQ(readRaw(), QByteArray("[DADOS]\nMODO=CLIENTE\nIP=a:\n"));
}

} // namespace
} // namespace cp::test
