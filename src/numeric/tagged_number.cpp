/*
 * Implements the arithmetic, conversions and comparisons of TaggedNumber. Every + - * / goes
 * through Compute: a zero divisor throws first, then a Decimal on either side sends both operands
 * through Decimal arithmetic and division goes through double. Other cases use CommonKind to pick
 * the result kind. Integer kinds are computed in int64 and then stored as the narrowest allowed
 * kind, while float kinds are computed in double and checked by Float32Result or Float64Result,
 * which throw NumericOverflow on a non-finite value. Negation goes through the same Compute path
 * for integer and Empty kinds, so it widens the same way.
 */
#include "numeric/tagged_number.h"

#include <cmath>
#include <limits>

#include "numeric/whole_number.h"

namespace gusherton {

namespace {

// Position in the widening order Empty, Int16, Int32, Float32, Float64, Decimal.
int Rank(TaggedKind kind) {
    switch (kind) {
        case TaggedKind::Empty: return 0;
        case TaggedKind::Int16: return 1;
        case TaggedKind::Int32: return 2;
        case TaggedKind::Float32: return 3;
        case TaggedKind::Float64: return 4;
        case TaggedKind::Decimal: return 5;
    }
    // Reached only for a value outside the six enumerators, for example one cast from an unchecked
    // code; it ranks like Empty.
    return 0;
}

// Kind of a + - * result before any widening on overflow.
TaggedKind CommonKind(TaggedKind a, TaggedKind b) {
    // By rank alone two Empty operands would give Empty; this makes Empty + Empty an Int16 0,
    // while Empty with any other kind takes that kind.
    if (a == TaggedKind::Empty && b == TaggedKind::Empty) return TaggedKind::Int16;
    // A float keeps only 24 significant bits, so it cannot hold every Int32 value; the pair goes
    // to Float64 instead of to Float32.
    if ((a == TaggedKind::Int32 && b == TaggedKind::Float32) || (a == TaggedKind::Float32 && b == TaggedKind::Int32)) {
        return TaggedKind::Float64;
    }
    return Rank(a) >= Rank(b) ? a : b;
}

enum class Op { Add, Subtract, Multiply, Divide };

double Apply(Op op, double a, double b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        case Op::Divide: return a / b;
    }
    return 0.0;
}

Decimal Apply(Op op, const Decimal& a, const Decimal& b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        case Op::Divide: return a / b;
    }
    return Decimal();
}

int64_t Apply(Op op, int64_t a, int64_t b) {  // operands are 32-bit, so nothing overflows 64 bits
    switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        // Compute handles every division before it takes the integer path, so this case only
        // closes the switch.
        case Op::Divide: break;
    }
    return 0;
}

TaggedNumber Float64Result(double value) {
    if (!std::isfinite(value)) throw NumericOverflow();
    return TaggedNumber(value);
}

// A result computed in double that should be a float: rounded to float, or kept as a double when it
// does not fit one.
TaggedNumber Float32Result(double value) {
    const auto rounded = static_cast<float>(value);
    // The float overflowed but the double did not, so the result stays a double: 1e39 computed for
    // Float32 operands comes back as Float64 1e39.
    if (std::isinf(rounded) && std::isfinite(value)) return TaggedNumber(value);
    if (!std::isfinite(rounded)) throw NumericOverflow();
    return TaggedNumber(rounded);
}

bool IsSmall(TaggedKind kind) { return kind == TaggedKind::Int16 || kind == TaggedKind::Float32; }

TaggedNumber Compute(Op op, const TaggedNumber& a, const TaggedNumber& b) {
    // Empty reads as 0.0, so dividing by an Empty number also throws. The test is done for every
    // op but only used for Divide.
    const bool zeroDivisor = b.Kind() == TaggedKind::Decimal ? b.AsDecimal().IsZero() : b.ToDouble() == 0.0;
    if (op == Op::Divide && zeroDivisor) { throw std::domain_error("Division by zero"); }
    const TaggedKind ka = a.Kind();
    const TaggedKind kb = b.Kind();
    if (ka == TaggedKind::Decimal || kb == TaggedKind::Decimal) {
        // ToDecimal can throw NumericOverflow here, for example for a Float64 operand of 2^96 or
        // more.
        return TaggedNumber(Apply(op, a.ToDecimal(), b.ToDecimal()));
    }
    if (op == Op::Divide) {
        // Int16 7 / Int16 2 gives Float32 3.5, while Int32 7 / Int16 2 gives Float64 3.5.
        const double quotient = a.ToDouble() / b.ToDouble();
        return IsSmall(ka) && IsSmall(kb) ? Float32Result(quotient) : Float64Result(quotient);
    }
    switch (CommonKind(ka, kb)) {
        case TaggedKind::Int16:
        case TaggedKind::Int32: {
            // Int16, Int32 and Empty payloads are whole and exact in a double, so these casts lose
            // nothing.
            const int64_t result = Apply(op, static_cast<int64_t>(a.ToDouble()), static_cast<int64_t>(b.ToDouble()));
            // Only an Int16 common kind can give Int16: Int16 200 * Int16 200 = 40000 is out of
            // range and becomes Int32, but Int32 5 - Int32 3 stays Int32 2.
            if (CommonKind(ka, kb) == TaggedKind::Int16 && result >= std::numeric_limits<int16_t>::min() &&
                result <= std::numeric_limits<int16_t>::max()) {
                return TaggedNumber::FromInt16(static_cast<int16_t>(result));
            }
            if (result >= std::numeric_limits<int32_t>::min() && result <= std::numeric_limits<int32_t>::max()) {
                return TaggedNumber::FromInt32(static_cast<int32_t>(result));
            }
            // Only Int32 operands get here, for example 2147483647 + 1. A product above 2^53 is
            // rounded to the nearest double and is never infinite.
            return Float64Result(static_cast<double>(result));
        }
        // Float32 with Float32, Int16 or Empty: the result is computed in double, then rounded to
        // float once.
        case TaggedKind::Float32: return Float32Result(Apply(op, a.ToDouble(), b.ToDouble()));
        default: return Float64Result(Apply(op, a.ToDouble(), b.ToDouble()));
    }
}

}  // namespace

bool IsValidTaggedKind(int16_t code) {
    // The enum's underlying type is int16_t, so any code can be cast; codes 1 and 6 to 13 fall out
    // of the switch and give false.
    switch (static_cast<TaggedKind>(code)) {
        case TaggedKind::Empty:
        case TaggedKind::Int16:
        case TaggedKind::Int32:
        case TaggedKind::Float32:
        case TaggedKind::Float64:
        case TaggedKind::Decimal: return true;
    }
    return false;
}

TaggedNumber TaggedNumber::FromInt16(int16_t value) {
    TaggedNumber result;
    result.KindValue = TaggedKind::Int16;
    result.Number = value;
    return result;
}

TaggedNumber TaggedNumber::FromInt32(int32_t value) {
    TaggedNumber result;
    result.KindValue = TaggedKind::Int32;
    result.Number = value;
    return result;
}

TaggedNumber TaggedNumber::Constant(int64_t value) {
    if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()) {
        return FromInt16(static_cast<int16_t>(value));
    }
    return FromWhole(value);
}

TaggedNumber TaggedNumber::FromWhole(int64_t value) {
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        return FromInt32(static_cast<int32_t>(value));
    }
    // Past the Int32 range, and above 2^53 the conversion rounds to the nearest double.
    return TaggedNumber(static_cast<double>(value));
}

double TaggedNumber::ToDouble() const { return KindValue == TaggedKind::Decimal ? DecimalValue.ToDouble() : Number; }

float TaggedNumber::ToFloat() const {
    return KindValue == TaggedKind::Decimal ? DecimalValue.ToFloat() : static_cast<float>(Number);
}

Decimal TaggedNumber::ToDecimal() const {
    switch (KindValue) {
        // Empty becomes Decimal zero.
        case TaggedKind::Empty: return Decimal();
        case TaggedKind::Int16:
        case TaggedKind::Int32: return Decimal::FromInt64(static_cast<int64_t>(Number));
        // FromFloat rounds to 7 significant digits first, so Float32 0.1 becomes exactly 0.1.
        case TaggedKind::Float32: return Decimal::FromFloat(static_cast<float>(Number));
        case TaggedKind::Float64: return Decimal::FromDouble(Number);
        case TaggedKind::Decimal: return DecimalValue;
    }
    return Decimal();
}

int32_t TaggedNumber::ToInt32() const {
    if (KindValue != TaggedKind::Decimal) return CLng(Number);
    // Rounded exactly: the nearest double of a Decimal may sit on the other side of a half.
    const auto whole = DecimalValue.RoundHalfEven().ToInt64IfWhole();
    if (!whole || *whole < std::numeric_limits<int32_t>::min() || *whole > std::numeric_limits<int32_t>::max()) {
        throw NumericOverflow();
    }
    return static_cast<int32_t>(*whole);
}

int16_t TaggedNumber::ToInt16() const {
    if (KindValue != TaggedKind::Decimal) return CInt(Number);
    // The same path with the Int16 range: 32767.5 rounds to 32768 and throws.
    const auto whole = DecimalValue.RoundHalfEven().ToInt64IfWhole();
    if (!whole || *whole < std::numeric_limits<int16_t>::min() || *whole > std::numeric_limits<int16_t>::max()) {
        throw NumericOverflow();
    }
    return static_cast<int16_t>(*whole);
}

TaggedNumber operator+(const TaggedNumber& a, const TaggedNumber& b) { return Compute(Op::Add, a, b); }
TaggedNumber operator-(const TaggedNumber& a, const TaggedNumber& b) { return Compute(Op::Subtract, a, b); }
TaggedNumber operator*(const TaggedNumber& a, const TaggedNumber& b) { return Compute(Op::Multiply, a, b); }
TaggedNumber operator/(const TaggedNumber& a, const TaggedNumber& b) { return Compute(Op::Divide, a, b); }

TaggedNumber TaggedNumber::operator-() const {
    switch (KindValue) {
        case TaggedKind::Float32: return TaggedNumber(-static_cast<float>(Number));
        case TaggedKind::Float64: return TaggedNumber(-Number);
        case TaggedKind::Decimal: return TaggedNumber(-DecimalValue);
        // Int32 -2147483648 negates to 2147483648, which is out of Int32, so the result becomes
        // Float64.
        default: return TaggedNumber::FromInt16(0) - *this;
    }
}

// The comparison with 0 goes through FromArithmetic as Int32 0. A NaN is not below 0 and is
// returned unchanged.
TaggedNumber TaggedNumber::Abs() const { return *this < 0 ? -*this : (IsEmpty() ? FromInt16(0) : *this); }

TaggedNumber TaggedNumber::Int() const {
    TaggedNumber result = *this;
    switch (KindValue) {
        case TaggedKind::Float32: result.Number = gusherton::Int(static_cast<float>(Number)); break;
        case TaggedKind::Float64: result.Number = gusherton::Int(Number); break;
        case TaggedKind::Decimal: result.DecimalValue = DecimalValue.Floor(); break;
        // Int16, Int32 and Empty are already whole and are returned as they are.
        default: break;
    }
    return result;
}

TaggedNumber TaggedNumber::Fix() const {
    TaggedNumber result = *this;
    switch (KindValue) {
        case TaggedKind::Float32: result.Number = gusherton::Fix(static_cast<float>(Number)); break;
        case TaggedKind::Float64: result.Number = gusherton::Fix(Number); break;
        case TaggedKind::Decimal: result.DecimalValue = DecimalValue.Trunc(); break;
        default: break;
    }
    return result;
}

std::partial_ordering operator<=>(const TaggedNumber& a, const TaggedNumber& b) {
    if (a.KindValue == TaggedKind::Decimal || b.KindValue == TaggedKind::Decimal) {
        // When both sides are Decimal this reads b's double, which is never NaN.
        const double other = a.KindValue == TaggedKind::Decimal ? b.ToDouble() : a.ToDouble();
        if (std::isnan(other)) return std::partial_ordering::unordered;
        try {
            return a.ToDecimal() <=> b.ToDecimal();
        } catch (const NumericOverflow&) {
            // A double beyond the Decimal range: its sign alone decides.
            return a.ToDouble() <=> b.ToDouble();
        }
    }
    // Non-Decimal kinds compare their double payloads, so Float32 0.1 is not equal to Float64 0.1.
    // Against a Decimal the float would first be converted at 7 digits.
    return a.Number <=> b.Number;
}

// An unordered result (a NaN) is never equivalent, so a NaN equals nothing, itself included.
bool operator==(const TaggedNumber& a, const TaggedNumber& b) { return (a <=> b) == std::partial_ordering::equivalent; }

}  // namespace gusherton
