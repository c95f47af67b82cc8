/*
 * Tests Decimal, a fixed-point number with a magnitude below kMagnitudeLimit, a sign and at most
 * kMaxScale decimals. It covers parsing, conversion from double, float and int64, arithmetic,
 * comparison and rounding to whole numbers. Almost every check compares ToString output, which
 * drops trailing zeros and never prints a negative zero. Overflow must surface as NumericOverflow
 * and division by zero as std::domain_error.
 */
#include "numeric/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace gusherton {
namespace {

// Reports a failed parse as a test failure at the caller and returns the default (zero) Decimal,
// so the test continues instead of touching an empty optional.
Decimal D(const char* text) {
    const auto value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

// FromParts accepts this magnitude but refuses kMagnitudeLimit itself.
constexpr UInt128 kMaxMagnitude = Decimal::kMagnitudeLimit - 1;  // 79228162514264337593543950335

// FromDouble reads the double's 15 significant digits, so 0.1 and 0.2 become exact tenths and
// their sum equals 0.3.
TEST(Decimal, TenthsAddExactly) {
    EXPECT_EQ(Decimal::FromDouble(0.1) + Decimal::FromDouble(0.2), Decimal::FromDouble(0.3));
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_NE(0.1 + 0.2, 0.3);  // what the binary form would give instead
}

// The scale counts decimals as written, so "-12.50" keeps scale 2 though it prints as -12.5. A
// 29th decimal is rounded half to even: 0.5e-28 gives 0, 1.5e-28 gives 2e-28, and 2.5e-28 gives
// 2e-28.
TEST(Decimal, ParseAcceptsSignsPointsAndBlanks) {
    struct Case {
        const char* text;
        const char* plain;
        int scale;
    };
    const Case cases[] = {
        {"0", "0", 0},
        {"-0", "0", 0},
        {"+15", "15", 0},
        {"  -12.50", "-12.5", 2},
        {"12.", "12", 0},
        {".5", "0.5", 1},
        {"-.25", "-0.25", 2},
        {"007", "7", 0},
        {"12 ", "12", 0},
        {"79228162514264337593543950335", "79228162514264337593543950335", 0},
        {"-7.9228162514264337593543950335", "-7.9228162514264337593543950335", 28},
        // 29 decimals: rounded to 28, half to even
        {".00000000000000000000000000005", "0", 28},
        {".00000000000000000000000000015", "0.0000000000000000000000000002", 28},
        {".00000000000000000000000000025", "0.0000000000000000000000000002", 28},
    };
    // The sign of zero is checked apart because ToString prints "0" either way and would hide a
    // negative zero.
    for (const Case& c : cases) {
        const auto value = Decimal::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->ToString(), c.plain) << c.text;
        EXPECT_EQ(value->Scale(), c.scale) << c.text;
        EXPECT_FALSE(value->IsZero() && value->IsNegative()) << c.text;
    }
}

// At most 29 digits are allowed, counting leading zeros and both sides of the point. A 29-digit
// whole number must also stay below 2^96.
TEST(Decimal, ParseRefusesTooManyDigitsAndOtherText) {
    const char* const refused[] = {
        "123456789012345678901234567890",   // 30 digits
        "000000000000000000000000000001",   // 30 digits, even though the value is small
        "1.23456789012345678901234567890",  // 30 digits across the point
        "79228162514264337593543950336",    // 2^96: 29 digits but too large
        "99999999999999999999999999999",   "", " ", "-", ".", "+-1", "1-", "1.2.3", "1,000", "12a", "1e5", "- 1",
    };
    for (const char* text : refused) EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}

// A double gives 15 significant digits and a float 7, both rounded. For example, 16777217.0f is
// stored as 16777216, whose 7-digit form 1.677722e7 prints as 16777220. Digits past 28 decimals
// are then rounded away, so 4e-29 becomes 0.
TEST(Decimal, FromDoubleAndFloatUseTheirSignificantDigits) {
    struct Case {
        double value;
        const char* plain;
    };
    const Case doubles[] = {
        {0.1, "0.1"},
        {2.675, "2.675"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e15, "1000000000000000"},
        {-0.0, "0"},
        {1.5e-20, "0.000000000000000000015"},
        {1.2345678901234e-25, "0.0000000000000000000000001235"},  // cut to 28 decimals
        {4e-29, "0"},
        {7.9e28, "79000000000000000000000000000"},
    };
    for (const Case& c : doubles) EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.plain) << c.value;
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(0.12495f).ToString(), "0.12495");
    EXPECT_EQ(Decimal::FromFloat(16777217.0f).ToString(), "16777220");
    EXPECT_EQ(Decimal::FromFloat(1.0f / 3.0f).ToString(), "0.3333333");
}

// 7.9e28 still fits, but 8e28 exceeds the largest Decimal and throws, as does any NaN or infinity.
TEST(Decimal, FromDoubleRefusesWhatDoesNotFit) {
    for (const double value :
         {8e28, -8e28, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(Decimal::FromDouble(value), NumericOverflow) << value;
    }
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::max()), NumericOverflow);
}

TEST(Decimal, FromInt64CoversTheWholeRange) {
    EXPECT_EQ(Decimal::FromInt64(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::FromInt64(std::numeric_limits<int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(Decimal::FromInt64(-1).ToString(), "-1");
}

TEST(Decimal, RoundTripsThroughTextAndDouble) {
    const char* const values[] = {"0",
                                  "1",
                                  "-1",
                                  "0.5",
                                  "123.456",
                                  "-0.000001",
                                  "1500000",
                                  "2060000",
                                  "0.12495",
                                  "99999999999999.9",
                                  "-123456789012345",
                                  "0.000000000000001"};
    for (const char* text : values) {
        const Decimal value = D(text);
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(Decimal::Parse(value.ToString()), value) << text;
        EXPECT_EQ(Decimal::FromDouble(value.ToDouble()), value) << text;
    }
    // Text with more digits than a double holds goes to the nearest double.
    EXPECT_EQ(D("0.1000000000000000055511151231").ToDouble(), 0.1);
    EXPECT_EQ(D("79228162514264337593543950335").ToDouble(), 79228162514264337593543950335.0);
}

// FromParts takes a magnitude, a negative flag and a scale from 0 to 28. It clears the flag on
// zero, and 12345 at scale 2 reads 123.45.
TEST(Decimal, FromPartsValidates) {
    EXPECT_TRUE(Decimal::FromParts(kMaxMagnitude, true, 28).has_value());
    EXPECT_FALSE(Decimal::FromParts(Decimal::kMagnitudeLimit, false, 0).has_value());
    EXPECT_FALSE(Decimal::FromParts(1, false, 29).has_value());
    EXPECT_FALSE(Decimal::FromParts(1, false, -1).has_value());
    const auto negativeZero = Decimal::FromParts(0, true, 3);
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_FALSE(negativeZero->IsNegative());
    EXPECT_EQ(negativeZero->ToString(), "0");
    const auto value = Decimal::FromParts(12345, true, 2);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->ToString(), "-123.45");
}

TEST(Decimal, ArithmeticTable) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const Case cases[] = {
        {"1.10", '+', "1", "2.1"},
        {"-5", '+', "3", "-2"},
        {"3", '+', "-5", "-2"},
        {"5", '-', "5", "0"},
        {"0.000000000000000000000000001", '-', "0.0000000000000000000000000011", "-0.0000000000000000000000000001"},
        {"1.5", '*', "-2", "-3"},
        {"-1.5", '*', "-1.5", "2.25"},
        {"1", '/', "4", "0.25"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-1", '/', "3", "-0.3333333333333333333333333333"},
        {"10", '/', "0.5", "20"},
        {"79228162514264337593543950335", '/', "1", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
        // More decimals than fit in 96 bits: rounded half to even
        {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
        {"0.5000000000000000000000000001", '*', "3", "1.5000000000000000000000000003"},
        {"7.9228162514264337593543950335", '+', "0.0000000000000000000000000001", "7.922816251426433759354395034"},
        {"0.0000000000000000000000000001", '*', "0.5", "0"},  // 0.5e-28: half goes to even 0
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},  // 1.5e-28 -> 2e-28
        {"0.0000000000000000000000000001", '/', "3", "0"},
        {"396140812571321687967719751.75", '+', "396140812571321687967719751.75", "792281625142643375935439503.5"},
    };
    for (const Case& c : cases) {
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        Decimal result;
        switch (c.op) {
            case '+': result = a + b; break;
            case '-': result = a - b; break;
            case '*': result = a * b; break;
            default: result = a / b; break;
        }
        EXPECT_EQ(result.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
        EXPECT_LE(result.Scale(), Decimal::kMaxScale);
        EXPECT_LT(result.Magnitude(), Decimal::kMagnitudeLimit);
    }
}

// Squaring 28 decimals would need 56, so each pass must cut back to 28. When the result fits,
// scales add: 0.5 * 0.25 = 0.125 has scale 3.
TEST(Decimal, ScaleNeverPassesTwentyEight) {
    Decimal value = D("0.1234567890123456789012345678");
    for (int i = 0; i < 5; ++i) {
        value = value * value + D("0.0000000000000000000000000001");
        EXPECT_LE(value.Scale(), Decimal::kMaxScale);
    }
    EXPECT_EQ(D("1").Scale() + (D("0.5") * D("0.25")).Scale(), 3);  // scales add while they fit
}

// max + 0.5 is a tie that rounds to the even, one-too-large magnitude, so it throws, while max +
// 0.4 rounds back to max. 1 / 1e-28 = 10^28 fits, but 10^29 does not.
TEST(Decimal, OverflowIsReportedNeverWrapped) {
    const Decimal max = *Decimal::FromParts(kMaxMagnitude, false, 0);
    EXPECT_THROW(max + D("1"), NumericOverflow);
    EXPECT_THROW(max + D("0.5"), NumericOverflow);  // rounds up past the top
    EXPECT_EQ((max + D("0.4")), max);
    EXPECT_THROW(-max - D("1"), NumericOverflow);
    EXPECT_THROW(max * D("2"), NumericOverflow);
    EXPECT_EQ((D("1") / D("0.0000000000000000000000000001")).ToString(), "10000000000000000000000000000");
    EXPECT_THROW(D("10") / D("0.0000000000000000000000000001"), NumericOverflow);
    EXPECT_THROW(max / D("0.5"), NumericOverflow);
    EXPECT_THROW(D("1") / D("0"), std::domain_error);
    EXPECT_THROW(D("0") / D("-0.00"), std::domain_error);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("1.0"), D("1"));
    EXPECT_EQ(D("-0"), D("0.000"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_LT(D("-0.0000000000000000000000000001"), D("0"));
    EXPECT_GT(D("79228162514264337593543950335"), D("7.9228162514264337593543950335"));
    EXPECT_LT(D("1.0000000000000000000000000001"), D("1.0000000000000000000000000002"));
}

TEST(Decimal, WholeParts) {
    struct Case {
        const char* value;
        const char* floor;
        const char* trunc;
        const char* even;
    };
    const Case cases[] = {
        {"2.5", "2", "2", "2"},   {"3.5", "3", "3", "4"},       {"-2.5", "-3", "-2", "-2"},
        {"-0.4", "-1", "0", "0"}, {"-0.5", "-1", "0", "0"},     {"2.5000000000000000000000000001", "2", "2", "3"},
        {"7", "7", "7", "7"},     {"-7.000", "-7", "-7", "-7"},
    };
    for (const Case& c : cases) {
        const Decimal value = D(c.value);
        EXPECT_EQ(value.Floor().ToString(), c.floor) << c.value;
        EXPECT_EQ(value.Trunc().ToString(), c.trunc) << c.value;
        EXPECT_EQ(value.RoundHalfEven().ToString(), c.even) << c.value;
        EXPECT_FALSE(value.Trunc().IsZero() && value.Trunc().IsNegative());
    }
    EXPECT_EQ(D("-1.005").RoundHalfAwayFromZero(2).ToString(), "-1.01");
    EXPECT_EQ(D("1.004").RoundHalfAwayFromZero(2).ToString(), "1");
    EXPECT_EQ(D("-9223372036854775808").ToInt64IfWhole(), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(D("9223372036854775808").ToInt64IfWhole().has_value());
    EXPECT_FALSE(D("1.5").ToInt64IfWhole().has_value());
    EXPECT_EQ(D("12.000").ToInt64IfWhole(), 12);
}

}  // namespace
}  // namespace gusherton
