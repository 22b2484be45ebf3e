/*
 * Checks that Arredonda rounds the double as it is actually stored, sending exact halves to the
 * even digit, and that the count of decimals is clamped to the range 0 through 15.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

// Each case is rounded independently. For example, 2.675 is stored a little below 2.675, so at 2
// decimals it must give 2.67 rather than 2.68.
TEST(Arredonda, RoundsTheStoredValueTiesToEven) {
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {0.5, 0, 0.0},
        {2.4, 0, 2.0},
        {0.125, 2, 0.12}, // exact binary half: to even
        {0.375, 2, 0.38},
        // Stored slightly below the half: extended precision sees it, double arithmetic
        // (2.675 * 100 == 267.5, 1.115 * 100 == 111.5) would round up.
        {2.675, 2, 2.67},
        {1.115, 2, 1.11},
        {-2.675, 2, -2.67},
        {1.005, 2, 1.0},
        // Stored slightly above the half.
        {1234.565, 2, 1234.57},
        {1234.56, 2, 1234.56},
        {0.1 + 0.2, 2, 0.3},
        {1999.999, 2, 2000.0},
        {0.0, 2, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Arredonda(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
}

// With 12 decimals, values with no more digits than that come back unchanged. In 1.2345678901234
// the digit after the twelfth is 4, so it is cut to 1.234567890123.
TEST(Arredonda, ManyDecimalsKeepTheValue) {
    for (double v : {1.23456789, 0.1, 1234.56, 3.141592653589, 0.000000000001})
        EXPECT_EQ(Arredonda(v, 12), v) << v;
    EXPECT_EQ(Arredonda(1.2345678901234, 12), 1.234567890123);
}

// A negative count acts as 0, so 2.5 is a tie that goes to even 2.0, and 7.6 goes up to 8.0. A
// count of 40 gives the same result as 15.
TEST(Arredonda, DecimalsAreClampedToZeroThroughFifteen) {
    EXPECT_EQ(Arredonda(2.5, -3), 2.0);
    EXPECT_EQ(Arredonda(7.6, -1), 8.0);
    const double v = 0.1234567890123456789;
    EXPECT_EQ(Arredonda(v, 40), Arredonda(v, 15));
    EXPECT_EQ(Arredonda(0.1234567890123456, 15), 0.123456789012346);
}

} // namespace
} // namespace cp
