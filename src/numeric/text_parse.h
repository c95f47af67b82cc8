// Reading numbers from text the way typed amounts and stored settings are read.
#pragma once

#include <string_view>

namespace gusherton {

// The number that the text's leading characters spell: blanks (space, tab, CR, LF) skipped, an optional
// "+" or "-", digits, an optional "." and more digits; everything after that is ignored. No number at
// the start reads 0 ("" -> 0, "abc" -> 0, "5-3" -> 5, " 12.5xyz" -> 12.5, "-7" -> -7, "-" -> 0).
// Always uses "." as the decimal point, whatever the locale. Never throws; a number beyond the range
// of a double reads as plus or minus infinity. Never gives -0.0.
double LeadingNumber(std::string_view text);

}  // namespace gusherton
