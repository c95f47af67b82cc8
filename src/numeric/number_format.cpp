#include "numeric/number_format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace gusherton {

namespace {

// A finite value written as decimal digits: value = (Negative ? -1 : 1) * Digits / 10^Scale.
// Digits has no leading zeros ("" for zero); Scale may be negative (1e20 is "1" with scale -20).
struct DigitForm {
    std::string Digits;
    int Scale = 0;
    bool Negative = false;
};

void StripLeadingZeros(std::string& digits) {
    size_t first = 0;
    while (first < digits.size() && digits[first] == '0') ++first;
    digits.erase(0, first);
}

// The value rounded to the given number of significant digits, as the digit form, trailing zeros removed.
template <typename Float>
DigitForm FromBinary(Float value, int significantDigits) {
    DigitForm form;
    form.Negative = std::signbit(value);
    if (value == 0) return form;
    char buffer[64];
    const Float absolute = form.Negative ? -value : value;
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, absolute, std::chars_format::scientific, significantDigits - 1)
            .ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') form.Digits.push_back(*p);
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    form.Scale = significantDigits - 1 - exponent;
    while (!form.Digits.empty() && form.Digits.back() == '0') {
        form.Digits.pop_back();
        --form.Scale;
    }
    return form;
}

DigitForm FromDecimal(const Decimal& value) {
    DigitForm form;
    const Decimal normal = value.Normalized();
    form.Negative = normal.IsNegative();
    std::string text = normal.ToString();  // plain digits with at most one point and a leading "-"
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    const size_t point = text.find('.');
    if (point != std::string::npos) {
        form.Scale = static_cast<int>(text.size() - point - 1);
        text.erase(point, 1);
    }
    StripLeadingZeros(text);
    form.Digits = text;
    return form;
}

// Rounds to the given number of decimals, halves away from zero, and brings the scale to exactly that
// many decimals (padding with zeros).
void RoundTo(DigitForm& form, int decimals) {
    if (form.Scale > decimals) {
        const int drop = form.Scale - decimals;
        const int keep = static_cast<int>(form.Digits.size()) - drop;
        bool roundUp = false;
        if (keep >= 0 && keep < static_cast<int>(form.Digits.size()))
            roundUp = form.Digits[static_cast<size_t>(keep)] >= '5';
        form.Digits.resize(keep > 0 ? static_cast<size_t>(keep) : 0);
        form.Scale = decimals;
        if (roundUp) {
            int i = static_cast<int>(form.Digits.size()) - 1;
            while (i >= 0 && form.Digits[static_cast<size_t>(i)] == '9') form.Digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++form.Digits[static_cast<size_t>(i)];
            } else {
                form.Digits.insert(form.Digits.begin(), '1');
            }
        }
    }
    if (form.Scale < decimals) {
        form.Digits.append(static_cast<size_t>(decimals - form.Scale), '0');
        form.Scale = decimals;
    }
    StripLeadingZeros(form.Digits);
}

bool IsZero(const DigitForm& form) { return form.Digits.find_first_not_of('0') == std::string::npos; }

std::string Plain(DigitForm form) {
    if (IsZero(form)) return "0";
    std::string result = form.Negative ? "-" : "";
    if (form.Scale <= 0) {
        result += form.Digits;
        result.append(static_cast<size_t>(-form.Scale), '0');
        return result;
    }
    const auto scale = static_cast<size_t>(form.Scale);
    if (form.Digits.size() <= scale) form.Digits.insert(0, scale + 1 - form.Digits.size(), '0');
    result.append(form.Digits, 0, form.Digits.size() - scale);
    result.push_back('.');
    result.append(form.Digits, form.Digits.size() - scale, scale);
    return result;
}

enum class TokenType { Literal, Digit, Point, Percent };

struct Token {
    TokenType Type;
    char Character;   // the literal, or '0' / '#' for a digit placeholder
    bool InFraction;  // for digit placeholders: after the decimal point
};

struct Pattern {
    std::vector<Token> Tokens;
    bool Grouping = false;
    int Percents = 0;
    int WholePlaceholders = 0;
    int MinimumWholeDigits = 0;  // placeholders from the first whole-part "0" to the point
    int Decimals = 0;            // placeholders after the point
    int RequiredDecimals = 0;    // up to the last "0" after the point
};

Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    bool afterPoint = false;
    bool firstWholeZeroSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            pattern.Tokens.push_back({TokenType::Digit, c, afterPoint});
            if (afterPoint) {
                ++pattern.Decimals;
                if (c == '0') pattern.RequiredDecimals = pattern.Decimals;
            } else {
                ++pattern.WholePlaceholders;
                if (c == '0') firstWholeZeroSeen = true;
                if (firstWholeZeroSeen) ++pattern.MinimumWholeDigits;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            pattern.Tokens.push_back({TokenType::Point, '.', false});
        } else if (c == ',' && !afterPoint && pattern.WholePlaceholders > 0) {
            pattern.Grouping = true;  // a separator among the whole part's digits: not written itself
        } else if (c == '%') {
            ++pattern.Percents;
            pattern.Tokens.push_back({TokenType::Percent, '%', false});
        } else if (c == '\\' && i + 1 < text.size()) {
            pattern.Tokens.push_back({TokenType::Literal, text[++i], false});
        } else if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                pattern.Tokens.push_back({TokenType::Literal, text[i], false});
        } else {
            pattern.Tokens.push_back({TokenType::Literal, c, false});
        }
    }
    return pattern;
}

// A value that is not a finite number is no figure: it is written as nothing at all, never as "NaN"
// or "Infinity" (a typed count of four hundred digits costs more than a double holds).
std::string NonFinite(double) { return {}; }

std::string Format(DigitForm form, std::string_view patternText) {
    const Pattern pattern = ParsePattern(patternText);
    form.Scale -= 2 * pattern.Percents;
    RoundTo(form, pattern.Decimals);

    const size_t decimals = static_cast<size_t>(pattern.Decimals);
    std::string whole;
    std::string fraction;
    if (form.Digits.size() > decimals) {
        whole = form.Digits.substr(0, form.Digits.size() - decimals);
        fraction = form.Digits.substr(form.Digits.size() - decimals);
    } else {
        fraction = std::string(decimals - form.Digits.size(), '0') + form.Digits;
    }
    if (whole.size() < static_cast<size_t>(pattern.MinimumWholeDigits)) {
        whole.insert(0, static_cast<size_t>(pattern.MinimumWholeDigits) - whole.size(), '0');
    }
    size_t shownDecimals = fraction.size();
    while (shownDecimals > static_cast<size_t>(pattern.RequiredDecimals) && fraction[shownDecimals - 1] == '0') {
        --shownDecimals;
    }

    std::string out;
    if (form.Negative && !IsZero(form)) out.push_back('-');
    const auto appendWholeDigit = [&](size_t index) {
        out.push_back(whole[index]);
        const size_t toTheRight = whole.size() - 1 - index;
        if (pattern.Grouping && toTheRight > 0 && toTheRight % 3 == 0) out.push_back(',');
    };
    const auto appendAllWholeDigits = [&]() {
        for (size_t i = 0; i < whole.size(); ++i) appendWholeDigit(i);
    };

    // With no whole-part placeholder, the whole digits go before the point (or the first "%", or the end).
    bool wholeWritten = pattern.WholePlaceholders > 0;
    const int n = pattern.WholePlaceholders;
    const int length = static_cast<int>(whole.size());
    int wholeIndex = 0;  // which whole-part placeholder comes next, from the left
    size_t fractionIndex = 0;
    for (const Token& token : pattern.Tokens) {
        switch (token.Type) {
            case TokenType::Literal: out.push_back(token.Character); break;
            case TokenType::Digit:
                if (token.InFraction) {
                    if (fractionIndex < shownDecimals) out.push_back(fraction[fractionIndex]);
                    ++fractionIndex;
                } else {
                    // Filled from the right; the leftmost placeholder also takes every digit beyond the pattern.
                    const int digitIndex = length - n + wholeIndex;
                    if (wholeIndex == 0) {
                        for (int i = 0; i <= digitIndex; ++i) appendWholeDigit(static_cast<size_t>(i));
                    } else if (digitIndex >= 0) {
                        appendWholeDigit(static_cast<size_t>(digitIndex));
                    }
                    ++wholeIndex;
                }
                break;
            case TokenType::Point:
            case TokenType::Percent:
                if (!wholeWritten) {
                    appendAllWholeDigits();
                    wholeWritten = true;
                }
                out.push_back(token.Character);
                break;
        }
    }
    if (!wholeWritten) appendAllWholeDigits();
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return PlainDecimal(value);
    return Format(FromBinary(value, 15), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return PlainDecimal(value);
    return Format(FromBinary(value, 7), pattern);
}

std::string FormatNumber(const Decimal& value, std::string_view pattern) {
    if (pattern.empty()) return PlainDecimal(value);
    return Format(FromDecimal(value), pattern);
}

std::string FormatNumber(const TaggedNumber& value, std::string_view pattern) {
    switch (value.Kind()) {
        case TaggedKind::Float32: return FormatNumber(value.AsFloat32(), pattern);
        case TaggedKind::Decimal: return FormatNumber(value.AsDecimal(), pattern);
        default: return FormatNumber(value.ToDouble(), pattern);
    }
}

std::string PlainDecimal(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Plain(FromBinary(value, 15));
}

std::string PlainDecimal(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Plain(FromBinary(value, 7));
}

std::string PlainDecimal(const Decimal& value) { return value.ToString(); }

std::string PlainDecimal(const TaggedNumber& value) {
    switch (value.Kind()) {
        case TaggedKind::Float32: return PlainDecimal(value.AsFloat32());
        case TaggedKind::Decimal: return PlainDecimal(value.AsDecimal());
        default: return PlainDecimal(value.ToDouble());
    }
}

}  // namespace gusherton
