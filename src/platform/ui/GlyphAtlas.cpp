/*
 * Packs rendered glyphs into square pages and remembers where each one went. Get looks up a font,
 * glyph and size, and on a miss renders the bitmap, has Place find room and copies the pixels in.
 * Place fills the newest page in shelves, left to right and then downward, and opens another page
 * when the height runs out.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace {
constexpr int kPadding = 1;  // empty texels around each glyph so that filtering never bleeds
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(64, pageSize)) {}

const std::u32string& GlyphAtlas::DefaultCharacters() {
    static const std::u32string chars = [] {
        std::u32string s;
        for (char32_t c = 0x20; c < 0x7f; ++c) s += c;
        for (char32_t c = 0x410; c <= 0x44f; ++c) s += c;  // А..я
        s += U"ЁёІіЇїЄєÀÉÈÊÓÖÜßàáâäçèéêëíïñóôöúü°±×÷…–—«»“”‘’№€•";
        return s;
    }();
    return chars;
}

// On a new page a 10x12 glyph goes to (1, 1) and an 8x15 one to (12, 1). The shelf is then 16
// high, so the next one starts at y 17.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    const int pw = w + kPadding, ph = h + kPadding;
    if (pw > pageSize_ || ph > pageSize_) return false;
    auto newPage = [&] {
        Page p;
        p.width = p.height = pageSize_;
        p.pixels.assign(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0);
        pages_.push_back(std::move(p));
        shelfX_ = kPadding;
        shelfY_ = kPadding;
        shelfHeight_ = 0;
    };
    if (pages_.empty()) newPage();
    if (shelfX_ + pw > pageSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    // Room left on earlier pages is not used again, since the shelf position belongs to the last
    // page alone.
    if (shelfY_ + ph > pageSize_) newPage();
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Font& font, uint32_t glyphIndex, int pixelSize) {
    auto key = std::make_tuple(static_cast<const Font*>(&font), glyphIndex, pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    Entry e;
    Font::GlyphBitmap bm = font.RenderGlyph(glyphIndex, pixelSize);
    e.bearingX = bm.bearingX;
    e.bearingY = bm.bearingY;
    if (bm.width > 0 && bm.height > 0 && Place(bm.width, bm.height, e.page, e.x, e.y)) {
        e.width = bm.width;
        e.height = bm.height;
        Page& p = pages_[static_cast<size_t>(e.page)];
        for (int row = 0; row < bm.height; ++row)
            std::copy_n(bm.pixels.begin() + static_cast<long>(row) * bm.width, bm.width,
                        p.pixels.begin() + static_cast<long>(e.y + row) * p.width + e.x);
        // Raised with every glyph written, so a changed number means changed pixels.
        ++p.version;
    } else {
        // Blank glyphs such as the space, and ones too big for a page, are stored as well, which
        // saves rendering them again.
        e.page = -1;
    }
    return entries_.emplace(key, e).first->second;
}

void GlyphAtlas::Preload(Font& font, int pixelSize, const std::u32string& characters) {
    // Characters the font lacks all map to glyph 0 and share one entry.
    for (char32_t c : characters) Get(font, font.Glyph(c, pixelSize).glyphIndex, pixelSize);
}
