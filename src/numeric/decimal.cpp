/*
 * Implements a decimal number held as a magnitude below 2^96, a sign and a scale of 0 to 28
 * decimals. Each arithmetic operation widens its operands into the 384-bit Wide and computes the
 * exact result (or, for division, a quotient with one spare decimal and a sticky remainder). It
 * then hands that result to Reduce, which drops decimals with a single half-to-even rounding until
 * it fits, or throws NumericOverflow. Parsing and conversion from binary floats take the same
 * route through Reduce. Text output places the point by the scale and trims trailing zeros;
 * conversion back to float parses that text.
 */
#include "numeric/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace gusherton {

namespace {

// 10^n for n = 0..38 (10^38 < 2^127).
constexpr UInt128 Pow10(int n) {
    UInt128 result = 1;
    // Callers pass n of at most 19 from MultiplyPow10 and at most 28 from a scale, both below the
    // 38 that still fits.
    for (int i = 0; i < n; ++i) result *= 10;
    return result;
}

// An unsigned whole number of 384 bits: room for a 96-bit magnitude times 10^57, which is the widest
// intermediate value any operation forms.
class Wide {
public:
    // Six 64-bit limbs, least significant first, give 384 bits.
    static constexpr int kLimbs = 6;

    Wide() = default;
    explicit Wide(UInt128 value) {
        Limbs[0] = static_cast<uint64_t>(value);
        Limbs[1] = static_cast<uint64_t>(value >> 64);
    }

    // Schoolbook product of two 2-limb numbers into at most 4 limbs; each t fits 128 bits because
    // (2^64-1)^2 + 2(2^64-1) = 2^128-1.
    static Wide Product(UInt128 a, UInt128 b) {
        const uint64_t aParts[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
        const uint64_t bParts[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
        Wide result;
        for (int i = 0; i < 2; ++i) {
            UInt128 carry = 0;
            for (int j = 0; j < 2; ++j) {
                const UInt128 t = static_cast<UInt128>(aParts[i]) * bParts[j] + result.Limbs[i + j] + carry;
                result.Limbs[i + j] = static_cast<uint64_t>(t);
                carry = t >> 64;
            }
            // This limb has not been written by an earlier row, so the carry is stored rather than
            // added.
            result.Limbs[i + 2] = static_cast<uint64_t>(carry);
        }
        return result;
    }

    bool IsZero() const {
        for (const uint64_t limb : Limbs) {
            if (limb != 0) return false;
        }
        return true;
    }

    bool IsOdd() const { return (Limbs[0] & 1u) != 0; }

    // True when the value is below 2^96.
    bool FitsMagnitude() const {
        for (int i = 2; i < kLimbs; ++i) {
            if (Limbs[i] != 0) return false;
        }
        // Below 2^96 means limbs 2 to 5 are zero and limb 1 is below 2^32.
        return Limbs[1] < (uint64_t{1} << 32);
    }

    UInt128 Low128() const { return (static_cast<UInt128>(Limbs[1]) << 64) | Limbs[0]; }

    // Multiplies by m; the caller keeps the product within 384 bits.
    void MultiplySmall(uint64_t m) {
        UInt128 carry = 0;
        for (uint64_t& limb : Limbs) {
            const UInt128 t = static_cast<UInt128>(limb) * m + carry;
            limb = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
    }

    void MultiplyPow10(int n) {
        while (n > 0) {
            // 10^19 is the largest power of ten below 2^64, so each step fits MultiplySmall's
            // factor; n = 29 runs as 19, then 10.
            const int step = n > 19 ? 19 : n;
            MultiplySmall(static_cast<uint64_t>(Pow10(step)));
            n -= step;
        }
    }

    // Divides by d (non-zero) and returns the remainder.
    uint64_t DivideSmall(uint64_t d) {
        UInt128 remainder = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            // remainder is below d, itself below 2^64, so the shifted value fits 128 bits and each
            // quotient limb fits 64 bits.
            const UInt128 t = (remainder << 64) | Limbs[i];
            Limbs[i] = static_cast<uint64_t>(t / d);
            remainder = t % d;
        }
        return static_cast<uint64_t>(remainder);
    }

    // Divides by d (non-zero, below 2^96) and returns the remainder.
    UInt128 DivideBy(UInt128 d) {
        Wide quotient;
        UInt128 remainder = 0;  // stays below d, so shifting it left by one bit never overflows 128 bits
        // Bitwise long division from the top bit; the remainder stays below d < 2^96, so after a
        // shift it is below 2^97.
        for (int i = kLimbs * 64 - 1; i >= 0; --i) {
            remainder = (remainder << 1) | ((Limbs[i / 64] >> (i % 64)) & 1u);
            if (remainder >= d) {
                remainder -= d;
                quotient.Limbs[i / 64] |= uint64_t{1} << (i % 64);
            }
        }
        *this = quotient;
        return remainder;
    }

    void Add(const Wide& other) {
        uint64_t carry = 0;
        for (int i = 0; i < kLimbs; ++i) {
            const UInt128 t = static_cast<UInt128>(Limbs[i]) + other.Limbs[i] + carry;
            Limbs[i] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
    }

    // Subtracts other, which must not be larger.
    void Subtract(const Wide& other) {
        uint64_t borrow = 0;
        for (int i = 0; i < kLimbs; ++i) {
            const uint64_t before = Limbs[i];
            const uint64_t take = other.Limbs[i] + borrow;
            const bool wraps = take < borrow;  // other.Limbs[i] was the largest limb and borrow was 1
            Limbs[i] = before - take;
            // A borrow is owed when the subtrahend wrapped or exceeds the limb.
            borrow = (wraps || take > before) ? 1 : 0;
        }
    }

    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        // Compares from the most significant limb down.
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (a.Limbs[i] != b.Limbs[i]) return a.Limbs[i] <=> b.Limbs[i];
        }
        return std::strong_ordering::equal;
    }

private:
    std::array<uint64_t, kLimbs> Limbs{};
};

// A result of Reduce, laid out to be passed to Decimal::FromParts.
struct Parts {
    UInt128 Magnitude;
    bool Negative;
    int Scale;
};

// Brings value / 10^scale into range: drops the fewest decimals that leave at most 28 of them and a
// magnitude below 2^96, rounding half to even once. sticky says that non-zero digits beyond value were
// already lost (an inexact quotient). Throws NumericOverflow when even the whole part does not fit.
Parts Reduce(Wide value, int scale, bool negative, bool sticky) {
    int dropped = 0;
    uint64_t lastDropped = 0;   // the most significant digit dropped so far
    bool restNonZero = sticky;  // any non-zero digit below it
    // Before each division the previous last dropped digit joins the sticky rest, so lastDropped
    // is always the leading dropped digit.
    const auto drop = [&]() {
        restNonZero = restNonZero || lastDropped != 0;
        lastDropped = value.DivideSmall(10);
        ++dropped;
    };
    // Decimals beyond 28 always go. Once the value is used up, every further dropped digit is a zero.
    while (scale - dropped > Decimal::kMaxScale) {
        if (value.IsZero()) {
            restNonZero = restNonZero || lastDropped != 0;
            lastDropped = 0;
            // Skips the remaining divisions and leaves exactly kMaxScale decimals; the result is
            // then zero with no round-up.
            dropped = scale - Decimal::kMaxScale;
            break;
        }
        drop();
    }
    for (;;) {
        bool roundUp = false;
        // Half to even: a dropped 5 with nothing after it rounds 13 to 14 but leaves 12 as 12;
        // above 5, or 5 with a non-zero rest, always rounds up.
        if (lastDropped > 5 || (lastDropped == 5 && (restNonZero || value.IsOdd()))) roundUp = true;
        Wide rounded = value;
        if (roundUp) rounded.Add(Wide(1));
        // If the round-up carries past 2^96, one more digit is dropped from the unrounded value
        // and rounding is redone, so it happens only once, on the final digits.
        if (rounded.FitsMagnitude()) {
            const UInt128 magnitude = rounded.Low128();
            return Parts{magnitude, negative && magnitude != 0, scale - dropped};
        }
        // No decimals are left to drop, so the whole part needs more than 96 bits.
        if (scale - dropped == 0) throw NumericOverflow();
        drop();
    }
}

// The digits of a magnitude, most significant first ("0" for zero).
std::string MagnitudeDigits(UInt128 magnitude) {
    // The largest UInt128 has 39 digits, so 40 characters always suffice.
    char buffer[40];
    int pos = 40;
    do {
        buffer[--pos] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return std::string(buffer + pos, buffer + 40);
}

// Builds a decimal from the text of a binary float in scientific form with the given number of
// significant digits ("d.ddde+XX").
template <typename Float>
Decimal FromBinary(Float value, int significantDigits) {
    if (!std::isfinite(value)) throw NumericOverflow();
    if (value == 0) return Decimal();
    char buffer[64];
    const Float absolute = value < 0 ? -value : value;
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, absolute, std::chars_format::scientific, significantDigits - 1);
    UInt128 mantissa = 0;
    const char* p = buffer;
    // Gathers the digits and skips the point; for 0.1 the mantissa is 100000000000000.
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    int exponent = 0;
    // Starts after the 'e' and an optional '+'; from_chars reads a '-' itself.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    // value = mantissa * 10^(exponent - (significantDigits - 1))
    const int shift = exponent - (significantDigits - 1);
    Wide wide(mantissa);
    int scale = 0;
    if (shift > 0) {
        // Keeps the product within Wide's 384 bits; values that pass this test but still exceed 96
        // bits are thrown by Reduce.
        if (shift > 29) throw NumericOverflow();
        wide.MultiplyPow10(shift);
    } else {
        scale = -shift;
        // Beyond 28 decimals plus the mantissa's digits and one more, nothing is left but zero.
        if (scale > Decimal::kMaxScale + significantDigits + 1) return Decimal();
    }
    const Parts parts = Reduce(wide, scale, value < 0, false);
    // Normalized strips the trailing zeros that the fixed digit count pads in.
    return Decimal::FromParts(parts.Magnitude, parts.Negative, parts.Scale)->Normalized();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Decimal Decimal::FromInt64(int64_t value) {
    Decimal result;
    result.NegativeSign = value < 0;
    // -(value + 1) cannot overflow, so INT64_MIN becomes (2^63 - 1) + 1 = 2^63.
    result.MagnitudeValue = value < 0 ? static_cast<UInt128>(-(value + 1)) + 1 : static_cast<UInt128>(value);
    return result;
}

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }
Decimal Decimal::FromFloat(float value) { return FromBinary(value, 7); }

std::optional<Decimal> Decimal::FromParts(UInt128 magnitude, bool negative, int scale) {
    if (magnitude >= kMagnitudeLimit || scale < 0 || scale > kMaxScale) return std::nullopt;
    Decimal result;
    result.MagnitudeValue = magnitude;
    // A zero magnitude never carries the negative sign.
    result.NegativeSign = negative && magnitude != 0;
    result.ScaleValue = scale;
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    // Counts every digit, leading zeros included; 29 digits stay below 10^29, well within Wide.
    constexpr int kMaxDigits = 29;
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    Wide value;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            if (++digits > kMaxDigits) return std::nullopt;
            value.MultiplySmall(10);
            value.Add(Wide(static_cast<UInt128>(c - '0')));
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    // Rejects text without any digit, such as "-" or ".", and any text with other characters after
    // the number.
    if (digits == 0 || pos != text.size()) return std::nullopt;
    try {
        // More than 28 decimals are rounded off; a whole part too large for 96 bits makes the
        // parse fail rather than throw.
        const Parts parts = Reduce(value, decimals, negative, false);
        return FromParts(parts.Magnitude, parts.Negative, parts.Scale);
    } catch (const NumericOverflow&) { return std::nullopt; }
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);  // correctly rounded, any locale
    return result;
}

float Decimal::ToFloat() const {
    const std::string text = ToString();
    float result = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string Decimal::ToString() const {
    std::string digits = MagnitudeDigits(MagnitudeValue);
    // Pads with zeros so that at least one whole digit remains: magnitude 5 at scale 3 gives
    // "0005", printed as "0.005".
    if (static_cast<int>(digits.size()) <= ScaleValue) {
        digits.insert(0, static_cast<size_t>(ScaleValue) + 1 - digits.size(), '0');
    }
    std::string result;
    if (NegativeSign && MagnitudeValue != 0) result.push_back('-');
    const size_t wholeDigits = digits.size() - static_cast<size_t>(ScaleValue);
    result.append(digits, 0, wholeDigits);
    size_t fractionEnd = digits.size();
    while (fractionEnd > wholeDigits && digits[fractionEnd - 1] == '0') --fractionEnd;
    if (fractionEnd > wholeDigits) {
        result.push_back('.');
        result.append(digits, wholeDigits, fractionEnd - wholeDigits);
    }
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Aligns both operands on the larger scale: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2.
    const int scale = a.ScaleValue > b.ScaleValue ? a.ScaleValue : b.ScaleValue;
    Wide x(a.MagnitudeValue);
    Wide y(b.MagnitudeValue);
    x.MultiplyPow10(scale - a.ScaleValue);
    y.MultiplyPow10(scale - b.ScaleValue);
    bool negative = a.NegativeSign;
    if (a.NegativeSign == b.NegativeSign) {
        x.Add(y);
    } else if (x >= y) {
        x.Subtract(y);
    } else {
        y.Subtract(x);
        x = y;
        negative = b.NegativeSign;
    }
    const Parts parts = Reduce(x, scale, negative, false);
    return *Decimal::FromParts(parts.Magnitude, parts.Negative, parts.Scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // The exact product of the magnitudes is below 2^192 and the scales add: 1.5 * 0.25 gives 15 *
    // 25 = 375 at scale 3, that is 0.375.
    const Parts parts = Reduce(Wide::Product(a.MagnitudeValue, b.MagnitudeValue), a.ScaleValue + b.ScaleValue,
                               a.NegativeSign != b.NegativeSign, false);
    return *Decimal::FromParts(parts.Magnitude, parts.Negative, parts.Scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.MagnitudeValue == 0) throw std::domain_error("Division by zero");
    // A zero dividend returns zero directly.
    if (a.MagnitudeValue == 0) return Decimal();
    // The quotient to 29 decimals (one more than can be kept), so that Reduce rounds it exactly once:
    // a / 10^sa / (b / 10^sb) = (a * 10^k / b) / 10^29 with k = 29 - sa + sb.
    const int k = Decimal::kMaxScale + 1 - a.ScaleValue + b.ScaleValue;
    Wide quotient(a.MagnitudeValue);
    quotient.MultiplyPow10(k);
    const UInt128 remainder = quotient.DivideBy(b.MagnitudeValue);
    // A non-zero remainder marks lost digits beyond the 29th decimal, so that a dropped 5 rounds
    // up.
    const Parts parts = Reduce(quotient, Decimal::kMaxScale + 1, a.NegativeSign != b.NegativeSign, remainder != 0);
    // Trailing zeros go: 1 / 4 yields 25 followed by 27 zeros, which normalizes to 0.25.
    return Decimal::FromParts(parts.Magnitude, parts.Negative, parts.Scale)->Normalized();
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    // Negating zero never gives a negative zero.
    result.NegativeSign = !NegativeSign && MagnitudeValue != 0;
    return result;
}

Decimal Decimal::Abs() const {
    Decimal result = *this;
    result.NegativeSign = false;
    return result;
}

Decimal Decimal::Trunc() const {
    Decimal result;
    // The result has scale 0: 2.75 (275 at scale 2) gives 275 / 100 = 2.
    result.MagnitudeValue = MagnitudeValue / Pow10(ScaleValue);
    result.NegativeSign = NegativeSign && result.MagnitudeValue != 0;
    return result;
}

Decimal Decimal::Floor() const {
    Decimal result = Trunc();
    // A negative value with a fraction moves one further from zero: -2.5 truncates to -2, then
    // becomes -3.
    if (NegativeSign && MagnitudeValue % Pow10(ScaleValue) != 0) {
        result.MagnitudeValue += 1;  // stays below 2^96: a fraction was dropped
        result.NegativeSign = true;
    }
    return result;
}

Decimal Decimal::RoundHalfEven() const {
    const UInt128 unit = Pow10(ScaleValue);
    Decimal result;
    result.MagnitudeValue = MagnitudeValue / unit;
    const UInt128 rest = MagnitudeValue % unit;
    const UInt128 twice = rest * 2;  // below 2^97
    // The fraction is compared with one half through twice the rest: 2.5 gives 2, 3.5 gives 4, 2.6
    // gives 3.
    if (twice > unit || (twice == unit && (result.MagnitudeValue & 1) != 0)) result.MagnitudeValue += 1;
    result.NegativeSign = NegativeSign && result.MagnitudeValue != 0;
    return result;
}

Decimal Decimal::RoundHalfAwayFromZero(int decimals) const {
    if (decimals < 0) decimals = 0;
    // A value with no more decimals than asked for is returned unchanged, keeping its own scale.
    if (decimals >= ScaleValue) return *this;
    const UInt128 unit = Pow10(ScaleValue - decimals);
    Decimal result;
    result.MagnitudeValue = MagnitudeValue / unit;
    // Halves round up in magnitude: 1.25 to one decimal gives 125 / 10 = 12, rest 5, and 10 >= 10
    // makes it 13, that is 1.3.
    if ((MagnitudeValue % unit) * 2 >= unit) result.MagnitudeValue += 1;
    result.NegativeSign = NegativeSign && result.MagnitudeValue != 0;
    result.ScaleValue = decimals;
    return result;
}

Decimal Decimal::Normalized() const {
    Decimal result = *this;
    // Strips trailing zeros of the fraction only: 1.500 at scale 3 becomes 15 at scale 1.
    while (result.ScaleValue > 0 && result.MagnitudeValue % 10 == 0) {
        result.MagnitudeValue /= 10;
        --result.ScaleValue;
    }
    return result;
}

std::optional<int64_t> Decimal::ToInt64IfWhole() const {
    const UInt128 unit = Pow10(ScaleValue);
    // Any non-zero fraction means the value is not whole.
    if (MagnitudeValue % unit != 0) return std::nullopt;
    const UInt128 whole = MagnitudeValue / unit;
    constexpr auto kMax = static_cast<UInt128>(std::numeric_limits<int64_t>::max());
    if (NegativeSign) {
        if (whole > kMax + 1) return std::nullopt;
        // 2^63 only fits as INT64_MIN, which cannot be reached by negating an int64.
        return whole == kMax + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(whole);
    }
    if (whole > kMax) return std::nullopt;
    return static_cast<int64_t>(whole);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const bool aNegative = a.NegativeSign && a.MagnitudeValue != 0;
    const bool bNegative = b.NegativeSign && b.MagnitudeValue != 0;
    if (aNegative != bNegative) {
        if (a.MagnitudeValue == 0 && b.MagnitudeValue == 0) return std::strong_ordering::equal;
        return aNegative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const int scale = a.ScaleValue > b.ScaleValue ? a.ScaleValue : b.ScaleValue;
    Wide x(a.MagnitudeValue);
    Wide y(b.MagnitudeValue);
    x.MultiplyPow10(scale - a.ScaleValue);
    y.MultiplyPow10(scale - b.ScaleValue);
    // Both magnitudes are aligned to one scale; for two negatives the order is reversed, so -3 <
    // -2.
    return aNegative ? (y <=> x) : (x <=> y);
}

// Compares values, not representations, so 1.50 equals 1.5.
bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == std::strong_ordering::equal; }

}  // namespace gusherton
