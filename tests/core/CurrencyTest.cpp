/*
 * Checks cp::Currency, a fixed-point amount held as a signed 64-bit count of ten-thousandths, its
 * raw value. For example, 1234,56 is raw 12345600 and one cent is raw 100. Conversion from double
 * rounds to four places and throws std::out_of_range on NaN, infinity or values that do not fit.
 * Arithmetic throws instead of wrapping. toString gives pt-BR text rounded to cents, and parse
 * accepts ',' or '.' under fixed rules, giving std::nullopt for anything else.
 */
#include "core/Currency.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace cp {

// Lets gtest print an amount in failure messages.
void PrintTo(const Currency& c, std::ostream* os) {
    *os << c.toString().toStdString() << " (raw " << c.raw() << ")";
}

namespace {

// Each case pairs a double with the raw count it must give after rounding to four places.
TEST(Currency, FromDoubleReadsTheStoredValueAndRoundsToTenThousandths) {
    const struct {
        double value;
        std::int64_t raw;
    } cases[] = {
        {0.0, 0},
        {1234.56, 12345600},
        {-1234.56, -12345600},
        {2.675, 26750}, // stored slightly below 2.675, still 2,6750 at four places
        {0.1, 1000},
        {0.00004, 0},
        {0.00006, 1},
        // Stored just off the half: doubles would see 2.5 and 3.5 and round to even.
        {0.00025, 3},
        {0.00035, 3},
        {123456789.1234, 1234567891234},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

// 1e15 would be raw 1e19, past the int64 maximum of about 9.22e18, so it must throw, as must NaN
// and infinity.
TEST(Currency, FromDoubleRefusesWhatDoesNotFit) {
    EXPECT_THROW(Currency::fromDouble(1e15), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(-1e15), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), std::out_of_range);
}

// A value sent to double and back must keep its raw count. For example, 0.1 + 0.2 is
// 0.30000000000000004, which still rounds to raw 3000 both times.
TEST(Currency, TravelsToTheDatabaseAndBackUnchanged) {
    for (double v : {0.0, 0.01, 1234.56, -99.99, 0.1 + 0.2, 123456789.1234})
        EXPECT_EQ(Currency::fromDouble(Currency::fromDouble(v).toDouble()), Currency::fromDouble(v))
            << v;
    // Raw 12345600 converted to double must compare equal to the literal 1234.56.
    EXPECT_EQ(Currency::fromCents(123456).toDouble(), 1234.56);
}

// Ten additions of 0.1 give exactly one unit as Currency, while the double sum misses 1.0.
TEST(Currency, SumsDoNotDriftLikeDoubles) {
    Currency sum;
    double drifting = 0;
    for (int i = 0; i < 10; ++i) {
        sum += Currency::fromDouble(0.1);
        drifting += 0.1;
    }
    // Guards the premise: if the double sum reached 1.0, the test would prove nothing.
    ASSERT_NE(drifting, 1.0) << "the fixture no longer shows the drift of doubles";
    EXPECT_EQ(sum, Currency::fromCents(100));
}

TEST(Currency, Arithmetic) {
    const Currency a = Currency::fromCents(123456); // 1.234,56
    const Currency b = Currency::fromCents(65);     // 0,65
    EXPECT_EQ(a + b, Currency::fromCents(123521));
    EXPECT_EQ(b - a, Currency::fromCents(-123391));
    EXPECT_EQ(-a, Currency::fromCents(-123456));
    EXPECT_EQ(a * 3, Currency::fromCents(370368));
    EXPECT_EQ(2 * b, Currency::fromCents(130));
    // Multiplying by an int64 -1 must match unary negation.
    EXPECT_EQ(a * std::int64_t{-1}, -a);
    // Raw 12345600 × 0.5 is raw 6172800, which is 61728 cents.
    EXPECT_EQ(a * 0.5, Currency::fromCents(61728));
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);
    EXPECT_LE(b, b);
}

TEST(Currency, MultiplyingByAFractionRoundsTiesToEven) {
    const struct {
        std::int64_t raw;
        double factor;
        std::int64_t expected;
    } cases[] = {
        {1, 0.5, 0}, {3, 0.5, 2}, {5, 0.5, 2}, {7, 0.5, 4}, {-3, 0.5, -2}, {10000, 0.33333, 3333},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Currency::fromRaw(c.raw) * c.factor).raw(), c.expected)
            << c.raw << " * " << c.factor;
}

// At the int64 limits every operation must throw. In particular, -min has no positive counterpart
// in int64.
TEST(Currency, OverflowThrowsInsteadOfWrapping) {
    const Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency min = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(max + Currency::fromRaw(1), std::out_of_range);
    EXPECT_THROW(min - Currency::fromRaw(1), std::out_of_range);
    EXPECT_THROW(-min, std::out_of_range);
    EXPECT_THROW(max * 2, std::out_of_range);
    EXPECT_THROW(max * 2.0, std::out_of_range);
    // A cent count is raw / 100, and int64 max / 10 cents would need ten times the int64 maximum
    // as raw.
    EXPECT_THROW(Currency::fromCents(std::numeric_limits<std::int64_t>::max() / 10),
                 std::out_of_range);
}

// toString rounds raw to cents half away from zero. Raw 50 is half a cent and shows "0,01", raw
// -49 shows "0,00" with no sign, and raw 9999950 carries up to "1.000,00".
TEST(Currency, ToStringShowsPtBrWithTwoDecimals) {
    const struct {
        std::int64_t raw;
        const char* text;
    } cases[] = {
        {0, "0,00"},
        {100, "0,01"},
        {50, "0,01"}, // half a cent rounds away from zero
        {49, "0,00"},
        {-49, "0,00"}, // no "-0,00"
        {-50, "-0,01"},
        {123456, "12,35"},
        {12345600, "1.234,56"},
        {-12345600, "-1.234,56"},
        {1000000, "100,00"},
        {9999950, "1.000,00"}, // the carry reaches the thousands
        {10000000000, "1.000.000,00"},
        {std::numeric_limits<std::int64_t>::min(), "-922.337.203.685.477,58"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).toString(), QString::fromUtf8(c.text)) << c.raw;
}

// The last ',' or '.' is the decimal separator when one or two digits follow it. Three digits
// after it make it a thousands separator, so "1.234" is 1234,00.
TEST(Currency, ParseTakesTheLastSeparatorBeforeOneOrTwoDigitsAsDecimal) {
    const struct {
        const char* text;
        std::int64_t cents;
    } cases[] = {
        {"1234,56", 123456},
        {"1234.56", 123456},
        {"1.234,56", 123456},
        {"1,234.56", 123456},
        {"1.234.567,89", 123456789},
        {"1.234", 123400}, // three digits after: thousands
        {"1,234", 123400},
        {"1.234.567", 123456700},
        {"10,5", 1050},
        {"10.5", 1050},
        {"10,", 1000},
        {",5", 50},
        {".05", 5},
        {"0", 0},
        {"0,00", 0},
        {"-1.234,56", -123456},
        {"-0,01", -1},
        {"  12,30 ", 1230},
        {"999.999.999.999,99", 99999999999999},
    };
    for (const auto& c : cases) {
        const auto parsed = Currency::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, Currency::fromCents(c.cents)) << c.text;
    }
}

// Refused inputs include empty or sign-only text, letters and currency signs, groups of other than
// three digits, a plus sign, inner spaces and exponents. So is "922337203685477,59", which would
// need a raw count above the int64 maximum.
TEST(Currency, ParseRefusesBadText) {
    for (const char* text : {"",
                             "  ",
                             "-",
                             ",",
                             "abc",
                             "12a",
                             "R$ 10,00",
                             "1,2,3",
                             "1.2345",
                             "1.23.456",
                             "12.34.56",
                             "1234.567,00",
                             ".1.234",
                             "1..234",
                             "--1",
                             "1-",
                             "+1",
                             "1 234,56",
                             "10,5,",
                             "1e3",
                             "99999999999999999999",
                             "922337203685477,59"})
        EXPECT_FALSE(Currency::parse(QString::fromUtf8(text)).has_value()) << text;
}

// Canonical pt-BR text must come back unchanged through parse and then toString.
TEST(Currency, ParseAndToStringRoundTrip) {
    for (const char* text : {"0,00", "0,01", "1.234,56", "-1.234,56", "1.000.000,00"})
        EXPECT_EQ(Currency::parse(QString::fromUtf8(text))->toString(), QString::fromUtf8(text));
}

} // namespace
} // namespace cp
