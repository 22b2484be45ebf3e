#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace cp {

// An amount in reais held exactly as ten-thousandths (four decimals), so that sums of
// installments and payments never drift the way doubles do. Doubles only cross the
// boundary to and from the database.
//
// Every operation that would leave the range of int64 ten-thousandths (about
// ±922.337.203.685.477,5807) throws std::out_of_range with a Portuguese text.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    static Currency fromCents(std::int64_t cents);
    // Rounds to the nearest ten-thousandth, ties to even, working in long double so that
    // the stored double is read as it is.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;

    // pt_BR "###,##0.00": "1.234,56", "-1.234,56". Rounded to cents half away from zero,
    // as amounts are printed; an amount that rounds to zero prints "0,00" without sign.
    QString toString() const;

    // Reads an amount typed in a pt_BR amount box, where both ',' and '.' type the decimal
    // separator. Rule: the LAST ',' or '.' is the decimal separator when 0 to 2 digits
    // follow it; every earlier one (or the last one when 3 digits follow it) is a thousands
    // separator and must sit between groups of exactly three digits.
    //   "1234,56" "1234.56" "1.234,56" "1,234.56" -> 1234,56   "1.234" -> 1234,00
    //   ",5" -> 0,50   "-10," -> -10,00
    // Leading and trailing blanks are ignored; an optional leading '-'. Anything else (empty
    // text, letters, "1.2345", "1.23.456", an amount out of range) gives nullopt.
    static std::optional<Currency> parse(const QString& text);

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // A floating factor rounds the product to the nearest ten-thousandth, ties to even.
    template <typename T>
    requires std::integral<T> || std::floating_point<T>
    friend Currency operator*(Currency a, T factor) {
        if constexpr (std::integral<T>)
            return a.times(static_cast<std::int64_t>(factor));
        else
            return a.times(static_cast<long double>(factor));
    }
    template <typename T>
    requires std::integral<T> || std::floating_point<T>
    friend Currency operator*(T factor, Currency a) { return a * factor; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    Currency times(std::int64_t factor) const;
    Currency times(long double factor) const;

    std::int64_t raw_ = 0;
};

} // namespace cp
