#include "platform/gen/SpriteGenerator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <tuple>

namespace {
using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265f;

// Distance functions in pixels (negative inside).
float Circle(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}
float RoundBox(vec2 p, vec2 c, vec2 half, float r) {
    vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
float Polygon(vec2 p, const std::vector<vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        vec2 e = v[j] - v[i], w = p - v[i];
        vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int n, float rot = -kPi / 2) {
    std::vector<vec2> v;
    for (int i = 0; i < n * 2; ++i) {
        float a = rot + static_cast<float>(i) * kPi / static_cast<float>(n);
        float r = i % 2 ? inner : outer;
        v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}
// Paints shapes over an image: coverage from the distance, colour from a function of the point.
// A picture is drawn in its own units (`unit` pixels each), so one drawing serves any size.
// Distances must never change faster than the point moves (true distances and their min, max and
// offsets do): the fill skips a tile of pixels when its centre is farther from the shape than
// any pixel of the tile can be nearer, which is most of the image for most shapes.
struct Painter {
    Bitmap& img;
    float unit = 1.0f;
    void Fill(const std::function<float(vec2)>& sdf, const std::function<vec4(vec2)>& color) {
        constexpr int kTile = 8;
        // Half the tile's diagonal in pixels, and a pixel more so rounding never drops an edge.
        const float reach = (kTile * 0.7072f + 1.0f) / unit;
        for (int ty = 0; ty < img.height; ty += kTile)
            for (int tx = 0; tx < img.width; tx += kTile) {
                const int x1 = std::min(tx + kTile, img.width), y1 = std::min(ty + kTile, img.height);
                if (sdf(vec2(tx + x1, ty + y1) * (0.5f / unit)) >= reach) continue;
                for (int y = ty; y < y1; ++y)
                    for (int x = tx; x < x1; ++x) Blend(x, y, sdf, color);
            }
    }
    void Blend(int x, int y, const std::function<float(vec2)>& sdf, const std::function<vec4(vec2)>& color) {
        vec2 p = vec2(x + 0.5f, y + 0.5f) / unit;
        float cov = std::clamp(0.5f - sdf(p) * unit, 0.0f, 1.0f);
        if (cov <= 0) return;
        vec4 c = color(p);
        float a = c.a * cov;
        uint8_t* px = img.At(x, y);
        vec4 dst(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
        float outA = a + dst.a * (1 - a);
        vec4 out(0.0f);
        if (outA > 0) {
            for (int k = 0; k < 3; ++k) out[k] = (c[k] * a + dst[k] * dst.a * (1 - a)) / outA;
        }
        out.a = outA;
        for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(std::clamp(out[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    void Fill(const std::function<float(vec2)>& sdf, vec4 color) {
        Fill(sdf, [color](vec2) { return color; });
    }
    // A shape with an outline and a vertical gradient, lit from the top.
    void Shape(const std::function<float(vec2)>& sdf, vec4 top, vec4 bottom, vec4 outline, float width) {
        Fill([&](vec2 p) { return sdf(p) - width; }, outline);
        float h = static_cast<float>(img.height) / unit;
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

vec4 Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
vec4 Shade(vec4 c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Rarity-neutral icon backdrops are left to the interface; icons are the object on transparent.
void Coin(Bitmap& im) {
    Painter p{im};
    vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0xffd060, 0.5f));
    p.Shape([&](vec2 q) { return Circle(q, c, 44); }, Rgb(0xffe27a), Rgb(0xd08a10), Rgb(0x5a3a00), 4);
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 34)) - 2.5f; }, Rgb(0xfff2b0, 0.8f));
    p.Fill([&](vec2 q) { return Polygon(q, StarPoints(c, 22, 10, 5)); }, Rgb(0xfff6c8));
}
void Gem(Bitmap& im, vec4 light, vec4 dark) {
    Painter p{im};
    vec2 c(64, 64);
    p.Glow(c, 62, vec4(glm::vec3(light), 0.5f));
    std::vector<vec2> outline = {{64, 108}, {20, 52}, {38, 26}, {90, 26}, {108, 52}};
    p.Shape([&](vec2 q) { return Polygon(q, outline); }, light, dark, Shade(dark, 0.4f), 4);
    p.Fill([&](vec2 q) { return Polygon(q, {{64, 108}, {44, 52}, {64, 28}, {84, 52}}); }, vec4(1, 1, 1, 0.25f));
    p.Fill([&](vec2 q) { return Segment(q, {22, 52}, {106, 52}, 1.5f); }, vec4(1, 1, 1, 0.5f));
}
void Crystal(Bitmap& im) {
    Painter p{im};
    p.Glow({64, 64}, 62, Rgb(0x60ffb0, 0.45f));
    for (auto [x, h, w] : {std::tuple{46.0f, 70.0f, 14.0f}, {82.0f, 62.0f, 13.0f}, {64.0f, 90.0f, 18.0f}}) {
        std::vector<vec2> v = {
            {x, 112 - h - 12}, {x + w, 112 - h + 8}, {x + w, 108}, {x - w, 108}, {x - w, 112 - h + 8}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0xa8ffd8), Rgb(0x10a060), Rgb(0x004020), 3);
    }
}
void StarIcon(Bitmap& im) {
    Painter p{im};
    vec2 c(64, 66);
    p.Glow(c, 62, Rgb(0x80c8ff, 0.5f));
    p.Shape([&](vec2 q) { return Polygon(q, StarPoints(c, 50, 22, 5)); }, Rgb(0xe0f4ff), Rgb(0x3a8ae0), Rgb(0x0a2a5a),
            4);
}
void Blueprint(Bitmap& im) {
    Painter p{im};
    p.Shape([&](vec2 q) { return RoundBox(q, {64, 64}, {44, 50}, 6); }, Rgb(0x3f8fe8), Rgb(0x1c4ea8), Rgb(0xcfe6ff), 3);
    for (int i = 1; i < 6; ++i) {
        float y = 18 + i * 16.0f, x = 24 + i * 14.0f;
        p.Fill([&](vec2 q) { return Segment(q, {24, y}, {104, y}, 0.6f); }, vec4(1, 1, 1, 0.25f));
        p.Fill([&](vec2 q) { return Segment(q, {x, 18}, {x, 110}, 0.6f); }, vec4(1, 1, 1, 0.25f));
    }
    // A small ship outline drawn on the sheet.
    std::vector<vec2> ship = {{64, 28}, {76, 70}, {100, 92}, {70, 86}, {64, 98}, {58, 86}, {28, 92}, {52, 70}};
    p.Fill([&](vec2 q) { return std::abs(Polygon(q, ship)) - 1.8f; }, Rgb(0xffffff));
}
void Chest(Bitmap& im, vec4 body, vec4 trim) {
    Painter p{im};
    p.Glow({64, 70}, 62, vec4(glm::vec3(trim), 0.45f));
    p.Shape(
        [&](vec2 q) {
            return RoundBox(q, {64, 80}, {46, 26}, 5);
        },
        body, Shade(body, 0.55f), Shade(body, 0.25f), 3);
    p.Shape(
        [&](vec2 q) {
            return RoundBox(q, {64, 46}, {48, 16}, 9);
        },
        Shade(body, 1.25f), body, Shade(body, 0.25f), 3);
    p.Fill([&](vec2 q) { return RoundBox(q, {64, 62}, {50, 4}, 2); }, trim);
    for (float x : {30.0f, 98.0f}) p.Fill([&](vec2 q) { return RoundBox(q, {x, 72}, {4, 40}, 2); }, trim);
    p.Shape([&](vec2 q) { return RoundBox(q, {64, 68}, {9, 11}, 3); }, Rgb(0xfff0a0), trim, Shade(trim, 0.4f), 2);
}
void DamageIcon(Bitmap& im, int type) {
    Painter p{im};
    vec2 c(64, 64);
    const vec4 col[3] = {Rgb(0xffb02e), Rgb(0xff5a2a), Rgb(0x3ee8ff)};
    p.Glow(c, 62, vec4(glm::vec3(col[type]), 0.5f));
    if (type == 0) {  // kinetic: a round
        std::vector<vec2> v = {{64, 14}, {80, 40}, {80, 106}, {48, 106}, {48, 40}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0xffe0a0), col[0], Rgb(0x4a2a00), 4);
        p.Fill([&](vec2 q) { return RoundBox(q, {64, 96}, {17, 4}, 1); }, Rgb(0x7a4a10));
    } else if (type == 1) {  // thermal: a flame
        auto flame = [&](vec2 q, float s) {
            vec2 d = (q - vec2(64, 80)) / s;
            float body = Circle(d, {0, 0}, 30);
            float tip = Polygon(d, {{0, -66}, {26, -14}, {-26, -14}});
            return std::min(body, tip) * s;
        };
        p.Shape([&](vec2 q) { return flame(q, 1.0f); }, Rgb(0xffd040), col[1], Rgb(0x5a1000), 4);
        p.Fill([&](vec2 q) { return flame(q + vec2(0, -12), 0.55f); }, Rgb(0xfff0a0));
    } else {  // electric: a bolt
        std::vector<vec2> v = {{78, 10}, {34, 70}, {62, 70}, {48, 118}, {96, 52}, {68, 52}, {86, 10}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0xe0ffff), col[2], Rgb(0x004a5a), 4);
    }
}
void LayerIcon(Bitmap& im, int layer) {
    Painter p{im};
    vec2 c(64, 64);
    if (layer == 0) {  // shield: a bubble arc
        p.Glow(c, 62, Rgb(0x50b0ff, 0.45f));
        std::vector<vec2> v = {{64, 12}, {106, 28}, {100, 76}, {64, 116}, {28, 76}, {22, 28}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0x9ad8ff), Rgb(0x2060c0), Rgb(0x0a2050), 4);
        p.Fill(
            [&](vec2 q) {
                return std::abs(Polygon(q, {{64, 28}, {90, 38}, {86, 72}, {64, 98}, {42, 72}, {38, 38}})) - 2;
            },
            vec4(1, 1, 1, 0.6f));
    } else if (layer == 1) {  // armour: plates
        p.Glow(c, 62, Rgb(0xffc060, 0.35f));
        for (int i = 0; i < 3; ++i) {
            float y = 34 + i * 26.0f;
            p.Shape(
                [&](vec2 q) {
                    return RoundBox(q, {64, y}, {40 - i * 6.0f, 10}, 4);
                },
                Rgb(0xe8d0a0), Rgb(0x9a7a40), Rgb(0x3a2a10), 3);
        }
    } else {  // hull: a cross on a disc
        p.Glow(c, 62, Rgb(0x70ff90, 0.35f));
        p.Shape([&](vec2 q) { return Circle(q, c, 44); }, Rgb(0x80f0a0), Rgb(0x208040), Rgb(0x0a3018), 4);
        p.Fill(
            [&](vec2 q) {
                return std::min(RoundBox(q, c, {10, 28}, 3), RoundBox(q, c, {28, 10}, 3));
            },
            Rgb(0xffffff));
    }
}
void ModuleIcon(Bitmap& im, int kind) {
    Painter p{im};
    vec2 c(64, 64);
    const vec4 weapon[3] = {Rgb(0xffb02e), Rgb(0xff5a2a), Rgb(0x3ee8ff)};
    if (kind < 3) {  // a gun barrel on a turret base, in the damage colour
        vec4 col = weapon[kind];
        p.Glow(c, 62, vec4(glm::vec3(col), 0.35f));
        p.Shape(
            [&](vec2 q) {
                return RoundBox(q, {64, 92}, {34, 16}, 8);
            },
            Rgb(0x8a94a8), Rgb(0x3a4256), Rgb(0x101420), 3);
        p.Shape([&](vec2 q) { return Circle(q, {64, 78}, 22); }, Rgb(0xb0bccc), Rgb(0x4a5468), Rgb(0x101420), 3);
        float w = kind == 0 ? 7.0f : kind == 1 ? 11.0f : 5.0f;
        p.Shape(
            [&](vec2 q) {
                return RoundBox(q, {64, 44}, {w, 34}, 3);
            },
            Rgb(0xd0d8e4), Rgb(0x6a7488), Rgb(0x101420), 3);
        p.Fill([&](vec2 q) { return Circle(q, {64, 14}, kind == 2 ? 9.0f : 7.0f); }, col);
        p.Fill([&](vec2 q) { return Circle(q, {64, 78}, 8); }, col);
    } else if (kind == 3) {  // engine: nozzle with a flame
        p.Glow({64, 96}, 50, Rgb(0x60c0ff, 0.6f));
        p.Shape(
            [&](vec2 q) {
                return Polygon(q, {{40, 20}, {88, 20}, {100, 80}, {28, 80}});
            },
            Rgb(0xc0c8d8), Rgb(0x505a70), Rgb(0x101420), 3);
        p.Fill([&](vec2 q) { return Polygon(q, {{36, 84}, {92, 84}, {64, 122}}); }, Rgb(0x9ae0ff));
    } else if (kind == 4) {  // cargo: a crate
        p.Shape([&](vec2 q) { return RoundBox(q, c, {40, 40}, 5); }, Rgb(0xc8a070), Rgb(0x7a5a30), Rgb(0x2a1a08), 3);
        p.Fill([&](vec2 q) { return Segment(q, {30, 30}, {98, 98}, 4); }, Rgb(0x5a4020));
        p.Fill([&](vec2 q) { return Segment(q, {98, 30}, {30, 98}, 4); }, Rgb(0x5a4020));
    } else if (kind == 5) {  // repair: a wrench
        p.Glow(c, 62, Rgb(0x70ff90, 0.3f));
        p.Shape(
            [&](vec2 q) {
                return std::max(Circle(q, {40, 40}, 22), -Circle(q, {30, 30}, 12));
            },
            Rgb(0xd8e0ea), Rgb(0x707a8c), Rgb(0x101420), 3);
        p.Shape(
            [&](vec2 q) {
                return Segment(q, {48, 48}, {100, 100}, 9);
            },
            Rgb(0xd8e0ea), Rgb(0x707a8c), Rgb(0x101420), 3);
    } else {  // afterburner: chevrons
        p.Glow(c, 62, Rgb(0xffa040, 0.35f));
        for (int i = 0; i < 3; ++i) {
            float y = 30 + i * 26.0f;
            p.Shape(
                [&](vec2 q) {
                    return std::min(Segment(q, {34, y + 18}, {64, y}, 7), Segment(q, {64, y}, {94, y + 18}, 7));
                },
                Rgb(0xffe0a0), Rgb(0xff7a20), Rgb(0x401000), 2);
        }
    }
}
// `turns` quarter turns clockwise of the off-screen arrow, which points up unturned: one picture
// per screen edge, since interface images are not rotated.
void Indicator(Bitmap& im, int mode, int turns = 0) {
    Painter p{im};
    vec2 c(32, 32);
    if (mode == 0) {  // off screen: an arrow pointing towards the ship
        auto turn = [&](std::vector<vec2> pts) {
            for (vec2& q : pts)
                for (int t = 0; t < turns; ++t) q = c + vec2(-(q.y - c.y), q.x - c.x);
            return pts;
        };
        const std::vector<vec2> shadow = turn({{32, 6}, {56, 50}, {32, 40}, {8, 50}});
        const std::vector<vec2> arrow = turn({{32, 8}, {52, 46}, {32, 37}, {12, 46}});
        p.Fill([&](vec2 q) { return Polygon(q, shadow) - 1; }, Rgb(0x000000, 0.6f));
        p.Fill([&](vec2 q) { return Polygon(q, arrow); }, Rgb(0xffffff));
    } else if (mode == 1) {  // on screen: corner brackets
        for (vec2 s : {vec2(1, 1), vec2(-1, 1), vec2(1, -1), vec2(-1, -1)}) {
            vec2 k = c + s * 26.0f;
            p.Fill(
                [&](vec2 q) {
                    return std::min(Segment(q, k, k - vec2(s.x * 12, 0), 2.5f),
                                    Segment(q, k, k - vec2(0, s.y * 12), 2.5f));
                },
                Rgb(0xffffff));
        }
    } else {  // selected: a ring with ticks
        p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 22)) - 2.5f; }, Rgb(0xffffff));
        for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
            p.Fill([&](vec2 q) { return Segment(q, c + d * 16.0f, c + d * 30.0f, 2.5f); }, Rgb(0xffffff));
        p.Fill([&](vec2 q) { return Circle(q, c, 3); }, Rgb(0xffffff));
    }
}
// Nine-sliced interface pieces: 64 x 64 with 16-pixel borders.
void Panel(Bitmap& im, vec4 fillTop, vec4 fillBottom, vec4 edge, float radius) {
    Painter p{im};
    vec2 c(32, 32), half(30, 30);
    p.Fill([&](vec2 q) { return RoundBox(q, c, half, radius); }, edge);
    p.Fill([&](vec2 q) { return RoundBox(q, c, half - vec2(2), radius - 2); },
           [&](vec2 q) { return glm::mix(fillTop, fillBottom, q.y / 64.0f); });
}
void Frame(Bitmap& im) {
    Painter p{im};
    vec2 c(32, 32);
    p.Fill([&](vec2 q) { return std::abs(RoundBox(q, c, {29, 29}, 8)) - 1.0f; }, Rgb(0x6fd0ff, 0.9f));
    for (vec2 s : {vec2(1, 1), vec2(-1, 1), vec2(1, -1), vec2(-1, -1)}) {
        vec2 k = c + s * 29.0f;
        p.Fill(
            [&](vec2 q) {
                return std::min(Segment(q, k - vec2(s.x * 3, 0), k - vec2(s.x * 13, 0), 2.0f),
                                Segment(q, k - vec2(0, s.y * 3), k - vec2(0, s.y * 13), 2.0f));
            },
            Rgb(0xbff0ff));
    }
}
// A white rounded ring that the item cards tint with the item's rarity colour.
void RarityOutline(Bitmap& im) {
    Painter p{im};
    vec2 c(32, 32);
    p.Fill([&](vec2 q) { return std::abs(RoundBox(q, c, {28, 28}, 9)) - 2.0f; }, Rgb(0xffffff));
}
void SoftCircle(Bitmap& im) {
    Painter p{im};
    p.Glow({32, 32}, 32, vec4(1, 1, 1, 1));
}
}  // namespace

const std::vector<SpriteGenerator::Sprite>& SpriteGenerator::Sprites() {
    static const std::vector<Sprite> sprites = [] {
        std::vector<Sprite> s;
        auto icon = [&](std::string name, std::function<void(Bitmap&)> f) {
            s.push_back({std::move(name), 128, 128, {}, std::move(f)});
        };
        const char* dmg[3] = {"Kinetick", "Thermo", "Electro"};
        for (int t = 0; t < 3; ++t) {
            icon(std::string("Sprites/TypeDamage/") + dmg[t], [t](Bitmap& im) { DamageIcon(im, t); });
            icon(std::string("Sprites/Modules/") + dmg[t], [t](Bitmap& im) { ModuleIcon(im, t); });
        }
        const char* mods[4] = {"Engine", "Cargo", "Repair", "Afterburner"};
        for (int k = 0; k < 4; ++k)
            icon(std::string("Sprites/Modules/") + mods[k], [k](Bitmap& im) { ModuleIcon(im, 3 + k); });
        const char* layers[3] = {"Shield", "Armor", "Hull"};
        for (int k = 0; k < 3; ++k) {
            icon(std::string("Sprites/Layers/") + layers[k], [k](Bitmap& im) { LayerIcon(im, k); });
            icon(std::string("Sprites/Modules/") + layers[k], [k](Bitmap& im) { LayerIcon(im, k); });
        }
        icon("Sprites/Currency/Donat", [](Bitmap& im) { Gem(im, Rgb(0xe0a0ff), Rgb(0x7020c0)); });
        icon("Sprites/Currency/Common", Coin);
        icon("Sprites/Currency/Internal", Crystal);
        icon("Sprites/Currency/Exp", StarIcon);
        icon("Sprites/Currency/Blueprint", Blueprint);
        icon("Sprites/Currency/Other", [](Bitmap& im) { Gem(im, Rgb(0xa0ffe8), Rgb(0x108070)); });
        icon("Sprites/Boxes/Common", [](Bitmap& im) { Chest(im, Rgb(0x8a6a48), Rgb(0xc0c8d0)); });
        icon("Sprites/Boxes/Rare", [](Bitmap& im) { Chest(im, Rgb(0x2a5ab0), Rgb(0x8ad0ff)); });
        icon("Sprites/Boxes/Epic", [](Bitmap& im) { Chest(im, Rgb(0x6a2ab0), Rgb(0xffd060)); });
        const char* ind[3] = {"UnScreen", "OnScreen", "Selected"};
        for (int k = 0; k < 3; ++k)
            s.push_back(
                {std::string("Sprites/Indicator/") + ind[k], 64, 64, {}, [k](Bitmap& im) { Indicator(im, k); }});
        const char* edges[3] = {"UnScreenRight", "UnScreenDown", "UnScreenLeft"};
        for (int k = 0; k < 3; ++k)
            s.push_back({std::string("Sprites/Indicator/") + edges[k], 64, 64, {}, [k](Bitmap& im) {
                             Indicator(im, 0, k + 1);
                         }});
        const vec4 b(16.0f);
        s.push_back({"Sprites/UI/Panel", 64, 64, b, [](Bitmap& im) {
                         Panel(im, Rgb(0x141c38, 0.92f), Rgb(0x0a0f22, 0.92f), Rgb(0x3a7ad0, 0.9f), 10);
                     }});
        s.push_back({"Sprites/UI/Button", 64, 64, b,
                     [](Bitmap& im) { Panel(im, Rgb(0x3a6ad8), Rgb(0x1c3a8a), Rgb(0x9ad0ff), 12); }});
        s.push_back({"Sprites/UI/ButtonDark", 64, 64, b,
                     [](Bitmap& im) { Panel(im, Rgb(0x2a3050), Rgb(0x161a2e), Rgb(0x5a6a90), 12); }});
        s.push_back({"Sprites/UI/Frame", 64, 64, b, Frame});
        s.push_back({"Sprites/UI/Outline", 64, 64, b, RarityOutline});
        s.push_back({"Sprites/UI/Bar", 64, 64, b,
                     [](Bitmap& im) { Panel(im, Rgb(0xffffff), Rgb(0xc8c8c8), Rgb(0xffffff), 8); }});
        s.push_back(
            {"Sprites/UI/White", 8, 8, {}, [](Bitmap& im) { std::fill(im.pixels.begin(), im.pixels.end(), 255); }});
        s.push_back({"Sprites/UI/Circle", 64, 64, {}, [](Bitmap& im) {
                         Painter p{im};
                         p.Fill([](vec2 q) { return Circle(q, {32, 32}, 30); }, vec4(1));
                     }});
        s.push_back({"Sprites/UI/Ring", 64, 64, {}, [](Bitmap& im) {
                         Painter p{im};
                         p.Fill([](vec2 q) { return std::abs(Circle(q, {32, 32}, 28)) - 2.5f; }, vec4(1));
                     }});
        s.push_back({"Sprites/FX/Glow", 64, 64, {}, SoftCircle});
        return s;
    }();
    return sprites;
}
