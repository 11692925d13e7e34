/*
 * Feeds a text's string, font and box to TextLayout. Layout takes the box in canvas units and the
 * pixel scale from the RectTransform, and LayoutAt converts both to pixels. Best fit probes sizes
 * through the same LayoutAt, so the size it picks matches the final layout. FitAlike and
 * TextFitGroup give several texts one common size.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

std::vector<RichRun> Text::Runs() const {
    if (richText) return RichText::Parse(text, color);
    if (text.empty()) return {};
    return {RichRun{text, color}};
}

std::string Text::PlainText() const {
    return richText ? RichText::Plain(text) : text;
}

std::shared_ptr<Font> Text::GetFont() const {
    return fontPath.empty() ? Font::Default() : Font::Load(fontPath);
}

TextLayoutResult Text::LayoutAt(int sizeUnits, glm::vec2 boxUnits, float ppu) const {
    TextLayoutSettings s;
    // Example: size 14 at 1.5 pixels per unit is laid out at 21 px; the result is never below 1
    // px.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(sizeUnits * ppu)));
    s.box = boxUnits * ppu;
    s.wrap = wrap;
    s.truncate = truncate;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    return TextLayout::Build(*GetFont(), Runs(), s);
}

int Text::BestFitSize(glm::vec2 box, float ppu) const {
    const int largest = std::max(1, fontSize);
    const int smallest = std::clamp(minSize, 1, largest);
    // Costs one full layout per size tried. The smallest size is returned untested, so the text
    // may still not fit.
    for (int size = largest; size > smallest; --size)
        if (LayoutAt(size, box, ppu).fits) return size;
    return smallest;
}

namespace {
float PixelsPerUnit(const RectTransform* r) {
    if (!r) return 1.0f;
    glm::vec2 s = r->PixelScale();
    return s.y > 0 ? s.y : 1.0f;
}
}  // namespace

void Text::FitAlike(const std::vector<Text*>& texts) {
    int size = 0;
    for (const Text* t : texts) {
        if (!t) continue;
        const int own = t->ResolvedFontSize();
        size = size == 0 ? own : std::min(size, own);
    }
    if (size <= 0) return;
    // This overwrites the size best fit starts from, so repeating the call alone could not let the
    // texts grow again.
    for (Text* t : texts)
        if (t) t->fontSize = size;
}

void TextFitGroup::Add(Text* text) {
    // The size is recorded at this moment, so add a text before anything shrinks it.
    if (text) texts_.emplace_back(Handle<Text>(text), text->fontSize);
}

void TextFitGroup::Fit() {
    std::vector<Text*> live;
    for (auto& [text, designed] : texts_)
        if (Text* t = text.Get()) {
            // Restore each designed size before measuring, so a box that became larger gets larger
            // text.
            t->fontSize = designed;
            live.push_back(t);
        }
    Text::FitAlike(live);
}

int Text::ResolvedFontSize() const {
    if (!bestFit) return fontSize;
    const RectTransform* r = rectTransform();
    return BestFitSize(r ? r->RectSize() : glm::vec2(0.0f), PixelsPerUnit(r));
}

TextLayoutResult Text::Layout() const {
    const RectTransform* r = rectTransform();
    const float ppu = PixelsPerUnit(r);
    const glm::vec2 box = r ? r->RectSize() : glm::vec2(0.0f);
    return LayoutAt(bestFit ? BestFitSize(box, ppu) : fontSize, box, ppu);
}

glm::vec2 Text::PreferredSize() const {
    TextLayoutSettings s;
    s.pixelSize = std::max(1, fontSize);
    // A practically endless box with no pixel scale applied measures the text in canvas units at
    // fontSize, ignoring best fit.
    s.box = glm::vec2(1e9f);
    s.wrap = false;
    s.truncate = false;
    s.lineSpacing = lineSpacing;
    return TextLayout::Build(*GetFont(), Runs(), s).extent;
}
