/*
 * Checks the triangles that widgets are turned into, without drawing them. AddImage is called
 * directly to examine one image's fill or border cells, while Build walks the engine's widgets and
 * so also covers visibility, group alpha and text. The results are plain vertex lists, three
 * vertices to a triangle, which the helpers measure by area or count. Several tests pick vertices
 * by index and so rely on the order in which quads and their corners are emitted.
 */
#include "platform/ui/UiDrawList.h"

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Text.h"

namespace {
// Adds up half the absolute cross product of two edges per triangle. Winding does not matter, but
// overlapping triangles count twice, so a fill that covers a spot two times shows up as too much
// area.
float Area(const std::vector<UiVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}
size_t VertexCount(const std::vector<UiDrawCommand>& cmds) {
    size_t n = 0;
    for (auto& c : cmds) n += c.vertices.size();
    return n;
}
}  // namespace

using UiDrawListTest = UiFixture;

TEST_F(UiDrawListTest, FilledImagesCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float share;  // of a 100 x 100 square
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f, 0.3f},    {Image::FillMethod::Horizontal, 1, 0.3f, 0.3f},
        {Image::FillMethod::Vertical, 0, 0.75f, 0.75f},    {Image::FillMethod::Radial360, 0, 0.25f, 0.25f},
        {Image::FillMethod::Radial360, 2, 0.125f, 0.125f}, {Image::FillMethod::Radial360, 1, 1.0f, 1.0f},
        {Image::FillMethod::Radial180, 0, 0.5f, 0.5f},     {Image::FillMethod::Radial90, 3, 0.5f, 0.5f},
        {Image::FillMethod::Radial90, 0, 1.0f, 1.0f},      {Image::FillMethod::Radial360, 0, 0.0f, 0.0f},
    };
    Image* img = ImageAt("Fill", 100, 100, 100, 100);
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.amount);
        std::vector<UiDrawCommand> out;
        UiDrawList::AddImage(out, *img);
        // An empty fill may give no command at all, which counts as area 0.
        const float area = out.empty() ? 0.0f : Area(out[0].vertices);
        EXPECT_NEAR(area, c.share * 10000.0f, 1.0f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        // The area alone would not notice triangles in the wrong place, so each vertex must also
        // lie in the image's square from 100 to 200.
        for (auto& cmd : out)
            for (auto& v : cmd.vertices) {
                EXPECT_TRUE(v.position.x > 99.99f && v.position.x < 200.01f && v.position.y > 99.99f &&
                            v.position.y < 200.01f)
                    << v.position.x << ", " << v.position.y;
            }
    }
    // A horizontal fill from the left keeps the left part of the sprite.
    img->sprite = Sprite("Sprites/Bar", {64, 8});
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = 0;
    img->SetFillAmount(0.5f);
    std::vector<UiDrawCommand> out;
    UiDrawList::AddImage(out, *img);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].texture.kind, UiTexture::Kind::Sprite);
    EXPECT_EQ(out[0].texture.sprite, "Sprites/Bar");
    float maxX = 0, maxU = 0;
    for (auto& v : out[0].vertices) maxX = std::max(maxX, v.position.x), maxU = std::max(maxU, v.uv.x);
    // Half of the 100 pixels starting at x = 100 ends at 150, and u must stop at 0.5 with it, or
    // the whole sprite would be squeezed into the half.
    EXPECT_FLOAT_EQ(maxX, 150);
    EXPECT_FLOAT_EQ(maxU, 0.5f);
}

TEST_F(UiDrawListTest, SlicedImageKeepsItsBorder) {
    Image* img = ImageAt("Panel", 0, 0, 200, 100);
    img->type = Image::Type::Sliced;
    img->sprite = Sprite("Sprites/Panel", {32, 32}, {8, 8, 8, 8});
    std::vector<UiDrawCommand> out;
    UiDrawList::AddImage(out, *img);
    ASSERT_EQ(out.size(), 1u);
    // Three by three cells, each of two triangles with three vertices: 54 in all.
    ASSERT_EQ(out[0].vertices.size(), 9u * 6u);
    // The bottom-left cell is 8 x 8 pixels and samples the sprite's 8-texel corner.
    const UiVertex& far = out[0].vertices[2];
    EXPECT_EQ(far.position, glm::vec2(8, 8));
    // 8 of 32 texels is 0.25 from the left; counted from the top, the corner's upper edge is at
    // (32 - 8) / 32 = 0.75.
    EXPECT_FLOAT_EQ(far.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(far.uv.y, 0.75f);  // v grows downward in the stored image
    img->fillCenter = false;
    out.clear();
    UiDrawList::AddImage(out, *img);
    // Without the centre cell 8 * 6 = 48 vertices remain.
    EXPECT_EQ(out[0].vertices.size(), 8u * 6u);
}

TEST_F(UiDrawListTest, HiddenBranchesDrawNothingAndGroupAlphaMultiplies) {
    GlyphAtlas atlas;
    RectTransform* panel = Widget("Panel", 0, 0, 400, 400);
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = Widget("Inner", 0, 0, 200, 200, panel);
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = ImageAt("Img", 10, 10, 50, 50, inner);
    img->color = Color(1, 0, 0, 0.8f);

    auto cmds = UiDrawList::Build(*engine, atlas);
    ASSERT_EQ(VertexCount(cmds), 6u);
    // The image's alpha is multiplied by both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(cmds[0].vertices[0].color.a, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(img->color.a, 0.8f);  // the widget's own colour is left alone

    panel->gameObject()->SetActive(false);
    EXPECT_EQ(VertexCount(UiDrawList::Build(*engine, atlas)), 0u);
    EXPECT_FALSE(img->IsShown());
    panel->gameObject()->SetActive(true);
    // The panel is active again here, so the empty list comes from the disabled canvas alone.
    canvas->SetEnabled(false);
    EXPECT_EQ(VertexCount(UiDrawList::Build(*engine, atlas)), 0u);
}

TEST_F(UiDrawListTest, TextDrawsGlyphsFromTheAtlasInRunColours) {
    GlyphAtlas atlas;
    RectTransform* r = Widget("Label", 0, 0, 400, 60);
    Text* t = r->gameObject()->AddComponent<Text>();
    t->fontSize = 24;
    t->text = "A<color=#ff0000ff>Б</color> c";
    auto cmds = UiDrawList::Build(*engine, atlas);
    ASSERT_FALSE(cmds.empty());
    ASSERT_EQ(cmds[0].texture.kind, UiTexture::Kind::FontPage);
    ASSERT_EQ(VertexCount(cmds), 3u * 6u);  // the space has no bitmap
    // Six vertices to a glyph, so index 6 is the first vertex of the second letter, the one in the
    // red run.
    EXPECT_EQ(cmds[0].vertices[6].color, Color(1, 0, 0, 1));
    EXPECT_EQ(cmds[0].vertices[0].color, Color::White());
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const auto& page = atlas.Pages()[0];
    // The glyph's texels are in the page where its UVs say.
    const UiVertex& topLeft = cmds[0].vertices[5];
    // UVs are fractions of the page, so multiplying by its size gives the texel where the first
    // glyph starts. The loop then counts non-zero texels in the 10 x 10 block right and down from
    // there.
    int x = static_cast<int>(topLeft.uv.x * page.width), y = static_cast<int>(topLeft.uv.y * page.height);
    int lit = 0;
    for (int j = y; j < y + 10; ++j)
        for (int i = x; i < x + 10; ++i) lit += page.pixels[static_cast<size_t>(j * page.width + i)] > 0;
    EXPECT_GT(lit, 0);
}
