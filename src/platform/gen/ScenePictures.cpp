// The bigger pictures: one per map event, shown in the event window, and one per timed chest of
// the shop. Events are little scenes on a disc of deep space, tinted by their mood; chests are
// objects on transparent like the item icons. Everything is drawn in 128 units a side, whatever
// the pixel size.
#include <cmath>
#include <tuple>

#include "platform/gen/SpriteGenerator.h"
#include "platform/gen/SpritePaint.h"

namespace {
using namespace SpritePaint;

constexpr vec4 kOutline{0.04f, 0.05f, 0.1f, 1.0f};
const vec4 kSteelTop = Rgb(0xb8c2d2), kSteelBottom = Rgb(0x4a5468);

// The event's disc of space: a glow of its mood colour in the middle, a rim and a few stars.
void Backdrop(Painter& p, vec4 mood) {
    const vec2 c(64, 64);
    p.Fill([&](vec2 q) { return Circle(q, c, 62); }, Rgb(0x3a7ad0, 0.85f));
    p.Fill([&](vec2 q) { return Circle(q, c, 60); },
           [&](vec2 q) {
               const float t = std::clamp(glm::length(q - c) / 60.0f, 0.0f, 1.0f);
               return glm::mix(glm::mix(Rgb(0x0a0f22), mood, 0.55f), Rgb(0x070a18), t * t);
           });
    for (auto [x, y, r] : {std::tuple{30.0f, 34.0f, 1.2f},
                           {96.0f, 26.0f, 1.0f},
                           {104.0f, 84.0f, 1.3f},
                           {22.0f, 78.0f, 0.9f},
                           {70.0f, 18.0f, 0.8f},
                           {50.0f, 108.0f, 1.0f},
                           {88.0f, 106.0f, 0.8f}})
        p.Fill([&, x = x, y = y, r = r](vec2 q) { return Circle(q, {x, y}, r); }, Rgb(0xdfe8ff, 0.8f));
}

// A ship seen from above, nose up: the game's own little fighter.
float ShipShape(vec2 q, vec2 c, float s) {
    const vec2 d = (q - c) / s;
    return Polygon(d, {{0, -30}, {9, -6}, {26, 16}, {8, 12}, {0, 22}, {-8, 12}, {-26, 16}, {-9, -6}}) * s;
}

void Derelict(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x40507a));
    const vec2 c(64, 66);
    const float tilt = -0.35f;
    // The freighter's long hull, broken in two with a jagged gap.
    auto hull = [&](vec2 q) {
        const vec2 t = Turn(q, c, tilt);
        const float body = RoundBox(t, c, {46, 16}, 5);
        const float gap = Polygon(t, {{58, 46}, {70, 46}, {64, 58}, {72, 66}, {62, 86}, {56, 86}, {62, 70}, {54, 62}});
        return std::max(body, -gap);
    };
    p.Shape(hull, Rgb(0x9aa4b4), Rgb(0x3a4252), kOutline, 3);
    // Cargo pods and dark windows along it.
    for (float x : {30.0f, 44.0f, 80.0f, 94.0f})
        p.Fill([&](vec2 q) { return RoundBox(Turn(q, c, tilt), {x, 66}, {5, 10}, 2); }, Rgb(0x262c3a));
    // A dying red light at the bow and bits of wreckage drifting off the break.
    p.Glow(Turn({106, 62}, c, -tilt), 12, Rgb(0xff4040, 0.9f));
    p.Fill([&](vec2 q) { return Circle(q, Turn({106, 62}, c, -tilt), 3); }, Rgb(0xff6a5a));
    for (auto [x, y, r] : {std::tuple{66.0f, 30.0f, 4.0f}, {76.0f, 98.0f, 3.0f}, {56.0f, 104.0f, 2.5f}}) {
        const std::vector<vec2> bit = RegularPoints({x, y}, r, 3, x);
        p.Shape([&](vec2 q) { return Polygon(q, bit); }, Rgb(0x9aa4b4), Rgb(0x4a5262), kOutline, 1.5f);
    }
}

void Distress(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x702030));
    const vec2 c(64, 70);
    // Red rings of the call going out from a small ship in trouble.
    for (float r : {30.0f, 42.0f, 54.0f})
        p.Fill([&](vec2 q) { return Arc(q, c, r, 2.2f, -2.6f, -0.55f); }, Rgb(0xff5050, 1.1f - r / 60.0f));
    p.Glow(c, 26, Rgb(0xff3030, 0.6f));
    p.Shape([&](vec2 q) { return ShipShape(q, c, 1.0f); }, Rgb(0xd8e0ec), Rgb(0x5a6478), kOutline, 3);
    // Its warning light.
    p.Fill([&](vec2 q) { return Circle(q, c + vec2(0, -4), 4); }, Rgb(0xff4a3a));
    p.Fill([&](vec2 q) { return Circle(q, c + vec2(-1, -5), 1.5f); }, Rgb(0xffd0c8));
}

void FuelDepot(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x6a4a18));
    // Two round tanks on a frame, with hazard stripes, and a drop of fuel.
    p.Shape([&](vec2 q) { return RoundBox(q, {64, 96}, {44, 6}, 3); }, kSteelTop, kSteelBottom, kOutline, 2.5f);
    for (float x : {42.0f, 86.0f}) {
        p.Shape([&](vec2 q) { return RoundBox(q, {x, 64}, {18, 30}, 16); }, Rgb(0xe8d8b0), Rgb(0x9a7a40), kOutline, 3);
        p.Fill(
            [&](vec2 q) {
                return std::max(RoundBox(q, {x, 64}, {18, 5}, 0), RoundBox(q, {x, 64}, {18, 30}, 16));
            },
            Rgb(0xffb020));
        for (float k : {-12.0f, -2.0f, 8.0f})
            p.Fill(
                [&](vec2 q) {
                    return std::max(Segment(q, {x + k, 70}, {x + k + 6, 58}, 2.0f), RoundBox(q, {x, 64}, {18, 5}, 0));
                },
                Rgb(0x2a2010));
    }
    auto drop = [](vec2 q) {
        const vec2 c(64, 40);
        return std::min(Circle(q, c, 11), Polygon(q, {{64, 14}, {73.5f, 35}, {54.5f, 35}}));
    };
    p.Glow({64, 38}, 26, Rgb(0xffc040, 0.6f));
    p.Shape(drop, Rgb(0xffe080), Rgb(0xe07a10), kOutline, 3);
    p.Fill([](vec2 q) { return Circle(q, {60, 40}, 3); }, Rgb(0xfff4d0, 0.9f));
}

void IonStorm(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x3a2a80));
    // A storm cloud of charged gas with bolts falling out of it.
    auto cloud = [](vec2 q) {
        return std::min({Circle(q, {44, 52}, 18), Circle(q, {66, 42}, 22), Circle(q, {88, 54}, 16),
                         RoundBox(q, {66, 62}, {36, 10}, 9)});
    };
    p.Glow({64, 52}, 52, Rgb(0x8a60ff, 0.45f));
    p.Shape(cloud, Rgb(0xb0a0ff), Rgb(0x4a3aa0), kOutline, 3);
    const std::vector<vec2> bolt = {{58, 66}, {44, 90}, {56, 90}, {48, 112}, {70, 84}, {58, 84}, {66, 66}};
    const std::vector<vec2> small = {{84, 68}, {78, 82}, {85, 82}, {80, 96}, {92, 78}, {86, 78}, {90, 68}};
    p.Glow({56, 90}, 22, Rgb(0x40f0ff, 0.55f));
    p.Shape([&](vec2 q) { return Polygon(q, bolt); }, Rgb(0xeaffff), Rgb(0x3ee8ff), Rgb(0x004a5a), 2.5f);
    p.Shape([&](vec2 q) { return Polygon(q, small); }, Rgb(0xeaffff), Rgb(0x3ee8ff), Rgb(0x004a5a), 2);
}

void MineField(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x602020));
    // Three spiked mines at different depths, each with a red eye.
    for (auto [x, y, r] : {std::tuple{34.0f, 40.0f, 11.0f}, {92.0f, 46.0f, 9.0f}, {62.0f, 78.0f, 20.0f}}) {
        const vec2 c(x, y);
        p.Glow(c, r * 1.8f, Rgb(0xff3020, 0.35f));
        const std::vector<vec2> spikes = StarPoints(c, r * 1.45f, r * 0.75f, 8);
        p.Shape([&, r = r](vec2 q) { return std::min(Polygon(q, spikes), Circle(q, c, r)); }, Rgb(0x8a94a8),
                Rgb(0x2a3040), kOutline, 2.5f);
        p.Fill([&, r = r](vec2 q) { return std::abs(Circle(q, c, r * 0.62f)) - 1.0f; }, Rgb(0x1a1e28));
        p.Fill([&, r = r](vec2 q) { return Circle(q, c, r * 0.28f); }, Rgb(0xff3a2a));
        p.Fill([&, r = r](vec2 q) { return Circle(q, c - vec2(r * 0.1f), r * 0.1f); }, Rgb(0xffc0b0));
    }
}

void NaniteCloud(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x1a5a44));
    // A swarm of tiny hexagonal machines, thick in the middle and thinning out.
    p.Glow({64, 64}, 50, Rgb(0x50ffb0, 0.35f));
    uint32_t seed = 0x9e3779b9u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 36; ++i) {
        const float a = next() * 2 * kPi, d = std::sqrt(next()) * 44.0f;
        const vec2 c = vec2(64, 64) + vec2(std::cos(a), std::sin(a)) * d;
        const float r = 7.5f - d * 0.1f;
        const std::vector<vec2> hex = RegularPoints(c, r, 6, a);
        p.Shape([&](vec2 q) { return Polygon(q, hex); }, Rgb(0xd8fff0), Rgb(0x30b080), Rgb(0x063a28), 1.5f);
        p.Fill([&](vec2 q) { return Circle(q, c, r * 0.3f); }, Rgb(0x0a4a34));
    }
}

void PirateToll(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x6a1a1a));
    // The pirates' mark: a skull over crossed blades, and a coin for the toll.
    for (auto [a, b] : {std::pair{vec2(30, 30), vec2(98, 100)}, {vec2(98, 30), vec2(30, 100)}}) {
        p.Shape([&, a = a, b = b](vec2 q) { return Segment(q, a, b, 5); }, Rgb(0xe0e6f0), Rgb(0x7a8494), kOutline,
                2.5f);
        p.Fill([&, b = b](vec2 q) { return Circle(q, b, 7); }, Rgb(0xc02a2a));
    }
    auto skull = [](vec2 q) { return std::min(Circle(q, {64, 56}, 24), RoundBox(q, {64, 80}, {13, 10}, 4)); };
    p.Shape(skull, Rgb(0xfff6e0), Rgb(0xc8b890), kOutline, 3);
    for (float x : {54.0f, 74.0f}) p.Fill([&](vec2 q) { return Circle(q, {x, 58}, 6.5f); }, Rgb(0x2a0a0a));
    p.Fill([](vec2 q) { return Polygon(q, {{64, 64}, {68, 72}, {60, 72}}); }, Rgb(0x2a0a0a));
    for (float x : {58.0f, 64.0f, 70.0f}) p.Fill([&](vec2 q) { return Segment(q, {x, 82}, {x, 89}, 1.2f); }, kOutline);
    p.Fill([](vec2 q) { return Circle(q, {54, 58}, 2); }, Rgb(0xff4030));
    p.Fill([](vec2 q) { return Circle(q, {74, 58}, 2); }, Rgb(0xff4030));
}

void RelayStation(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x1a4a7a));
    const vec2 c(64, 66);
    // A hub with two wings of solar panels and a dish aimed into the dark.
    p.Shape([&](vec2 q) { return RoundBox(q, c, {40, 3}, 1); }, kSteelTop, kSteelBottom, kOutline, 2);
    for (float x : {26.0f, 102.0f}) {
        p.Shape(
            [&](vec2 q) {
                return RoundBox(q, {x, 66}, {16, 24}, 2);
            },
            Rgb(0x5a9aff), Rgb(0x1a3a8a), Rgb(0xcfe6ff), 2);
        p.Fill(
            [&](vec2 q) {
                return std::max(std::abs(q.y - 66) - 0.8f, RoundBox(q, {x, 66}, {16, 24}, 2));
            },
            Rgb(0xcfe6ff, 0.6f));
        p.Fill(
            [&](vec2 q) {
                return std::max(std::abs(q.x - x) - 0.8f, RoundBox(q, {x, 66}, {16, 24}, 2));
            },
            Rgb(0xcfe6ff, 0.6f));
    }
    p.Shape([&](vec2 q) { return Circle(q, c, 14); }, kSteelTop, kSteelBottom, kOutline, 3);
    p.Fill([&](vec2 q) { return Circle(q, c, 5); }, Rgb(0x60d0ff));
    // The dish on a mast, and its beam.
    p.Shape([&](vec2 q) { return Segment(q, {64, 52}, {64, 38}, 2.5f); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Shape(
        [&](vec2 q) {
            return std::max(Circle(q, {64, 44}, 16), -Circle(q, {64, 34}, 15));
        },
        kSteelTop, kSteelBottom, kOutline, 2.5f);
    for (float r : {8.0f, 14.0f})
        p.Fill([&](vec2 q) { return Arc(q, {64, 24}, r, 1.6f, -2.4f, -0.74f); }, Rgb(0x80e0ff));
}

void RepairDock(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x1a5a30));
    const vec2 c(64, 64);
    // The dock's cog and a wrench laid across it.
    p.Glow(c, 54, Rgb(0x60ff90, 0.3f));
    p.Shape([&](vec2 q) { return std::max(Gear(q, c, 30, 42, 10), -Circle(q, c, 13)); }, Rgb(0x9ae8b0), Rgb(0x2a7a48),
            kOutline, 3);
    auto wrench = [](vec2 q) {
        const float head =
            std::max(Circle(q, {40, 40}, 16), -RoundBox(Turn(q, {32, 32}, 0.785f), {32, 32}, {5, 12}, 1));
        return std::min(head, Segment(q, {46, 46}, {94, 94}, 7));
    };
    p.Shape(wrench, Rgb(0xf0f4fa), Rgb(0x7a8496), kOutline, 3);
    // Sparks of the work.
    for (auto [x, y] : {std::pair{96.0f, 30.0f}, {104.0f, 44.0f}, {88.0f, 22.0f}}) {
        const std::vector<vec2> spark = StarPoints({x, y}, 5, 1.6f, 4);
        p.Fill([&](vec2 q) { return Polygon(q, spark); }, Rgb(0xfff0a0));
    }
}

void Smugglers(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x4a2a6a));
    // A dark runner with its lights off, towing a crate of something that glows.
    p.Fill([](vec2 q) { return Segment(q, {52, 58}, {80, 84}, 1.2f); }, Rgb(0xa090c0));
    p.Glow({86, 90}, 28, Rgb(0xffc040, 0.45f));
    p.Shape(
        [](vec2 q) {
            return RoundBox(Turn(q, {88, 92}, 0.3f), {88, 92}, {16, 13}, 3);
        },
        Rgb(0xb08a5a), Rgb(0x5a4024), kOutline, 3);
    p.Fill([](vec2 q) { return RoundBox(Turn(q, {88, 92}, 0.3f), {88, 92}, {16, 2.5f}, 1); }, Rgb(0xffd060));
    p.Shape(
        [](vec2 q) {
            return ShipShape(Turn(q, {48, 50}, 0.8f), {48, 50}, 1.05f);
        },
        Rgb(0x4a4460), Rgb(0x1a1828), Rgb(0xb0a0e0), 2.5f);
    p.Fill([](vec2 q) { return Circle(q, Turn({48, 40}, {48, 50}, -0.8f), 2.5f); }, Rgb(0xc080ff));
}

void StrangeSignal(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x2a6a5a));
    // An unknown waveform around a question mark.
    p.Fill(
        [](vec2 q) {
            const float y = 96 + 7 * std::sin(q.x * 0.32f) * std::sin(q.x * 0.05f);
            return std::max(std::abs(q.y - y) * 0.7f - 1.4f, std::abs(q.x - 64) - 48);
        },
        Rgb(0x70ffd0, 0.9f));
    p.Glow({64, 52}, 40, Rgb(0x60ffd0, 0.45f));
    auto mark = [](vec2 q) {
        return std::min({Arc(q, {64, 42}, 15, 5.5f, -3.3f, 1.2f), Segment(q, {69, 56}, {64, 64}, 5.5f),
                         Segment(q, {64, 64}, {64, 68}, 5.5f), Circle(q, {64, 82}, 6.5f)});
    };
    p.Shape(mark, Rgb(0xeafff8), Rgb(0x30c090), kOutline, 3);
}

void WreckGraveyard(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x4a3a30));
    // A dead moon, and the broken hulls of an old battle drifting before it at odd angles.
    p.Shape([](vec2 q) { return Circle(q, {80, 44}, 26); }, Rgb(0xa8a096), Rgb(0x4a443e), kOutline, 2.5f);
    for (auto [x, y, r] : {std::tuple{72.0f, 36.0f, 5.0f}, {90.0f, 52.0f, 4.0f}, {84.0f, 30.0f, 2.5f}})
        p.Fill([&, x = x, y = y, r = r](vec2 q) { return Circle(q, {x, y}, r); }, Rgb(0x3a3630, 0.7f));
    for (auto [x, y, a, s] :
         {std::tuple{38.0f, 56.0f, 0.9f, 0.95f}, {92.0f, 90.0f, -2.2f, 0.8f}, {50.0f, 96.0f, 2.6f, 0.85f}}) {
        const vec2 c(x, y);
        auto broken = [&, a = a, s = s](vec2 q) {
            const vec2 t = Turn(q, c, a);
            return std::max(ShipShape(t, c, s), -Polygon(t, {c + vec2(-30, 4), c + vec2(0, -4), c + vec2(30, 6),
                                                             c + vec2(30, 40), c + vec2(-30, 40)}));
        };
        p.Shape(broken, Rgb(0xd0d6e0), Rgb(0x5a626e), kOutline, 2.5f);
        // Still burning where it broke.
        const vec2 fire = Turn(c + vec2(0, 3), c, -a);
        p.Glow(fire, 8 * s, Rgb(0xff8030, 0.8f));
    }
}

// The events of the longer raids.
// What lies inside the event's disc, for scenery that would reach past its rim.
float InDisc(vec2 q, float d) {
    return std::max(d, Circle(q, {64, 64}, 59));
}

void BlackMarket(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x3a2a5a));
    // A moon's dark edge, and a trader's open crate glowing in its shadow.
    p.Shape([](vec2 q) { return InDisc(q, Circle(q, {24, 30}, 34)); }, Rgb(0x5a5870), Rgb(0x1e1c2a), kOutline, 2.5f);
    p.Glow({70, 74}, 40, Rgb(0x60ffb0, 0.45f));
    p.Shape([](vec2 q) { return RoundBox(q, {70, 86}, {28, 16}, 3); }, Rgb(0x6a5a8a), Rgb(0x2a2040), kOutline, 3);
    p.Shape(
        [](vec2 q) {
            return RoundBox(Turn(q, {70, 62}, -0.35f), {70, 62}, {28, 5}, 2);
        },
        Rgb(0x8a7aaa), Rgb(0x3a3058), kOutline, 2.5f);
    // Modules peeking out: three small cells with coloured lights.
    for (auto [x, c] : {std::pair{56.0f, Rgb(0x60ffb0)}, {70.0f, Rgb(0xffc040)}, {84.0f, Rgb(0x60c0ff)}}) {
        p.Shape(
            [&, x = x](vec2 q) {
                return RoundBox(q, {x, 74}, {5, 6}, 1.5f);
            },
            kSteelTop, kSteelBottom, kOutline, 1.5f);
        p.Fill([&, x = x](vec2 q) { return Circle(q, {x, 73}, 2); }, c);
    }
    p.Fill([](vec2 q) { return RoundBox(q, {70, 92}, {6, 3}, 1); }, Rgb(0xffd060));
}

void ReactorWreck(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x6a3a10));
    const vec2 c(64, 64);
    // A burst gunship hull around a core that still burns, a weapon mount hanging off it.
    p.Glow(c, 46, Rgb(0xffa020, 0.6f));
    p.Shape(
        [&](vec2 q) {
            const vec2 t = Turn(q, c, 0.5f);
            return std::max(RoundBox(t, c, {44, 18}, 6), -Circle(t, c, 20));
        },
        Rgb(0x8a8478), Rgb(0x3a342c), kOutline, 3);
    p.Shape([&](vec2 q) { return Circle(q, c, 13); }, Rgb(0xfff0a0), Rgb(0xff7a10), Rgb(0x5a2000), 2.5f);
    p.Fill([&](vec2 q) { return Circle(q, c, 5); }, Rgb(0xffffff));
    // The radiation's rings.
    for (float r : {24.0f, 32.0f})
        p.Fill([&](vec2 q) { return Arc(q, c, r, 1.4f, -2.2f, -0.9f); }, Rgb(0xfff060, 1.1f - r / 40.0f));
    p.Shape([](vec2 q) { return Segment(q, {92, 90}, {106, 104}, 4); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Shape([](vec2 q) { return RoundBox(q, {90, 88}, {7, 7}, 2); }, kSteelTop, kSteelBottom, kOutline, 2);
}

void GamblersStation(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x6a1a4a));
    // A ring station lit like a casino, and two dice tumbling past it.
    p.Glow({64, 50}, 44, Rgb(0xff60c0, 0.4f));
    p.Shape(
        [](vec2 q) {
            return std::abs(Circle(q, {64, 50}, 30)) - 6.0f;
        },
        Rgb(0xffd0f0), Rgb(0xa02a7a), kOutline, 2.5f);
    for (int i = 0; i < 10; ++i) {
        const float a = i * 2 * kPi / 10;
        p.Fill([&](vec2 q) { return Circle(q, vec2(64, 50) + vec2(std::cos(a), std::sin(a)) * 30.0f, 2); },
               i % 2 ? Rgb(0xffe060) : Rgb(0x60f0ff));
    }
    p.Shape([](vec2 q) { return Circle(q, {64, 50}, 9); }, kSteelTop, kSteelBottom, kOutline, 2);
    for (auto [x, y, a] : {std::tuple{44.0f, 96.0f, 0.3f}, {84.0f, 100.0f, -0.5f}}) {
        const vec2 c(x, y);
        p.Shape(
            [&, a = a](vec2 q) {
                return RoundBox(Turn(q, c, a), c, {11, 11}, 3);
            },
            Rgb(0xfff8f0), Rgb(0xc8b8b0), kOutline, 2.5f);
        for (auto [dx, dy] : {std::pair{-5.0f, -5.0f}, {5.0f, 5.0f}, {0.0f, 0.0f}})
            p.Fill([&, a = a, dx = dx, dy = dy](vec2 q) { return Circle(Turn(q, c, a), c + vec2(dx, dy), 2); },
                   Rgb(0xc02a4a));
    }
}

void AbandonedShipyard(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x2a4a6a));
    // A gas giant low in the disc, and the yard's gantry with its press still lit.
    p.Shape([](vec2 q) { return InDisc(q, Circle(q, {64, 150}, 60)); }, Rgb(0xd0a070), Rgb(0x6a4a2a), kOutline, 2.5f);
    for (float y : {100.0f, 110.0f})
        p.Fill(
            [&](vec2 q) {
                return InDisc(q, std::max(std::abs(q.y - y) - 2.0f, Circle(q, {64, 150}, 60)));
            },
            Rgb(0xa07040));
    for (float x : {30.0f, 98.0f})
        p.Shape([&](vec2 q) { return RoundBox(q, {x, 56}, {4, 34}, 1); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Shape([](vec2 q) { return RoundBox(q, {64, 26}, {40, 5}, 1); }, kSteelTop, kSteelBottom, kOutline, 2);
    for (float x : {42.0f, 54.0f, 66.0f, 78.0f, 90.0f})
        p.Fill([&](vec2 q) { return Segment(q, {x - 6, 31}, {x + 6, 21}, 0.9f); }, Rgb(0x2a3040));
    // The press coming down on a plate.
    p.Shape([](vec2 q) { return RoundBox(q, {64, 50}, {16, 9}, 2); }, Rgb(0xffc060), Rgb(0x9a5a10), kOutline, 2.5f);
    p.Glow({64, 74}, 20, Rgb(0xffb040, 0.6f));
    p.Shape([](vec2 q) { return RoundBox(q, {64, 76}, {22, 4}, 1); }, Rgb(0xe8eef8), Rgb(0x7a8496), kOutline, 2);
}

void CrippledHauler(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x5a4a2a));
    // A boxy hauler with one engine out, smoke trailing, and a tow line to it.
    p.Fill([](vec2 q) { return Segment(q, {36, 38}, {54, 58}, 1.2f); }, Rgb(0xe0d8c0));
    p.Shape(
        [](vec2 q) {
            return ShipShape(Turn(q, {34, 36}, 2.4f), {34, 36}, 0.55f);
        },
        Rgb(0xd8e0ec), Rgb(0x5a6478), kOutline, 2);
    const float tilt = 0.7f;
    const vec2 c(74, 78);
    p.Shape(
        [&](vec2 q) {
            return RoundBox(Turn(q, c, tilt), c, {30, 18}, 4);
        },
        Rgb(0xc0a070), Rgb(0x5a4424), kOutline, 3);
    for (float x : {-14.0f, 0.0f, 14.0f})
        p.Fill([&](vec2 q) { return RoundBox(Turn(q, c, tilt), c + vec2(x, 0), {5, 12}, 1.5f); }, Rgb(0x4a3a22));
    // The good engine glows, the other smokes.
    const vec2 good = Turn(c + vec2(34, -9), c, -tilt), bad = Turn(c + vec2(34, 9), c, -tilt);
    p.Glow(good, 10, Rgb(0x60c0ff, 0.9f));
    for (auto [d, r] : {std::pair{0.0f, 5.0f}, {8.0f, 6.5f}, {17.0f, 8.0f}})
        p.Fill([&, d = d, r = r](vec2 q) { return Circle(q, bad + vec2(d * 0.7f, d * 0.6f), r); }, Rgb(0x6a6a6a, 0.7f));
}

void CryoPods(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x1a4a6a));
    // A string of frosted pods on a cable; one still shows a heartbeat.
    p.Fill([](vec2 q) { return Segment(q, {14, 40}, {114, 88}, 1.0f); }, Rgb(0xa0c0e0));
    for (auto [x, lit] : {std::pair{30.0f, false}, {64.0f, true}, {98.0f, false}}) {
        const vec2 c(x, 40 + (x - 14) * 0.48f);
        p.Shape(
            [&](vec2 q) {
                return RoundBox(Turn(q, c, -0.45f), c, {15, 9}, 8);
            },
            Rgb(0xe8f4ff), Rgb(0x6a8aaa), kOutline, 2.5f);
        p.Fill([&](vec2 q) { return RoundBox(Turn(q, c, -0.45f), c, {9, 4}, 3); }, lit ? Rgb(0x60ffd0) : Rgb(0x3a5a7a));
        if (lit) p.Glow(c, 20, Rgb(0x60ffd0, 0.6f));
    }
    // The heartbeat line.
    const std::vector<vec2> beat = {{40, 104}, {56, 104}, {60, 94}, {66, 114}, {70, 100}, {74, 104}, {90, 104}};
    for (size_t i = 0; i + 1 < beat.size(); ++i)
        p.Fill([&](vec2 q) { return Segment(q, beat[i], beat[i + 1], 1.6f); }, Rgb(0x60ffd0));
}

void CometTail(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x2a5a7a));
    // An icy head and its long tail of dust sweeping across the disc.
    p.Fill(
        [](vec2 q) {
            const vec2 d = q - vec2(88, 40);
            const float along = -(d.x * 0.8f - d.y * 0.6f), across = std::abs(d.x * 0.6f + d.y * 0.8f);
            return InDisc(q, std::max(across - 2 - along * 0.3f, std::max(-along, along - 90)));
        },
        Rgb(0xc0e8ff, 0.45f));
    p.Glow({88, 40}, 30, Rgb(0xa0e0ff, 0.7f));
    p.Shape([](vec2 q) { return Circle(q, {88, 40}, 12); }, Rgb(0xffffff), Rgb(0x80c8f0), kOutline, 2.5f);
    for (auto [x, y, r] :
         {std::tuple{56.0f, 66.0f, 2.5f}, {40.0f, 80.0f, 2.0f}, {66.0f, 84.0f, 1.6f}, {30.0f, 100.0f, 1.4f}}) {
        const std::vector<vec2> shard = RegularPoints({x, y}, r * 1.6f, 4, x);
        p.Fill([&](vec2 q) { return Polygon(q, shard); }, Rgb(0xe8f6ff));
    }
}

void WardenBeacon(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x1a3a7a));
    // The Wardens' beacon: a tall mast with the squadron's chevron, calling out.
    for (float r : {12.0f, 19.0f, 26.0f})
        p.Fill([&](vec2 q) { return Arc(q, {64, 30}, r, 1.8f, -2.6f, -0.54f); }, Rgb(0x80c0ff, 1.2f - r / 32.0f));
    p.Glow({64, 30}, 16, Rgb(0xa0d0ff, 0.8f));
    p.Fill([](vec2 q) { return Circle(q, {64, 30}, 5); }, Rgb(0xe8f4ff));
    p.Shape([](vec2 q) { return Segment(q, {64, 36}, {64, 94}, 3); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{40, 104}, {88, 104}, {76, 90}, {52, 90}});
        },
        kSteelTop, kSteelBottom, kOutline, 2.5f);
    // The chevron on a shield.
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{48, 56}, {80, 56}, {80, 70}, {64, 84}, {48, 70}});
        },
        Rgb(0x4a7ad0), Rgb(0x1a3a7a), kOutline, 2.5f);
    p.Fill(
        [](vec2 q) {
            return std::min(Segment(q, {54, 62}, {64, 72}, 2.2f), Segment(q, {64, 72}, {74, 62}, 2.2f));
        },
        Rgb(0xffd060));
}

void ScrapBroker(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x4a4a2a));
    // A flat barge piled with scrap, a crane arm holding up a plate.
    p.Shape([](vec2 q) { return RoundBox(q, {64, 92}, {46, 10}, 4); }, Rgb(0x9a9a7a), Rgb(0x3a3a2a), kOutline, 3);
    for (auto [x, y, r, n] : {std::tuple{42.0f, 78.0f, 9.0f, 5}, {60.0f, 76.0f, 11.0f, 3}, {80.0f, 79.0f, 8.0f, 4}}) {
        const std::vector<vec2> junk = RegularPoints({x, y}, r, n, x * 0.1f);
        p.Shape([&](vec2 q) { return Polygon(q, junk); }, Rgb(0xb0a890), Rgb(0x5a5444), kOutline, 2);
    }
    p.Shape([](vec2 q) { return Segment(q, {96, 84}, {96, 34}, 2.5f); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Shape([](vec2 q) { return Segment(q, {96, 34}, {62, 30}, 2.5f); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Fill([](vec2 q) { return Segment(q, {62, 30}, {62, 42}, 0.9f); }, Rgb(0xd0d0c0));
    p.Shape(
        [](vec2 q) {
            return RoundBox(Turn(q, {62, 50}, 0.2f), {62, 50}, {14, 8}, 1);
        },
        Rgb(0xe0e6f0), Rgb(0x6a7484), kOutline, 2.5f);
    p.Glow({40, 40}, 14, Rgb(0xffd040, 0.6f));
    p.Fill([](vec2 q) { return Circle(q, {40, 40}, 5); }, Rgb(0xffe080));
}

void GhostShip(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    Backdrop(p, Rgb(0x2a3a4a));
    // A dark warship, pale as a ghost, its hangar an open mouth of faint green light.
    const vec2 c(64, 62);
    p.Glow(c, 50, Rgb(0x90ffd0, 0.25f));
    p.Shape([&](vec2 q) { return ShipShape(q, c, 1.6f); }, Rgb(0xc8d8d8, 0.85f), Rgb(0x4a5a60, 0.85f),
            Rgb(0x90ffd0, 0.7f), 2.5f);
    p.Fill([&](vec2 q) { return RoundBox(q, c + vec2(0, 10), {9, 6}, 2); }, Rgb(0x0a1a14));
    p.Glow(c + vec2(0, 10), 12, Rgb(0x60ffb0, 0.5f));
    for (float x : {-10.0f, 10.0f}) p.Fill([&](vec2 q) { return Circle(q, c + vec2(x, -14), 2.5f); }, Rgb(0x1a2a28));
}

// The home's timed chests.
void ChestSupply(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    // A crate coming down under a striped canopy.
    p.Glow({64, 90}, 40, Rgb(0xffc060, 0.35f));
    auto canopy = [](vec2 q) { return std::max(Circle(q, {64, 48}, 44), q.y - 44.0f); };
    for (float x : {26.0f, 102.0f, 50.0f, 78.0f})
        p.Fill([&](vec2 q) { return Segment(q, {x, 42}, {x < 64 ? 48.0f : 80.0f, 80}, 1.2f); }, Rgb(0xd0d8e4));
    p.Shape(canopy, Rgb(0xfff0d0), Rgb(0xe08a30), kOutline, 3);
    for (float x : {44.0f, 84.0f})
        p.Fill([&](vec2 q) { return std::max(canopy(q), std::abs(q.x - x) - 7.0f); }, Rgb(0xd05a20));
    p.Shape([](vec2 q) { return RoundBox(q, {64, 96}, {26, 20}, 4); }, Rgb(0x8aa070), Rgb(0x3a4a2a), kOutline, 3);
    p.Fill([](vec2 q) { return RoundBox(q, {64, 96}, {26, 3}, 1); }, Rgb(0xffc040));
    p.Fill([](vec2 q) { return RoundBox(q, {64, 96}, {3, 20}, 1); }, Rgb(0xffc040));
}

void ChestCrystal(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    // A steel strongbox with a violet crystal set in its lid as the lock.
    p.Glow({64, 70}, 62, Rgb(0xc080ff, 0.4f));
    p.Shape([](vec2 q) { return RoundBox(q, {64, 82}, {46, 26}, 5); }, Rgb(0x5a6480), Rgb(0x262c40), kOutline, 3);
    p.Shape([](vec2 q) { return RoundBox(q, {64, 50}, {48, 16}, 9); }, Rgb(0x7a86a4), Rgb(0x3a4258), kOutline, 3);
    for (float x : {24.0f, 104.0f}) p.Fill([&](vec2 q) { return RoundBox(q, {x, 72}, {5, 42}, 2); }, Rgb(0x9aa4bc));
    for (auto [x, y] : {std::pair{28.0f, 96.0f}, {100.0f, 96.0f}, {28.0f, 44.0f}, {100.0f, 44.0f}})
        p.Fill([&, x = x, y = y](vec2 q) { return Circle(q, {x, y}, 2.2f); }, Rgb(0xdfe6f4));
    const std::vector<vec2> gem = {{64, 92}, {46, 66}, {54, 52}, {74, 52}, {82, 66}};
    p.Glow({64, 68}, 30, Rgb(0xe0a0ff, 0.6f));
    p.Shape([&](vec2 q) { return Polygon(q, gem); }, Rgb(0xf0c8ff), Rgb(0x7020c0), Rgb(0x2a0a50), 3);
    p.Fill([](vec2 q) { return Polygon(q, {{64, 92}, {57, 66}, {64, 53}, {71, 66}}); }, vec4(1, 1, 1, 0.3f));
}

void ChestSignal(Bitmap& im) {
    Painter p{im, im.width / 128.0f};
    // A beacon capsule calling from the dark: the chest a video opens.
    p.Glow({64, 80}, 50, Rgb(0x40d0ff, 0.35f));
    for (float r : {12.0f, 21.0f, 30.0f})
        p.Fill([&](vec2 q) { return Arc(q, {64, 40}, r, 2.4f, -2.5f, -0.64f); }, Rgb(0x6ae0ff, 1.2f - r / 40.0f));
    p.Shape([](vec2 q) { return Segment(q, {64, 60}, {64, 40}, 2.5f); }, kSteelTop, kSteelBottom, kOutline, 2);
    p.Fill([](vec2 q) { return Circle(q, {64, 40}, 5); }, Rgb(0xff5a4a));
    p.Shape([](vec2 q) { return RoundBox(q, {64, 90}, {30, 28}, 16); }, Rgb(0xd0dae8), Rgb(0x4a5468), kOutline, 3);
    p.Fill(
        [](vec2 q) {
            return std::max(RoundBox(q, {64, 90}, {30, 5}, 0), RoundBox(q, {64, 90}, {30, 28}, 16));
        },
        Rgb(0x3ac8ff));
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{56, 104}, {64, 112}, {72, 104}});
        },
        Rgb(0xffe0a0), Rgb(0xff9a30), kOutline, 1.5f);
}
}  // namespace

void SpriteGenerator::AddScenePictures(std::vector<Sprite>& out) {
    // Events are shown large in their window: drawn at 192 pixels so they stay sharp there.
    const std::pair<const char*, void (*)(Bitmap&)> events[] = {
        {"Derelict", Derelict},
        {"Distress", Distress},
        {"FuelDepot", FuelDepot},
        {"IonStorm", IonStorm},
        {"MineField", MineField},
        {"NaniteCloud", NaniteCloud},
        {"PirateToll", PirateToll},
        {"RelayStation", RelayStation},
        {"RepairDock", RepairDock},
        {"Smugglers", Smugglers},
        {"StrangeSignal", StrangeSignal},
        {"WreckGraveyard", WreckGraveyard},
        {"BlackMarket", BlackMarket},
        {"ReactorWreck", ReactorWreck},
        {"GamblersStation", GamblersStation},
        {"AbandonedShipyard", AbandonedShipyard},
        {"CrippledHauler", CrippledHauler},
        {"CryoPods", CryoPods},
        {"CometTail", CometTail},
        {"WardenBeacon", WardenBeacon},
        {"ScrapBroker", ScrapBroker},
        {"GhostShip", GhostShip},
    };
    for (auto [name, draw] : events) out.push_back({std::string("Sprites/Events/") + name, 192, 192, {}, draw});
    const std::pair<const char*, void (*)(Bitmap&)> chests[] = {
        {"Supply", ChestSupply}, {"Crystal", ChestCrystal}, {"Signal", ChestSignal}};
    for (auto [name, draw] : chests) out.push_back({std::string("Sprites/Chests/") + name, 128, 128, {}, draw});
}
