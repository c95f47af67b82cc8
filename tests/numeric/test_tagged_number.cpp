/*
 * Tests TaggedNumber, a number tagged with one of six kinds whose arithmetic picks each result's
 * kind from its operands' kinds. Two tables give the expected kind for every ordered pair: one for
 * +, - and *, one for /. ResultKindsOverAllKindPairs checks them against plain double arithmetic
 * on Sample operands. Further tests cover widening on overflow, range errors, Decimal conversion
 * of the other operand, Int and Fix, storing into whole fields, constants, comparisons and kind
 * codes.
 */
#include "numeric/tagged_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace gusherton {

// Declared in TaggedKind's namespace so googletest finds it by argument-dependent lookup and
// prints kinds by name in failures. Its definition follows Name.
void PrintTo(TaggedKind kind, std::ostream* out);

namespace {

using K = TaggedKind;

Decimal D(const char* text) { return Decimal::Parse(text).value(); }

// The final return covers a value outside the enumerators, which a cast could produce.
const char* Name(K kind) {
    switch (kind) {
        case K::Empty: return "Empty";
        case K::Int16: return "Int16";
        case K::Int32: return "Int32";
        case K::Float32: return "Float32";
        case K::Float64: return "Float64";
        case K::Decimal: return "Decimal";
    }
    return "?";
}

// One operand of each kind. Int32 holds a value outside the 16-bit range so that it is a long in its
// own right; all values are chosen so that no result overflows its kind.
TaggedNumber Sample(K kind) {
    switch (kind) {
        case K::Empty: return TaggedNumber();
        case K::Int16: return TaggedNumber::FromInt16(6);
        case K::Int32: return TaggedNumber::FromInt32(40000);
        case K::Float32: return TaggedNumber(1.5f);
        case K::Float64: return TaggedNumber(0.25);
        case K::Decimal: return TaggedNumber(D("2.5"));
    }
    return TaggedNumber();
}

}  // namespace

void PrintTo(TaggedKind kind, std::ostream* out) { *out << Name(kind); }

namespace {

// Row and column order for both tables below.
constexpr K kKinds[] = {K::Empty, K::Int16, K::Int32, K::Float32, K::Float64, K::Decimal};

// Result kinds, row = left operand, column = right operand, both in the order of kKinds.
constexpr K kAddSubMul[6][6] = {
    /* Empty   */ {K::Int16, K::Int16, K::Int32, K::Float32, K::Float64, K::Decimal},
    /* Int16   */ {K::Int16, K::Int16, K::Int32, K::Float32, K::Float64, K::Decimal},
    /* Int32   */ {K::Int32, K::Int32, K::Int32, K::Float64, K::Float64, K::Decimal},
    /* Float32 */ {K::Float32, K::Float32, K::Float64, K::Float32, K::Float64, K::Decimal},
    /* Float64 */ {K::Float64, K::Float64, K::Float64, K::Float64, K::Float64, K::Decimal},
    /* Decimal */ {K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Decimal},
};
// Division; the Empty column is a division by zero.
constexpr K kDivide[6][6] = {
    /* Empty   */ {K::Empty, K::Float64, K::Float64, K::Float64, K::Float64, K::Decimal},
    /* Int16   */ {K::Empty, K::Float32, K::Float64, K::Float32, K::Float64, K::Decimal},
    /* Int32   */ {K::Empty, K::Float64, K::Float64, K::Float64, K::Float64, K::Decimal},
    /* Float32 */ {K::Empty, K::Float32, K::Float64, K::Float32, K::Float64, K::Decimal},
    /* Float64 */ {K::Empty, K::Float64, K::Float64, K::Float64, K::Float64, K::Decimal},
    /* Decimal */ {K::Empty, K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Decimal},
};

// The Sample values and their sums, differences and products are exact in a double, so results can
// be compared for exact equality.
TEST(TaggedNumber, ResultKindsOverAllKindPairs) {
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            const TaggedNumber a = Sample(kKinds[i]);
            const TaggedNumber b = Sample(kKinds[j]);
            const double x = a.ToDouble();
            const double y = b.ToDouble();
            const std::string pair = std::string(Name(kKinds[i])) + " with " + Name(kKinds[j]);
            struct Result {
                const char* op;
                TaggedNumber value;
                double expected;
            };
            const Result results[] = {{"+", a + b, x + y}, {"-", a - b, x - y}, {"*", a * b, x * y}};
            for (const Result& r : results) {
                EXPECT_EQ(r.value.Kind(), kAddSubMul[i][j]) << r.op << ' ' << pair;
                EXPECT_EQ(r.value.ToDouble(), r.expected) << r.op << ' ' << pair;
            }
            // An Empty divisor counts as zero and must throw.
            if (kDivide[i][j] == K::Empty) {
                EXPECT_THROW(a / b, std::domain_error) << pair;
                continue;
            }
            const TaggedNumber q = a / b;
            EXPECT_EQ(q.Kind(), kDivide[i][j]) << "/ " << pair;
            // A Float32 quotient keeps only float precision, so the reference quotient is rounded
            // to float first.
            const double expected = q.Kind() == K::Float32 ? static_cast<float>(x / y) : x / y;
            EXPECT_EQ(q.ToDouble(), expected) << "/ " << pair;
        }
    }
}

// Int16 results outside -32768..32767 widen to Int32, and Int32 results outside 32 bits widen to
// Float64. For example, 46341 * 46341 = 2147488281 is just above 2147483647. Empty acts as an
// Int16 zero, so 32767 + Empty stays Int16. A Float32 result past float range widens, but
// precision loss alone does not: 16777216f + 1 stays Float32 16777216.
TEST(TaggedNumber, WideningOnOverflow) {
    // Static factories held as function pointers to keep the case rows short.
    const auto i16 = TaggedNumber::FromInt16;
    const auto i32 = TaggedNumber::FromInt32;
    struct Case {
        const char* what;
        TaggedNumber result;
        K kind;
        double value;
    };
    const Case cases[] = {
        {"32767 + 1", i16(32767) + i16(1), K::Int32, 32768},
        {"-32768 - 1", i16(-32768) - i16(1), K::Int32, -32769},
        {"200 * 200", i16(200) * i16(200), K::Int32, 40000},
        {"32767 + Empty", i16(32767) + TaggedNumber(), K::Int16, 32767},
        {"2147483647 + 1", i32(2147483647) + i16(1), K::Float64, 2147483648.0},
        {"-2147483648 - 1", i32(-2147483647 - 1) - i32(1), K::Float64, -2147483649.0},
        {"46341 * 46341", i32(46341) * i32(46341), K::Float64, 2147488281.0},
        {"Empty + Empty", TaggedNumber() + TaggedNumber(), K::Int16, 0},
        {"Empty * Empty", TaggedNumber() * TaggedNumber(), K::Int16, 0},
        {"5 / 2", i16(5) / i16(2), K::Float32, 2.5},
        {"1 / 3 as Int16", i16(1) / i16(3), K::Float32, static_cast<double>(1.0f / 3.0f)},
        {"1 / 3 as Int32", i32(1) / i32(3), K::Float64, 1.0 / 3.0},
        {"float overflow", TaggedNumber(3e38f) * i16(10), K::Float64, static_cast<double>(3e38f) * 10},
        {"float quotient overflow", TaggedNumber(3e38f) / TaggedNumber(0.01f), K::Float64,
         static_cast<double>(3e38f) / static_cast<double>(0.01f)},
        {"float rounding", TaggedNumber(16777216.0f) + i16(1), K::Float32, 16777216.0},
        {"float sum", TaggedNumber(0.1f) + TaggedNumber(0.2f), K::Float32, static_cast<double>(0.1f + 0.2f)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.Kind(), c.kind) << c.what;
        EXPECT_EQ(c.result.ToDouble(), c.value) << c.what;
    }
    EXPECT_EQ((i16(32767) + i16(1)).AsInt32(), 32768);
    EXPECT_EQ((i16(5) / i16(2)).AsFloat32(), 2.5f);
}

// Past Float64 and Decimal there is nothing wider, so overflow throws NumericOverflow. That
// includes a double too large to join a Decimal operation. Any zero divisor throws
// std::domain_error, a Float32 zero included.
TEST(TaggedNumber, ErrorsBeyondDoubleAndDecimalRanges) {
    EXPECT_THROW(TaggedNumber(1e308) * TaggedNumber(10.0), NumericOverflow);
    const TaggedNumber max(*Decimal::FromParts(Decimal::kMagnitudeLimit - 1, false, 0));
    EXPECT_THROW(max + TaggedNumber::FromInt16(1), NumericOverflow);
    EXPECT_THROW(TaggedNumber(D("1")) + TaggedNumber(1e30), NumericOverflow);
    EXPECT_THROW(TaggedNumber::FromInt16(1) / TaggedNumber(D("0")), std::domain_error);
    EXPECT_THROW(TaggedNumber(1.0) / TaggedNumber(0.0f), std::domain_error);
}

// The non-Decimal side is converted by its 15- or 7-digit form first. So 0.1 and 0.1f both add as
// exactly 0.1, and 3 * (1/3) gives fifteen 9s instead of 1. The chain 15000000 * 3 - 123456 stays
// Decimal: 44876544.
TEST(TaggedNumber, DecimalArithmeticConvertsTheOtherSideFirst) {
    const TaggedNumber zero(Decimal{});
    EXPECT_EQ((zero + TaggedNumber(0.1)).AsDecimal().ToString(), "0.1");
    EXPECT_EQ((zero + TaggedNumber(0.1f)).AsDecimal().ToString(), "0.1");
    EXPECT_EQ((TaggedNumber(D("3")) * TaggedNumber(1.0 / 3.0)).AsDecimal().ToString(), "0.999999999999999");
    // A preview: 1,000 gallons at 0.5 a gallon.
    EXPECT_EQ((TaggedNumber(D("1000")) * TaggedNumber(0.5)).AsDecimal().ToString(), "500");
    EXPECT_EQ((TaggedNumber(D("1")) / TaggedNumber::FromInt16(3)).AsDecimal().ToString(),
              "0.3333333333333333333333333333");
    const TaggedNumber storage =
        TaggedNumber(D("15000000")) * TaggedNumber::FromInt16(3) - TaggedNumber::FromInt32(123456);
    EXPECT_EQ(storage.Kind(), K::Decimal);
    EXPECT_EQ(storage.AsDecimal().ToString(), "44876544");
}

// Int16 -32768 has no positive Int16 counterpart, so its negation and Abs give Int32 32768. The
// lowest Int32 likewise goes to Float64, and Empty gives an Int16 zero.
TEST(TaggedNumber, NegationAndAbsWidenLikeSubtractionFromZero) {
    struct Case {
        const char* what;
        TaggedNumber result;
        K kind;
        double value;
    };
    const Case cases[] = {
        {"-(-32768)", -TaggedNumber::FromInt16(-32768), K::Int32, 32768},
        {"Abs(-32768)", TaggedNumber::FromInt16(-32768).Abs(), K::Int32, 32768},
        {"-(5)", -TaggedNumber::FromInt16(5), K::Int16, -5},
        {"Abs(-5)", TaggedNumber::FromInt16(-5).Abs(), K::Int16, 5},
        {"Abs(5)", TaggedNumber::FromInt16(5).Abs(), K::Int16, 5},
        {"-(min long)", -TaggedNumber::FromInt32(-2147483647 - 1), K::Float64, 2147483648.0},
        {"Abs(min long)", TaggedNumber::FromInt32(-2147483647 - 1).Abs(), K::Float64, 2147483648.0},
        {"-(70000)", -TaggedNumber::FromInt32(70000), K::Int32, -70000},
        {"-Empty", -TaggedNumber(), K::Int16, 0},
        {"Abs(Empty)", TaggedNumber().Abs(), K::Int16, 0},
        {"-(1.5f)", -TaggedNumber(1.5f), K::Float32, -1.5},
        {"Abs(-1.5f)", TaggedNumber(-1.5f).Abs(), K::Float32, 1.5},
        {"Abs(-0.25)", TaggedNumber(-0.25).Abs(), K::Float64, 0.25},
        {"-(2.5 decimal)", -TaggedNumber(D("2.5")), K::Decimal, -2.5},
        {"Abs(-2.5 decimal)", TaggedNumber(D("-2.5")).Abs(), K::Decimal, 2.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.Kind(), c.kind) << c.what;
        EXPECT_EQ(c.result.ToDouble(), c.value) << c.what;
    }
}

// Int floors and Fix truncates, both keeping the operand's kind, so -2.5 gives -3 and -2. Fix of
// -0.5 must be a positive zero.
TEST(TaggedNumber, IntAndFixKeepTheKind) {
    struct Case {
        TaggedNumber value;
        double intValue;
        double fixValue;
    };
    const Case cases[] = {
        {TaggedNumber(-2.5), -3, -2},
        {TaggedNumber(2.5), 2, 2},
        {TaggedNumber(-0.5), -1, 0},
        {TaggedNumber(-2.5f), -3, -2},
        {TaggedNumber(D("-2.5")), -3, -2},
        {TaggedNumber(D("-0.5")), -1, 0},
        {TaggedNumber::FromInt16(-7), -7, -7},
        {TaggedNumber::FromInt32(-70000), -70000, -70000},
        {TaggedNumber(), 0, 0},
    };
    for (const Case& c : cases) {
        const TaggedNumber i = c.value.Int();
        const TaggedNumber f = c.value.Fix();
        EXPECT_EQ(i.Kind(), c.value.Kind());
        EXPECT_EQ(f.Kind(), c.value.Kind());
        EXPECT_EQ(i.ToDouble(), c.intValue) << c.value.ToDouble();
        EXPECT_EQ(f.ToDouble(), c.fixValue) << c.value.ToDouble();
        // -0.0 compares equal to zero, so only signbit exposes a negative zero.
        if (c.fixValue == 0) { EXPECT_FALSE(std::signbit(f.ToDouble())) << "Fix gave -0 for " << c.value.ToDouble(); }
    }
    EXPECT_FALSE(TaggedNumber(D("-0.5")).Fix().AsDecimal().IsNegative());
}

// Rounding happens before the range check. 2147483647.5 rounds to the even 2147483648 and throws,
// while -32768.5 rounds to the even -32768 and fits. NaN throws NumericOverflow.
TEST(TaggedNumber, StoringIntoWholeFieldsRoundsHalfToEven) {
    struct Case {
        TaggedNumber value;
        int32_t expected;
    };
    const Case cases[] = {
        {TaggedNumber(2.5), 2},
        {TaggedNumber(3.5), 4},
        {TaggedNumber(-2.5), -2},
        {TaggedNumber(2.5f), 2},
        {TaggedNumber(D("2.5")), 2},
        {TaggedNumber(D("2.5000000000000000000000000001")), 3},  // would be 2 through a double
        {TaggedNumber(D("-3.5")), -4},
        {TaggedNumber(), 0},
        {TaggedNumber::FromInt16(-32768), -32768},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToInt32(), c.expected) << c.value.ToDouble();
        EXPECT_EQ(c.value.ToInt16(), c.expected) << c.value.ToDouble();
    }
    EXPECT_EQ(TaggedNumber(2147483647.4).ToInt32(), 2147483647);
    EXPECT_THROW(TaggedNumber(2147483647.5).ToInt32(), NumericOverflow);
    EXPECT_THROW(TaggedNumber::FromInt32(32768).ToInt16(), NumericOverflow);
    EXPECT_EQ(TaggedNumber(-32768.5).ToInt16(), -32768);
    EXPECT_THROW(TaggedNumber(D("-2147483648.5000000000000000001")).ToInt32(), NumericOverflow);
    EXPECT_THROW(TaggedNumber(std::nan("")).ToInt32(), NumericOverflow);
}

// Constant picks the narrowest integer kind, down to Int32's -2147483648, and falls back to
// Float64. The static_asserts show integers need Constant or a factory, while a double converts
// implicitly to Float64.
TEST(TaggedNumber, ConstantsPickTheNarrowestKind) {
    struct Case {
        int64_t value;
        K kind;
    };
    const Case cases[] = {{0, K::Int16},
                          {5, K::Int16},
                          {-32768, K::Int16},
                          {32767, K::Int16},
                          {32768, K::Int32},
                          {-32769, K::Int32},
                          {1000000, K::Int32},
                          {2147483647, K::Int32},
                          {2147483648, K::Float64},
                          {-2147483648, K::Int32},
                          {-2147483649, K::Float64}};
    for (const Case& c : cases) {
        const TaggedNumber t = TaggedNumber::Constant(c.value);
        EXPECT_EQ(t.Kind(), c.kind) << c.value;
        EXPECT_EQ(t.ToDouble(), static_cast<double>(c.value));
    }
    EXPECT_EQ(TaggedNumber(1.5f).Kind(), K::Float32);
    EXPECT_EQ(TaggedNumber(1.5).Kind(), K::Float64);
    EXPECT_EQ(TaggedNumber().Kind(), K::Empty);
    EXPECT_EQ(TaggedNumber::FromInt16(7).ToDecimalKind().Kind(), K::Decimal);
    EXPECT_EQ(TaggedNumber(0.1).ToDecimalKind().AsDecimal().ToString(), "0.1");
    static_assert(!std::is_convertible_v<int, TaggedNumber>);
    static_assert(!std::is_convertible_v<int64_t, TaggedNumber>);
    static_assert(std::is_convertible_v<double, TaggedNumber>);
}

// Values compare across kinds: Decimal 0.1 equals double 0.1, but Float32 0.1 does not. A Decimal
// orders correctly against doubles like 1e300, and NaN is unequal and unordered with everything,
// itself included.
TEST(TaggedNumber, ComparesByValueWhateverTheKinds) {
    EXPECT_EQ(TaggedNumber::FromInt16(2), TaggedNumber(2.0));
    EXPECT_EQ(TaggedNumber::FromInt32(2), TaggedNumber(D("2.000")));
    EXPECT_EQ(TaggedNumber(D("0.1")), TaggedNumber(0.1));
    EXPECT_EQ(TaggedNumber(), TaggedNumber::FromInt16(0));
    EXPECT_NE(TaggedNumber(0.1f), TaggedNumber(0.1));
    EXPECT_LT(TaggedNumber::FromInt16(-1), TaggedNumber());
    EXPECT_LT(TaggedNumber(D("79228162514264337593543950335")), TaggedNumber(1e300));
    EXPECT_GT(TaggedNumber(D("-1")), TaggedNumber(-1e300));
    EXPECT_LT(TaggedNumber(D("0.0000000000000000000000000001")), TaggedNumber(D("0.0000000000000000000000000002")));
    // Against plain C++ values.
    const TaggedNumber t = TaggedNumber::FromInt32(-5);
    EXPECT_TRUE(t < 0);
    EXPECT_TRUE(0 > t);
    EXPECT_TRUE(t == -5);
    EXPECT_TRUE(t != 5L);
    EXPECT_TRUE(TaggedNumber(2.5f) == 2.5);
    EXPECT_TRUE(TaggedNumber(D("2.5")) == 2.5f);
    EXPECT_TRUE(TaggedNumber(D("3000000000")) == 3000000000LL);
    EXPECT_TRUE(TaggedNumber() == 0);
    EXPECT_TRUE(TaggedNumber() <= 0u);
    const TaggedNumber nan(std::nan(""));
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 0);
    EXPECT_FALSE(nan >= 0);
    EXPECT_FALSE(TaggedNumber(D("1")) == nan);
}

// 30000 + 30000 leaves Int16 and becomes Int32 60000. Times Float32 0.5 gives Float64 30000, minus
// Decimal 0.5 gives Decimal 29999.5, and halving gives 14999.75.
TEST(TaggedNumber, CompoundAssignmentFollowsTheSameRules) {
    TaggedNumber total;
    total += TaggedNumber::FromInt16(30000);
    EXPECT_EQ(total.Kind(), K::Int16);
    total += TaggedNumber::FromInt16(30000);
    EXPECT_EQ(total.Kind(), K::Int32);
    total *= TaggedNumber(0.5f);
    EXPECT_EQ(total.Kind(), K::Float64);
    EXPECT_EQ(total, 30000);
    total -= TaggedNumber(D("0.5"));
    EXPECT_EQ(total.Kind(), K::Decimal);
    total /= TaggedNumber::FromInt16(2);
    EXPECT_EQ(total.AsDecimal().ToString(), "14999.75");
}

// Each code from -1 to 20 is tried, so the neighbours of every valid code are checked as refused.
TEST(TaggedNumber, ValidKindCodes) {
    for (int code = -1; code <= 20; ++code) {
        const bool valid = code == 0 || code == 2 || code == 3 || code == 4 || code == 5 || code == 14;
        EXPECT_EQ(IsValidTaggedKind(static_cast<int16_t>(code)), valid) << code;
    }
}

}  // namespace
}  // namespace gusherton
