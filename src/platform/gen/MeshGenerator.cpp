/*
 * Shapes are put together here from a few solids (lofted hulls, flat plates, boxes, icospheres) as
 * plain triangle lists in which each vertex carries its own position, normal and colour. A ship
 * function fills a local Builder part by part and ends with Finish, which computes the bounds and
 * hands the mesh over. Parts simply overlap: nothing cuts or welds them where they meet. Ships
 * point along +Z, with their engines at the low z end. BuildAll calls these functions and pairs
 * the results with library names.
 */
#include "platform/gen/MeshGenerator.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace {
// Single precision is enough here: ring corners are computed once and then shared by the faces
// that meet there.
constexpr float kPi = 3.14159265f;

// Gathers triangles for one mesh. Tri and Quad trust the winding they are given, while Loft and
// Plate work out which way is outward from a centre point, so their callers need not care about
// corner order.
class Builder {
public:
    // Holds three vertices per triangle with no index list. Code that pushes here directly, as
    // Wasp does, must add whole triangles with unit normals.
    Mesh mesh;

    // The normal follows the order a, b, c, and the three corners share it, which gives flat
    // shading.
    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 col) {
        glm::vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // The cross product's length is twice the triangle's area. A sliver or collapsed triangle
        // is dropped, because dividing by a length near zero would give a useless normal.
        if (len < 1e-9f) return;
        n /= len;
        mesh.vertices.push_back({a, n, col});
        mesh.vertices.push_back({b, n, col});
        mesh.vertices.push_back({c, n, col});
    }
    // Corners must run around the edge, since the quad is split along a to c. Each half gets its
    // own normal, so a bent quad shows a crease there.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 col) {
        Tri(a, b, c, col);
        Tri(a, c, d, col);
    }

    // One slice of a hull: half sizes measure from its middle to the ellipse that the corners lie
    // on, and y lifts that middle. There is no x, because Loft shifts the whole hull sideways
    // instead.
    struct Section {
        float z, halfWidth, halfHeight, y;
        glm::vec4 color;
    };
    // A hull lofted through cross-sections along +Z; each section is an n-gon. Faces point
    // outwards whichever order the sections come in.
    void Loft(const std::vector<Section>& s, int sides, float xOffset = 0.0f, float rollDeg = 0.0f) {
        // The half step turns flat sides to the axes for four corners: they fall at 45, 135, 225
        // and 315 degrees, so without roll the section reaches only 0.707 of its half sizes. With
        // six sides a corner lies at 90 degrees and reaches the full half height.
        auto ring = [&](const Section& sec) {
            std::vector<glm::vec3> pts;
            for (int i = 0; i < sides; ++i) {
                float a =
                    (static_cast<float>(i) + 0.5f) / static_cast<float>(sides) * 2.0f * kPi + glm::radians(rollDeg);
                pts.push_back({xOffset + std::cos(a) * sec.halfWidth, sec.y + std::sin(a) * sec.halfHeight, sec.z});
            }
            return pts;
        };
        std::vector<std::vector<glm::vec3>> rings;
        for (const Section& sec : s) rings.push_back(ring(sec));
        // The average middle of the sections, used only to tell outside from inside. It has to
        // include xOffset: measured from x = 0, the inner side of a nacelle would be turned the
        // wrong way. At least one section is required, as the caps below read the first and last
        // ring.
        glm::vec3 centre(xOffset, 0, 0);
        for (const Section& sec : s) centre += glm::vec3(0, sec.y, sec.z) / static_cast<float>(s.size());
        for (size_t k = 0; k + 1 < rings.size(); ++k)
            for (int i = 0; i < sides; ++i) {
                int j = (i + 1) % sides;
                // A band takes the colour of the section it starts from, so the last section's
                // colour shows on the closing cap alone. That is how a hull ends in a glowing disc
                // without a glowing rim.
                OutQuad(rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i], s[k].color, centre);
            }
        Cap(rings.front(), s.front().color, centre);
        Cap(rings.back(), s.back().color, centre);
    }
    // A flat plate from a convex outline in the XZ plane (x, z), `thickness` tall at height y.
    void Plate(const std::vector<glm::vec2>& outline, float y, float thickness, glm::vec4 col, bool mirror) {
        // The second pass negates x, which reverses the outline's direction. That needs no special
        // handling, because Cap and OutQuad choose the winding from the centre.
        for (int side = 0; side < (mirror ? 2 : 1); ++side) {
            float sx = side == 0 ? 1.0f : -1.0f;
            std::vector<glm::vec3> top, bot;
            for (glm::vec2 p : outline) {
                top.push_back({p.x * sx, y + thickness * 0.5f, p.y});
                bot.push_back({p.x * sx, y - thickness * 0.5f, p.y});
            }
            glm::vec3 centre(0.0f);
            for (auto& p : top) centre += p;
            centre /= static_cast<float>(top.size());
            // The mean of the top corners lies half a thickness too high. Moving it to y puts it
            // midway, so the top cap's middle lies above it and the bottom cap's below, and they
            // face up and down.
            centre.y = y;
            Cap(top, col, centre);
            // The underside and the edges are darkened in the vertex colours, to 0.8 and 0.7, so a
            // thin plate reads as solid. Alpha is multiplied by 1 and stays as given.
            Cap(bot, col * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), centre);
            for (size_t i = 0; i < top.size(); ++i) {
                size_t j = (i + 1) % top.size();
                OutQuad(top[i], top[j], bot[j], bot[i], col * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f), centre);
            }
        }
    }
    // Normals are copied unchanged: a shift and a positive scale equal on all axes do not turn
    // them. The loop copies each vertex, so the source mesh can be appended again elsewhere.
    void Append(const Mesh& m, const glm::vec3& offset, float scale = 1.0f) {
        for (MeshVertex v : m.vertices) {
            v.position = v.position * scale + offset;
            mesh.vertices.push_back(v);
        }
    }
    // Call this last and once: the mesh is moved out, so the builder no longer holds the shape.
    // Bounds come first so that they travel with it.
    Mesh Finish() {
        mesh.ComputeBounds();
        return std::move(mesh);
    }

private:
    // If the normal points back towards the centre, swapping two corners flips it. This holds for
    // shapes that bulge around their centre; a deep hollow could have faces turned the wrong way.
    void OutTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 col, glm::vec3 centre) {
        glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, (a + b + c) / 3.0f - centre) < 0) std::swap(b, c);
        Tri(a, b, c, col);
    }
    void OutQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 col, glm::vec3 centre) {
        OutTri(a, b, c, col, centre);
        OutTri(a, c, d, col, centre);
    }
    // Closes a ring with a fan around its mean point, so the ring should be convex. The outward
    // direction is taken once for the whole cap, from the shape's centre to the cap's middle,
    // which keeps the fan's triangles facing the same way.
    void Cap(const std::vector<glm::vec3>& ring, glm::vec4 col, glm::vec3 centre) {
        glm::vec3 mid(0.0f);
        for (auto& p : ring) mid += p;
        mid /= static_cast<float>(ring.size());
        for (size_t i = 0; i < ring.size(); ++i) {
            glm::vec3 a = ring[i], b = ring[(i + 1) % ring.size()];
            glm::vec3 n = glm::cross(b - a, mid - a);
            glm::vec3 outward = mid - centre;
            // When the cap's middle coincides with the centre there is no direction to compare
            // with, so up is used.
            if (glm::dot(outward, outward) < 1e-8f) outward = glm::vec3(0, 1, 0);
            if (glm::dot(n, outward) < 0) Tri(a, mid, b, col);
            else Tri(a, b, mid, col);
        }
    }
};

// Splits 0xRRGGBB into channels from 0 to 1: 0xff9a40 gives 255/255 = 1.0, 154/255 = 0.604 and
// 64/255 = 0.251.
glm::vec4 Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}

// Colours of the player's fleet: cool steel with a warm trim and glowing engines.
const glm::vec4 kHull = Rgb(0x8d9bb0), kHullDark = Rgb(0x4c5a70), kTrim = Rgb(0xd8a040), kCockpit = Rgb(0x5fd0ff),
                kEngine = Rgb(0xff9a40), kEnemy = Rgb(0x8a4a5a), kEnemyDark = Rgb(0x4a2634), kEnemyGlow = Rgb(0xff4060);

// A short barrel from z + 0.6 back to z - 0.05, with the glow on its rear cap alone. For an engine
// on the centre line pass mirror as false, or two identical barrels would lie on top of each
// other.
void Engines(Builder& b, float z, float x, float y, float r, glm::vec4 hull, glm::vec4 glow, bool mirror) {
    for (int s = 0; s < (mirror ? 2 : 1); ++s) {
        float sx = s == 0 ? x : -x;
        b.Loft({{z + 0.6f, r * 0.8f, r * 0.8f, y, hull}, {z, r, r, y, hull}, {z - 0.05f, r * 0.7f, r * 0.7f, y, glow}},
               8, sx);
    }
}

Mesh Falcon() {  // a slim dart with swept wings
    Builder b;
    // Sections run from nose to tail. The tip is a tiny ring rather than a point, and its cap
    // closes it.
    b.Loft({{2.4f, 0.02f, 0.02f, 0.0f, kHull},
            {1.2f, 0.28f, 0.22f, 0.05f, kHull},
            {0.2f, 0.42f, 0.3f, 0.05f, kHull},
            {-1.4f, 0.36f, 0.26f, 0.0f, kHullDark},
            {-1.6f, 0.28f, 0.2f, 0.0f, kHullDark}},
           6);
    // The canopy is a closed solid sunk into the hull. At z 0.8 its ridge is at 0.28 + 0.14 =
    // 0.42, while the hull's is near 0.30, so about 0.12 stands out.
    b.Loft({{1.3f, 0.02f, 0.02f, 0.25f, kCockpit},
            {0.8f, 0.16f, 0.14f, 0.28f, kCockpit},
            {0.1f, 0.14f, 0.1f, 0.25f, kCockpit}},
           6);
    b.Plate({{0.3f, 0.6f}, {2.0f, -1.0f}, {2.0f, -1.4f}, {0.3f, -1.2f}}, -0.05f, 0.08f, kHull, true);
    // The tip plate is 0.2 thick around y 0, so it encloses the end of the 0.08 thick wing and
    // hides the joint.
    b.Plate({{1.9f, -0.9f}, {2.05f, -0.95f}, {2.05f, -1.5f}, {1.9f, -1.45f}}, 0.0f, 0.2f, kTrim, true);
    Engines(b, -1.6f, 0.2f, 0.0f, 0.14f, kHullDark, kEngine, true);
    return b.Finish();
}

Mesh Lancer() {  // a long needle with canards and a dorsal fin
    Builder b;
    // Only the first section is kTrim, which colours the nose from z 3.2 back to 2.2.
    b.Loft({{3.2f, 0.01f, 0.01f, 0.0f, kTrim},
            {2.2f, 0.16f, 0.16f, 0.0f, kHull},
            {0.0f, 0.3f, 0.3f, 0.0f, kHull},
            {-1.8f, 0.34f, 0.34f, 0.0f, kHullDark},
            {-2.0f, 0.26f, 0.26f, 0.0f, kHullDark}},
           8);
    b.Plate({{0.1f, 1.6f}, {0.7f, 1.3f}, {0.7f, 1.1f}, {0.1f, 1.1f}}, 0.0f, 0.06f, kTrim, true);
    b.Plate({{0.2f, -0.8f}, {1.3f, -1.7f}, {1.3f, -2.0f}, {0.2f, -1.9f}}, 0.0f, 0.06f, kHull, true);
    b.Loft({{0.6f, 0.02f, 0.02f, 0.3f, kCockpit},
            {0.0f, 0.12f, 0.12f, 0.32f, kCockpit},
            {-0.6f, 0.02f, 0.02f, 0.3f, kCockpit}},
           6);
    Engines(b, -2.0f, 0.0f, 0.0f, 0.22f, kHullDark, kEngine, false);
    return b.Finish();
}

Mesh Bastion() {  // a heavy box hull with twin side nacelles
    Builder b;
    b.Loft({{2.0f, 0.5f, 0.3f, 0.0f, kHull},
            {1.4f, 0.8f, 0.5f, 0.0f, kHull},
            {-1.4f, 0.85f, 0.55f, 0.0f, kHullDark},
            {-1.8f, 0.6f, 0.4f, 0.0f, kHullDark}},
           4, 0.0f, 45.0f - 180.0f / 4.0f + 45.0f);
    b.Loft({{1.0f, 0.1f, 0.1f, 0.6f, kCockpit},
            {0.6f, 0.35f, 0.18f, 0.6f, kCockpit},
            {-0.2f, 0.3f, 0.12f, 0.55f, kHullDark}},
           6);
    // The nacelles are lofted at their own x offset instead of being mirrored. kEngine on the last
    // section paints just the rear cap.
    for (float sx : {1.25f, -1.25f})
        b.Loft({{1.2f, 0.12f, 0.12f, -0.1f, kTrim},
                {0.8f, 0.3f, 0.3f, -0.1f, kHull},
                {-1.6f, 0.34f, 0.34f, -0.1f, kHullDark},
                {-1.75f, 0.24f, 0.24f, -0.1f, kEngine}},
               8, sx);
    b.Plate({{0.5f, 0.4f}, {1.2f, 0.3f}, {1.2f, -0.6f}, {0.5f, -0.6f}}, -0.1f, 0.1f, kHullDark, true);
    return b.Finish();
}

Mesh Manta() {  // a flying wing
    Builder b;
    // The outline is one half of the wing with its inner edge on x = 0; the mirrored copy
    // completes it.
    b.Plate({{0.0f, 1.8f}, {2.4f, -0.9f}, {2.2f, -1.2f}, {0.0f, -0.8f}}, 0.0f, 0.14f, kHull, true);
    b.Loft(
        {{1.8f, 0.02f, 0.02f, 0.05f, kHull}, {0.6f, 0.45f, 0.22f, 0.1f, kHull}, {-0.9f, 0.5f, 0.2f, 0.05f, kHullDark}},
        6);
    b.Loft({{1.0f, 0.02f, 0.02f, 0.2f, kCockpit},
            {0.4f, 0.2f, 0.14f, 0.22f, kCockpit},
            {-0.1f, 0.12f, 0.08f, 0.2f, kCockpit}},
           6);
    // Upright fins made from thick plates: 0.4 around y 0.25 spans 0.05 to 0.45, which starts just
    // below the wing's top at 0.07 and leaves no gap.
    b.Plate({{2.15f, -0.7f}, {2.3f, -0.8f}, {2.3f, -1.3f}, {2.15f, -1.2f}}, 0.25f, 0.4f, kTrim, true);
    Engines(b, -1.0f, 0.55f, 0.0f, 0.12f, kHullDark, kEngine, true);
    return b.Finish();
}

Mesh Wasp() {  // four wings in an X around a round body
    Builder b;
    b.Loft({{2.0f, 0.02f, 0.02f, 0.0f, kHull},
            {1.2f, 0.3f, 0.3f, 0.0f, kHull},
            {-1.2f, 0.35f, 0.35f, 0.0f, kHullDark},
            {-1.4f, 0.25f, 0.25f, 0.0f, kEngine}},
           8);
    b.Loft({{1.1f, 0.02f, 0.02f, 0.28f, kCockpit},
            {0.6f, 0.14f, 0.12f, 0.3f, kCockpit},
            {0.0f, 0.1f, 0.08f, 0.26f, kCockpit}},
           6);
    // One wing is built flat along +X in its own builder, then copied four times. It is not
    // mirrored, since the rotations below supply the other side.
    Builder wing;
    wing.Plate({{0.2f, 0.2f}, {1.6f, -0.6f}, {1.6f, -1.0f}, {0.2f, -1.1f}}, 0.0f, 0.06f, kHull, false);
    wing.Plate({{1.55f, 0.2f}, {1.65f, 0.2f}, {1.65f, -1.3f}, {1.55f, -1.3f}}, 0.0f, 0.12f, kTrim, false);
    Mesh w = wing.Finish();
    // The angles pair up across both axes. Position and normal turn by the same angle about Z, or
    // the lighting would not match the shape. At 145 degrees a tip at (1.6, 0) moves to about
    // (-1.31, 0.92). A rotation also keeps the winding, which a mirror would reverse.
    for (float angle : {35.0f, 145.0f, 215.0f, 325.0f}) {
        float a = glm::radians(angle), c = std::cos(a), s = std::sin(a);
        for (MeshVertex v : w.vertices) {
            glm::vec3 p = v.position, n = v.normal;
            v.position = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
            v.normal = {n.x * c - n.y * s, n.x * s + n.y * c, n.z};
            b.mesh.vertices.push_back(v);
        }
    }
    return b.Finish();
}

Mesh Corvette() {  // a long hull with a ring of side pods
    Builder b;
    b.Loft({{2.6f, 0.15f, 0.1f, 0.0f, kHull},
            {1.8f, 0.45f, 0.3f, 0.0f, kHull},
            {-0.4f, 0.5f, 0.4f, 0.0f, kHull},
            {-2.2f, 0.55f, 0.45f, 0.0f, kHullDark},
            {-2.4f, 0.4f, 0.35f, 0.0f, kEngine}},
           6);
    b.Loft({{1.6f, 0.04f, 0.04f, 0.35f, kCockpit},
            {1.1f, 0.22f, 0.12f, 0.38f, kCockpit},
            {0.5f, 0.18f, 0.1f, 0.35f, kCockpit}},
           6);
    // Side pods at equal distances left and right, each lofted around its own axis.
    for (float sx : {0.95f, -0.95f}) {
        b.Loft({{0.4f, 0.1f, 0.1f, 0.0f, kTrim},
                {0.0f, 0.22f, 0.22f, 0.0f, kHull},
                {-1.2f, 0.22f, 0.22f, 0.0f, kHullDark},
                {-1.3f, 0.16f, 0.16f, 0.0f, kEngine}},
               6, sx);
        b.Plate({{0.0f, -0.2f}, {0.8f, -0.3f}, {0.8f, -0.9f}, {0.0f, -1.0f}}, 0.0f, 0.08f, kHullDark, false);
    }
    b.Plate({{0.0f, -0.2f}, {0.8f, -0.3f}, {0.8f, -0.9f}, {0.0f, -1.0f}}, 0.0f, 0.08f, kHullDark, true);
    return b.Finish();
}

Mesh Drone() {  // a spiky octahedron
    Builder b;
    b.Append(MeshGenerator::Icosphere(0, 0.8f, kEnemy, false), glm::vec3(0.0f));
    // Four spikes lofted along the same axis (the loft takes no direction).
    for (int spike = 0; spike < 4; ++spike)
        b.Loft({{0.0f, 0.15f, 0.15f, 0.0f, kEnemyDark}, {0.01f, 0.01f, 0.01f, 0.0f, kEnemyDark}}, 4, 0.0f);
    for (glm::vec3 d : {glm::vec3(1.1f, 0, 0), glm::vec3(-1.1f, 0, 0), glm::vec3(0, 1.1f, 0), glm::vec3(0, -1.1f, 0)})
        b.Append(MeshGenerator::Icosphere(0, 0.25f, kEnemyGlow, false), d);
    // The front light is set close enough to the body, of radius 0.8, to be partly sunk in it.
    b.Append(MeshGenerator::Icosphere(0, 0.3f, kEnemyGlow, false), glm::vec3(0, 0, 0.7f));
    return b.Finish();
}

Mesh Raider() {  // forward-swept claws
    Builder b;
    b.Loft({{1.8f, 0.05f, 0.05f, 0.0f, kEnemy},
            {0.8f, 0.4f, 0.25f, 0.0f, kEnemy},
            {-1.2f, 0.5f, 0.3f, 0.0f, kEnemyDark},
            {-1.4f, 0.35f, 0.2f, 0.0f, kEnemyGlow}},
           5);
    // The tips lie at z 0.9 and 0.7, ahead of the root at -0.8 and -1.2, which gives the forward
    // sweep. The thicker plate after it wraps the tip in glow.
    b.Plate({{0.3f, -0.8f}, {1.8f, 0.9f}, {2.0f, 0.7f}, {0.4f, -1.2f}}, 0.0f, 0.1f, kEnemy, true);
    b.Plate({{1.7f, 0.6f}, {2.1f, 0.8f}, {2.1f, 1.4f}, {1.9f, 1.3f}}, 0.0f, 0.18f, kEnemyGlow, true);
    return b.Finish();
}

Mesh Cruiser() {  // a blocky warship with a spine and a bridge tower
    Builder b;
    b.Loft({{4.0f, 0.3f, 0.2f, 0.0f, kEnemy},
            {2.5f, 1.1f, 0.6f, 0.0f, kEnemy},
            {-3.0f, 1.3f, 0.7f, 0.0f, kEnemyDark},
            {-3.5f, 0.9f, 0.5f, 0.0f, kEnemyGlow}},
           6);
    // Four sides without roll give the tower a flat roof: at its highest section that is 1.1 + 0.5
    // * 0.707, about 1.45.
    b.Loft({{0.4f, 0.3f, 0.1f, 0.7f, kEnemyDark},
            {-0.4f, 0.4f, 0.5f, 1.1f, kEnemyDark},
            {-1.6f, 0.35f, 0.3f, 0.9f, kEnemyDark}},
           4);
    b.Plate({{0.8f, 1.5f}, {2.4f, -1.0f}, {2.4f, -2.2f}, {0.8f, -2.6f}}, -0.2f, 0.16f, kEnemy, true);
    b.Append(MeshGenerator::Icosphere(0, 0.25f, kEnemyGlow, false), glm::vec3(0.0f, 0.9f, 0.4f));
    return b.Finish();
}

Mesh Mothership() {  // the boss: a disc with a ring of hangars
    Builder b;
    // The loft's axis is the disc's axis: 1.3 deep along Z and up to 3.2 in radius, so the broad
    // face looks along +Z.
    b.Loft({{0.6f, 0.5f, 0.5f, 0.0f, kEnemyDark},
            {0.3f, 3.0f, 3.0f, 0.0f, kEnemy},
            {-0.3f, 3.2f, 3.2f, 0.0f, kEnemy},
            {-0.7f, 1.0f, 1.0f, 0.0f, kEnemyDark}},
           12);
    // Six hangars 60 degrees apart on the rim's radius of 3.2; for i = 1 the centre is about (1.6,
    // 2.77). The boxes are moved but not turned. Each light sits at z 0.95, just past the box's
    // front end at 0.9.
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3.0f;
        b.Append(MeshGenerator::Box({0.4f, 0.4f, 0.9f}, kEnemyDark),
                 glm::vec3(std::cos(a) * 3.2f, std::sin(a) * 3.2f, 0.0f));
        b.Append(MeshGenerator::Icosphere(0, 0.22f, kEnemyGlow, false),
                 glm::vec3(std::cos(a) * 3.2f, std::sin(a) * 3.2f, 0.95f));
    }
    b.Append(MeshGenerator::Icosphere(1, 0.6f, kEnemyGlow, false), glm::vec3(0, 0, 0.7f));
    return b.Finish();
}

Mesh Bolt(glm::vec4 col) {  // elongated double cone
    Builder b;
    // The widest ring lies ahead of the middle, at z 0.1, so the front cone is 0.5 long and the
    // tail 0.7.
    b.Loft({{0.6f, 0.01f, 0.01f, 0.0f, col}, {0.1f, 0.08f, 0.08f, 0.0f, col}, {-0.6f, 0.01f, 0.01f, 0.0f, col}}, 6);
    return b.Finish();
}

Mesh Missile() {
    Builder b;
    b.Loft({{0.5f, 0.01f, 0.01f, 0.0f, kTrim},
            {0.3f, 0.08f, 0.08f, 0.0f, kHull},
            {-0.4f, 0.08f, 0.08f, 0.0f, kHull},
            {-0.45f, 0.06f, 0.06f, 0.0f, kEngine}},
           6);
    // The fins start at x = 0 inside the body, whose radius is 0.08, and reach 0.18, so about 0.1
    // shows on each side.
    b.Plate({{0.0f, -0.2f}, {0.18f, -0.35f}, {0.18f, -0.42f}, {0.0f, -0.42f}}, 0.0f, 0.02f, kHullDark, true);
    return b.Finish();
}
}  // namespace

// Takes half sizes, so an edge is twice the value given.
Mesh MeshGenerator::Box(const glm::vec3& h, const glm::vec4& col) {
    Builder b;
    glm::vec3 p[8];
    // The index bits choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is thus
    // (+x, -y, +z).
    for (int i = 0; i < 8; ++i) p[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    // Quad does not correct the winding, so these corner orders matter: each is listed so that its
    // normal points out of the box.
    b.Quad(p[0], p[2], p[3], p[1], col);  // -z
    b.Quad(p[4], p[5], p[7], p[6], col);  // +z
    b.Quad(p[0], p[4], p[6], p[2], col);  // -x
    b.Quad(p[1], p[3], p[7], p[5], col);  // +x
    b.Quad(p[0], p[1], p[5], p[4], col);  // -y
    b.Quad(p[2], p[6], p[7], p[3], col);  // +y
    return b.Finish();
}

// Starts from the 20 faces of an icosahedron and splits every triangle into four per level: 20,
// 80, 320, then 1280 triangles at level 3. Cost grows by four with each step.
Mesh MeshGenerator::Icosphere(int subdivisions, float radius, const glm::vec4& col, bool smooth) {
    // The golden ratio: with it the twelve corners below are evenly spaced, and normalizing puts
    // them on the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = glm::normalize(p);
    std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<int, int>, int> mid;
        auto midpoint = [&](int a, int b) {
            // Two triangles share an edge and may name its ends in either order, so the key is
            // sorted. Both then get the same midpoint, and the corner count goes from 12 to 42 to
            // 162 without duplicates.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            // Normalizing pushes the midpoint out onto the sphere; without it the faces would be
            // split but stay flat.
            v.push_back(glm::normalize(v[a] + v[b]));
            int idx = static_cast<int>(v.size()) - 1;
            mid[key] = idx;
            return idx;
        };
        std::vector<std::array<int, 3>> nf;
        for (auto& tri : f) {
            int a = midpoint(tri[0], tri[1]), b = midpoint(tri[1], tri[2]), c = midpoint(tri[2], tri[0]);
            // Three corner triangles and the middle one, listed in the parent's winding.
            nf.push_back({tri[0], a, c});
            nf.push_back({tri[1], b, a});
            nf.push_back({tri[2], c, b});
            nf.push_back({a, b, c});
        }
        f = std::move(nf);
    }
    // Vertices are written directly instead of through Builder::Tri, which can only give flat
    // normals. On a unit sphere around the origin a corner's position is also its smooth normal.
    Mesh m;
    for (auto& tri : f) {
        glm::vec3 a = v[tri[0]], b = v[tri[1]], c = v[tri[2]];
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // For a sphere around the origin, outward means along the corner itself, so an inward face
        // is turned by swapping two corners and negating its normal.
        if (glm::dot(n, a) < 0) std::swap(b, c), n = -n;
        m.vertices.push_back({a * radius, smooth ? a : n, col});
        m.vertices.push_back({b * radius, smooth ? b : n, col});
        m.vertices.push_back({c * radius, smooth ? c : n, col});
    }
    m.ComputeBounds();
    return m;
}

// Pushes the corners of a 320-face sphere in and out, then rebuilds it with flat faces. The same
// seed gives the same rock, so changing a constant here reshapes every asteroid.
Mesh MeshGenerator::Asteroid(unsigned seed) {
    // Smooth 3D value noise on the unit sphere, so neighbouring faces move together.
    auto hash = [seed](int x, int y, int z) {
        // Unsigned arithmetic wraps by definition, so negative coordinates and large products are
        // fine. The low 16 bits become a value from 0 to 1, both ends included.
        unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                     static_cast<unsigned>(z) * 83492791u ^ (seed * 2654435761u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    auto noise = [&](glm::vec3 p) {
        glm::vec3 i = glm::floor(p), fr = p - i;
        // Eases the position inside the lattice cell: 0.25 becomes 0.156 and 0.5 stays 0.5. The
        // slope is zero at both ends, so no crease shows between cells. The result blends eight
        // corner values and stays within 0 to 1.
        glm::vec3 u = fr * fr * (3.0f - 2.0f * fr);
        int x = static_cast<int>(i.x), y = static_cast<int>(i.y), z = static_cast<int>(i.z);
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        float v00 = lerp(hash(x, y, z), hash(x + 1, y, z), u.x),
              v10 = lerp(hash(x, y + 1, z), hash(x + 1, y + 1, z), u.x);
        float v01 = lerp(hash(x, y, z + 1), hash(x + 1, y, z + 1), u.x),
              v11 = lerp(hash(x, y + 1, z + 1), hash(x + 1, y + 1, z + 1), u.x);
        return lerp(lerp(v00, v10, u.y), lerp(v01, v11, u.y), u.z);
    };
    float tone = 0.35f + 0.2f * hash(1, 2, 3);
    glm::vec4 base(tone * 1.05f, tone * 0.95f, tone * 0.88f, 1.0f);
    Mesh sphere = Icosphere(2, 1.0f, base, true);
    glm::vec3 stretch(0.8f + 0.4f * hash(4, 5, 6), 0.7f + 0.3f * hash(7, 8, 9), 0.8f + 0.5f * hash(10, 11, 12));
    for (MeshVertex& vx : sphere.vertices) {
        glm::vec3 d = vx.position;
        // A broad layer and a finer, weaker one, sampled in distant parts of the lattice so that
        // they do not repeat each other. Together they add 0 to 0.8, so the radius runs from 0.7
        // to 1.5 before stretching and never collapses. The shift depends on position alone, so
        // corners shared by several triangles move together and no cracks open.
        float n = noise(d * 1.7f + 10.0f) * 0.55f + noise(d * 4.1f + 30.0f) * 0.25f;
        vx.position = d * (0.7f + n) * stretch;
    }
    // The sphere's normals no longer fit after the shift; Tri computes new ones per face, which
    // gives the rock its facets.
    Builder b;
    for (size_t i = 0; i + 2 < sphere.vertices.size(); i += 3) {
        // One brightness per face, from 0.85 to 1.15, hashed from its first vertex index.
        float shade = 0.85f + 0.3f * hash(static_cast<int>(i), 1, 7);
        glm::vec4 col(base.r * shade, base.g * shade, base.b * shade, 1.0f);
        b.Tri(sphere.vertices[i].position, sphere.vertices[i + 1].position, sphere.vertices[i + 2].position, col);
    }
    return b.Finish();
}

// Builds everything anew on each call and returns it by value. The names are what identify a mesh
// in the result, so renaming one affects whoever looks it up.
std::vector<std::pair<std::string, Mesh>> MeshGenerator::BuildAll() {
    std::vector<std::pair<std::string, Mesh>> out;
    out.emplace_back("Ships/Falcon", Falcon());
    out.emplace_back("Ships/Lancer", Lancer());
    out.emplace_back("Ships/Bastion", Bastion());
    out.emplace_back("Ships/Manta", Manta());
    out.emplace_back("Ships/Wasp", Wasp());
    out.emplace_back("Ships/Corvette", Corvette());
    out.emplace_back("Enemies/Drone", Drone());
    out.emplace_back("Enemies/Raider", Raider());
    out.emplace_back("Enemies/Cruiser", Cruiser());
    out.emplace_back("Enemies/Mothership", Mothership());
    // Names count from 0 but seeds from 1: "Asteroids/0" is the rock of seed 1.
    for (unsigned i = 0; i < 8; ++i) out.emplace_back("Asteroids/" + std::to_string(i), Asteroid(i + 1));
    out.emplace_back("Projectiles/Bolt", Bolt(glm::vec4(1.0f)));
    out.emplace_back("Projectiles/Missile", Missile());
    out.emplace_back("Projectiles/Orb", Icosphere(1, 0.3f, glm::vec4(1.0f), true));
    // Half sizes again: the beam is 2 long along Z and centred on the origin, and the cube below
    // has sides of 1.
    out.emplace_back("Projectiles/Beam", Box({0.04f, 0.04f, 1.0f}, glm::vec4(1.0f)));
    out.emplace_back("Primitives/Sphere", Icosphere(3, 1.0f, glm::vec4(1.0f), true));
    out.emplace_back("Primitives/Cube", Box(glm::vec3(0.5f), glm::vec4(1.0f)));
    {
        // A unit square in the XY plane, seen from both sides (flat sprites in the world).
        Mesh q;
        const glm::vec3 n(0, 0, -1);
        const glm::vec4 w(1.0f);
        const glm::vec3 a(-0.5f, -0.5f, 0), b(0.5f, -0.5f, 0), c(0.5f, 0.5f, 0), d(-0.5f, 0.5f, 0);
        // The two sides need their own vertices because their normals are opposite. The first six
        // wind towards -Z, matching n, and the next six run the other way round.
        for (glm::vec3 p : {a, c, b, a, d, c}) q.vertices.push_back({p, n, w});
        for (glm::vec3 p : {a, b, c, a, c, d}) q.vertices.push_back({p, -n, w});
        q.ComputeBounds();
        // The square has no depth, so its box is given a little along z. This comes after
        // ComputeBounds so that the computed values do not replace it.
        q.bounds.min.z = -0.01f;
        q.bounds.max.z = 0.01f;
        out.emplace_back("Primitives/Quad", std::move(q));
    }
    return out;
}
