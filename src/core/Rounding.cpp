#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace cp {

double Arredonda(long double value, int decimals) {
    // Every power of ten up to 10^15 is exact in the 64-bit mantissa of long double.
    long double power = 1.0L;
    for (int i = std::clamp(decimals, 0, 15); i > 0; --i)
        power *= 10.0L;
    // nearbyint follows the current rounding mode, which is never changed from
    // round-to-nearest-even in this program.
    return static_cast<double>(std::nearbyint(value * power) / power);
}

} // namespace cp
