/*
 * Checks the conversions from double to 16-, 32- and 64-bit whole numbers, which round halves to
 * even and report out-of-range or non-finite input by throwing NumericOverflow or by an empty
 * optional from the Try forms. It also checks that Int floors and Fix truncates, for doubles and
 * floats alike, and that LeadingNumber reads the number at the start of a text. Each test walks a
 * table of cases and streams the input into any failure message. Several checks require that a
 * zero result is never negative zero.
 */
#include "numeric/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/text_parse.h"

namespace gusherton {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(WholeNumber, FractionsRoundHalfToEven) {
    struct Case {
        double value;
        int32_t expected;
    };
    // Every expected value fits 16 bits, so one table serves all three widths. The last case is
    // the largest double below 0.5, where adding 0.5 and flooring would give 1, because that sum
    // rounds to 1.0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {0.49999999999999994, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
        EXPECT_EQ(CWhole64(c.value), c.expected) << c.value;
        // Halves such as -0.5 round to zero, and that zero must not carry the sign.
        EXPECT_FALSE(std::signbit(RoundHalfEven(c.value)) && RoundHalfEven(c.value) == 0) << c.value;
    }
    EXPECT_EQ(CWhole64(4503599627370495.5), 4503599627370496);  // the largest doubles with a half
    // 4503599627370494 is even, so the half rounds down here, while the odd ...495 above rounds
    // up.
    EXPECT_EQ(CWhole64(4503599627370494.5), 4503599627370494);
}

TEST(WholeNumber, RangeEdgesAreErrorsNeverWrapped) {
    EXPECT_EQ(CInt(32767.49), 32767);
    // -32768.5 goes to the even -32768, the lowest 16-bit value, so it is accepted.
    EXPECT_EQ(CInt(-32768.5), -32768);  // halves to even stays inside
    // 32767.5 rounds to the even 32768, one past the top, and it must throw rather than wrap to
    // -32768.
    EXPECT_THROW(CInt(32767.5), NumericOverflow);
    // -32768.51 is past the half and rounds to -32769.
    EXPECT_THROW(CInt(-32768.51), NumericOverflow);
    EXPECT_THROW(CInt(40000), NumericOverflow);
    EXPECT_EQ(CLng(2147483647.49), 2147483647);
    // The minimum is written as -2147483647 - 1 so the literal fits an int before negation.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(CLng(2147483647.5), NumericOverflow);
    EXPECT_THROW(CLng(-2147483649.0), NumericOverflow);
    EXPECT_THROW(CLng(1e10), NumericOverflow);
    // -2^63 is exactly representable as a double and in range; +2^63 is one past the top.
    EXPECT_EQ(CWhole64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(CWhole64(9223372036854775808.0), NumericOverflow);
    // NaN and both infinities have no whole value: the throwing forms throw and the Try forms
    // return empty.
    for (const double bad : {kNaN, kInf, -kInf}) {
        EXPECT_THROW(CInt(bad), NumericOverflow);
        EXPECT_THROW(CLng(bad), NumericOverflow);
        EXPECT_THROW(CWhole64(bad), NumericOverflow);
        EXPECT_FALSE(TryCInt(bad).has_value());
        EXPECT_FALSE(TryCLng(bad).has_value());
        EXPECT_FALSE(TryCWhole64(bad).has_value());
    }
    // The Try forms round the same way, with TryCInt giving an int16_t.
    EXPECT_EQ(TryCInt(-2.5), int16_t{-2});
    EXPECT_FALSE(TryCInt(32767.5).has_value());
    EXPECT_EQ(TryCLng(1e9), 1000000000);
}

TEST(WholeNumber, IntIsFloorAndFixIsTruncation) {
    struct Case {
        double value;
        double intValue;
        double fixValue;
    };
    // -1e-300 separates the two: it floors to -1 but truncates to 0. -0.0 must come back as a
    // plain 0.
    const Case cases[] = {{2.5, 2, 2},  {-2.5, -3, -2}, {-0.5, -1, 0},         {0.5, 0, 0},
                          {-0.0, 0, 0}, {-7, -7, -7},   {1e300, 1e300, 1e300}, {-1e-300, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.value), c.intValue) << c.value;
        EXPECT_EQ(Fix(c.value), c.fixValue) << c.value;
        EXPECT_FALSE(std::signbit(Fix(c.value)) && Fix(c.value) == 0) << "Fix gave -0 for " << c.value;
        EXPECT_FALSE(std::signbit(Int(c.value)) && Int(c.value) == 0) << "Int gave -0 for " << c.value;
        // 1e300 overflows a float to infinity, so isfinite skips it. The other cases must give the
        // same result through the float overloads as through the double ones.
        const auto f = static_cast<float>(c.value);
        if (std::isfinite(f)) {
            EXPECT_EQ(Int(f), static_cast<float>(Int(static_cast<double>(f))));
            EXPECT_EQ(Fix(f), static_cast<float>(Fix(static_cast<double>(f))));
            EXPECT_FALSE(std::signbit(Fix(f)) && Fix(f) == 0);
        }
    }
}

// Leading whitespace, including tab, CR and LF, is skipped. Then come one optional sign and digits
// with at most one point. Exponents and thousands separators end the number, so "1e5" and "1,234"
// both give 1. Text with no number gives 0, and "-" and "-0" give +0 rather than -0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"5-3", 5},
        {" 12.5xyz", 12.5},
        {"-7", -7},
        {"+7", 7},
        {"-", 0},
        {".", 0},
        {"-.5", -0.5},
        {"12.", 12},
        {"\t\r\n 42", 42},
        {"1,234", 1},
        {"1 2", 1},
        {"--5", 0},
        {"- 5", 0},
        {"1e5", 1},
        {"0.1", 0.1},
        {"-0", 0},
        {"007", 7},
        {"3.14.15", 3.14},
        {"-1", -1},
        {"0", 0},
        {"2147483648", 2147483648.0},
        {"12345678901234567890123456789012345", 1.2345678901234568e34},
    };
    for (const Case& c : cases) {
        const double value = LeadingNumber(c.text);
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
        EXPECT_FALSE(std::signbit(value) && value == 0) << '"' << c.text << "\" gave -0";
    }
    // A value beyond the double range gives -infinity instead of failing.
    const std::string huge = "-1" + std::string(400, '0') + "xyz";
    EXPECT_EQ(LeadingNumber(huge), -kInf);
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // A value below the smallest double comes out as 0.
    EXPECT_EQ(LeadingNumber(tiny), 0.0);
}

}  // namespace
}  // namespace gusherton
