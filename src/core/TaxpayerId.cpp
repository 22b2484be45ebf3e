#include "core/TaxpayerId.h"

#include <cstdint>

namespace cp {
namespace {

using Weight = int (*)(int k);

int checkDigit(std::int64_t sum) {
    // C++ '%' keeps the sign of the sum, so an over-long number whose weights went
    // negative still gives a remainder "below 2" and digit 0.
    const std::int64_t rest = sum % 11;
    return rest < 2 ? 0 : static_cast<int>(11 - rest);
}

// Walks every character but the last two, skipping the punctuation, with k counting the
// digits read from 1; the last two characters must be the two check digits.
bool checkDigitsMatch(const QString& text, Weight first, Weight second) {
    if (text.size() < 2)
        return false;
    std::int64_t sum1 = 0;
    std::int64_t sum2 = 0;
    int k = 0;
    for (qsizetype i = 0; i < text.size() - 2; ++i) {
        const QChar c = text[i];
        if (c == u'/' || c == u'-' || c == u'.')
            continue;
        if (c < u'0' || c > u'9')
            return false;
        ++k;
        const int digit = c.unicode() - u'0';
        sum1 += std::int64_t(digit) * first(k);
        sum2 += std::int64_t(digit) * second(k);
    }
    const int d1 = checkDigit(sum1);
    const int d2 = checkDigit(sum2 + 2 * d1);
    return text.right(2) == QString::number(d1) + QString::number(d2);
}

} // namespace

bool ValidaCPF(const QString& text) {
    return checkDigitsMatch(
        text, [](int k) { return 11 - k; }, [](int k) { return 12 - k; });
}

bool ValidaCNPJ(const QString& text) {
    return checkDigitsMatch(
        text, [](int k) { return k <= 4 ? 6 - k : 14 - k; },
        [](int k) { return k <= 5 ? 7 - k : 15 - k; });
}

} // namespace cp
