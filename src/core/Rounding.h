#pragma once

namespace cp {

// Rounds to `decimals` places (clamped to 0..15), ties to even. The scaling is done in
// long double (x87 extended on x86-64) on the value as stored, so 2.675, stored slightly
// below, gives 2.67, and 1.115 gives 1.11 where double arithmetic would give 1.12.
// Amounts are compared only after rounding both sides to two places with this routine.
double Arredonda(long double value, int decimals);

} // namespace cp
