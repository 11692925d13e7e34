/*
 * Checks the path from markup to sized lines of text. The RichText tests compare parsed runs of
 * text and colour, the font test checks the metrics that sizing rests on, and the fixture tests
 * put Text components on a canvas and read back the resolved size or the laid out glyphs. Expected
 * sizes are mostly worked out from the font's own metrics or from a lone probe text, so they do
 * not depend on pixel widths written into the tests.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// Googletest finds this through argument-dependent lookup to show a run in a failed comparison, so
// it stays outside the unnamed namespace below.
void PrintTo(const RichRun& r, std::ostream* os) {
    *os << "\"" << r.text << "\" " << r.color.ToHex();
}

namespace {
const Color kBase = Color::White();
const Color kRed(1, 0, 0, 1);
// The alpha is written as 0x80 / 255 (about 0.502) and not 0.5, because the runs are compared for
// equality with what the hex digits 80 give.
const Color kGreenHalf(0, 1, 0, 0x80 / 255.0f);
}  // namespace

TEST(RichText, ColourRuns) {
    struct Case {
        std::string markup;
        std::vector<RichRun> runs;
    } cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a<color=red>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        {"<color=#00ff0080>g</color>", {{"g", kGreenHalf}}},
        {"<color=\"#ff0000\">q</color>", {{"q", kRed}}},
        {"<color=red>x<color=#00ff0080>y</color>z</color>", {{"x", kRed}, {"y", kGreenHalf}, {"z", kRed}}},
        // Tags without a partner are text.
        {"a</color>b", {{"a</color>b", kBase}}},
        {"<color=red>open", {{"<color=red>open", kBase}}},
        {"a</color><color=red>b</color>", {{"a</color>", kBase}, {"b", kRed}}},
        // Things that only look like tags.
        {"1 < 2 > 0 <b>", {{"1 < 2 > 0 <b>", kBase}}},
        {"<color=nocolour>t</color>", {{"<color=nocolour>t</color>", kBase}}},
        {"<noparse><color=red></noparse>z", {{"<color=red>z", kBase}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.markup, kBase), c.runs) << c.markup;
    EXPECT_EQ(RichText::Plain("a<color=red>b</color>c"), "abc");
}

// Whatever a player types must come back as one run in the base colour with the same characters.
// The second sample carries its own closing noparse tag, which would end a plain noparse wrapping
// early and let the red tag through.
TEST(RichText, EscapedPlayerTextIsNeverMarkup) {
    for (std::string typed : {"<color=red>Ace</color>", "</noparse><color=red>x</color>", "a<b", "Пилот"}) {
        auto runs = RichText::Parse(RichText::Escape(typed), kBase);
        ASSERT_EQ(runs.size(), 1u) << typed;
        EXPECT_EQ(runs[0].text, typed);
        EXPECT_EQ(runs[0].color, kBase);
    }
}

TEST(Font, RealMetricsWithoutAWindow) {
    auto font = Font::Default();
    ASSERT_TRUE(font->IsLoaded()) << Font::DefaultPath();
    EXPECT_TRUE(font->HasGlyph(U'Ж'));
    EXPECT_GT(font->Glyph(U'W', 20).advance, font->Glyph(U'i', 20).advance);
    // Doubling the size doubles the advance only roughly, hence the tolerance of 1.5 pixels.
    EXPECT_NEAR(font->Glyph(U'W', 40).advance, 2 * font->Glyph(U'W', 20).advance, 1.5f);
    EXPECT_GT(font->Line(20).lineHeight, 20 * 0.9f);
}

using TextTest = UiFixture;

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    RectTransform* r = Widget("Label", 0, 0, 200, 40);
    Text* t = r->gameObject()->AddComponent<Text>();
    t->text = "Shield generator";
    t->wrap = false;
    t->bestFit = true;
    t->minSize = 4;
    auto font = t->GetFont();
    auto widthAt = [&](int size) {
        float w = 0;
        for (char32_t c : TextLayout::DecodeUtf8(t->text)) w += font->Glyph(c, size).advance;
        return w;
    };
    // Both limits of the 200 x 40 label count: the summed advances on one line and the line
    // height.
    auto fitsAt = [&](int size) { return widthAt(size) <= 200 && font->Line(size).lineHeight <= 40; };
    for (int largest : {10, 24, 60}) {
        t->fontSize = largest;
        int want = t->minSize;
        // Searching downward from the largest size makes the first fit the largest one; if none
        // fits, want stays at minSize, which is also what the text must resolve to.
        for (int s = largest; s >= t->minSize; --s)
            if (fitsAt(s)) {
                want = s;
                break;
            }
        EXPECT_EQ(t->ResolvedFontSize(), want) << largest;
        EXPECT_LE(t->ResolvedFontSize(), largest);
    }
    // Nothing fits: the smallest allowed size.
    t->text = std::string(300, 'W');
    t->fontSize = 30;
    EXPECT_EQ(t->ResolvedFontSize(), 4);
    // Best fit off: the size as given.
    t->bestFit = false;
    EXPECT_EQ(t->ResolvedFontSize(), 30);
}

TEST_F(TextTest, WrapsAtSpacesAndDropsOverflowingLines) {
    RectTransform* r = Widget("Label", 0, 0, 120, 200);
    Text* t = r->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "alpha beta gamma delta";
    TextLayoutResult lay = t->Layout();
    EXPECT_GE(lay.lineCount, 2);
    EXPECT_TRUE(lay.fits);
    // The half pixel over the 120 wide label leaves room for rounding.
    for (const LaidGlyph& g : lay.glyphs) EXPECT_LE(g.origin.x + g.advance, 120.5f);
    // Each line starts at a word.
    std::map<int, char32_t> first;
    // emplace ignores a key that is already there, so the map keeps the first glyph listed for
    // each line.
    for (const LaidGlyph& g : lay.glyphs) first.emplace(g.line, g.codepoint);
    for (auto& [line, cp] : first) EXPECT_NE(cp, U' ') << line;

    // The height changes but the text does not, so the lines beyond the first have to be dropped
    // and fits must turn false to report it.
    r->sizeDelta.y = 30;  // room for one line
    t->truncate = true;
    lay = t->Layout();
    EXPECT_EQ(lay.lineCount, 1);
    EXPECT_FALSE(lay.fits);
}

// Titles side by side read at one size, and fitted again when their texts change (a language
// change): a longer text brings the group down with it, a shorter one lets it grow back to the
// size they were built at, never past it.
TEST_F(TextTest, AFitGroupReadsAtOneSizeAndRefitsFromItsBuiltSizes) {
    TextFitGroup group;
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        Text* t = Widget("Head" + std::to_string(i), 10.0f + 210.0f * static_cast<float>(i), 10, 200, 40)
                      ->gameObject()
                      ->AddComponent<Text>();
        t->fontSize = 30;
        t->bestFit = true;
        t->wrap = false;
        t->minSize = 4;
        texts.push_back(t);
        // The text joins with fontSize at 30, the built size that later fits start from and may
        // not exceed.
        group.Add(t);
    }
    // Puts the words into the texts in order and refits once all are in place, as the common size
    // depends on the whole group. There must be no more words than texts, or the index runs past
    // the end.
    auto show = [&](std::initializer_list<const char*> words) {
        size_t i = 0;
        for (const char* w : words) texts[i++]->text = w;
        group.Fit();
    };
    auto sizes = [&] {
        std::vector<int> s;
        for (Text* t : texts) s.push_back(t->ResolvedFontSize());
        return s;
    };
    // The probe has the same box and limits as the group's texts but is not added to the group, so
    // its size shows what the longest text alone would force on the others.
    auto alone = [&](const char* word) {  // the size one text would take by itself at 30
        Text* probe = Widget("Probe", 10, 300, 200, 40)->gameObject()->AddComponent<Text>();
        probe->fontSize = 30;
        probe->bestFit = true;
        probe->wrap = false;
        probe->minSize = 4;
        probe->text = word;
        const int size = probe->ResolvedFontSize();
        engine->DestroyImmediate(probe->gameObject());
        return size;
    };

    show({"Pouch", "Crate", "Vault"});
    const std::vector<int> english = sizes();
    EXPECT_EQ(english, std::vector<int>(3, english[0]));
    EXPECT_EQ(english[0], 30) << "short words fit at the built size";

    show({"Кошель", "Ящик кредитов с печатью", "Сейф"});
    const std::vector<int> russian = sizes();
    EXPECT_EQ(russian, std::vector<int>(3, russian[0])) << "the short ones follow the long one down";
    EXPECT_EQ(russian[0], alone("Ящик кредитов с печатью"));
    EXPECT_LT(russian[0], english[0]);

    show({"Pouch", "Crate", "Vault"});
    EXPECT_EQ(sizes(), english) << "back in the short language, the group grows back";

    // A text destroyed with its panel drops out of the group.
    engine->DestroyImmediate(texts[1]->gameObject());
    // The test drops its own pointer too, or show and sizes would reach into the destroyed text.
    // The group gets no call to remove it and must cope at the next Fit.
    texts.erase(texts.begin() + 1);
    show({"Pouch", "Vault"});
    EXPECT_EQ(sizes(), std::vector<int>(2, 30));
}
