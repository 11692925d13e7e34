/*
 * Lays out text by decoding each run to code points, measuring them into hard lines, splitting
 * those at the box width and then giving each remaining character a pen position. Every character
 * carries its run index through these steps, so a caller can still find the run's colour at the
 * end. Width decides both whether a line fits and where it is aligned, so trailing spaces count in
 * neither. Nothing is kept between calls.
 */
#include "platform/ui/TextLayout.h"

#include <cmath>

#include "platform/ui/Font.h"

// Each turn of the loop appends one code point and moves on by at least one byte, so malformed
// input cannot stall it. The bytes E2 82 AC start with cp = 2, which grows to 0x82 and then to
// 0x20AC, the euro sign.
std::u32string TextLayout::DecodeUtf8(const std::string& s) {
    std::u32string out;
    const size_t n = s.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    for (size_t i = 0; i < n;) {
        const unsigned char c = byte(i);
        if (c < 0x80) {
            out += c;
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the second byte (which rules out
        // overlong forms, surrogates and values past U+10FFFF).
        size_t extra = 0;
        unsigned char lo = 0x80, hi = 0xbf;
        char32_t cp = 0;
        if (c >= 0xc2 && c <= 0xdf) extra = 1, cp = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef) {
            extra = 2, cp = c & 0x0f;
            if (c == 0xe0) lo = 0xa0;
            if (c == 0xed) hi = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3, cp = c & 0x07;
            if (c == 0xf0) lo = 0x90;
            if (c == 0xf4) hi = 0x8f;
        }
        // Counts the bytes accepted so far. A byte that breaks the sequence is not counted and is
        // decoded afresh as a possible lead: E2 82 41 gives one U+FFFD and then 'A'. A byte that
        // cannot lead a sequence leaves extra at 0 and is replaced alone.
        size_t used = 1;
        bool ok = extra > 0;
        for (size_t k = 1; ok && k <= extra; ++k) {
            if (i + k >= n) {
                ok = false;
                break;
            }
            const unsigned char d = byte(i + k);
            const unsigned char dlo = k == 1 ? lo : 0x80, dhi = k == 1 ? hi : 0xbf;
            if (d < dlo || d > dhi) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3f);
            ++used;
        }
        out += ok ? cp : U'\uFFFD';
        i += used;
    }
    return out;
}

std::string TextLayout::EncodeUtf8(const std::u32string& cps) {
    std::string s;
    for (char32_t c : cps) {
        // The replacement has to happen before the length is chosen, since U+FFFD itself takes the
        // three-byte form.
        if ((c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) c = U'\uFFFD';
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xc0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xe0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            s += static_cast<char>(0xf0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return s;
}

namespace {
// One measured character; `run` is the index of its source run, and `advance` is in pixels at the
// layout's size.
struct Char {
    char32_t cp;
    int run;
    float advance;
    uint32_t glyph;
};
using Line = std::vector<Char>;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}
// Width of [from, to) without its trailing spaces, which never count against the line's width.
float Width(const Line& l, size_t from, size_t to) {
    while (to > from && IsSpace(l[to - 1].cp)) --to;
    float w = 0;
    for (size_t i = from; i < to; ++i) w += l[i].advance;
    return w;
}
}  // namespace

TextLayoutResult TextLayout::Build(Font& font, const std::vector<RichRun>& runs, const TextLayoutSettings& s) {
    TextLayoutResult res;
    res.pixelSize = s.pixelSize;
    const Font::LineMetrics lm = font.Line(s.pixelSize);
    const float lineHeight = lm.lineHeight * s.lineSpacing;
    // The slack of 0.01 pixel keeps rounding in the summed advances from wrapping a line that is
    // exactly as wide as the box. The height tests below use the same slack.
    const float maxWidth = s.box.x + 0.01f;

    // Hard lines first.
    std::vector<Line> hard(1);
    // Each run is decoded on its own, so a multi-byte character must lie wholly inside one run.
    // Empty text still leaves one empty line.
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : DecodeUtf8(runs[r].text)) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                hard.emplace_back();
                continue;
            }
            Font::GlyphMetrics g = font.Glyph(cp, s.pixelSize);
            hard.back().push_back({cp, static_cast<int>(r), g.advance, g.glyphIndex});
        }
    }

    // Then soft breaks: after the last space that keeps the line inside the width; a word that is
    // wider than the whole line breaks where it overflows.
    std::vector<Line> lines;
    for (Line& h : hard) {
        if (!s.wrap) {
            lines.push_back(std::move(h));
            continue;
        }
        size_t start = 0;
        while (true) {
            while (start < h.size() && IsSpace(h[start].cp) && start > 0) ++start;  // spaces at a soft break vanish
            if (Width(h, start, h.size()) <= maxWidth) {
                lines.emplace_back(h.begin() + static_cast<long>(start), h.end());
                break;
            }
            // With advances of 10 and a box of 45, "aa bbb" overflows at index 4; lastBreak is 2,
            // so "aa" becomes a line, the space is skipped and "bbb" follows.
            size_t lastBreak = std::string::npos;
            float w = 0;
            size_t i = start;
            for (; i < h.size(); ++i) {
                if (IsSpace(h[i].cp)) lastBreak = i;
                if (w + h[i].advance > maxWidth && !IsSpace(h[i].cp)) break;
                w += h[i].advance;
            }
            // Without a usable space the word is cut before the character that overflowed. Taking
            // at least start + 1 moves the loop forward even when a single character is wider than
            // the box.
            size_t end = (lastBreak != std::string::npos && lastBreak > start) ? lastBreak : std::max(i, start + 1);
            lines.emplace_back(h.begin() + static_cast<long>(start), h.begin() + static_cast<long>(end));
            start = end;
            if (start >= h.size()) break;
        }
    }

    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, Width(l, 0, l.size()));
    const float fullHeight = lines.size() * lineHeight;
    // Judged over all lines before any are dropped, so truncated text still reports that it does
    // not fit; extent likewise describes the whole text.
    res.fits = widest <= maxWidth && fullHeight <= s.box.y + 0.01f;

    size_t keep = lines.size();
    // A box 50 high with lines of 20 keeps floor(2.5) = 2 lines.
    if (s.truncate && fullHeight > s.box.y + 0.01f)
        keep = std::max<size_t>(1, static_cast<size_t>(std::floor((s.box.y + 0.01f) / lineHeight)));
    keep = std::min(keep, lines.size());
    lines.resize(keep);

    const float blockHeight = keep * lineHeight;
    // The fractions share out the spare room. For a box 100 high and a block of 40, a.y = 1 puts
    // the top at 100, 0.5 at 70 and 0 at 40.
    const glm::vec2 a = AnchorFraction(s.alignment);
    // y of the block's top edge, measured up from the rectangle's bottom.
    const float top = s.box.y - (s.box.y - blockHeight) * (1.0f - a.y);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float w = Width(l, 0, l.size());
        float x = (s.box.x - w) * a.x;
        const float baseline = top - lm.ascender - static_cast<float>(li) * lineHeight;
        for (const Char& c : l) {
            res.glyphs.push_back({c.cp, c.glyph, {x, baseline}, c.advance, c.run, static_cast<int>(li)});
            x += c.advance;
        }
    }
    res.lineCount = static_cast<int>(lines.size());
    res.extent = {widest, fullHeight};
    return res;
}
