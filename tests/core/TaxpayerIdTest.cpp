#include "core/TaxpayerId.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

struct Case {
    const char* text;
    bool valid;
};

TEST(ValidaCPF, ChecksTheTwoLastDigits) {
    const Case cases[] = {
        {"111.444.777-35", true},
        {"11144477735", true},
        {"529.982.247-25", true},
        {"987.654.321-00", true}, // both remainders below 2
        {"123.456.789-09", true},
        {"111.444.777-36", false}, // last digit changed
        {"111.444.777-45", false}, // first check digit changed
        {"11144477753", false},    // check digits swapped
        {"111.444.778-35", false}, // a body digit changed
        {"00", true},              // nothing walked: both digits 0
        {"000.000.000-00", true},  // repeated digits are not refused
        {"0", false},
        {"", false},
        // Letters and blanks among the digits are not valid, never an error.
        {"111.4A4.777-35", false},
        {"111 444 777 35", false},
        {"111.444.777-3X", false},
        {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCPF(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(ValidaCPF, ReadsOnlyAsciiDigits) {
    // Arabic-Indic digits would pass QChar::isDigit.
    EXPECT_FALSE(ValidaCPF(QString::fromUtf8("١١١٤٤٤٧٧٧35")));
}

TEST(ValidaCNPJ, ChecksTheTwoLastDigits) {
    const Case cases[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"33.455.666/0001-93", true},
        {"04.530.902/0001-90", true},
        {"11.222.333/0001-82", false}, // last digit changed
        {"11.222.333/0002-81", false}, // branch number changed
        {"00", true},
        {"00.000.000/0000-00", true},
        {"", false},
        {"11.222.333/OOO1-81", false}, // letter O typed for zero
        {"11.222.333/0001-8", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(ValidaCNPJ, AValidCpfIsNotTakenForACnpj) {
    EXPECT_FALSE(ValidaCNPJ(QStringLiteral("111.444.777-35")));
    EXPECT_FALSE(ValidaCPF(QStringLiteral("11.222.333/0001-81")));
}

} // namespace
} // namespace cp
