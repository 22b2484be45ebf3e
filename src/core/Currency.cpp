/*
 * Implements the fixed-point amount. All integer arithmetic goes through checked int64 helpers
 * that throw std::out_of_range on overflow, and every floating input goes through one rounding
 * helper with a range check. parse catches that exception and gives nullopt, while the operators
 * let it reach the caller.
 */
#include "core/Currency.h"

#include <cmath>
#include <stdexcept>

namespace cp {
namespace {

[[noreturn]] void outOfRange() {
    throw std::out_of_range("Valor fora do intervalo permitido");
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        outOfRange();
    return r;
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        outOfRange();
    return r;
}

// Ties to even under the default rounding mode; a result outside int64 would be undefined
// behaviour on the conversion, hence the range check first.
std::int64_t roundToRaw(long double scaled) {
    const long double r = std::nearbyint(scaled);
    // 2^63 is exact in long double; the int64 range is [-2^63, 2^63).
    constexpr long double limit = 9223372036854775808.0L;
    if (!std::isfinite(r) || r >= limit || r < -limit)
        outOfRange();
    return static_cast<std::int64_t>(r);
}

} // namespace

// Scale / 100 is 100 ten-thousandths per cent, so 1234 cents gives raw 123400.
Currency Currency::fromCents(std::int64_t cents) {
    return fromRaw(checkedMul(cents, Scale / 100));
}

Currency Currency::fromDouble(double value) {
    return fromRaw(roundToRaw(static_cast<long double>(value) * Scale));
}

double Currency::toDouble() const {
    return static_cast<double>(raw_) / Scale;
}

QString Currency::toString() const {
    // Work on the magnitude as unsigned so that the most negative amount has no overflow.
    const bool negative = raw_ < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(raw_) : std::uint64_t(raw_);
    // Adding 50 before dividing rounds the magnitude to cents half away from zero. Raw -12345
    // gives magnitude 12345, and 12395 / 100 = 123 cents, printed "-1,23". Raw -49 gives 0 cents
    // and so no sign.
    const std::uint64_t cents = (magnitude + 50) / 100;
    const std::uint64_t units = cents / 100;

    QString digits = QString::number(units);
    QString grouped;
    // A dot goes before each digit that starts a group of three, counted from the right. For
    // "1234567" that is before positions 1 and 4, giving "1.234.567".
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits[i];
    }
    QString text = grouped + u',' + QStringLiteral("%1").arg(cents % 100, 2, 10, QChar(u'0'));
    return negative && cents != 0 ? u'-' + text : text;
}

std::optional<Currency> Currency::parse(const QString& input) {
    const QString text = input.trimmed();
    qsizetype pos = 0;
    const bool negative = text.startsWith(u'-');
    if (negative)
        ++pos;
    const QString body = text.mid(pos);
    if (body.isEmpty())
        return std::nullopt;

    const qsizetype lastSep = std::max(body.lastIndexOf(u','), body.lastIndexOf(u'.'));
    QString integerPart = body;
    QString fraction;
    // When exactly three digits follow it, the last separator stays in the integer part and is
    // checked as a thousands separator. So "1.234" is 1234, while "1.234,56" splits into "1.234"
    // and "56".
    if (lastSep >= 0 && body.size() - lastSep - 1 <= 2) {
        integerPart = body.left(lastSep);
        fraction = body.mid(lastSep + 1);
    }
    for (QChar c : fraction)
        if (c < u'0' || c > u'9')
            return std::nullopt;

    // Thousands separators only between groups of three digits: "1.234.567", not "1.23.4".
    QString integerDigits;
    qsizetype groupLength = 0;
    bool sawSeparator = false;
    for (QChar c : integerPart) {
        if (c == u',' || c == u'.') {
            // The first group may have one to three digits, and every later group exactly three.
            // "1.23.456" fails at its second separator because the group before it has two digits.
            if (groupLength == 0 || groupLength > 3 || (sawSeparator && groupLength != 3))
                return std::nullopt;
            sawSeparator = true;
            groupLength = 0;
        } else if (c >= u'0' && c <= u'9') {
            integerDigits += c;
            ++groupLength;
        } else {
            return std::nullopt;
        }
    }
    if (sawSeparator && groupLength != 3)
        return std::nullopt;
    if (integerDigits.isEmpty() && fraction.isEmpty())
        return std::nullopt; // "," or "-."

    try {
        std::int64_t raw = 0;
        for (QChar c : integerDigits)
            raw = checkedAdd(checkedMul(raw, 10), c.unicode() - u'0');
        raw = checkedMul(raw, Scale);
        std::int64_t fractionRaw = 0;
        // There are at most two fraction digits, so the weights are 1000 and then 100. "56" gives
        // 5600, and this sum never overflows.
        std::int64_t weight = Scale / 10;
        for (QChar c : fraction) {
            fractionRaw += (c.unicode() - u'0') * weight;
            weight /= 10;
        }
        raw = checkedAdd(raw, fractionRaw);
        // raw is never negative here, so negating it cannot overflow.
        return fromRaw(negative ? -raw : raw);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

Currency Currency::operator-() const {
    // Multiplying by -1 through checkedMul makes negating the most negative amount throw instead
    // of wrapping.
    return fromRaw(checkedMul(raw_, -1));
}

Currency& Currency::operator+=(Currency other) {
    raw_ = checkedAdd(raw_, other.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &r))
        outOfRange();
    raw_ = r;
    return *this;
}

Currency Currency::times(std::int64_t factor) const {
    return fromRaw(checkedMul(raw_, factor));
}

Currency Currency::times(long double factor) const {
    return fromRaw(roundToRaw(static_cast<long double>(raw_) * factor));
}

} // namespace cp
