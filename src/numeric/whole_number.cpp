#include "numeric/whole_number.h"

#include <cmath>
#include <limits>

namespace gusherton {

namespace {

// A whole number made from a value keeps no sign of its own: -0.0 becomes 0.0.
template <typename T>
T WithoutNegativeZero(T whole) {
    return whole == T(0) ? T(0) : whole;
}

}  // namespace

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every finite double
    double result = below;
    if (fraction > 0.5) {
        result = below + 1.0;
    } else if (fraction == 0.5) {
        result = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return WithoutNegativeZero(result);
}

namespace {

// The rounded value if it lies within [low, high]; nullopt for NaN and anything outside.
std::optional<double> RoundedWithin(double value, double low, double high) {
    if (std::isnan(value)) return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= low && rounded <= high)) return std::nullopt;
    return rounded;
}

template <typename T>
T OrOverflow(std::optional<T> value) {
    if (!value) throw NumericOverflow();
    return *value;
}

}  // namespace

std::optional<int16_t> TryCInt(double value) {
    const auto rounded = RoundedWithin(value, -32768.0, 32767.0);
    if (!rounded) return std::nullopt;
    return static_cast<int16_t>(*rounded);
}

std::optional<int32_t> TryCLng(double value) {
    const auto rounded = RoundedWithin(value, -2147483648.0, 2147483647.0);
    if (!rounded) return std::nullopt;
    return static_cast<int32_t>(*rounded);
}

std::optional<int64_t> TryCWhole64(double value) {
    // 2^63 itself is out of range; the largest double below it is 2^63 - 1024.
    const auto rounded = RoundedWithin(value, -9223372036854775808.0, 9223372036854774784.0);
    if (!rounded) return std::nullopt;
    return static_cast<int64_t>(*rounded);
}

int16_t CInt(double value) { return OrOverflow(TryCInt(value)); }
int32_t CLng(double value) { return OrOverflow(TryCLng(value)); }
int64_t CWhole64(double value) { return OrOverflow(TryCWhole64(value)); }

double Int(double value) { return WithoutNegativeZero(std::floor(value)); }
double Fix(double value) { return WithoutNegativeZero(std::trunc(value)); }
float Int(float value) { return WithoutNegativeZero(std::floor(value)); }
float Fix(float value) { return WithoutNegativeZero(std::trunc(value)); }

}  // namespace gusherton
