#pragma once
// The glyph atlas: glyph bitmaps of every font and pixel size the interface draws, packed into
// square 8-bit coverage pages kept in memory. Building a draw list adds the glyphs it needs; the
// renderer uploads a page whenever its version changes. Rows are stored top to bottom.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class Font;

class GlyphAtlas {
public:
    struct Page {
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;  // width * height coverage values, row 0 is the top row
        uint64_t version = 0;         // grows whenever pixels change
    };
    // Where a glyph sits. x, y is its top-left texel; bearing as in Font::GlyphBitmap.
    struct Entry {
        int page = -1;  // -1: nothing to draw (a space, or a glyph that does not fit a page)
        int x = 0, y = 0, width = 0, height = 0;
        int bearingX = 0, bearingY = 0;
    };

    explicit GlyphAtlas(int pageSize = 1024);

    const Entry& Get(Font& font, uint32_t glyphIndex, int pixelSize);
    // Adds the glyphs of these characters at this size ahead of time (Latin and Cyrillic by
    // default), so that the first frames need no uploads.
    void Preload(Font& font, int pixelSize, const std::u32string& characters = DefaultCharacters());
    static const std::u32string& DefaultCharacters();

    const std::vector<Page>& Pages() const { return pages_; }
    int PageSize() const { return pageSize_; }
    size_t GlyphCount() const { return entries_.size(); }

private:
    bool Place(int w, int h, int& page, int& x, int& y);

    int pageSize_;
    std::vector<Page> pages_;
    // Shelf packing on the last page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::map<std::tuple<const Font*, uint32_t, int>, Entry> entries_;
};
