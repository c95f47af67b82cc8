#pragma once
// The tests that several operations make of their amounts.

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/records.h"

namespace gusherton::orders {

// An amount no prompt gives: not a number, or a finite number with a fraction. Infinities are left to
// the named checks, which refuse them with their messages (an amount beyond every maximum, or below 0).
inline bool HasFraction(double amount) {
    return std::isnan(amount) || (std::isfinite(amount) && std::trunc(amount) != amount);
}

// Product 1..5.
inline bool IsProduct(int product) { return product >= ProductCode::Lubricants && product <= ProductCode::Kerosene; }

// Whether `count` whole units added to `held` still fit the 32-bit field that holds them. The sum is
// formed in floating point, so that no count, however large, overflows on the way.
inline bool FitsCount(int64_t held, double count) {
    const double total = static_cast<double>(held) + count;
    return total >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
           total <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

}  // namespace gusherton::orders
