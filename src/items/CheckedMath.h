#pragma once
// Saturating whole-number arithmetic for counts and prices. Balances and prices come from saved
// files and content, so a sum or product that would leave the range a save file can hold stops
// at its edge instead of wrapping (a huge reward tops a balance out, it never turns it negative).
#include <cstdint>

#include "core/FieldVisitor.h"

namespace CheckedMath {
constexpr int64_t kMax = SaveLimits::kMaxCount;
constexpr int64_t kMin = -static_cast<int64_t>(SaveLimits::kMaxCount);

inline int Clamp(int64_t v) {
    if (v > kMax) return static_cast<int>(kMax);
    if (v < kMin) return static_cast<int>(kMin);
    return static_cast<int>(v);
}
inline int Add(int a, int b) {
    return Clamp(static_cast<int64_t>(a) + b);
}
inline int Sub(int a, int b) {
    return Clamp(static_cast<int64_t>(a) - b);
}
inline int Mul(int a, int b) {
    const int64_t p = static_cast<int64_t>(a) * b;  // two ints never overflow 64 bits
    return Clamp(p);
}
// The integer part (toward zero) of a float, saturated; NaN gives 0.
inline int Trunc(float v) {
    if (!(v == v)) return 0;
    if (v >= static_cast<float>(kMax)) return static_cast<int>(kMax);
    if (v <= static_cast<float>(kMin)) return static_cast<int>(kMin);
    return static_cast<int>(v);
}
}  // namespace CheckedMath
