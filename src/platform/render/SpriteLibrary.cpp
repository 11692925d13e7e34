#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <map>

#include <glm/vec2.hpp>

#include "platform/gen/SpriteGenerator.h"

namespace {
struct Packed {
    int width = 0, height = 0;
    std::vector<glm::ivec2> at;  // each generated sprite's corner, (-1, -1) for another name
    std::map<std::string, SpriteInfo> sprites;
};

// Shelf packing in list order; a pixel of padding keeps filtering from bleeding. Returns each
// sprite's top-left corner and the height the shelves need.
int Pack(const std::vector<SpriteGenerator::Sprite>& sprites, int width, std::vector<glm::ivec2>& at) {
    int x = 0, y = 0, shelf = 0;
    for (const SpriteGenerator::Sprite& s : sprites) {
        at.emplace_back(-1, -1);
        if (!s.sameAs.empty()) continue;  // shares the place of its original
        if (x + s.width + 2 > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        at.back() = {x + 1, y + 1};
        x += s.width + 2;
        shelf = std::max(shelf, s.height + 2);
    }
    return y + shelf;
}

// Where every picture lies; the pixels are drawn only when a renderer asks for them, so headless
// runs (tests, the simulator, the battle report) never hold the atlas.
const Packed& Get() {
    static const Packed packed = [] {
        Packed p;
        const std::vector<SpriteGenerator::Sprite>& sprites = SpriteGenerator::Sprites();
        // The atlas is as tall as the pictures need (in powers of two), so a new picture never
        // falls off its end.
        const int width = 1024;
        const int needed = Pack(sprites, width, p.at);
        int height = 256;
        while (height < needed) height *= 2;
        p.width = width;
        p.height = height;
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteGenerator::Sprite& s = sprites[i];
            if (!s.sameAs.empty()) {
                auto original = p.sprites.find(s.sameAs);
                // Another name must follow its original; one that does not is left out.
                if (original == p.sprites.end()) continue;
                SpriteInfo info = original->second;
                info.name = s.name;
                p.sprites[s.name] = info;
                continue;
            }
            SpriteInfo info;
            info.name = s.name;
            info.x = p.at[i].x;
            info.y = p.at[i].y;
            info.width = s.width;
            info.height = s.height;
            info.border = s.border;
            info.uv = {float(info.x) / width, float(info.y) / height, float(info.x + s.width) / width,
                       float(info.y + s.height) / height};
            p.sprites[s.name] = info;
        }
        return p;
    }();
    return packed;
}

const Bitmap& Pixels() {
    static const Bitmap atlas = [] {
        const Packed& p = Get();
        const std::vector<SpriteGenerator::Sprite>& sprites = SpriteGenerator::Sprites();
        Bitmap out(p.width, p.height);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteGenerator::Sprite& s = sprites[i];
            if (!s.sameAs.empty() || p.at[i].x < 0) continue;
            Bitmap img(s.width, s.height);
            s.draw(img);
            for (int r = 0; r < s.height; ++r) std::copy_n(img.At(0, r), s.width * 4, out.At(p.at[i].x, p.at[i].y + r));
        }
        return out;
    }();
    return atlas;
}
}  // namespace

const SpriteInfo* SpriteLibrary::Find(const std::string& name) {
    auto& s = Get().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> out;
    for (auto& kv : Get().sprites) out.push_back(kv.first);
    return out;
}

const Bitmap& SpriteLibrary::Atlas() {
    return Pixels();
}

Sprite SpriteLibrary::ForUi(const std::string& name) {
    const SpriteInfo* s = Find(name);
    if (!s) return {};
    return Sprite(name, glm::vec2(static_cast<float>(s->width), static_cast<float>(s->height)), s->border);
}
