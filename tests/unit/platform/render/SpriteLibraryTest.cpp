// The generated pictures: each has its own place in the atlas, the painter's shortcut changes no
// pixel, and the events and chests each have a picture of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "platform/gen/SpriteGenerator.h"
#include "platform/gen/SpritePaint.h"
#include "platform/render/SpriteLibrary.h"

namespace {
using namespace SpritePaint;

uint64_t Hash(const Bitmap& b) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t v : b.pixels) h = (h ^ v) * 1099511628211ull;
    return h;
}
}  // namespace

TEST(SpriteLibrary, EverySpriteHasItsOwnPlaceInsideTheAtlas) {
    const Bitmap& atlas = SpriteLibrary::Atlas();
    std::set<std::string> names;
    std::vector<const SpriteInfo*> placed;
    for (const SpriteGenerator::Sprite& s : SpriteGenerator::Sprites()) {
        // A second sprite of the same name would hide the first.
        EXPECT_TRUE(names.insert(s.name).second) << s.name << " is drawn twice";
        const SpriteInfo* info = SpriteLibrary::Find(s.name);
        ASSERT_NE(info, nullptr) << s.name;
        if (!s.sameAs.empty()) {
            // Another name of an earlier picture: its place, not one of its own.
            const SpriteInfo* original = SpriteLibrary::Find(s.sameAs);
            ASSERT_NE(original, nullptr) << s.name << " names no earlier sprite " << s.sameAs;
            EXPECT_TRUE(names.count(s.sameAs)) << s.name << " comes before " << s.sameAs;
            EXPECT_EQ(glm::ivec4(info->x, info->y, info->width, info->height),
                      glm::ivec4(original->x, original->y, original->width, original->height))
                << s.name;
            continue;
        }
        EXPECT_EQ(info->width, s.width) << s.name;
        EXPECT_EQ(info->height, s.height) << s.name;
        EXPECT_GE(info->x, 0) << s.name;
        EXPECT_GE(info->y, 0) << s.name;
        EXPECT_LE(info->x + info->width, atlas.width) << s.name;
        EXPECT_LE(info->y + info->height, atlas.height) << s.name;
        EXPECT_FLOAT_EQ(info->uv.y, float(info->y) / float(atlas.height)) << s.name;
        EXPECT_FLOAT_EQ(info->uv.w, float(info->y + info->height) / float(atlas.height)) << s.name;
        for (const SpriteInfo* o : placed) {
            const bool apart = info->x + info->width <= o->x || o->x + o->width <= info->x ||
                               info->y + info->height <= o->y || o->y + o->height <= info->y;
            EXPECT_TRUE(apart) << s.name << " overlaps " << o->name;
        }
        placed.push_back(info);
    }
    EXPECT_EQ(SpriteLibrary::Names().size(), names.size());
}

// The painter skips tiles whose centre is far from the shape; every drawing helper must keep
// that safe, so each is painted both ways and compared pixel by pixel.
TEST(SpriteLibrary, SkippingEmptyTilesChangesNoPixel) {
    const std::map<std::string, std::function<float(vec2)>> shapes = {
        {"circle",
         [](vec2 q) {
             return Circle(q, {40, 50}, 23);
         }},
        {"arc",
         [](vec2 q) {
             return Arc(q, {64, 64}, 30, 2.5f, -2.5f, -0.6f);
         }},
        {"gear",
         [](vec2 q) {
             return std::max(Gear(q, {64, 64}, 30, 42, 10), -Circle(q, {64, 64}, 13));
         }},
        {"turned box",
         [](vec2 q) {
             return RoundBox(Turn(q, {70, 60}, 0.6f), {70, 60}, {30, 9}, 3);
         }},
        {"star",
         [](vec2 q) {
             return Polygon(q, StarPoints({64, 64}, 50, 20, 5));
         }},
        {"thin ring",
         [](vec2 q) {
             return std::abs(Circle(q, {64, 64}, 50)) - 0.4f;
         }},
    };
    for (float unit : {1.0f, 1.5f}) {
        const int size = static_cast<int>(128 * unit);
        for (const auto& [name, sdf] : shapes) {
            Bitmap skipped(size, size), every(size, size);
            Painter fast{skipped, unit};
            fast.Fill(sdf, [](vec2 q) { return vec4(q.x / 128, q.y / 128, 0.5f, 1); });
            Painter slow{every, unit};
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    slow.Blend(x, y, sdf, [](vec2 q) { return vec4(q.x / 128, q.y / 128, 0.5f, 1); });
            EXPECT_EQ(skipped.pixels, every.pixels) << name << " at " << unit << " pixels a unit";
        }
    }
}

TEST(SpriteLibrary, EachEventAndChestHasAPictureOfItsOwn) {
    std::map<uint64_t, std::string> seen;
    int pictures = 0;
    for (const SpriteGenerator::Sprite& s : SpriteGenerator::Sprites()) {
        if (!s.name.starts_with("Sprites/Events/") && !s.name.starts_with("Sprites/Chests/")) continue;
        ++pictures;
        Bitmap b(s.width, s.height);
        s.draw(b);
        // Something fills a good part of it, not a speck.
        int covered = 0;
        for (size_t i = 3; i < b.pixels.size(); i += 4) covered += b.pixels[i] > 128;
        EXPECT_GT(covered, s.width * s.height / 5) << s.name;
        auto [it, fresh] = seen.emplace(Hash(b), s.name);
        EXPECT_TRUE(fresh) << s.name << " looks exactly like " << it->second;
    }
    EXPECT_GE(pictures, 15);
}
