/*
 * Turns the text typed into an amount prompt into the amount to show, preview and accept on OK,
 * and turns a maximum or a preview back into prompt text. ReadPrompt and OkAmount both start from
 * FilterNumericInput, so the preview and OK work from the same cleaned text. When a text does not
 * parse as an exact Decimal, both fall back to its leading number.
 */
#include "trading/prompt_reading.h"

#include <exception>

#include "numeric/number_format.h"
#include "numeric/text_parse.h"
#include "state/shared_rules.h"

namespace gusherton {

namespace {
constexpr std::string_view kSeparated = "###,##0";
}  // namespace

PromptReading ReadPrompt(std::string_view text) {
    PromptReading reading;
    reading.Cleaned = FilterNumericInput(text);
    if (reading.Cleaned.empty()) {
        reading.Amount = TaggedNumber(Decimal());
    } else if (const std::optional<Decimal> exact = Decimal::Parse(reading.Cleaned)) {
        reading.Amount = TaggedNumber(*exact);
    } else {
        // Parse failed on a nonempty text, so this uses the leading number as a double, the same
        // value OkAmount returns for this text.
        reading.Amount = TaggedNumber(LeadingNumber(reading.Cleaned));
    }
    reading.Shown = FormatNumber(reading.Amount, kSeparated);
    return reading;
}

double OkAmount(std::string_view text) { return LeadingNumber(FilterNumericInput(text)); }

std::string MaximumDigits(const TaggedNumber& maximum) {
    if (maximum.IsEmpty()) return {};
    return PlainDecimal(maximum.Fix());
}

std::string PreviewText(const orders::TradeOperation& operation, const GameState& game, const TaggedNumber& amount,
                        std::string_view pattern) {
    if (operation.Preview == nullptr) return {};
    try {
        return FormatNumber(operation.Preview(game, amount), pattern);
    } catch (const std::exception&) {}
    // The exact preview threw, so this retries with the amount as a double and lets the operation
    // compute in doubles.
    try {
        return FormatNumber(operation.Preview(game, TaggedNumber(amount.ToDouble())), pattern);
    } catch (const std::exception&) { return {}; }
}

}  // namespace gusherton
