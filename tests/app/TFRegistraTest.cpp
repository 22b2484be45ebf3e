/*
 * Tests the installation dialog TFRegistra, which writes the DADOS section of the seat file. The
 * tests cover its proposed values, how the server kind locks mode, drive and folder, and the order
 * and form of each key written, including a password stored through ScrambleText. They also cover
 * what Enter, Cancelar, an empty password and an unwritable folder do. The results are read back
 * through IniFile, ReadConnectionSettings and the raw bytes, so both the values and the byte
 * layout are checked. ScriptedMessages captures the messages instead of showing them.
 */
#include "app/TFRegistra.h"

#include "ScriptedMessages.h"
#include "SeatFixture.h"
#include "core/ConfigFile.h"
#include "core/ConnectionSettings.h"
#include "core/Scramble.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace cp::test {
namespace {

class TFRegistraTest : public SeatFixture {
protected:
    // Returns one DADOS value parsed by IniFile, whereas fileBytes gives the raw file for
    // byte-for-byte checks.
    QString value(const char* key) const {
        return IniFile(seatFile()).value(QStringLiteral("DADOS"), QLatin1String(key));
    }
    QByteArray fileBytes() const {
        QFile f(seatFile());
        // A file that cannot be opened, such as one never written, yields an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) {
        QFile f(seatFile());
        // An ASSERT inside a void helper only leaves the helper, and the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The keys of the file, in the order they stand.
    QStringList keysInOrder() const {
        QStringList keys;
        for (const QByteArray& line : fileBytes().split('\n')) {
            // eq > 0 skips section headers, blank lines and any line starting with '='.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                keys << QString::fromUtf8(line.left(eq));
        }
        return keys;
    }

    ScriptedMessages messages_;
};

TEST_F(TFRegistraTest, StartsWithTheProposedSettings) {
    TFRegistra d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Instalação do Sistema"));
    EXPECT_EQ(d.EdModo->currentText(), "SERVIDOR");
    EXPECT_EQ(d.EdModo->count(), 2);
    EXPECT_EQ(d.EdUnidade->currentText(), "C");
    EXPECT_EQ(d.EdUnidade->count(), 25);
    EXPECT_EQ(d.EdUnidade->findText("W"), -1);
    EXPECT_EQ(d.EdSenha->text(), "tovbilqaz");
    EXPECT_EQ(d.EdSenha->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.CbWindows->isChecked());
    EXPECT_EQ(d.EdDir->text(), "\\velkaro");
    EXPECT_EQ(d.EdNomeBanco->text(), "velkaro.GDB");
    EXPECT_TRUE(d.EdIP->text().isEmpty());
    EXPECT_TRUE(d.EdCnpj->text().isEmpty());
}

TEST_F(TFRegistraTest, ServerKindDecidesModeDriveAndFolder) {
    TFRegistra d;
    d.EdDir->setText("\\outro");
    // Linux and On-line each force CLIENTE, lock mode and drive, and set the folder to "/". The
    // mode is reset to SERVIDOR and enabled before each click, so the change can be seen.
    for (QRadioButton* remote : {d.CbLinux, d.RbOnLine}) {
        d.EdModo->setCurrentText("SERVIDOR");
        d.EdModo->setEnabled(true);
        remote->click();
        EXPECT_EQ(d.EdModo->currentText(), "CLIENTE") << remote->text().toStdString();
        EXPECT_FALSE(d.EdModo->isEnabled());
        EXPECT_FALSE(d.EdUnidade->isEnabled());
        EXPECT_EQ(d.EdDir->text(), "/");
    }
    d.CbWindows->click();
    EXPECT_TRUE(d.EdModo->isEnabled());
    EXPECT_TRUE(d.EdUnidade->isEnabled());
    // Going back to Windows restores the proposed folder instead of the "\outro" typed earlier.
    EXPECT_EQ(d.EdDir->text(), "\\velkaro");
}

TEST_F(TFRegistraTest, ClientOfWindowsServerWritesEveryKeyInOrder) {
    TFRegistra d;
    d.EdModo->setCurrentText("CLIENTE");
    d.EdIP->setText("A");
    d.EdSenha->setText("segredo~z");
    d.EdCnpj->setText("12345678000195");
    d.BtnGravar->click();

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(keysInOrder(), QStringList({"MODO", "IP", "UNIDADE", "SENHA", "TIPOSERVIDOR", "DIR",
                                          "CNPJ", "NOMEDB"}));
    EXPECT_EQ(value("MODO"), "CLIENTE");
    // The address is stored with a trailing colon and the drive as "C:\". The composed path then
    // joins the address, the drive, the folder, a Dados subfolder and the file name in lowercase.
    EXPECT_EQ(value("IP"), "A:");
    EXPECT_EQ(value("UNIDADE"), "C:\\");
    // The file holds the scrambled password, and ReadConnectionSettings gives back the plain one.
    EXPECT_EQ(value("SENHA"), ScrambleText("segredo~z", PasswordShift));
    EXPECT_EQ(value("TIPOSERVIDOR"), "W");
    EXPECT_EQ(value("DIR"), "\\velkaro");
    EXPECT_EQ(value("CNPJ"), "12345678000195");
    EXPECT_EQ(value("NOMEDB"), "velkaro.GDB");

    const ConnectionSettings read = ReadConnectionSettings();
    EXPECT_EQ(read.senha, "segredo~z");
    EXPECT_EQ(ComposeDatabasePath(read), "A:C:\\\\velkaro\\Dados\\velkaro.gdb");
    EXPECT_TRUE(messages_.shown().isEmpty());
}

TEST_F(TFRegistraTest, AddressIsWrittenByMode) {
    const struct {
        const char* name;
        const char* modo;
        const char* address;
        const char* ipBefore; // nullptr: no file yet
        const char* ipAfter;
    } cases[] = {
        {"client without address", "CLIENTE", "", nullptr, ":"},
        {"server without address clears it", "SERVIDOR", "", "srv:", ""},
        {"server with address keeps the old one", "SERVIDOR", "novo", "antigo:", "antigo:"},
        {"client replaces the old one", "CLIENTE", "novo", "antigo:", "novo:"},
    };
    // With no file, an empty client address becomes ":", the empty address plus its colon. A
    // server keeps the file's old IP even when a new one is typed, unless the box is empty, which
    // clears it.
    for (const auto& c : cases) {
        QFile::remove(seatFile());
        if (c.ipBefore)
            writeFile(QByteArray("[FOCO]\nFRelRecibo=V\n[DADOS]\nIP=") + c.ipBefore + "\n");
        TFRegistra d;
        d.EdModo->setCurrentText(c.modo);
        d.EdIP->setText(c.address);
        d.BtnGravar->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(value("IP"), QLatin1String(c.ipAfter)) << c.name;
        if (c.ipBefore) { // the other sections stay
            EXPECT_EQ(IniFile(seatFile()).value("FOCO", "FRelRecibo"), "V") << c.name;
        }
    }
}

TEST_F(TFRegistraTest, SavingAgainUnchangedWritesTheSameSettings) {
    const struct {
        const char* name;
        const char* modo;
        const char* drive;
        // A pointer to member picks which server-kind radio button the case clicks and later
        // expects to find checked.
        QRadioButton* TFRegistra::*kind;
        const char* address;
        const char* cnpj;
    } cases[] = {
        {"client, Windows", "CLIENTE", "C", &TFRegistra::CbWindows, "192.168.0.10", "123"},
        {"server, Windows, drive D", "SERVIDOR", "D", &TFRegistra::CbWindows, "", "456"},
        {"Linux", "CLIENTE", "C", &TFRegistra::CbLinux, "srv", ""},
        {"On-line", "CLIENTE", "C", &TFRegistra::RbOnLine, "nuvem.exemplo", "789"},
    };
    for (const auto& c : cases) {
        QFile::remove(seatFile());
        {
            TFRegistra first;
            (first.*c.kind)->click();
            first.EdModo->setCurrentText(c.modo);
            first.EdUnidade->setCurrentText(c.drive);
            first.EdIP->setText(c.address);
            // The password holds a non-ASCII letter and a tilde, to check the round trip through
            // the scramble and the file encoding.
            first.EdSenha->setText(QString::fromUtf8("sé~nha"));
            first.EdCnpj->setText(c.cnpj);
            first.BtnGravar->click();
            ASSERT_EQ(first.result(), QDialog::Accepted) << c.name;
        }
        const QByteArray saved = fileBytes();

        TFRegistra again;
        again.fillFromFile();
        EXPECT_EQ(again.EdIP->text(), QLatin1String(c.address)) << c.name;
        EXPECT_EQ(again.EdUnidade->currentText(), QLatin1String(c.drive)) << c.name;
        EXPECT_EQ(again.EdSenha->text(), QString::fromUtf8("sé~nha")) << c.name;
        EXPECT_TRUE((again.*c.kind)->isChecked()) << c.name;
        again.BtnGravar->click();
        EXPECT_EQ(again.result(), QDialog::Accepted) << c.name;
        // Loading with fillFromFile and saving without edits must reproduce the file byte for
        // byte.
        EXPECT_EQ(fileBytes(), saved) << c.name;
    }
}

TEST_F(TFRegistraTest, EmptyPasswordIsRefusedAndNothingWritten) {
    TFRegistra d;
    d.show();
    d.EdSenha->clear();
    // Enter in the password box presses "Gravar" exactly once.
    QTest::keyClick(d.EdSenha, Qt::Key_Return);
    EXPECT_EQ(messages_.texts(), QStringList({"Senha Obrigatória"}));
    // The refusal uses the timed message kind, and no file is created.
    EXPECT_EQ(messages_.shown().value(0).kind, "timed");
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(seatFile()));
}

TEST_F(TFRegistraTest, EnterInTheLastFieldsSaves) {
    TFRegistra probe;
    // Enter in the password, folder, CNPJ or database name box saves; probe supplies the field's
    // objectName for the failure message.
    for (QLineEdit* TFRegistra::*field : {&TFRegistra::EdSenha, &TFRegistra::EdDir,
                                          &TFRegistra::EdCnpj, &TFRegistra::EdNomeBanco}) {
        QFile::remove(seatFile());
        TFRegistra d;
        d.show();
        QTest::keyClick(d.*field, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted) << (probe.*field)->objectName().toStdString();
        EXPECT_FALSE(d.isVisible());
        // With the proposals untouched, the saved server kind is W.
        EXPECT_EQ(value("TIPOSERVIDOR"), "W");
    }
    // Elsewhere Enter only moves on.
    QFile::remove(seatFile());
    TFRegistra d;
    d.show();
    d.EdIP->setFocus();
    QTest::keyClick(d.EdIP, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(seatFile()));
    EXPECT_TRUE(messages_.shown().isEmpty());
}

TEST_F(TFRegistraTest, UnwritableFileIsReportedAndTheDialogStaysOpen) {
    // rmdir removes only an empty folder, so this also shows the fixture left configuracoes empty;
    // afterwards, saving must not recreate it.
    ASSERT_TRUE(QDir(programDir()).rmdir("configuracoes"));
    TFRegistra d;
    d.show();
    d.EdIP->setText("srv");
    d.BtnGravar->click();
    ASSERT_EQ(messages_.shown().size(), 1);
    EXPECT_EQ(messages_.shown()[0].kind, "error");
    EXPECT_TRUE(
        messages_.shown()[0].text.startsWith("Não foi possível gravar o arquivo de configuração"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EdIP->text(), "srv");
    EXPECT_FALSE(QDir(programDir()).exists("configuracoes"));
}

TEST_F(TFRegistraTest, CancelarWritesNothing) {
    TFRegistra d;
    d.show();
    d.BtnCancelar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(seatFile()));
}

TEST_F(TFRegistraTest, EmptyFieldsGetTheirProposalsWhenShown) {
    // A file holding only MODO and TIPOSERVIDOR leaves the password empty after fillFromFile. The
    // proposals fill the empty fields only once the dialog is shown, and the loaded mode is kept.
    writeFile("[DADOS]\nMODO=CLIENTE\nTIPOSERVIDOR=W\n");
    TFRegistra d;
    d.fillFromFile();
    EXPECT_TRUE(d.EdSenha->text().isEmpty());
    d.show();
    EXPECT_EQ(d.EdModo->currentText(), "CLIENTE");
    EXPECT_EQ(d.EdSenha->text(), "tovbilqaz");
    EXPECT_EQ(d.EdDir->text(), "\\velkaro");
}

} // namespace
} // namespace cp::test
