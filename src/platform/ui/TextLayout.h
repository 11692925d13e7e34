#pragma once
// Places the characters of coloured runs into a rectangle with a font at one pixel size: line
// breaks at '\n', word wrapping (a word wider than the line is broken between characters),
// alignment, and, when lines overflow the height, dropping the lines that do not fit. No kerning.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/RichText.h"
#include "platform/ui/UiRect.h"

class Font;

struct LaidGlyph {
    char32_t codepoint = 0;
    uint32_t glyphIndex = 0;
    glm::vec2 origin{0.0f};  // pen position on the baseline, pixels from the rectangle's bottom-left
    float advance = 0;
    int run = 0;  // index into the runs
    int line = 0;
};

struct TextLayoutResult {
    int pixelSize = 0;
    std::vector<LaidGlyph> glyphs;
    int lineCount = 0;
    glm::vec2 extent{0.0f};  // widest line and the height of all lines, in pixels
    bool fits = true;        // every line fits the rectangle's width and height
};

struct TextLayoutSettings {
    int pixelSize = 14;
    glm::vec2 box{100.0f, 30.0f};  // pixels
    bool wrap = true;
    bool truncate = true;  // drop lines that do not fit the height (the first line always stays)
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

class TextLayout {
public:
    static TextLayoutResult Build(Font& font, const std::vector<RichRun>& runs, const TextLayoutSettings& settings);
    // Codepoints of UTF-8 text. Anything that is not well-formed UTF-8 (a stray or truncated
    // sequence, an overlong form, an encoded surrogate, a value past U+10FFFF) reads as U+FFFD, one
    // for each maximal ill-formed part, so what is drawn is what EncodeUtf8 writes back.
    static std::u32string DecodeUtf8(const std::string& s);
    // UTF-8 of code points; a surrogate or a value past U+10FFFF is written as U+FFFD.
    static std::string EncodeUtf8(const std::u32string& cps);
};
