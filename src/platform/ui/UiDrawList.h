#pragma once
// The interface as the renderer sees it: every frame the renderer asks for a draw list and draws
// its commands in order, each over everything before it.
//
// Contract with the renderer:
// - Positions are screen pixels, origin at the bottom-left corner of the window, y up; the screen
//   size is Input::ScreenSize (the back end keeps it equal to the drawable size).
// - A command is a list of triangles (three vertices each, no index buffer) sharing one texture
//   and one clip rectangle. Consecutive triangles with the same texture and clip are merged.
// - Texture key (UiTexture):
//     White     no texture: sample as opaque white (plain coloured rectangles);
//     Sprite    `sprite` is a resource path ("Sprites/Icons/Kinetick") that the renderer resolves
//               to its generated texture; a path it cannot resolve draws as White;
//     FontPage  `page` indexes GlyphAtlas::Pages(): an 8-bit coverage bitmap; sample it as alpha
//               (colour = vertex colour, alpha = vertex alpha * coverage). Upload a page again
//               whenever its `version` changes.
// - UVs: (0, 0) is the first texel of the first stored row (the top-left of the image as stored,
//   rows top to bottom, for sprites and atlas pages alike), (1, 1) the last texel of the last row.
//   A sprite drawn upright therefore has v = 1 at its bottom edge.
// - Colours are straight (not premultiplied) RGBA in [0, 1], already multiplied by group alpha and
//   button tint; blend with src-alpha, one-minus-src-alpha.
// - When `clipped` is set, discard everything outside `clip` (a scissor rectangle in the same
//   pixel space).
// - Filled images (horizontal, vertical, radial) and sliced (nine-slice) images arrive as ready
//   triangles; the renderer needs no knowledge of widget types.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

class Engine;
class GlyphAtlas;
class Graphic;
class Text;

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color;
};

struct UiTexture {
    enum class Kind { White, Sprite, FontPage };
    Kind kind = Kind::White;
    std::string sprite;
    int page = -1;
    bool operator==(const UiTexture& o) const { return kind == o.kind && sprite == o.sprite && page == o.page; }
};

struct UiDrawCommand {
    UiTexture texture;
    bool clipped = false;
    UiRect clip;
    std::vector<UiVertex> vertices;  // a multiple of three
};

class UiDrawList {
public:
    // Walks the engine's enabled root canvases in sortOrder (lowest first) and, in each, the active
    // objects parent before children in sibling order; adds glyphs to `atlas` as texts need them.
    static std::vector<UiDrawCommand> Build(Engine& engine, GlyphAtlas& atlas);

    // The geometry of single widgets (used by Build, and by tests).
    static void AddImage(std::vector<UiDrawCommand>& out, const Image& image);
    static void AddText(std::vector<UiDrawCommand>& out, const Text& text, GlyphAtlas& atlas);

    // Radial fill of `rect`: the triangles covering `amount` (0..1) of the sweep, UVs mapped over
    // the rectangle (0..1 across, v = 1 at the bottom).
    static std::vector<UiVertex> RadialFill(const UiRect& rect, Image::FillMethod method, int origin, bool clockwise,
                                            float amount, const Color& color);
};
