#pragma once
// Saturating whole-number arithmetic for counts and prices: balances and prices come from saved
// files and content, so a sum that would wrap stops at the int limits instead.
#include <climits>
#include <cstdint>

namespace CheckedMath {
inline int Clamp(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
inline int Add(int a, int b) { return Clamp(static_cast<int64_t>(a) + b); }
inline int Sub(int a, int b) { return Clamp(static_cast<int64_t>(a) - b); }
inline int Mul(int a, int b) { return Clamp(static_cast<int64_t>(a) * b); }
// The integer part (toward zero) of a float, saturated; NaN gives 0.
inline int Trunc(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace CheckedMath
