#include "numeric/text_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace gusherton {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

double LeadingNumber(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const size_t start = pos;
    bool anyDigit = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        anyDigit = true;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;

    // from_chars never consults the locale and rounds correctly.
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + pos;
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Only too large can happen here: too small rounds to 0 and leaves the value set by the standard's
        // wording only for some libraries, so decide by the digits.
        bool nonZeroWhole = false;
        for (const char* p = first; p != last && *p != '.'; ++p) {
            if (*p != '0') nonZeroWhole = true;
        }
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

}  // namespace gusherton
