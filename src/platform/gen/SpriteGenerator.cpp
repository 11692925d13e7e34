/*
 * Draws the game's icons, interface pieces and far scenery in code and lists them by name for
 * lookup. Painting functions each take a bitmap and lay shapes on it in order, so later shapes
 * cover earlier ones. A shape is a function from a point to a signed distance, negative inside,
 * and coordinates are picture pixels with y growing downwards. Sprites() pairs names and sizes
 * with stored painters that run later, so a painter's coordinates must suit the size it is
 * registered with: icons are 128 x 128, most interface pieces 64 x 64.
 */
#include "platform/gen/SpriteGenerator.h"

#include "platform/gen/SpritePaint.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <tuple>

namespace {
using namespace SpritePaint;

// Rarity-neutral icon backdrops are left to the interface; icons are the object on transparent.
void Coin(Bitmap& im) {
    Painter p{im};
    vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0xffd060, 0.5f));
    p.Shape([&](vec2 q) { return Circle(q, c, 44); }, Rgb(0xffe27a), Rgb(0xd08a10), Rgb(0x5a3a00), 4);
    // Taking the absolute distance to an edge and subtracting a half-width turns a solid shape
    // into a band. Here the result is negative from radius 31.5 to 36.5, giving a 5-pixel ring.
    // The same trick draws the rings, rims and outlines further down.
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 34)) - 2.5f; }, Rgb(0xfff2b0, 0.8f));
    // The points are worked out once, outside the lambda, so that they are not rebuilt for each
    // point the shape is tested at.
    const std::vector<vec2> star = StarPoints(c, 22, 10, 5);
    p.Fill([&](vec2 q) { return Polygon(q, star); }, Rgb(0xfff6c8));
}
void Gem(Bitmap& im, vec4 light, vec4 dark) {
    Painter p{im};
    vec2 c(64, 64);
    // Only the red, green and blue of `light` are used for the glow; its strength stays 0.5
    // whatever alpha the caller passes.
    p.Glow(c, 62, vec4(glm::vec3(light), 0.5f));
    std::vector<vec2> outline = {{64, 108}, {20, 52}, {38, 26}, {90, 26}, {108, 52}};
    p.Shape([&](vec2 q) { return Polygon(q, outline); }, light, dark, Shade(dark, 0.4f), 4);
    // The bright facet shares the outline's bottom tip at (64, 108) and stops at y 28, two pixels
    // below the flat top at y 26. Move the outline and these points must follow.
    p.Fill([&](vec2 q) { return Polygon(q, {{64, 108}, {44, 52}, {64, 28}, {84, 52}}); }, vec4(1, 1, 1, 0.25f));
    p.Fill([&](vec2 q) { return Segment(q, {22, 52}, {106, 52}, 1.5f); }, vec4(1, 1, 1, 0.5f));
}
void StarIcon(Bitmap& im) {
    Painter p{im};
    vec2 c(64, 66);
    p.Glow(c, 62, Rgb(0x80c8ff, 0.5f));
    const std::vector<vec2> star = StarPoints(c, 50, 22, 5);
    p.Shape([&](vec2 q) { return Polygon(q, star); }, Rgb(0xe0f4ff), Rgb(0x3a8ae0), Rgb(0x0a2a5a), 4);
}
// A ship's plan on a blueprint sheet; each ship of the catalogue has its own outline.
void Blueprint(Bitmap& im, const std::vector<vec2>& ship) {
    Painter p{im};
    p.Shape([&](vec2 q) { return RoundBox(q, {64, 64}, {44, 50}, 6); }, Rgb(0x3f8fe8), Rgb(0x1c4ea8), Rgb(0xcfe6ff), 3);
    // Gives five lines each way, at y 34 to 98 and x 38 to 94. The steps differ, 16 against 14,
    // because the sheet is taller (y 14 to 114) than it is wide (x 20 to 108).
    for (int i = 1; i < 6; ++i) {
        float y = 18 + i * 16.0f, x = 24 + i * 14.0f;
        // The lambda holds the loop's locals by reference, so it is valid only while this pass of
        // the loop runs. That suits a shape painted at once; the painters stored by Sprites()
        // capture by value instead.
        p.Fill([&](vec2 q) { return Segment(q, {24, y}, {104, y}, 0.6f); }, vec4(1, 1, 1, 0.25f));
        p.Fill([&](vec2 q) { return Segment(q, {x, 18}, {x, 110}, 0.6f); }, vec4(1, 1, 1, 0.25f));
    }
    // Only a band along the ship's edge is filled, so the grid stays visible inside the plan. The
    // points are in picture pixels and should stay within the sheet drawn above.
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
    // The lid covers y 30 to 62 and the body starts at y 54, so the two overlap. The trim band
    // painted next, y 58 to 66, hides the seam, which is why the order matters.
    p.Shape(
        [&](vec2 q) {
            return RoundBox(q, {64, 46}, {48, 16}, 9);
        },
        Shade(body, 1.25f), body, Shade(body, 0.25f), 3);
    p.Fill([&](vec2 q) { return RoundBox(q, {64, 62}, {50, 4}, 2); }, trim);
    // The straps run from y 32 to 112, past the body's lower edge at y 106, so their ends stick
    // out below the chest like feet.
    for (float x : {30.0f, 98.0f}) p.Fill([&](vec2 q) { return RoundBox(q, {x, 72}, {4, 40}, 2); }, trim);
    p.Shape([&](vec2 q) { return RoundBox(q, {64, 68}, {9, 11}, 3); }, Rgb(0xfff0a0), trim, Shade(trim, 0.4f), 2);
}
void DamageIcon(Bitmap& im, int type) {
    Painter p{im};
    vec2 c(64, 64);
    // `type` indexes this table before any branch is taken, so it must be 0, 1 or 2, even though
    // the last branch would accept other values.
    const vec4 col[3] = {Rgb(0xffb02e), Rgb(0xff5a2a), Rgb(0x3ee8ff)};
    p.Glow(c, 62, vec4(glm::vec3(col[type]), 0.5f));
    if (type == 0) {  // kinetic: a round
        std::vector<vec2> v = {{64, 14}, {80, 40}, {80, 106}, {48, 106}, {48, 40}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0xffe0a0), col[0], Rgb(0x4a2a00), 4);
        p.Fill([&](vec2 q) { return RoundBox(q, {64, 96}, {17, 4}, 1); }, Rgb(0x7a4a10));
    } else if (type == 1) {  // thermal: a flame
        // Dividing the offset by `s` lets one set of points serve any size, and multiplying the
        // result by `s` turns it back into picture pixels. With s = 0.55 the round body's radius
        // of 30 becomes 16.5, while edge widths keep their true scale.
        auto flame = [&](vec2 q, float s) {
            vec2 d = (q - vec2(64, 80)) / s;
            float body = Circle(d, {0, 0}, 30);
            float tip = Polygon(d, {{0, -66}, {26, -14}, {-26, -14}});
            return std::min(body, tip) * s;
        };
        p.Shape([&](vec2 q) { return flame(q, 1.0f); }, Rgb(0xffd040), col[1], Rgb(0x5a1000), 4);
        // Taking 12 from the tested point's y moves the flame 12 pixels down. The inner body is
        // then centred at y 92 and ends at 108.5, just inside the outer flame's bottom at 110;
        // unshifted it would float at 96.5.
        p.Fill([&](vec2 q) { return flame(q + vec2(0, -12), 0.55f); }, Rgb(0xfff0a0));
    } else {  // electric: a bolt
        std::vector<vec2> v = {{78, 10}, {34, 70}, {62, 70}, {48, 118}, {96, 52}, {68, 52}, {86, 10}};
        p.Shape([&](vec2 q) { return Polygon(q, v); }, Rgb(0xe0ffff), col[2], Rgb(0x004a5a), 4);
    }
}
// Also serves as the base picture for ShieldWith (layer 0) and AblativeCoat (layer 1), whose marks
// are placed to fit these shapes. Moving the shield or the plates means moving those marks too. A
// layer other than 0 or 1 draws the hull.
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
            // The plates are centred at y 34, 60 and 86 with half-widths 40, 34 and 28. Each is 20
            // high, so a 6-pixel gap is left between neighbours. AblativeCoat repeats both
            // formulas.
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
                // The smaller of two distances joins two shapes, so the upright and the level bar
                // fill as one cross. Two separate fills would be needed otherwise.
                return std::min(RoundBox(q, c, {10, 28}, 3), RoundBox(q, c, {28, 10}, 3));
            },
            Rgb(0xffffff));
    }
}
// Kinds 0 to 2 are weapons in the same order as the damage types, 3 to 5 are engine, cargo and
// repair, and a higher number gives the afterburner. Sprites() relies on this order when it
// numbers its names.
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
        // Half-widths, so the barrels are 14, 22 and 10 pixels wide. The shape tells the weapons
        // apart as well as the colour does.
        float w = kind == 0 ? 7.0f : kind == 1 ? 11.0f : 5.0f;
        p.Shape(
            [&](vec2 q) {
                return RoundBox(q, {64, 44}, {w, 34}, 3);
            },
            Rgb(0xd0d8e4), Rgb(0x6a7488), Rgb(0x101420), 3);
        p.Fill([&](vec2 q) { return Circle(q, {64, 14}, kind == 2 ? 9.0f : 7.0f); }, col);
        // Painted last because the barrel runs from y 10 down to y 78, the turret's centre, and
        // this hub has to lie over its lower end.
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
                // The larger of one distance and the negative of another cuts the second shape out
                // of the first. The circles' centres are 14.1 apart, so the bite reaches 14.1 + 12
                // = 26.1 from the head's centre, beyond its radius of 22. It therefore opens the
                // rim into a jaw rather than leaving a closed hole.
                return std::max(Circle(q, {40, 40}, 22), -Circle(q, {30, 30}, 12));
            },
            Rgb(0xd8e0ea), Rgb(0x707a8c), Rgb(0x101420), 3);
        p.Shape(
            [&](vec2 q) {
                // The handle starts at (48, 48), which lies inside the head, so the two pieces
                // meet without a gap.
                return Segment(q, {48, 48}, {100, 100}, 9);
            },
            Rgb(0xd8e0ea), Rgb(0x707a8c), Rgb(0x101420), 3);
    } else {  // afterburner: chevrons
        p.Glow(c, 62, Rgb(0xffa040, 0.35f));
        for (int i = 0; i < 3; ++i) {
            // The tips sit at y 30, 56 and 82 and the legs drop 18 pixels, so the lowest chevron
            // ends near y 100. Joining both legs in one shape keeps the outline from crossing the
            // tip.
            float y = 30 + i * 26.0f;
            p.Shape(
                [&](vec2 q) {
                    return std::min(Segment(q, {34, y + 18}, {64, y}, 7), Segment(q, {64, y}, {94, y + 18}, 7));
                },
                Rgb(0xffe0a0), Rgb(0xff7a20), Rgb(0x401000), 2);
        }
    }
}
// Scrap: a bent plate, a cog and a bolt, the run's salvage.
void Scrap(Bitmap& im) {
    Painter p{im};
    p.Glow({64, 70}, 60, Rgb(0xffa040, 0.3f));
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{20, 84}, {44, 58}, {70, 70}, {96, 50}, {104, 78}, {70, 100}, {40, 98}});
        },
        Rgb(0xb0b8c4), Rgb(0x5a626e), Rgb(0x14181e), 3);
    p.Fill([](vec2 q) { return Segment(q, {44, 62}, {50, 94}, 1.2f); }, Rgb(0x3a4048));
    p.Shape(
        [](vec2 q) {
            // Cuts a hole of radius 6 through the cog. Doing it in the distance, rather than
            // painting a disc on top, lets the plate painted earlier show through.
            return std::max(Gear(q, {74, 44}, 16, 24, 8), -Circle(q, {74, 44}, 6));
        },
        Rgb(0xe0b070), Rgb(0x8a5a20), Rgb(0x2a1a08), 3);
    const std::vector<vec2> nut = RegularPoints({34, 46}, 9, 6);
    p.Shape([&](vec2 q) { return Polygon(q, nut); }, Rgb(0xd0d8e0), Rgb(0x6a7280), Rgb(0x14181e), 2);
    p.Fill([](vec2 q) { return Circle(q, {34, 46}, 3.5f); }, Rgb(0x3a4048));
}
// Nebula alloy: a stack of bright ingots.
void Alloy(Bitmap& im) {
    Painter p{im};
    p.Glow({64, 70}, 60, Rgb(0x80c0ff, 0.35f));
    // An ingot is 56 wide at its base, 36 at its top and 24 high, placed by its centre.
    auto ingot = [](vec2 q, vec2 c) {
        return Polygon(q, {c + vec2(-28, 12), c + vec2(-18, -12), c + vec2(18, -12), c + vec2(28, 12)});
    };
    // The upper ingot comes last. Its base is at y 74 and the lower two start at y 76, so it
    // appears to rest on them.
    for (vec2 c : {vec2(38, 88), vec2(90, 88), vec2(64, 62)})
        p.Shape([&](vec2 q) { return ingot(q, c); }, Rgb(0xe8f4ff), Rgb(0x6a8aaa), Rgb(0x10202e), 3);
    // Adds a highlight 5 pixels below each ingot's top edge. The centres are listed a second time
    // here, so both lists have to change together.
    for (vec2 c : {vec2(38, 88), vec2(90, 88), vec2(64, 62)})
        p.Fill([&](vec2 q) { return Segment(q, c + vec2(-14, -7), c + vec2(10, -7), 1.5f); }, vec4(1, 1, 1, 0.7f));
}
// Quantum core: an unstable glowing orb held in a hexagonal cage.
void Core(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0xff60e0, 0.45f));
    const std::vector<vec2> cage = RegularPoints(c, 42, 6);
    // Only the cage's bars are painted, 8 pixels wide, which leaves its middle open for the orb
    // that follows.
    p.Shape([&](vec2 q) { return std::abs(Polygon(q, cage)) - 4; }, Rgb(0xc8d0e0), Rgb(0x4a5268), Rgb(0x10141e), 2);
    p.Shape([&](vec2 q) { return Circle(q, c, 24); }, Rgb(0xffd0ff), Rgb(0xa020c0), Rgb(0x300a40), 3);
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 14)) - 1.5f; }, Rgb(0x60f0ff, 0.9f));
    p.Fill([&](vec2 q) { return Circle(q, c + vec2(-7, -8), 5); }, vec4(1, 1, 1, 0.7f));
}
// Warden relic: an old golden tablet with the Wardens' wing mark.
void Relic(Bitmap& im) {
    Painter p{im};
    p.Glow({64, 64}, 62, Rgb(0x50ffd0, 0.35f));
    const std::vector<vec2> tablet = {{64, 14}, {100, 34}, {96, 96}, {64, 116}, {32, 96}, {28, 34}};
    p.Shape([&](vec2 q) { return Polygon(q, tablet); }, Rgb(0xffe8a0), Rgb(0xb07a20), Rgb(0x3a2400), 3);
    const std::vector<vec2> rim = RegularPoints({64, 64}, 30, 6, -kPi / 2);
    p.Fill([&](vec2 q) { return std::abs(Polygon(q, rim)) - 1.5f; }, Rgb(0x6a4a10));
    const std::vector<vec2> wing = {{64, 40}, {88, 58}, {72, 60}, {64, 88}, {56, 60}, {40, 58}};
    p.Fill([&](vec2 q) { return Polygon(q, wing); }, Rgb(0x40e8c0));
    p.Fill([](vec2 q) { return Circle(q, {64, 58}, 4); }, Rgb(0xeafff8));
}
// A box in the colours of its rarity: a chest whose trim and glow tell the tier apart.
void RarityChest(Bitmap& im, vec4 body, vec4 trim, bool crown) {
    Chest(im, body, trim);
    if (!crown) return;
    Painter p{im};
    // The crown spans y 8 to 34 and the lid's top is at y 30, so it must be painted after the
    // chest to sit over the lid's edge.
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{40, 34}, {48, 14}, {56, 28}, {64, 8}, {72, 28}, {80, 14}, {88, 34}});
        },
        Rgb(0xfff2a0), Rgb(0xe0a010), Rgb(0x4a3000), 2.5f);
}
// Targeting core: a reticle over a lens.
void Targeting(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0x60ff80, 0.3f));
    p.Shape([&](vec2 q) { return Circle(q, c, 26); }, Rgb(0x80e0ff), Rgb(0x1a5a9a), Rgb(0x0a1a30), 3);
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 40)) - 3.5f; }, Rgb(0x70ff90));
    // The ticks run from 30 to 54 pixels out. They start clear of the lens, whose radius is 26,
    // and cross the ring, which covers 36.5 to 43.5.
    for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
        p.Fill([&](vec2 q) { return Segment(q, c + d * 30.0f, c + d * 54.0f, 3.5f); }, Rgb(0x70ff90));
    p.Fill([&](vec2 q) { return Circle(q, c + vec2(-8, -9), 7); }, vec4(1, 1, 1, 0.55f));
}
// Weak-point matrix: a cracked armour plate under a red aiming mark.
void WeakPoint(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 66);
    p.Glow(c, 62, Rgb(0xff5040, 0.3f));
    const std::vector<vec2> plate = RegularPoints(c, 40, 6, 0);
    p.Shape([&](vec2 q) { return Polygon(q, plate); }, Rgb(0xc8ccd4), Rgb(0x5a606c), Rgb(0x14181e), 3);
    p.Fill(
        [&](vec2 q) {
            // Three cracks leave the centre and a fourth branches off the end of the first at (40,
            // 44). The outer ends are fixed points, while the plate and the aiming mark follow
            // `c`, so moving `c` alone would shift the cracks out of place.
            return std::min({Segment(q, c, {40, 44}, 2), Segment(q, c, {96, 56}, 2), Segment(q, c, {58, 102}, 2),
                             Segment(q, {40, 44}, {30, 50}, 1.5f)});
        },
        Rgb(0x20242a));
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 16)) - 3; }, Rgb(0xff4a3a));
    // The ticks run from 8 to 24 pixels out, across the ring of radius 16, and leave the middle
    // open so that the meeting point of the cracks stays visible.
    for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
        p.Fill([&](vec2 q) { return Segment(q, c + d * 8.0f, c + d * 24.0f, 2.5f); }, Rgb(0xff4a3a));
}
// EMP pulse: a burst ring around a spark.
void Emp(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0x40e0ff, 0.45f));
    for (float r : {30.0f, 44.0f}) p.Fill([&](vec2 q) { return std::abs(Circle(q, c, r)) - 3; }, Rgb(0x7af0ff, 0.9f));
    p.Shape([&](vec2 q) { return Circle(q, c, 18); }, Rgb(0xd0f8ff), Rgb(0x2090c0), Rgb(0x003a50), 3);
    p.Fill(
        [&](vec2 q) {
            return Polygon(q, {{68, 48}, {56, 66}, {64, 66}, {58, 82}, {72, 60}, {64, 60}, {70, 48}});
        },
        Rgb(0xffffff));
}
// Ancient artifact: a glowing shard of alien make, set upright on its mount.
void Artifact(Bitmap& im) {
    Painter p{im};
    p.Glow({64, 56}, 60, Rgb(0x50ffd0, 0.4f));
    // The mount goes first. Its top is at y 96 and the shard reaches down to y 98, so the shard
    // covers the join and seems to stand in it.
    p.Shape([](vec2 q) { return RoundBox(q, {64, 104}, {30, 8}, 4); }, Rgb(0xc0a070), Rgb(0x5a4420), Rgb(0x201408), 3);
    p.Shape(
        [](vec2 q) {
            return Polygon(q, {{64, 12}, {84, 48}, {74, 98}, {54, 98}, {44, 48}});
        },
        Rgb(0xb0fff0), Rgb(0x10806a), Rgb(0x00302a), 3);
    p.Fill(
        [](vec2 q) {
            return std::min({Segment(q, {64, 30}, {64, 84}, 1.8f), Segment(q, {54, 50}, {74, 50}, 1.8f),
                             Segment(q, {56, 70}, {72, 70}, 1.8f)});
        },
        Rgb(0xeafff8, 0.85f));
}
// The shield modules: the shield picture with a mark of what the module does to it.
void ShieldWith(Bitmap& im, int mark) {
    // The whole shield is painted first and the mark goes on top. The numbers of `mark` follow the
    // order of `shieldMarks` in Sprites(), and a value above 2 gives the deflector.
    LayerIcon(im, 0);
    Painter p{im};
    const vec4 white = Rgb(0xffffff), edge = Rgb(0x0a2050);
    if (mark == 0) {  // booster: a rising chevron
        for (float y : {56.0f, 74.0f})
            p.Shape(
                [&](vec2 q) {
                    return std::min(Segment(q, {46, y + 12}, {64, y}, 5), Segment(q, {64, y}, {82, y + 12}, 5));
                },
                white, Rgb(0xb0e0ff), edge, 2);
    } else if (mark == 1) {  // capacitor: a charge bolt
        p.Shape(
            [](vec2 q) {
                return Polygon(q, {{70, 36}, {50, 66}, {62, 66}, {56, 92}, {80, 58}, {67, 58}, {74, 36}});
            },
            Rgb(0xeaffff), Rgb(0x3ee8ff), edge, 2);
    } else if (mark == 2) {  // regenerator: a turning arrow
        // The arc begins at -2.6 radians, which on a radius of 17 round (64, 62) is about (49,
        // 53). The triangle painted next covers that end as the arrow's head, so a change to the
        // angle or radius has to move the triangle as well.
        p.Shape([](vec2 q) { return Arc(q, {64, 62}, 17, 4, -2.6f, 1.6f); }, white, Rgb(0xb0e0ff), edge, 2);
        p.Shape([](vec2 q) { return Polygon(q, {{36, 52}, {56, 50}, {44, 66}}); }, white, Rgb(0xb0e0ff), edge, 2);
    } else {  // deflector: a shot glancing off
        // Both strokes and the arrow's head are joined into one shape, so a single outline runs
        // round the whole path instead of cutting across its joints. The shot turns at (60, 70).
        auto path = [](vec2 q) {
            return std::min({Segment(q, {34, 36}, {60, 70}, 3.5f), Segment(q, {60, 70}, {84, 44}, 3.5f),
                             Polygon(q, {{94, 32}, {90, 52}, {76, 40}})});
        };
        p.Shape(path, Rgb(0xffe0a0), Rgb(0xffb02e), Rgb(0x4a2a00), 2);
    }
}
// Warden's seal: a golden shield bearing the Wardens' wing.
void WardenSeal(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0xffe060, 0.45f));
    p.Shape(
        [](vec2 q) {
            // These are the same points as the shield in LayerIcon, and so is the inner rim below.
            // They are written out again because LayerIcon fixes its own blue colours; a change to
            // the shield's form has to be made in both places.
            return Polygon(q, {{64, 12}, {106, 28}, {100, 76}, {64, 116}, {28, 76}, {22, 28}});
        },
        Rgb(0xfff0a0), Rgb(0xc08a10), Rgb(0x3a2400), 4);
    p.Fill(
        [](vec2 q) {
            return std::abs(Polygon(q, {{64, 28}, {90, 38}, {86, 72}, {64, 98}, {42, 72}, {38, 38}})) - 2;
        },
        Rgb(0x6a4a10));
    p.Fill(
        [](vec2 q) {
            return Polygon(q, {{64, 40}, {92, 60}, {74, 62}, {64, 90}, {54, 62}, {36, 60}});
        },
        Rgb(0x40e8c0));
    p.Fill([](vec2 q) { return Circle(q, {64, 60}, 4.5f); }, Rgb(0xeafff8));
}
// Ablative coating: the armour plates with their outer layer glowing as it burns away.
void AblativeCoat(Bitmap& im) {
    LayerIcon(im, 1);
    Painter p{im};
    for (int i = 0; i < 3; ++i) {
        // Repeats the plate positions of LayerIcon so that each strip lands on its plate. The
        // first plate starts at y 24 and its strip covers y 24.5 to 29.5, inset 3 pixels at either
        // end.
        const float y = 34 + i * 26.0f, w = 40 - i * 6.0f;
        p.Fill([&](vec2 q) { return RoundBox(q, {64, y - 7}, {w - 3, 2.5f}, 1.5f); }, Rgb(0xff7a20));
    }
    // Painted over the finished plates. With a radius of 34 round y 20 it ends at y 54, so it
    // lights the top plate and just touches the second, which begins at y 50.
    p.Glow({64, 20}, 34, Rgb(0xff8030, 0.6f));
}
// Nanite weave: a green mesh of hexagonal cells mending itself.
void NaniteWeave(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, Rgb(0x50ffb0, 0.4f));
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Odd rows are shifted by half a cell to interlock. In C++ -1 % 2 is -1, which still
            // counts as true, so rows above the centre shift the same way: row -1, column 0 lands
            // at (74, 47).
            const vec2 at = c + vec2(col * 20.0f + (row % 2 ? 10.0f : 0.0f), row * 17.0f);
            // Trims the grid to a rounded patch. Row 2, column 1 lies 39.4 from the centre and
            // stays; row 2, column 2 lies 52.5 away and is dropped.
            if (glm::length(at - c) > 44) continue;
            const std::vector<vec2> hex = RegularPoints(at, 10, 6);
            p.Shape([&](vec2 q) { return std::abs(Polygon(q, hex)) - 2; }, Rgb(0xc8ffe8), Rgb(0x30b080), Rgb(0x063a28),
                    1.5f);
        }
    p.Fill([&](vec2 q) { return Circle(q, c, 7); }, Rgb(0xeafff8));
}
// `turns` quarter turns clockwise of the off-screen arrow, which points up unturned: one picture
// per screen edge, since interface images are not rotated.
void Indicator(Bitmap& im, int mode, int turns = 0) {
    // `turns` matters only in mode 0. The positions assume a 64 x 64 picture centred on (32, 32).
    Painter p{im};
    vec2 c(32, 32);
    if (mode == 0) {  // off screen: an arrow pointing towards the ship
        // Takes the points by value, so it can turn its own copy and hand it back. One turn maps
        // an offset (x, y) to (-y, x), which is clockwise with y growing downwards. The arrow's
        // tip at (32, 8) has the offset (0, -24), which becomes (24, 0), so the tip moves to (56,
        // 32) and points right.
        auto turn = [&](std::vector<vec2> pts) {
            for (vec2& q : pts)
                for (int t = 0; t < turns; ++t) q = c + vec2(-(q.y - c.y), q.x - c.x);
            return pts;
        };
        const std::vector<vec2> shadow = turn({{32, 6}, {56, 50}, {32, 40}, {8, 50}});
        const std::vector<vec2> arrow = turn({{32, 8}, {52, 46}, {32, 37}, {12, 46}});
        // Subtracting 1 grows the shape by a pixel on every side. This dark copy goes first, so it
        // remains as a rim that keeps the white arrow readable on bright scenery.
        p.Fill([&](vec2 q) { return Polygon(q, shadow) - 1; }, Rgb(0x000000, 0.6f));
        p.Fill([&](vec2 q) { return Polygon(q, arrow); }, Rgb(0xffffff));
    } else if (mode == 1) {  // on screen: corner brackets
        for (vec2 s : {vec2(1, 1), vec2(-1, 1), vec2(1, -1), vec2(-1, -1)}) {
            // `s` holds the signs of a corner, and the arms run back towards the centre. For (1,
            // 1) the corner is (58, 58) and the arms end at (46, 58) and (58, 46).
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
    // The edge colour fills the full box and a box 2 pixels smaller goes over it, leaving a
    // 2-pixel border. The smaller radius keeps the border even round the corners. The box starts 2
    // pixels in, so `radius` should not exceed 14 or the curve would leave the 16-pixel slice and
    // be stretched.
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
                // The accents start 3 pixels from the corner and end 13 from it. At the corner
                // (61, 61) that is x 58 to 48, and 48 is the slice line of a 64-pixel picture, so
                // their length is kept out of the stretched middle.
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
// Far scenery for the battle's billboards, white on transparent: the material tints them and adds
// them to the sky. A far sun with its flare.
void FarStar(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    p.Glow(c, 62, vec4(1, 1, 1, 0.55f));
    // The two streaks, level and upright, reach 60 pixels from the centre. The same 60 divides the
    // distance in the colour function, so they fade to nothing exactly at their ends.
    for (auto [a, b] : {std::pair{vec2(4, 64), vec2(124, 64)}, {vec2(64, 4), vec2(64, 124)}})
        p.Fill([&, a = a, b = b](vec2 q) { return Segment(q, a, b, 1.2f); },
               [&](vec2 q) { return vec4(1, 1, 1, 0.9f * std::max(0.0f, 1 - glm::length(q - c) / 60)); });
    p.Fill([&](vec2 q) { return std::abs(Circle(q, c, 30)) - 0.8f; }, vec4(1, 1, 1, 0.15f));
    p.Glow(c, 16, vec4(1, 1, 1, 1));
}
// A far spiral galaxy: two arms winding round a bright core.
void FarGalaxy(Bitmap& im) {
    Painter p{im};
    const vec2 c(64, 64);
    // The circle only bounds the area to paint; the picture itself comes from the alpha worked out
    // for each point by the second function.
    p.Fill([&](vec2 q) { return Circle(q, c, 62); },
           [&](vec2 q) {
               const vec2 d = q - c;
               // Seen at a slant: squashed across.
               const vec2 e(d.x, d.y * 1.8f);
               // `r` and `a` are measured after y is stretched by 1.8, so the fade that ends at r
               // = 62 is reached only about 34 pixels above or below the centre. That is what
               // flattens the disc.
               const float r = glm::length(e), a = std::atan2(e.y, e.x);
               // The factor 2 on the angle gives two opposite arms and also hides the jump of
               // atan2 from pi to -pi, since 2a then changes by two full turns. The crest lies at
               // a = 0.07 r, so an arm winds about half a turn by r = 45. Cubing narrows the arms:
               // 0.5 becomes 0.125.
               const float arm = std::pow(0.5f + 0.5f * std::cos(2 * a - r * 0.14f), 3.0f);
               const float fade = std::max(0.0f, 1 - r / 62);
               // The core adds 0.9 at the centre and falls to about 0.33 at r = 7. Together with
               // an arm the sum can reach 1.7, so it has to be clamped to a valid alpha.
               return vec4(1, 1, 1, std::clamp(arm * fade * 0.8f + std::exp(-r / 7) * 0.9f, 0.0f, 1.0f));
           });
}
// A far nebula: a few soft clouds over each other.
void FarNebula(Bitmap& im) {
    Painter p{im};
    // The first entry names its tuple type so that the compiler can deduce the list's type; the
    // rest can then be plain braces. Each entry is x, y, radius and alpha.
    for (auto [x, y, r, a] : {std::tuple{50.0f, 56.0f, 40.0f, 0.5f},
                              {80.0f, 70.0f, 34.0f, 0.45f},
                              {64.0f, 44.0f, 26.0f, 0.4f},
                              {40.0f, 84.0f, 22.0f, 0.35f}})
        p.Glow({x, y}, r, vec4(1, 1, 1, a));
}
void SoftCircle(Bitmap& im) {
    Painter p{im};
    p.Glow({32, 32}, 32, vec4(1, 1, 1, 1));
}
}  // namespace

// The list is built once, on the first call, and later calls return the same one by reference.
// Building it paints nothing: it only stores the functions to run.
const std::vector<SpriteGenerator::Sprite>& SpriteGenerator::Sprites() {
    static const std::vector<Sprite> sprites = [] {
        std::vector<Sprite> s;
        // Registers a 128 x 128 picture without slice borders. Use it only for painters laid out
        // on that size; the 64 x 64 ones are added by hand below.
        auto icon = [&](std::string name, std::function<void(Bitmap&)> f) {
            s.push_back({std::move(name), 128, 128, {}, std::move(f)});
        };
        const char* dmg[3] = {"Kinetick", "Thermo", "Electro"};
        for (int t = 0; t < 3; ++t) {
            // `t` is captured by value because the stored function runs after this loop has ended.
            // Its position in `dmg` is the type number that DamageIcon and ModuleIcon expect, so
            // the names must keep their order.
            icon(std::string("Sprites/TypeDamage/") + dmg[t], [t](Bitmap& im) { DamageIcon(im, t); });
            icon(std::string("Sprites/Modules/") + dmg[t], [t](Bitmap& im) { ModuleIcon(im, t); });
        }
        const char* mods[4] = {"Engine", "Cargo", "Repair", "Afterburner"};
        // The weapons take kinds 0 to 2, so these names start at 3: Engine is 3 and Afterburner is
        // 6.
        for (int k = 0; k < 4; ++k)
            icon(std::string("Sprites/Modules/") + mods[k], [k](Bitmap& im) { ModuleIcon(im, 3 + k); });
        const char* layers[3] = {"Shield", "Armor", "Hull"};
        for (int k = 0; k < 3; ++k) {
            icon(std::string("Sprites/Layers/") + layers[k], [k](Bitmap& im) { LayerIcon(im, k); });
            // This entry has no painter of its own. It names the matching layer picture in its
            // last field instead, so the module and the layer share one drawing.
            s.push_back({std::string("Sprites/Modules/") + layers[k],
                         128,
                         128,
                         {},
                         {},
                         std::string("Sprites/Layers/") + layers[k]});
        }
        icon("Sprites/Currency/Donat", [](Bitmap& im) { Gem(im, Rgb(0xe0a0ff), Rgb(0x7020c0)); });
        icon("Sprites/Currency/Common", Coin);
        icon("Sprites/Currency/Internal", Scrap);
        icon("Sprites/Currency/Exp", StarIcon);
        const std::vector<vec2> warden = {{64, 28}, {76, 70}, {100, 92}, {70, 86},
                                          {64, 98}, {58, 86}, {28, 92},  {52, 70}};
        const std::pair<const char*, std::vector<vec2>> plans[] = {
            {"Warden", warden},
            {"Dart", {{64, 22}, {72, 60}, {92, 100}, {64, 88}, {36, 100}, {56, 60}}},
            {"Caravel", {{64, 26}, {80, 40}, {82, 88}, {98, 100}, {30, 100}, {46, 88}, {48, 40}}},
            {"Bastion", {{52, 26}, {76, 26}, {94, 50}, {94, 96}, {34, 96}, {34, 50}}},
            {"Tempest", {{64, 24}, {74, 56}, {106, 72}, {74, 80}, {64, 100}, {54, 80}, {22, 72}, {54, 56}}},
            {"Aegis", {{64, 24}, {92, 40}, {96, 74}, {64, 102}, {32, 74}, {36, 40}}},
        };
        // `plan = plan` copies the outline into the stored function. The `plans` array is gone
        // once the list is built, so a reference to it would be left dangling.
        for (const auto& [name, plan] : plans)
            icon(std::string("Sprites/Currency/Blueprint") + name, [plan = plan](Bitmap& im) { Blueprint(im, plan); });
        // The name without a ship has no painter and points to the Warden's sheet.
        s.push_back({"Sprites/Currency/Blueprint", 128, 128, {}, {}, "Sprites/Currency/BlueprintWarden"});
        icon("Sprites/Currency/Other", [](Bitmap& im) { Gem(im, Rgb(0xa0ffe8), Rgb(0x108070)); });
        icon("Sprites/Currency/Alloy", Alloy);
        icon("Sprites/Currency/Core", Core);
        icon("Sprites/Currency/Relic", Relic);
        // Boxes are known by their rarity ("Sprites/Boxes/" + rarity), so a new box of any tier
        // has its picture.
        icon("Sprites/Boxes/Common", [](Bitmap& im) { RarityChest(im, Rgb(0x8a6a48), Rgb(0xc0c8d0), false); });
        icon("Sprites/Boxes/Uncommon", [](Bitmap& im) { RarityChest(im, Rgb(0x3a7a3a), Rgb(0x9aff80), false); });
        icon("Sprites/Boxes/Rare", [](Bitmap& im) { RarityChest(im, Rgb(0x2a5ab0), Rgb(0x8ad0ff), false); });
        icon("Sprites/Boxes/Mythical", [](Bitmap& im) { RarityChest(im, Rgb(0x6a2ab0), Rgb(0xe0a0ff), false); });
        // This tier and the next pass true for the crown, so they differ from the earlier ones in
        // outline as well as in colour.
        icon("Sprites/Boxes/Legendary", [](Bitmap& im) { RarityChest(im, Rgb(0x8a5a10), Rgb(0xffe040), true); });
        icon("Sprites/Boxes/Absolute", [](Bitmap& im) { RarityChest(im, Rgb(0x8a1a1a), Rgb(0xff6a50), true); });
        icon("Sprites/Modules/Targeting", Targeting);
        icon("Sprites/Modules/WeakPoint", WeakPoint);
        icon("Sprites/Modules/Emp", Emp);
        icon("Sprites/Modules/Artifact", Artifact);
        const char* shieldMarks[4] = {"ShieldBooster", "ShieldCapacitor", "ShieldRegenerator", "Deflector"};
        for (int k = 0; k < 4; ++k)
            icon(std::string("Sprites/Modules/") + shieldMarks[k], [k](Bitmap& im) { ShieldWith(im, k); });
        icon("Sprites/Modules/WardenSeal", WardenSeal);
        icon("Sprites/Modules/AblativeCoat", AblativeCoat);
        icon("Sprites/Modules/NaniteWeave", NaniteWeave);
        const char* ind[3] = {"UnScreen", "OnScreen", "Selected"};
        // The position in `ind` is the mode of Indicator, so "UnScreen" is the off-screen arrow
        // with no turns, pointing up.
        for (int k = 0; k < 3; ++k)
            s.push_back(
                {std::string("Sprites/Indicator/") + ind[k], 64, 64, {}, [k](Bitmap& im) { Indicator(im, k); }});
        const char* edges[3] = {"UnScreenRight", "UnScreenDown", "UnScreenLeft"};
        // Starts at one quarter turn because the upward arrow is already listed: right is 1, down
        // is 2 and left is 3.
        for (int k = 0; k < 3; ++k)
            s.push_back({std::string("Sprites/Indicator/") + edges[k], 64, 64, {}, [k](Bitmap& im) {
                             Indicator(im, 0, k + 1);
                         }});
        // One value sets the four borders to 16 pixels, matching the corners that Panel, Frame and
        // RarityOutline keep within that margin.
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
        // Sets every channel to 255, alpha included, so the picture is solid white right up to its
        // edges, with no soft rim.
        s.push_back(
            {"Sprites/UI/White", 8, 8, {}, [](Bitmap& im) { std::fill(im.pixels.begin(), im.pixels.end(), 255); }});
        s.push_back({"Sprites/UI/Circle", 64, 64, {}, [](Bitmap& im) {
                         Painter p{im};
                         p.Fill([](vec2 q) { return Circle(q, {32, 32}, 30); }, vec4(1));
                     }});
        s.push_back({"Sprites/UI/Ring", 64, 64, {}, [](Bitmap& im) {
                         Painter p{im};
                         // The band reaches radius 30.5 in a picture 32 from centre to edge, which
                         // leaves 1.5 pixels for its edge to fade without being cut off.
                         p.Fill([](vec2 q) { return std::abs(Circle(q, {32, 32}, 28)) - 2.5f; }, vec4(1));
                     }});
        s.push_back({"Sprites/FX/Glow", 64, 64, {}, SoftCircle});
        icon("Sprites/FX/FarStar", FarStar);
        icon("Sprites/FX/FarGalaxy", FarGalaxy);
        icon("Sprites/FX/FarNebula", FarNebula);
        AddScenePictures(s);
        return s;
    }();
    return sprites;
}
