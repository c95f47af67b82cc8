// TaggedNumber: a number that carries its kind.
//
// The kind decides the precision of later arithmetic and is what save files store:
//   Empty 0 (nothing yet, reads as 0), Int16 2, Int32 3, Float32 4, Float64 5, Decimal 14.
//
// + - * give the kind of the wider operand in the order Empty, Int16, Int32, Float32, Float64, Decimal,
// except that Int32 with Float32 gives Float64 and two Empty operands give Int16 0. A result that does not
// fit its kind widens: Int16 -> Int32, Int32 -> Float64, Float32 -> Float64.
// / gives Float64, except that Int16 or Float32 on both sides gives Float32 (Float64 when it does not fit
// a float), and a Decimal on either side gives Decimal.
// With a Decimal operand the other side is converted to Decimal first (a double to 15 significant digits,
// a float to 7). Float32 results are rounded to float after every operation.
// Errors: a Float64 result beyond the double range and a Decimal result beyond the Decimal range throw
// NumericOverflow; division by zero throws std::domain_error. Comparison is by numeric value whatever the
// kinds (Empty compares as 0).
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "numeric/decimal.h"

namespace gusherton {

enum class TaggedKind : int16_t { Empty = 0, Int16 = 2, Int32 = 3, Float32 = 4, Float64 = 5, Decimal = 14 };

// True for the six codes above (a save file's kind field is checked with it).
bool IsValidTaggedKind(int16_t code);

class TaggedNumber {
public:
    TaggedNumber() = default;                                                      // Empty
    TaggedNumber(float value) : KindValue(TaggedKind::Float32), Number(value) {}   // NOLINT: implicit by design
    TaggedNumber(double value) : KindValue(TaggedKind::Float64), Number(value) {}  // NOLINT
    TaggedNumber(const Decimal& value) : KindValue(TaggedKind::Decimal), DecimalValue(value) {}  // NOLINT
    // No implicit construction from integer types, so a literal never picks a kind by accident.
    template <std::integral T>
    TaggedNumber(T) = delete;

    static TaggedNumber FromInt16(int16_t value);  // an integer field
    static TaggedNumber FromInt32(int32_t value);  // a long field
    // A whole literal: Int16 when it fits, else Int32, else Float64.
    static TaggedNumber Constant(int64_t value);

    TaggedKind Kind() const { return KindValue; }
    bool IsEmpty() const { return KindValue == TaggedKind::Empty; }

    // Raw payload; precondition: the number has that kind.
    int16_t AsInt16() const { return static_cast<int16_t>(Number); }
    int32_t AsInt32() const { return static_cast<int32_t>(Number); }
    float AsFloat32() const { return static_cast<float>(Number); }
    double AsFloat64() const { return Number; }
    const Decimal& AsDecimal() const { return DecimalValue; }

    double ToDouble() const;    // numeric value (Empty -> 0)
    float ToFloat() const;      // numeric value rounded to float
    Decimal ToDecimal() const;  // conversion to decimal; throws NumericOverflow when the value does not fit
    TaggedNumber ToDecimalKind() const { return TaggedNumber(ToDecimal()); }
    // Storing into a long / an integer field: round half to even; out of range or NaN throws NumericOverflow.
    int32_t ToInt32() const;
    int16_t ToInt16() const;

    friend TaggedNumber operator+(const TaggedNumber& a, const TaggedNumber& b);
    friend TaggedNumber operator-(const TaggedNumber& a, const TaggedNumber& b);
    friend TaggedNumber operator*(const TaggedNumber& a, const TaggedNumber& b);
    friend TaggedNumber operator/(const TaggedNumber& a, const TaggedNumber& b);
    TaggedNumber& operator+=(const TaggedNumber& other) { return *this = *this + other; }
    TaggedNumber& operator-=(const TaggedNumber& other) { return *this = *this - other; }
    TaggedNumber& operator*=(const TaggedNumber& other) { return *this = *this * other; }
    TaggedNumber& operator/=(const TaggedNumber& other) { return *this = *this / other; }

    // Both widen like a subtraction from Int16 0: -(-32768) as Int16 is Int32 32768; Empty gives Int16 0.
    TaggedNumber operator-() const;
    TaggedNumber Abs() const;
    // Floor and truncation; the kind is kept (never -0).
    TaggedNumber Int() const;
    TaggedNumber Fix() const;

    // Comparison by numeric value. With a Decimal on one side the other is converted to Decimal (as in
    // arithmetic); otherwise doubles are compared. A NaN is unordered and equals nothing.
    friend bool operator==(const TaggedNumber& a, const TaggedNumber& b);
    friend std::partial_ordering operator<=>(const TaggedNumber& a, const TaggedNumber& b);

    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) friend bool operator==(const TaggedNumber& a, T b) {
        return a == FromArithmetic(b);
    }
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) friend std::partial_ordering operator<=>(
        const TaggedNumber& a, T b) {
        return a <=> FromArithmetic(b);
    }

private:
    template <typename T>
    static TaggedNumber FromArithmetic(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            return TaggedNumber(static_cast<double>(value));
        } else if constexpr (std::is_signed_v<T>) {
            return FromWhole(static_cast<int64_t>(value));
        } else {
            return static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX)
                       ? FromWhole(static_cast<int64_t>(value))
                       : TaggedNumber(static_cast<double>(value));
        }
    }
    // Int32 when it fits (exact against a Decimal), else Float64.
    static TaggedNumber FromWhole(int64_t value);

    TaggedKind KindValue = TaggedKind::Empty;
    double Number = 0.0;   // payload of Int16, Int32, Float32 and Float64 (each exact in a double)
    Decimal DecimalValue;  // payload of Decimal
};

}  // namespace gusherton
