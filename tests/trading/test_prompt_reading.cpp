// The amount prompt's text rules: what each text shows, the amount its preview computes with, the
// amount OK reads and how maxima are written; no text, however long or malformed, throws.

#include <gtest/gtest.h>

#include <string>

#include "numeric/number_format.h"
#include "orders/selling.h"
#include "support/game_builder.h"
#include "trading/prompt_reading.h"

namespace gusherton::testing {
namespace {

TEST(PromptReading, TextsShowTheirAmounts) {
    const std::string digits23 = "12345678901234567890123";
    const std::string digits30 = "123456789012345678901234567890";
    const struct {
        std::string Text;
        std::string Shown;
        std::string Preview;  // the amount at 1 dollar a gallon
        double Ok;
    } cases[] = {
        {"12.5", "125", "$125.00", 125},
        {"-", "0", "$0.00", 0},
        {"-5", "-5", "-$5.00", -5},
        {"--5", "5", "$5.00", 5},
        {"", "0", "$0.00", 0},
        {"1,250", "1,250", "$1,250.00", 1250},
        {"5-", "5", "$5.00", 5},
        {"5-3", "5", "$5.00", 5},
        {"abc", "0", "$0.00", 0},
        {digits23, "12,345,678,901,234,567,890,123", "$12,345,678,901,234,567,890,123.00", 1.2345678901234568e22},
        // Beyond a Decimal: read as its leading number, a double, which is what OK reads too.
        {digits30, "123,456,789,012,346,000,000,000,000,000", "$123,456,789,012,346,000,000,000,000,000.00",
         1.2345678901234568e29},
    };
    auto game = BuildGame("price gasoline refine=1 market=1");
    const orders::TradeOperation& sale = *orders::SaleOperation(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const PromptReading reading = ReadPrompt(c.Text);
        EXPECT_EQ(reading.Shown, c.Shown);
        EXPECT_EQ(PreviewText(sale, *game, reading.Amount, "$###,###,###,###,##0.00"), c.Preview);
        EXPECT_DOUBLE_EQ(OkAmount(c.Text), c.Ok);
        // The shown text reads back as itself.
        EXPECT_EQ(ReadPrompt(reading.Shown).Shown, reading.Shown);
    }
    EXPECT_EQ(ReadPrompt(digits23).Amount.Kind(), TaggedKind::Decimal);
    EXPECT_EQ(ReadPrompt(digits30).Amount.Kind(), TaggedKind::Float64);
}

TEST(PromptReading, NothingThrows) {
    auto game = BuildGame("price gasoline refine=1 market=1e300");
    const orders::TradeOperation& sale = *orders::SaleOperation(2);
    for (const std::string& text : {std::string(5000, '9'), std::string(5000, '-'), "-" + std::string(400, '9'),
                                    std::string(1000, 'x') + "7", std::string("\0\xff\xfe-9", 5)}) {
        EXPECT_NO_THROW({
            const PromptReading reading = ReadPrompt(text);
            PreviewText(sale, *game, reading.Amount, "$###,###,###,###,##0.00");
            OkAmount(text);
        });
    }
}

TEST(PromptReading, MaximaAreTheDigitsOfTheirWholePart) {
    const struct {
        TaggedNumber Maximum;
        const char* Digits;
    } cases[] = {
        {TaggedNumber(1234.9), "1234"},
        {TaggedNumber(-0.5), "0"},
        {TaggedNumber(-333.7), "-333"},
        {TaggedNumber(1e20), "100000000000000000000"},
        {TaggedNumber(1234567.0F), "1234567"},
        {TaggedNumber::FromInt16(0), "0"},
        {TaggedNumber(*Decimal::Parse("98765432109876543210.75")), "98765432109876543210"},
        {TaggedNumber(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Digits);
        EXPECT_EQ(MaximumDigits(c.Maximum), c.Digits);
    }
}

}  // namespace
}  // namespace gusherton::testing
