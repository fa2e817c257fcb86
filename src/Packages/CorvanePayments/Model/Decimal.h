#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Payments::IAP {

/// A price: a fixed-point number with six decimals, so that store prices given in millionths and catalogue amounts
/// such as 4.99 are held exactly.
class Decimal
{
public:
    static constexpr std::int64_t Scale = 1'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal FromMicros(std::int64_t micros) { return Decimal(micros); }
    static Decimal FromDouble(double value);

    /// Invariant text: blanks around, a sign, "," group separators in the whole part and "." decimals; digits
    /// beyond the sixth decimal are cut. None for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    constexpr std::int64_t Micros() const { return _micros; }
    double ToDouble() const { return static_cast<double>(_micros) / Scale; }

    /// The shortest invariant text: 4.99, 5, -0.5.
    std::string ToString() const;
    /// The en-US currency form: "$1,234.50", negative amounts in brackets.
    std::string ToCurrencyText() const;

    constexpr auto operator<=>(const Decimal&) const = default;

private:
    constexpr explicit Decimal(std::int64_t micros) : _micros(micros) {}

    std::int64_t _micros = 0;
};

} // namespace Corvane::Payments::IAP
