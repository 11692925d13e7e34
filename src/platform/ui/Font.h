#pragma once
// A typeface read with FreeType: glyph advances and line metrics at a pixel size for text layout
// (also in headless runs, so best-fit and wrapping match what a window shows), and glyph bitmaps
// that the renderer packs into its atlas. The default face is DejaVu Sans, which covers Latin and
// Cyrillic. Faces are loaded once per file and shared.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Font {
public:
    struct LineMetrics {
        float ascender = 0;    // pixels above the baseline
        float descender = 0;   // pixels below the baseline (positive)
        float lineHeight = 0;  // baseline to baseline
    };
    struct GlyphMetrics {
        uint32_t glyphIndex = 0;  // 0: the face has no glyph for the character
        float advance = 0;        // pixels
    };
    // An 8-bit coverage bitmap, rows top to bottom. The bitmap's top-left corner is at
    // (pen x + bearingX, baseline + bearingY) with y growing upward.
    struct GlyphBitmap {
        int width = 0, height = 0;
        int bearingX = 0, bearingY = 0;
        std::vector<uint8_t> pixels;
    };

    // The shared face of a font file; a face that fails to load still answers, with rough
    // metrics, and says so in the log once.
    static std::shared_ptr<Font> Load(const std::string& path);
    static std::shared_ptr<Font> Default();
    static const std::string& DefaultPath();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return face_ != nullptr; }
    LineMetrics Line(int pixelSize);
    GlyphMetrics Glyph(char32_t codepoint, int pixelSize);
    bool HasGlyph(char32_t codepoint);
    GlyphBitmap RenderGlyph(uint32_t glyphIndex, int pixelSize);

private:
    explicit Font(std::string path);
    bool SetSize(int pixelSize);

    std::string path_;
    void* face_ = nullptr;  // FT_Face
    int currentSize_ = -1;
    std::map<int, LineMetrics> lines_;
    std::map<std::pair<int, char32_t>, GlyphMetrics> glyphs_;
};
