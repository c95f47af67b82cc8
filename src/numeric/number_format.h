// Number patterns and plain decimal text.
//
// A pattern is made of:
//   "0"  a digit that is always written;
//   "#"  a digit written only when significant;
//   ","  after a digit placeholder of the whole part: group the whole part in threes with commas;
//   "."  the decimal point; the value is rounded to as many decimals as digit placeholders follow it
//        (no "." rounds to a whole number); decimal "#"s drop trailing zeros, decimal "0"s keep them;
//   "%"  multiplies the value by 100 (once per "%") and writes "%";
//   "\x" writes x; "text" in double quotes is written as it stands;
//   anything else ("$", blanks, letters) is written unchanged.
// Digits that do not fit the whole part's placeholders are all written at the first one. A negative value
// starts with "-" before everything else ("-$1,500.00"); a value that rounds to zero has no "-". Halves
// round away from zero on the value's shortest decimal form: 15 significant digits for a double, 7 for a
// float, the exact value for a Decimal (so 0.125 gives "0.13" with "0.00", and the double 2.675 gives
// "2.68"). No exponent is ever written, and the separators are always "," and ".", whatever the locale.
// An empty pattern gives PlainDecimal. NaN and the infinities are no figure and give "" (here and in
// PlainDecimal): no screen shows "NaN" or "Infinity".
#pragma once

#include <string>
#include <string_view>

#include "numeric/decimal.h"
#include "numeric/tagged_number.h"

namespace gusherton {

std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(const Decimal& value, std::string_view pattern);
// By kind: Float32 as a float, Decimal as a Decimal, the others as a double.
std::string FormatNumber(const TaggedNumber& value, std::string_view pattern);

// Plain decimal: the shortest decimal form (15 significant digits for a double, 7 for a float, exact for
// a Decimal), no separators, no exponent, "-" for negatives and never "-0" ("1234567", "0.5", "-0.25",
// 1e15 as "1000000000000000").
std::string PlainDecimal(double value);
std::string PlainDecimal(float value);
std::string PlainDecimal(const Decimal& value);
std::string PlainDecimal(const TaggedNumber& value);

}  // namespace gusherton
