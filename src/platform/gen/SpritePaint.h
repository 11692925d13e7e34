#pragma once
// The drawing kit of the generated pictures: distance functions (in picture units, negative
// inside) and a painter that fills them with smooth edges. Only the sprite generators use it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bitmap.h"

namespace SpritePaint {
using glm::vec2;
using glm::vec4;
inline constexpr float kPi = 3.14159265f;

// Distance functions in picture units (negative inside).
inline float Circle(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}
inline float RoundBox(vec2 p, vec2 c, vec2 half, float r) {
    vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
inline float Segment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
inline float Polygon(vec2 p, const vec2* v, size_t n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        vec2 e = v[j] - v[i], w = p - v[i];
        vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
inline float Polygon(vec2 p, const std::vector<vec2>& v) {
    return Polygon(p, v.data(), v.size());
}
// A corner list written in place stays on the stack: shapes are asked about every pixel.
inline float Polygon(vec2 p, std::initializer_list<vec2> v) {
    return Polygon(p, v.begin(), v.size());
}
inline std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int n, float rot = -kPi / 2) {
    std::vector<vec2> v;
    for (int i = 0; i < n * 2; ++i) {
        float a = rot + static_cast<float>(i) * kPi / static_cast<float>(n);
        float r = i % 2 ? inner : outer;
        v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}
// The point p seen from a frame turned by `angle` (radians, clockwise on screen) about c: a shape
// drawn at sdf(Turn(p, c, a)) is the shape turned by a.
inline vec2 Turn(vec2 p, vec2 c, float angle) {
    const float s = std::sin(angle), k = std::cos(angle);
    const vec2 d = p - c;
    return c + vec2(k * d.x + s * d.y, -s * d.x + k * d.y);
}
// An arc of the circle (c, r), `w` thick, with round ends, from angle `from` to `to` (radians,
// clockwise on screen from the right, to > from).
inline float Arc(vec2 p, vec2 c, float r, float w, float from, float to) {
    const vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    while (a < from) a += 2 * kPi;
    if (a <= to) return std::abs(glm::length(d) - r) - w;
    const vec2 e0 = c + vec2(std::cos(from), std::sin(from)) * r;
    const vec2 e1 = c + vec2(std::cos(to), std::sin(to)) * r;
    return std::min(glm::length(p - e0), glm::length(p - e1)) - w;
}
// The corners of a regular polygon of n sides around c.
inline std::vector<vec2> RegularPoints(vec2 c, float r, int n, float rot = -kPi / 2) {
    std::vector<vec2> v;
    for (int i = 0; i < n; ++i) {
        const float a = rot + static_cast<float>(i) * 2 * kPi / static_cast<float>(n);
        v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}
// A cog of n teeth: a disc of radius r with teeth reaching to `outer`. Only the teeth on either
// side of the point's direction can be the nearest.
inline float Gear(vec2 p, vec2 c, float r, float outer, int n) {
    float d = Circle(p, c, r);
    const float tooth = (outer - r) * 0.5f + 1.0f;
    const float step = 2 * kPi / static_cast<float>(n);
    const vec2 dir = p - c;
    // Tooth 0 points up (angle -pi/2 on screen); tooth i is turned by i steps.
    const float a = std::atan2(dir.y, dir.x) + kPi / 2;
    const int nearest = static_cast<int>(std::lround(a / step));
    for (int i = nearest - 1; i <= nearest + 1; ++i) {
        const vec2 q = Turn(p, c, static_cast<float>(i) * step);
        d = std::min(d, RoundBox(q, c - vec2(0, r + tooth - 2), vec2(r * 0.28f, tooth), 1.5f));
    }
    return d;
}
// Paints shapes over an image: coverage from the distance, colour from a function of the point.
// A picture is drawn in its own units (`unit` pixels each), so one drawing serves any size.
// Distances must never change faster than the point moves (true distances and their min, max and
// offsets do): the fill skips a tile of pixels when its centre is farther from the shape than
// any pixel of the tile can be nearer, which is most of the image for most shapes.
struct Painter {
    Bitmap& img;
    float unit = 1.0f;
    // Shapes and colours are taken as they are (not as std::function) so that each fill compiles
    // into one loop: the atlas is drawn at every start.
    template <class Sdf, class Color>
    void Fill(const Sdf& sdf, const Color& color) {
        constexpr int kTile = 8;
        // Half the tile's diagonal in pixels, and a pixel more so rounding never drops an edge.
        const float reach = (kTile * 0.7072f + 1.0f) / unit;
        for (int ty = 0; ty < img.height; ty += kTile)
            for (int tx = 0; tx < img.width; tx += kTile) {
                const int x1 = std::min(tx + kTile, img.width), y1 = std::min(ty + kTile, img.height);
                const float centre = sdf(vec2(tx + x1, ty + y1) * (0.5f / unit));
                if (centre >= reach) continue;
                // A tile wholly inside is covered everywhere: no need to ask the shape again.
                const bool whole = centre <= -reach;
                for (int y = ty; y < y1; ++y)
                    for (int x = tx; x < x1; ++x) Blend(x, y, sdf, color, whole);
            }
    }
    template <class Sdf>
    void Fill(const Sdf& sdf, vec4 color) {
        Fill(sdf, [color](vec2) { return color; });
    }
    // One pixel: its coverage by the shape (all of it when `whole`), blended over what is there.
    template <class Sdf, class Color>
    void Blend(int x, int y, const Sdf& sdf, const Color& color, bool whole = false) {
        const vec2 p = vec2(x + 0.5f, y + 0.5f) / unit;
        const float cov = whole ? 1.0f : std::clamp(0.5f - sdf(p) * unit, 0.0f, 1.0f);
        if (cov <= 0) return;
        const vec4 c = color(p);
        const float a = c.a * cov;
        uint8_t* px = img.At(x, y);
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // Nothing under it, or nothing of what is under it shows through: the colour as it is.
        if (px[3] == 0 || a >= 1.0f) {
            for (int k = 0; k < 3; ++k) px[k] = byte(c[k]);
            px[3] = byte(a);
            return;
        }
        const vec4 dst(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
        const float outA = a + dst.a * (1 - a);
        vec4 out(0.0f);
        if (outA > 0) {
            for (int k = 0; k < 3; ++k) out[k] = (c[k] * a + dst[k] * dst.a * (1 - a)) / outA;
        }
        out.a = outA;
        for (int k = 0; k < 4; ++k) px[k] = byte(out[k]);
    }
    // A shape with an outline and a vertical gradient, lit from the top.
    template <class Sdf>
    void Shape(const Sdf& sdf, vec4 top, vec4 bottom, vec4 outline, float width) {
        Fill([&](vec2 p) { return sdf(p) - width; }, outline);
        const float h = static_cast<float>(img.height) / unit;
        Fill(sdf, [&](vec2 p) { return glm::mix(top, bottom, p.y / h); });
    }
    void Glow(vec2 c, float r, vec4 color) {
        Fill([&](vec2 p) { return Circle(p, c, r) - 0.5f; },
             [&](vec2 p) {
                 float t = std::clamp(glm::length(p - c) / r, 0.0f, 1.0f);
                 return vec4(glm::vec3(color), color.a * (1 - t) * (1 - t));
             });
    }
};

inline vec4 Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline vec4 Shade(vec4 c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace SpritePaint
