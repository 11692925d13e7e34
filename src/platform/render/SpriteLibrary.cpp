#include "platform/render/SpriteLibrary.h"

#include <map>

#include "platform/gen/SpriteGenerator.h"

namespace {
struct Packed {
    Bitmap atlas;
    std::map<std::string, SpriteInfo> sprites;
};

const Packed& Get() {
    static const Packed packed = [] {
        Packed p;
        const int size = 1024;
        p.atlas = Bitmap(size, size);
        // Shelf packing in list order; a pixel of padding keeps filtering from bleeding.
        int x = 0, y = 0, shelf = 0;
        for (const SpriteGenerator::Sprite& s : SpriteGenerator::Sprites()) {
            if (x + s.width + 2 > size) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            if (y + s.height + 2 > size) break;  // the list is sized to fit; never overrun
            Bitmap img(s.width, s.height);
            s.draw(img);
            for (int r = 0; r < s.height; ++r) std::copy_n(img.At(0, r), s.width * 4, p.atlas.At(x + 1, y + 1 + r));
            SpriteInfo info;
            info.name = s.name;
            info.x = x + 1;
            info.y = y + 1;
            info.width = s.width;
            info.height = s.height;
            info.border = s.border;
            info.uv = {float(info.x) / size, float(info.y) / size, float(info.x + s.width) / size,
                       float(info.y + s.height) / size};
            p.sprites[s.name] = info;
            x += s.width + 2;
            shelf = std::max(shelf, s.height + 2);
        }
        return p;
    }();
    return packed;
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
    return Get().atlas;
}

Sprite SpriteLibrary::ForUi(const std::string& name) {
    const SpriteInfo* s = Find(name);
    if (!s) return {};
    return Sprite(name, glm::vec2(static_cast<float>(s->width), static_cast<float>(s->height)), s->border);
}
