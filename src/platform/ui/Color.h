#pragma once
// An RGBA colour with components in [0, 1], as widgets, tweens and rich-text tags use it.
#include <optional>
#include <string>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Component-wise arithmetic, so that colours can be tweened like vectors.
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    // "#rgb", "#rrggbb", "#rrggbbaa" or one of the names rich text accepts ("red", "lime", ...).
    static std::optional<Color> Parse(const std::string& text);
    // "#rrggbbaa", lower case.
    std::string ToHex() const;
    // Largest per-component difference.
    float Distance(const Color& o) const;
    static Color Lerp(const Color& a, const Color& b, float t);
};
