/*
 * Checks how the seat's folders and file derive from the CP_PROGRAM_DIR variable, with the
 * binary's folder used when the variable is empty. It also checks how VolumeSerialHex turns a
 * CP_VOLUME_SERIAL override into eight upper-case hex digits, and that it ignores overrides it
 * cannot use.
 */
#include "core/SeatFiles.h"

#include "SeatFixture.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace cp::test {
namespace {

// Accepts exactly eight upper-case hex digits, with no surrounding spaces.
bool isSerial(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{8}$"));
    return re.match(s).hasMatch();
}

class SeatFilesTest : public SeatFixture {};

TEST_F(SeatFilesTest, FoldersAndFileFollowTheProgramDirVariable) {
    EXPECT_EQ(ProgramDir(), programDir());
    EXPECT_EQ(ConfigDir(), programDir() + "/configuracoes/");
    EXPECT_EQ(ReportsDir(), programDir() + "/Relatorios/");
    EXPECT_EQ(ConfigFilePath(), seatFile());
}

TEST_F(SeatFilesTest, TrailingSeparatorOfTheVariableIsNotDoubled) {
    // The variable here ends in '/', and ConfigDir must still join it with a single separator.
    ScopedEnv env("CP_PROGRAM_DIR", (programDir() + "/").toUtf8());
    EXPECT_EQ(ConfigDir(), programDir() + "/configuracoes/");
}

TEST(SeatFiles, WithoutTheVariableTheBinaryFolderIsUsed) {
    ScopedEnv env("CP_PROGRAM_DIR", "");
    EXPECT_EQ(ProgramDir(), QCoreApplication::applicationDirPath());
}

// The override is trimmed, upper-cased and left-padded with zeros. For example, "abcd" becomes
// "0000ABCD".
TEST(SeatFiles, SerialOverrideIsPaddedAndUpperCase) {
    const struct {
        const char* env;
        const char* serial;
    } cases[] = {{"abcd", "0000ABCD"},
                 {"0", "00000000"},
                 {"FFFFFFFF", "FFFFFFFF"},
                 {" 1a2B3c4D ", "1A2B3C4D"}};
    for (const auto& c : cases) {
        ScopedEnv env("CP_VOLUME_SERIAL", c.env);
        EXPECT_EQ(VolumeSerialHex(QLatin1Char('C')), QLatin1String(c.serial)) << c.env;
    }
}

TEST(SeatFiles, MachineSerialIsStableEightHexDigits) {
    // Not hex, or more than 32 bits: the override is ignored rather than truncated.
    for (const char* bad : {"", "xyz", "123456789"}) {
        ScopedEnv env("CP_VOLUME_SERIAL", bad);
        const QString serial = VolumeSerialHex(QLatin1Char('C'));
        EXPECT_TRUE(isSerial(serial)) << serial.toStdString();
        // A lower-case drive letter must give the same serial as the upper-case one.
        EXPECT_EQ(VolumeSerialHex(QLatin1Char('c')), serial);
    }
}

} // namespace
} // namespace cp::test
