#pragma once
// A text widget. With richText the text is markup (see RichText): colour tags colour runs, and
// the visible text is what remains. With bestFit the font size shrinks from fontSize (the largest
// allowed) down to minSize until the text fits the rectangle. Sizes are in canvas units; metrics
// come from the real font at the resulting pixel size, also without a window.
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

class Font;

class Text : public Graphic {
    NW_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 14;
    std::string fontPath;  // empty: the default font
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int minSize = 2;
    bool wrap = true;       // otherwise lines run past the right edge
    bool truncate = false;  // drop lines that overflow the height
    float lineSpacing = 1;

    Text() { raycastTarget = false; }

    void SetText(const std::string& t) { text = t; }
    // What the player sees: the text without markup.
    std::string PlainText() const;
    std::vector<RichRun> Runs() const;
    std::shared_ptr<Font> GetFont() const;

    // The font size used on screen (canvas units): fontSize, or the best fit.
    int ResolvedFontSize() const;
    // The best-fitting size for a box of `box` canvas units at `pixelsPerUnit`.
    int BestFitSize(glm::vec2 box, float pixelsPerUnit) const;
    // The glyphs laid out in the widget's rectangle, positions relative to its bottom-left pixel.
    TextLayoutResult Layout() const;
    // The width and height of the text at fontSize without wrapping, in canvas units.
    glm::vec2 PreferredSize() const;
    // Texts of one kind shown side by side read at one size: the largest that all of them fit at
    // (each keeps its best fit as a guard, now capped at that size).
    static void FitAlike(const std::vector<Text*>& texts);

private:
    TextLayoutResult LayoutAt(int sizeUnits, glm::vec2 boxUnits, float pixelsPerUnit) const;
};

// Texts of one kind side by side, read at one size (Text::FitAlike), that can be fitted again
// when their texts change (a new language): each starts again from the size it was built at, so
// a long text once shown does not keep the group small for good.
class TextFitGroup {
public:
    // Takes the text's font size now as the largest it may read at.
    void Add(Text* text);
    void Fit();
    void Clear() { texts_.clear(); }

private:
    std::vector<std::pair<Handle<Text>, int>> texts_;
};
