/*
 * Checks registerFonts, which registers the font files in a folder and returns how many succeeded.
 * Two copies of one TrueType file, named BankGthd.ttf and Digireu_.ttf, count 2, while an empty
 * folder or a file with no font in it counts 0.
 */
#include "app/startup/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Any TrueType file stands in for the program's title fonts.
const QString kSampleFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

TEST(Fonts, FilesNextToTheProgramAreRegistered) {
    if (!QFile::exists(kSampleFont))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(kSampleFont, dir.filePath(QStringLiteral("BankGthd.ttf"))));
    ASSERT_TRUE(QFile::copy(kSampleFont, dir.filePath(QStringLiteral("Digireu_.ttf"))));
    EXPECT_EQ(cp::registerFonts(dir.path()), 2);
}

TEST(Fonts, MissingOrBrokenFilesAreSkipped) {
    QTemporaryDir dir;
    EXPECT_EQ(cp::registerFonts(dir.path()), 0);

    QFile broken(dir.filePath(QStringLiteral("BankGthd.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();
    EXPECT_EQ(cp::registerFonts(dir.path()), 0);
}

} // namespace
