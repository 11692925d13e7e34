/*
 * Converts colours between text and float components, and compares or blends them. Parse brings
 * hex text and names alike to one packed 32-bit value with red in the top byte, which FromRgba
 * splits and scales; ToHex goes the other way. Text that is neither comes back as nullopt.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {
struct NamedColor {
    const char* name;
    unsigned rgba;
};
// The names a designer can write in a colour tag.
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

// The digit's value from 0 to 15, or -1 for any other character; Parse tests for the negative
// before it builds a number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color FromRgba(unsigned v) {
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
}
}  // namespace

std::optional<Color> Color::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        std::string h = text.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return std::nullopt;
        for (char c : h)
            if (HexDigit(c) < 0) return std::nullopt;
        // Short forms double each digit: "#f80" becomes ff8800, then gains ff as an opaque alpha,
        // giving 0xff8800ff.
        if (h.size() <= 4) {
            std::string wide;
            for (char c : h) wide += {c, c};
            h = wide;
        }
        if (h.size() == 6) h += "ff";
        unsigned v = 0;
        for (char c : h) v = v * 16 + static_cast<unsigned>(HexDigit(c));
        return FromRgba(v);
    }
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& n : kNames)
        if (lower == n.name) return FromRgba(n.rgba);
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Clamped first, because arithmetic can take a component out of range and its byte must print
    // as two digits. 0.5 becomes 127.5, which rounds to 128 and prints as 80.
    auto byte = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

float Color::Distance(const Color& o) const {
    return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b), std::abs(a - o.a)});
}

// t is not clamped: 0 gives x, and values outside 0 to 1 run on past the two colours.
Color Color::Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
