/*
 * Tests FormatNumber, which writes a double, float, Decimal or TaggedNumber through a picture
 * pattern, and PlainDecimal, which writes the shortest plain form. In the patterns, 0 forces a
 * digit, # writes one only when needed, a comma in the integer part groups by threes, % multiplies
 * by 100, and other text is copied. Rounding is half away from zero on the value's decimal form:
 * 15 digits for a double, 7 for a float, exact for a Decimal. A result that rounds to zero loses
 * its minus sign. The locale tests rerun the double table under German C++ and C locales.
 */
#include "numeric/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "numeric/decimal.h"
#include "numeric/tagged_number.h"
#include "numeric/text_parse.h"

namespace gusherton {
namespace {

// value() throws on a failed parse, and googletest reports that as a failure of the enclosing
// test.
Decimal D(const char* text) { return Decimal::Parse(text).value(); }

// One row of kDoubleCases, which both DoubleTable and ExpectLocaleIndependent walk.
struct DoubleCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Every pattern the game shows figures with, and a few more shapes the rules allow.
const DoubleCase kDoubleCases[] = {
    {"0", 0, "0"},
    {"0", 2.5, "3"},
    {"0", -2.5, "-3"},
    {"0", 0.5, "1"},
    {"0", -0.4, "0"},
    {"0", 1234567, "1234567"},
    {"0", 1e15, "1000000000000000"},
    {"0", 1e20, "100000000000000000000"},
    {"###,##0", 0, "0"},
    {"###,##0", 12, "12"},
    {"###,##0", 1234567.89, "1,234,568"},
    {"###,##0", -1000, "-1,000"},
    {"###,##0", 999.5, "1,000"},
    {"###,##0", -0.3, "0"},
    {"###,##0", 1e15, "1,000,000,000,000,000"},
    {"#,##0.00", 1234.5, "1,234.50"},
    {"#,##0.00", 0.125, "0.13"},
    {"#,##0.00", -0.004, "0.00"},
    {"#,##0.00", 1e20, "100,000,000,000,000,000,000.00"},
    {"##0.00", 0, "0.00"},
    {"##0.00", 5.25, "5.25"},
    {"##0.00", 1234567.891, "1234567.89"},
    {"##0.00", 2.675, "2.68"},  // the double is 2.67499999..., its 15-digit form 2.675
    {"##0.00", 1.005, "1.01"},
    {"##0.00", -1.005, "-1.01"},
    {"##0.00", 0.1 + 0.2, "0.30"},
    {"$0.000", 0.5, "$0.500"},
    {"$0.000", 1.23456, "$1.235"},
    {"$0.000", 12345.6789, "$12345.679"},
    {"$0.000", -0.0004, "$0.000"},
    {"$0.000", -0.0005, "-$0.001"},
    {"$##0.000", 0.1234, "$0.123"},
    {"$##0.000", 1500.25, "$1500.250"},
    {"$###,###,##0", 1500, "$1,500"},
    {"$###,###,##0", -1500.5, "-$1,501"},
    {"$###,###,##0", 1e12, "$1,000,000,000,000"},
    {"$###,###,###,###,##0.00", -1500, "-$1,500.00"},
    {"$###,###,###,###,##0.00", 2060000, "$2,060,000.00"},
    {"$###,###,###,###,##0.00", -0.001, "$0.00"},
    {"$###,###,###,###,##0.00", 1e15, "$1,000,000,000,000,000.00"},
    {"$###,###,###,###,##0.00", 123456789012345678.0, "$123,456,789,012,346,000.00"},
    {"$###,###,###,###,##0.00", 1000.70, "$1,000.70"},
    {"#0.00%", 0.12345, "12.35%"},
    {"#0.00%", 0.123, "12.30%"},
    {"#0.00%", 1, "100.00%"},
    {"#0.00%", 0, "0.00%"},
    {"#0.00%", -0.00001, "0.00%"},
    {"#0.00%", -0.5, "-50.00%"},
    {"0.00%", 0.5, "50.00%"},
    {"0.00%", 0.00005, "0.01%"},
    {"$###,##0", 99.5, "$100"},
    {"$###,##0", 1000.70, "$1,001"},
    {"$###,##0", -0.5, "-$1"},
    {"$###,##0", -0.49, "$0"},
    {"###,##0.00", 1234.567, "1,234.57"},
    {"$###,###,###,###,##0", 1e20, "$100,000,000,000,000,000,000"},
    {"$###,###,###,###,##0", -12.5, "-$13"},
    {"###,###,###,###,##0", 100000000, "100,000,000"},
    {"$###,###,###,##0.00", 500, "$500.00"},
    {"$###,###,###,##0", 0, "$0"},
    {"###,###,###,##0", -987654321, "-987,654,321"},
    {"#,###,###,##0", 1234567890123, "1,234,567,890,123"},
    {"$###,###,##0.00", 0.005, "$0.01"},
    {"$###,##0.00", 5.675, "$5.68"},
    {"$0", 0, "$0"},
    {"$0", 12.5, "$13"},
    {"$0", 1234, "$1234"},
    {"#", 0, ""},
    {"#", 0.4, ""},
    {"#", 5, "5"},
    {"#", -5, "-5"},
    // Literal text, blanks and quoting
    {"0 gal", 12, "12 gal"},
    {" $#,##0 ", -5, "- $5 "},
    {"Total: #,##0", 1234, "Total: 1,234"},
    {"\"USD \"0.00", 1.5, "USD 1.50"},
    {"\\#0", 7, "#7"},
    {"0-00", 12345, "123-45"},
    {"00#", 5, "005"},
    {"0.##", 1.5, "1.5"},
    {"0.##", 2, "2."},
    {"0.##", 1.234, "1.23"},
    {".00", 0.5, ".50"},
    {".00", 1.5, "1.50"},
    {".00", -0.25, "-.25"},
    {".00", 12345.678, "12345.68"},
    {"%", 0.5, "50%"},
    {"abc", 12, "abc12"},
    {"", 1234567, "1234567"},
    {"", 0.1, "0.1"},
};

// The pattern is quoted in the message because several patterns are empty or contain blanks.
TEST(FormatNumber, DoubleTable) {
    for (const DoubleCase& c : kDoubleCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
    }
}

// -0.0001f times 100 is -0.01 and keeps its sign, while -0.00001f rounds to zero and drops it.
TEST(FormatNumber, FloatsRoundOnTheirSevenDigitForm) {
    // The float 0.12495 is 0.1249499991..., which a double's 15 digits would round down.
    EXPECT_EQ(FormatNumber(0.12495f, "#0.00%"), "12.50%");
    EXPECT_EQ(FormatNumber(static_cast<double>(0.12495f), "#0.00%"), "12.49%");
    EXPECT_EQ(FormatNumber(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(FormatNumber(16777217.0f, "###,##0"), "16,777,220");
    EXPECT_EQ(FormatNumber(-0.0001f, "0.00%"), "-0.01%");
    EXPECT_EQ(FormatNumber(-0.00001f, "0.00%"), "0.00%");
    EXPECT_EQ(FormatNumber(1e15f, "0"), "1000000000000000");
}

// Decimals round half away from zero on their exact digits: 2.665 becomes 2.67 and -0.005 becomes
// -0.01. A run of 28 nines carries all the way to 1.
TEST(FormatNumber, DecimalsRoundOnTheirExactValue) {
    struct Case {
        const char* value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"2.675", "0.00", "2.68"},
        {"2.665", "0.00", "2.67"},
        {"0.125", "0.00", "0.13"},
        {"-0.005", "0.00", "-0.01"},
        {"-0.004", "$0.00", "$0.00"},
        {"0.9999999999999999999999999999", "0", "1"},
        {"0.4999999999999999999999999999", "0", "0"},
        {"79228162514264337593543950335", "#,##0", "79,228,162,514,264,337,593,543,950,335"},
        {"-1500", "$###,###,###,###,##0.00", "-$1,500.00"},
        {"12.5", "", "12.5"},
        {"0.0000000000000000000000000001", "0.00%", "0.00%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(D(c.value), c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
    }
    EXPECT_EQ(FormatNumber(D("1") / D("3"), "0.00"), "0.33");
}

// Each kind is written by its own rule: Float32 from 7 digits, Float64 from 15, integers and
// Decimal exactly. Empty writes as zero.
TEST(FormatNumber, TaggedNumbersFormatByKind) {
    EXPECT_EQ(FormatNumber(TaggedNumber(0.12495f), "#0.00%"), "12.50%");
    EXPECT_EQ(FormatNumber(TaggedNumber(static_cast<double>(0.12495f)), "#0.00%"), "12.49%");
    EXPECT_EQ(FormatNumber(TaggedNumber::FromInt16(-1500), "$###,##0.00"), "-$1,500.00");
    EXPECT_EQ(FormatNumber(TaggedNumber::FromInt32(2000000), "###,##0"), "2,000,000");
    EXPECT_EQ(FormatNumber(TaggedNumber(D("2.665")), "0.00"), "2.67");
    EXPECT_EQ(FormatNumber(TaggedNumber(), "###,##0"), "0");
}

// No figure of the program ever reads "NaN" or "Infinity": a value that is not finite writes nothing.
TEST(FormatNumber, NonFiniteValuesWriteNothing) {
    // Each non-finite value goes through every overload, and SCOPED_TRACE adds that value to any
    // failure message.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (const double value : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FormatNumber(value, "$###,###,###,##0"), "");
        EXPECT_EQ(FormatNumber(static_cast<float>(value), "#0.00%"), "");
        EXPECT_EQ(FormatNumber(TaggedNumber(value), "###,##0"), "");
        EXPECT_EQ(PlainDecimal(value), "");
        EXPECT_EQ(PlainDecimal(static_cast<float>(value)), "");
    }
}

// No grouping and no exponent, even for 1e20 or 1e-5. Digits past a double's 15 significant ones
// are filled with zeros, as 123456789012345678 shows.
TEST(PlainDecimal, ShortestFormWithoutSeparatorsOrExponent) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "1234567"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {-0.0, "0"},
        {1e-5, "0.00001"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {-2060000, "-2060000"},
        {2147483648.0, "2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainDecimal(c.value), c.expected) << c.value;
    EXPECT_EQ(PlainDecimal(0.1f), "0.1");
    EXPECT_EQ(PlainDecimal(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(PlainDecimal(-0.0f), "0");
    EXPECT_EQ(PlainDecimal(D("-12.50")), "-12.5");
    EXPECT_EQ(PlainDecimal(TaggedNumber::FromInt32(70000)), "70000");
    EXPECT_EQ(PlainDecimal(TaggedNumber(0.12495f)), "0.12495");
    // The Decimal sum takes the double's 15-digit form of 0.2, so the result is exactly 0.3.
    EXPECT_EQ(PlainDecimal(TaggedNumber(D("0.1")) + TaggedNumber(0.2)), "0.3");
    EXPECT_EQ(PlainDecimal(TaggedNumber()), "0");
}

// A numeric punctuation that writes numbers the German way.
struct GermanPunctuation : std::numpunct<char> {
    // These are the reverse of the marks the tables expect, so any leak of the global locale shows
    // up as a mismatch.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// LeadingNumber must stop at the comma in "12,5" and read 12, which shows it ignores the German
// decimal point.
void ExpectLocaleIndependent() {
    for (const DoubleCase& c : kDoubleCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
    }
    EXPECT_EQ(FormatNumber(0.12495f, "#0.00%"), "12.50%");
    EXPECT_EQ(PlainDecimal(-0.25), "-0.25");
    EXPECT_EQ(FormatNumber(D("1234.5"), "#,##0.00"), "1,234.50");
    EXPECT_EQ(D("1234.5").ToDouble(), 1234.5);
    EXPECT_EQ(Decimal::FromDouble(0.25).ToString(), "0.25");
    EXPECT_EQ(LeadingNumber("12.5"), 12.5);
    EXPECT_EQ(LeadingNumber("12,5"), 12);
}

// Saves the global C++ locale and the C library's LC_ALL setting, and restores both when the test
// ends. The C setting is copied into a std::string because setlocale's returned text may be
// overwritten by a later setlocale call.
class LocaleGuard {
public:
    LocaleGuard() : Saved(std::locale()), SavedC(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() {
        // setlocale runs last so that the saved C setting wins over anything std::locale::global
        // may have set in the C library.
        std::locale::global(Saved);
        std::setlocale(LC_ALL, SavedC.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    std::locale Saved;
    std::string SavedC;
};

// Only the C++ global locale changes here; the locale object takes ownership of the new facet.
TEST(FormatNumber, IgnoresAGermanGlobalCppLocale) {
    const LocaleGuard guard;
    std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    ExpectLocaleIndependent();
}

// The test fails rather than skips when no German locale exists. localeconv confirms the C library
// now writes a comma before the checks rerun.
TEST(FormatNumber, IgnoresAGermanSystemLocale) {
    const LocaleGuard guard;
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    bool found = false;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found) << "no German locale on this machine (scripts/setup makes one)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectLocaleIndependent();
}

}  // namespace
}  // namespace gusherton
