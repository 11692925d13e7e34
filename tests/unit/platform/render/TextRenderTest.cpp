// Draws Latin and Cyrillic text through the real GL renderer (offscreen) and checks that lit
// pixels sit inside the glyph boxes the layout produced, and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiDrawList.h"

namespace {
struct Box {
    float x0, y0, x1, y1;  // pixels, bottom-left origin
};

int Luma(const uint8_t* p) {
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}
}  // namespace

TEST(TextRender, CyrillicAndLatinGlyphsLandWhereTheLayoutPutsThem) {
    Engine engine;
    SdlPlatform platform(engine);
    PlatformConfig pc;
    pc.headless = true;
    pc.width = 640;
    pc.height = 200;
    std::string err;
    ASSERT_TRUE(platform.Open(pc, &err)) << err;
    GlRenderer renderer(platform.gles());
    ASSERT_TRUE(renderer.Init(&err)) << err;
    const int w = platform.drawableWidth(), h = platform.drawableHeight();

    UiBuilder ui(engine.ActiveScene());
    Canvas* canvas = ui.MakeCanvas("Canvas", {static_cast<float>(w), static_cast<float>(h)});
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    auto* root = canvas->gameObject()->GetComponent<RectTransform>();
    const std::string text = "Щит Shield ЖЁ";
    // Off centre, so a flipped or shifted frame cannot pass.
    ui.Label(root, "Label", {0, 1}, {330, -50}, {620, 80}, text, 56, TextAnchor::MiddleLeft);
    engine.Step();

    GlyphAtlas atlas;
    std::vector<UiDrawCommand> cmds = UiDrawList::Build(engine, atlas);
    std::vector<Box> glyphs;
    for (const UiDrawCommand& c : cmds) {
        if (c.texture.kind != UiTexture::Kind::FontPage) continue;
        for (size_t i = 0; i + 6 <= c.vertices.size(); i += 6) {
            Box b{1e9f, 1e9f, -1e9f, -1e9f};
            for (size_t k = i; k < i + 6; ++k) {
                b.x0 = std::min(b.x0, c.vertices[k].position.x);
                b.y0 = std::min(b.y0, c.vertices[k].position.y);
                b.x1 = std::max(b.x1, c.vertices[k].position.x);
                b.y1 = std::max(b.y1, c.vertices[k].position.y);
            }
            glyphs.push_back(b);
        }
    }
    // Щ и т S h i e l d Ж Ё: every letter drawn, none for the spaces.
    ASSERT_EQ(glyphs.size(), 11u);
    for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(glyphs[i].x0, glyphs[i - 1].x0) << "glyph " << i;
    // The Cyrillic Щ has a tail below the line that the Latin S has not; Ё carries dots above.
    EXPECT_LT(glyphs[0].y0, glyphs[3].y0 - 3);
    EXPECT_GT(glyphs[10].y1, glyphs[9].y1 + 3);

    renderer.Render(engine, w, h, &cmds, &atlas);
    Bitmap img = renderer.ReadFrame();
    ASSERT_EQ(img.width, w);
    ASSERT_EQ(img.height, h);
    auto lit = [&](int x, int yUp) { return Luma(img.At(x, h - 1 - yUp)) > 128; };

    for (size_t g = 0; g < glyphs.size(); ++g) {
        const Box& b = glyphs[g];
        int on = 0, total = 0;
        for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
            for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x, ++total) on += lit(x, y);
        EXPECT_GT(on, total / 10) << "glyph " << g << " has too few lit pixels";
    }
    // Outside every glyph box (with a pixel of slack for smoothing) the frame stays dark.
    int stray = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = std::any_of(glyphs.begin(), glyphs.end(), [&](const Box& b) {
                return x >= b.x0 - 1 && x < b.x1 + 1 && y >= b.y0 - 1 && y < b.y1 + 1;
            });
            if (!inside && lit(x, y)) ++stray;
        }
    EXPECT_EQ(stray, 0);
}
