#pragma once
// The amount prompts' text rules, without Qt: what a change of the text shows, the amount the preview
// computes with, the amount OK reads, and how a maximum is written into the prompt.

#include <string>
#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/trade_operation.h"

namespace gusherton {

// The most characters the player may type or paste into a prompt. The program's own writes are
// never cut.
inline constexpr int kPromptTypedLimit = 30;

struct PromptReading {
    std::string Cleaned;  // the text through FilterNumericInput
    // The amount the preview computes with: 0 for an empty text; the cleaned text as an exact Decimal
    // when it is a whole number that fits one; otherwise ("5-", "5-3", more digits than a Decimal
    // holds) its leading number as a double, the number OK reads.
    TaggedNumber Amount;
    std::string Shown;  // the amount through "###,##0", what the prompt is rewritten to
};

// Never throws, whatever the text.
PromptReading ReadPrompt(std::string_view text);

// The amount OK reads: the leading number of the cleaned text (0 when empty), a whole number or an
// infinity.
double OkAmount(std::string_view text);

// A maximum as the prompt is given it: the digits of its whole part, "-" for a negative one, never
// "-0" and never an exponent (a fraction written as it stands would lose its "." in the filter and
// grow tenfold). An Empty number gives "".
std::string MaximumDigits(const TaggedNumber& maximum);

// The operation's preview of the amount through `pattern`: the exact product, or the product of
// doubles when the exact one is beyond the Decimal range. Never throws.
std::string PreviewText(const orders::TradeOperation& operation, const GameState& game, const TaggedNumber& amount,
                        std::string_view pattern);

}  // namespace gusherton
