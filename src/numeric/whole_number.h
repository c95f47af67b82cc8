// Whole-number conversions.
//
// Storing a fractional value into a 16-, 32- or 64-bit whole-number field rounds it to the nearest whole
// number with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). A value whose rounded
// result lies outside the field's range, or a NaN, is an error: the C* functions throw NumericOverflow
// and the Try* functions return nullopt. Nothing ever wraps round.
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/decimal.h"

namespace gusherton {

// Nearest whole number, halves to even, as a double (NaN and infinities come back unchanged).
double RoundHalfEven(double value);

int16_t CInt(double value);
int32_t CLng(double value);
int64_t CWhole64(double value);
std::optional<int16_t> TryCInt(double value);
std::optional<int32_t> TryCLng(double value);
std::optional<int64_t> TryCWhole64(double value);

// Int: the largest whole number not above the value (Int(-2.5) is -3).
// Fix: the fraction dropped (Fix(-2.5) is -2). Neither ever gives -0.0.
double Int(double value);
double Fix(double value);
float Int(float value);
float Fix(float value);

}  // namespace gusherton
