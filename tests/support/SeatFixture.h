#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cp::test {

// Sets an environment variable for one test and puts back what was there before.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A program folder of its own with an empty "configuracoes" folder and a fixed serial,
// so the seat file is <temp>/configuracoes/0000ABCD.Ini.
class SeatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("configuracoes")));
    }
    QString programDir() const { return dir_.path(); }
    QString seatFile() const { return dir_.path() + QStringLiteral("/configuracoes/0000ABCD.Ini"); }

    QTemporaryDir dir_;
    ScopedEnv programEnv_{"CP_PROGRAM_DIR", dir_.path().toUtf8()};
    ScopedEnv serialEnv_{"CP_VOLUME_SERIAL", "abcd"};
};

} // namespace cp::test
