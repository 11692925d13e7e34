/*
 * Loads each font file once and answers for its metrics and glyph bitmaps through FreeType. A face
 * has one current size, so Line, Glyph and RenderGlyph go through SetSize before they read from
 * it. Line and Glyph keep their results per size, while RenderGlyph draws anew on each call.
 * Without a usable face the metrics are estimated from the pixel size and bitmaps come back empty,
 * so layout still works.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>

#include "platform/Log.h"

namespace {
// One FreeType library for the process; faces are closed before it.
struct FontLibrary {
    FT_Library lib = nullptr;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    FontLibrary() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FontLibrary() {
        fonts.clear();
        if (lib) FT_Done_FreeType(lib);
    }
    static FontLibrary& Get() {
        static FontLibrary instance;
        return instance;
    }
};
}  // namespace

const std::string& Font::DefaultPath() {
    static const std::string path = [] {
        // Read once and kept for the process; an empty variable counts as unset.
        if (const char* env = std::getenv("NW_FONT"); env && *env) return std::string(env);
        return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }();
    return path;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    FontLibrary& L = FontLibrary::Get();
    auto it = L.fonts.find(path);
    if (it != L.fonts.end()) return it->second;
    std::shared_ptr<Font> f(new Font(path));
    // A font that failed to load is stored too, so later requests neither retry the file nor log
    // the error again.
    L.fonts[path] = f;
    return f;
}

std::shared_ptr<Font> Font::Default() {
    return Load(DefaultPath());
}

Font::Font(std::string path) : path_(std::move(path)) {
    FT_Library lib = FontLibrary::Get().lib;
    FT_Face face = nullptr;
    if (lib && FT_New_Face(lib, path_.c_str(), 0, &face) == 0) {
        face_ = face;
    } else {
        Log::Error("font '" + path_ + "' could not be loaded; text metrics are estimated");
    }
}

Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

// False tells the caller to estimate or give up. The size is recorded only after FreeType accepts
// it, so a refused size is tried again next time.
bool Font::SetSize(int pixelSize) {
    if (!face_) return false;
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

Font::LineMetrics Font::Line(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (auto it = lines_.find(pixelSize); it != lines_.end()) return it->second;
    LineMetrics m;
    if (SetSize(pixelSize)) {
        FT_Face f = static_cast<FT_Face>(face_);
        // FreeType gives these in 64ths of a pixel: 1216 is 19 pixels. Its descender is negative
        // below the baseline, so the sign is turned: -320 becomes 5.
        m.ascender = f->size->metrics.ascender / 64.0f;
        m.descender = -f->size->metrics.descender / 64.0f;
        m.lineHeight = f->size->metrics.height / 64.0f;
    } else {
        // Estimates in proportion to the size: 20 pixels gives 16 above the baseline, 4 below and
        // 23 between lines.
        m.ascender = pixelSize * 0.8f;
        m.descender = pixelSize * 0.2f;
        m.lineHeight = pixelSize * 1.15f;
    }
    lines_[pixelSize] = m;
    return m;
}

Font::GlyphMetrics Font::Glyph(char32_t cp, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(pixelSize, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphMetrics g;
    if (SetSize(pixelSize)) {
        FT_Face f = static_cast<FT_Face>(face_);
        // A character the face lacks gets index 0, the missing-glyph shape, and so takes that
        // shape's advance.
        g.glyphIndex = FT_Get_Char_Index(f, cp);
        if (FT_Load_Glyph(f, g.glyphIndex, FT_LOAD_DEFAULT) == 0) g.advance = f->glyph->advance.x / 64.0f;
    } else {
        g.advance = pixelSize * 0.55f;
    }
    glyphs_[key] = g;
    return g;
}

bool Font::HasGlyph(char32_t cp) {
    return face_ && FT_Get_Char_Index(static_cast<FT_Face>(face_), cp) != 0;
}

Font::GlyphBitmap Font::RenderGlyph(uint32_t glyphIndex, int pixelSize) {
    GlyphBitmap out;
    if (!SetSize(std::max(1, pixelSize))) return out;
    FT_Face f = static_cast<FT_Face>(face_);
    if (FT_Load_Glyph(f, glyphIndex, FT_LOAD_RENDER) != 0) return out;
    const FT_Bitmap& bm = f->glyph->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.bearingX = f->glyph->bitmap_left;
    out.bearingY = f->glyph->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows in FreeType's buffer lie pitch bytes apart, which can be more than the width; the copy
    // packs them without gaps.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y * out.width + x)] = bm.buffer[y * bm.pitch + x];
    return out;
}
