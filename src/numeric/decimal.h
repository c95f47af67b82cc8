// Decimal: a 96-bit scaled decimal number.
//
// value = (negative ? -1 : 1) * magnitude / 10^scale, with 0 <= magnitude < 2^96 and 0 <= scale <= 28.
// Zero is never negative. Arithmetic keeps as many decimals as fit: a result with more than 28 decimals,
// or whose magnitude would need more than 96 bits, loses decimals with round-half-to-even. Only when the
// whole part itself cannot be held is the result an overflow (NumericOverflow); nothing ever wraps.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gusherton {

__extension__ typedef unsigned __int128 UInt128;

// A value that does not fit where it must go (a decimal beyond 96 bits, a fraction stored into a
// whole-number field out of its range, a NaN converted to a whole number). The message is "Overflow".
struct NumericOverflow : std::overflow_error {
    using std::overflow_error::overflow_error;
    NumericOverflow() : std::overflow_error("Overflow") {}
};

class Decimal {
public:
    static constexpr int kMaxScale = 28;
    static constexpr UInt128 kMagnitudeLimit = UInt128{1} << 96;  // magnitudes stay below this

    Decimal() = default;  // zero

    static Decimal FromInt64(int64_t value);
    // Rounded to 15 significant digits first (so 0.1 becomes exactly 0.1). NaN, infinities and values of
    // 2^96 or more throw NumericOverflow. Digits beyond 28 decimals are rounded half to even.
    static Decimal FromDouble(double value);
    // As FromDouble with 7 significant digits.
    static Decimal FromFloat(float value);
    // [blanks] [+|-] digits [. [digits]] or [+|-] . digits, nothing after. More than 29 digits in all,
    // a value that does not fit, or any other text gives nullopt. Decimals beyond 28 are rounded half to even.
    static std::optional<Decimal> Parse(std::string_view text);
    // From stored parts; nullopt unless magnitude < 2^96 and 0 <= scale <= 28. A negative zero reads as 0.
    static std::optional<Decimal> FromParts(UInt128 magnitude, bool negative, int scale);

    UInt128 Magnitude() const { return MagnitudeValue; }
    bool IsNegative() const { return NegativeSign; }
    int Scale() const { return ScaleValue; }
    bool IsZero() const { return MagnitudeValue == 0; }

    double ToDouble() const;  // the nearest double
    float ToFloat() const;    // the nearest float
    // Plain decimal text: shortest exact form (no trailing zeros after the point), no exponent, no
    // separators, "-" for negatives, never "-0".
    std::string ToString() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Division by zero throws std::domain_error ("Division by zero").
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    Decimal operator-() const;
    Decimal Abs() const;
    Decimal Floor() const;          // largest whole number not above the value (scale 0)
    Decimal Trunc() const;          // the fraction dropped (scale 0)
    Decimal RoundHalfEven() const;  // nearest whole number, halves to the even neighbour (scale 0)
    // Rounded to the given number of decimals (0..28), halves away from zero.
    Decimal RoundHalfAwayFromZero(int decimals) const;
    // The same value with trailing zero decimals removed.
    Decimal Normalized() const;
    // The whole value as a 64-bit integer when it is whole and fits.
    std::optional<int64_t> ToInt64IfWhole() const;

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    UInt128 MagnitudeValue = 0;
    bool NegativeSign = false;
    int ScaleValue = 0;
};

}  // namespace gusherton
