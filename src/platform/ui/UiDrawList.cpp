/*
 * Turns the interface into an ordered list of textured triangles. Build brings the layouts up to
 * date, walks the graphics in drawing order and passes each image or text to AddImage or AddText.
 * These work out colour, clip and screen rectangle, then append geometry through Target, which
 * extends the last command or opens a new one. Order in the list is order on screen, so geometry
 * may only be added at the end. AddText also fills the glyph atlas as it goes.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// The command that new triangles go to: the last one if texture and clip match, else a new one.
std::vector<UiVertex>& Target(std::vector<UiDrawCommand>& out, const UiTexture& tex,
                              const std::optional<UiRect>& clip) {
    // Only the last command may be extended: adding to an earlier one would draw the new triangles
    // beneath whatever came between. The returned reference points into `out`, so it is good only
    // until the next command is added.
    if (!out.empty()) {
        UiDrawCommand& last = out.back();
        if (last.texture == tex && last.clipped == clip.has_value() && (!clip || last.clip == *clip))
            return last.vertices;
    }
    UiDrawCommand c;
    c.texture = tex;
    c.clipped = clip.has_value();
    if (clip) c.clip = *clip;
    out.push_back(std::move(c));
    return out.back().vertices;
}

// An axis-aligned quad; uv0 is the bottom-left texture fraction, uv1 the top-right (v measured
// up from the bottom of the image; flipped here to the stored-row convention).
void Quad(std::vector<UiVertex>& v, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, const Color& c) {
    // Drops empty and inverted quads, which lets callers pass slices of no width without checking
    // them.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    // a, b, d and e are the bottom-left, bottom-right, top-right and top-left corners; both
    // triangles run counter-clockwise with y up.
    const UiVertex a{{p0.x, p0.y}, {uv0.x, 1 - uv0.y}, c}, b{{p1.x, p0.y}, {uv1.x, 1 - uv0.y}, c},
        d{{p1.x, p1.y}, {uv1.x, 1 - uv1.y}, c}, e{{p0.x, p1.y}, {uv0.x, 1 - uv1.y}, c};
    v.insert(v.end(), {a, b, d, a, d, e});
}

// The tint comes from a Selectable that may not exist, in which case the graphic's effective
// colour is used as it is.
Color DrawColor(const Graphic& g) {
    Color c = g.EffectiveColor();
    if (const Selectable* s = Selectable::Tinting(g)) c = c * s->CurrentTint();
    return c;
}

// Without a sprite the default kind, White, stands, so the image draws as a plain coloured
// rectangle.
UiTexture TextureOf(const Image& img) {
    UiTexture t;
    if (!img.sprite.empty()) {
        t.kind = UiTexture::Kind::Sprite;
        t.sprite = img.sprite.path;
    }
    return t;
}

// The point where a ray from `c` along angle `a` (degrees) leaves `r`.
glm::vec2 RayToEdge(const UiRect& r, glm::vec2 c, float a) {
    const float rad = a * kPi / 180.0f;
    const glm::vec2 d(std::cos(rad), std::sin(rad));
    // The nearest side that the ray heads for wins. In a 100 by 50 rectangle with its corner at
    // the origin, 45 degrees from the centre meets the right side after 70.7 and the top after
    // 35.4, so the result is (75, 50).
    float s = 1e30f;
    // The thresholds skip sides the ray runs along. The cosine of 90 degrees comes out as a tiny
    // non-zero value, and for a centre on the left side that would give a distance of 0 and
    // collapse the triangle.
    if (d.x > 1e-6f) s = std::min(s, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) s = std::min(s, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) s = std::min(s, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) s = std::min(s, (r.y - c.y) / d.y);
    if (s > 1e29f) s = 0;
    return c + d * std::max(0.0f, s);
}
}  // namespace

// Builds a fan of triangles around a centre that depends on the method: a corner, the middle of a
// side, or the middle of the rectangle. Angles are in degrees, counter-clockwise from the positive
// x axis, and dir turns a distance along the sweep into a signed angle.
std::vector<UiVertex> UiDrawList::RadialFill(const UiRect& r, Image::FillMethod method, int origin, bool clockwise,
                                             float amount, const Color& color) {
    std::vector<UiVertex> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return out;
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    glm::vec2 centre;
    float start = 0, total = 360;
    const float dir = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case Image::FillMethod::Radial90: {
            static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float inward[4] = {45, -45, -135, 135};
            centre = r.Min() + r.Size() * corners[origin];
            total = 90;
            // inward points along the diagonal into the rectangle, and the sweep begins 45 degrees
            // to one side of it. From the bottom-left corner, clockwise starts at 90 and falls to
            // 0, while counter-clockwise runs from 0 to 90.
            start = inward[origin] - dir * 45;
            break;
        }
        case Image::FillMethod::Radial180: {
            static const glm::vec2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float inward[4] = {90, 0, -90, 180};
            centre = r.Min() + r.Size() * mids[origin];
            total = 180;
            // Same idea with a half turn: from the middle of the bottom side, clockwise starts at
            // 180 and passes through 90 to 0.
            start = inward[origin] - dir * 90;
            break;
        }
        default: {
            // The full circle starts at the bottom, right, top or left for origins 0 to 3.
            static const float dirs[4] = {-90, 0, 90, 180};
            centre = r.Center();
            start = dirs[origin];
            break;
        }
    }
    const float sweep = total * amount;
    // Break the sweep at every corner it passes, so each triangle's far edge lies on one side.
    std::vector<float> stops{0.0f, sweep};
    const glm::vec2 cs[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    for (glm::vec2 k : cs) {
        glm::vec2 d = k - centre;
        // In a 90-degree fill the centre is itself a corner and has no direction, so it is left
        // out.
        if (glm::length(d) < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * 180.0f / kPi;
        // The distance from the start to the corner, measured the way the sweep turns. For a
        // square filled clockwise from the top by 0.25, start is 90 and sweep is 90; the top-right
        // corner at 45 degrees gives t = 45 and splits the fill in two, while the other corners
        // lie beyond the sweep.
        float t = std::fmod((a - start) * dir, 360.0f);
        if (t < 0) t += 360.0f;
        // Corners at either end of the sweep are already stops; adding them again would make
        // slivers.
        if (t > 1e-3f && t < sweep - 1e-3f) stops.push_back(t);
    }
    std::sort(stops.begin(), stops.end());
    auto vertex = [&](glm::vec2 p) {
        glm::vec2 f = (p - r.Min()) / r.Size();
        return UiVertex{p, {f.x, 1 - f.y}, color};
    };
    // Each pair of neighbouring stops makes one triangle. A clockwise fill winds its triangles
    // clockwise, the opposite of Quad, so the renderer should not cull by winding.
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        glm::vec2 p0 = RayToEdge(r, centre, start + dir * stops[i]);
        glm::vec2 p1 = RayToEdge(r, centre, start + dir * stops[i + 1]);
        out.push_back(vertex(centre));
        out.push_back(vertex(p0));
        out.push_back(vertex(p1));
    }
    return out;
}

void UiDrawList::AddImage(std::vector<UiDrawCommand>& out, const Image& img) {
    const RectTransform* rt = img.rectTransform();
    if (!rt) return;
    const UiRect r = rt->ScreenRect();
    const Color c = DrawColor(img);
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    const std::optional<UiRect> clip = RectMask::ClipFor(img.gameObject());
    // `v` refers into `out`, so Target must not be called again while this image is being written.
    std::vector<UiVertex>& v = Target(out, TextureOf(img), clip);
    const glm::vec2 p0 = r.Min(), p1 = r.Max();

    // A sliced image with no border or no known sprite size falls through to the single quad at
    // the end; the size is a divisor below.
    if (img.type == Image::Type::Sliced && img.sprite.HasBorder() && img.sprite.size.x > 0 && img.sprite.size.y > 0) {
        const glm::vec2 scale = rt->PixelScale();
        const glm::vec4 b = img.sprite.border;  // left, bottom, right, top
        // Borders shrink together when the rectangle is smaller than both borders.
        float sx = (b.x + b.z) * scale.x > r.width ? r.width / ((b.x + b.z) * scale.x) : 1.0f;
        // Each axis shrinks separately. Borders of 20 and 20 pixels in a width of 30 give a factor
        // of 0.75, so both become 15 and the middle column vanishes. The texture fractions are not
        // scaled, so the whole border is squeezed and not cropped.
        float sy = (b.y + b.w) * scale.y > r.height ? r.height / ((b.y + b.w) * scale.y) : 1.0f;
        const float xs[4] = {p0.x, p0.x + b.x * scale.x * sx, p1.x - b.z * scale.x * sx, p1.x};
        const float ys[4] = {p0.y, p0.y + b.y * scale.y * sy, p1.y - b.w * scale.y * sy, p1.y};
        const glm::vec2 sz = img.sprite.size;
        const float us[4] = {0, b.x / sz.x, 1 - b.z / sz.x, 1};
        const float vs[4] = {0, b.y / sz.y, 1 - b.w / sz.y, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Cell (1, 1) is the centre; without fillCenter only the frame is drawn.
                if (i == 1 && j == 1 && !img.fillCenter) continue;
                Quad(v, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
            }
        return;
    }
    if (img.type == Image::Type::Filled) {
        const float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            // Position and texture are cut by the same fraction, so the image is revealed and not
            // squashed. At a width of 200 and f = 0.25, origin 1 draws the rightmost 50 pixels
            // with u from 0.75 to 1.
            const float w = r.width * f;
            if (img.fillOrigin == 1) Quad(v, {p1.x - w, p0.y}, p1, {1 - f, 0}, {1, 1}, c);
            else Quad(v, p0, {p0.x + w, p1.y}, {0, 0}, {f, 1}, c);
            return;
        }
        if (img.fillMethod == Image::FillMethod::Vertical) {
            const float h = r.height * f;
            if (img.fillOrigin == 1) Quad(v, {p0.x, p1.y - h}, p1, {0, 1 - f}, {1, 1}, c);
            else Quad(v, p0, {p1.x, p0.y + h}, {0, 0}, {1, f}, c);
            return;
        }
        auto tri = RadialFill(r, img.fillMethod, img.fillOrigin, img.fillClockwise, f, c);
        v.insert(v.end(), tri.begin(), tri.end());
        return;
    }
    Quad(v, p0, p1, {0, 0}, {1, 1}, c);
}

void UiDrawList::AddText(std::vector<UiDrawCommand>& out, const Text& text, GlyphAtlas& atlas) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty()) return;
    const UiRect r = rt->ScreenRect();
    // Run colours are used in place of the widget's effective colour, so group alpha and tint are
    // applied by hand for each glyph below.
    const float groupAlpha = CanvasGroup::GroupAlpha(text.gameObject());
    const Selectable* tint = Selectable::Tinting(text);
    const TextLayoutResult lay = text.Layout();
    const std::vector<RichRun> runs = text.Runs();
    const std::optional<UiRect> clip = RectMask::ClipFor(text.gameObject());
    std::shared_ptr<Font> font = text.GetFont();
    for (const LaidGlyph& g : lay.glyphs) {
        // The lookup uses the pixel size the layout settled on, so the bitmap matches the spacing
        // of the glyphs. An entry with a negative page has nothing to draw.
        const GlyphAtlas::Entry& e = atlas.Get(*font, g.glyphIndex, lay.pixelSize);
        if (e.page < 0) continue;
        Color c = g.run >= 0 && static_cast<size_t>(g.run) < runs.size() ? runs[static_cast<size_t>(g.run)].color
                                                                         : text.color;
        c.a *= groupAlpha;
        if (tint) c = c * tint->CurrentTint();
        if (c.a <= 0) continue;
        UiTexture tex;
        tex.kind = UiTexture::Kind::FontPage;
        tex.page = e.page;
        const GlyphAtlas::Page& page = atlas.Pages()[static_cast<size_t>(e.page)];
        // The pen is rounded to whole pixels so that bitmap texels land on screen pixels. With r.x
        // = 10.3 and an origin of 4.4 the pen is at 15; a bearing of 1 and a width of 8 make the
        // quad run from 16 to 24.
        const float x0 = std::round(r.x + g.origin.x) + static_cast<float>(e.bearingX);
        const float y1 = std::round(r.y + g.origin.y) + static_cast<float>(e.bearingY);
        const float x1 = x0 + static_cast<float>(e.width), y0 = y1 - static_cast<float>(e.height);
        const float u0 = static_cast<float>(e.x) / static_cast<float>(page.width);
        const float u1 = static_cast<float>(e.x + e.width) / static_cast<float>(page.width);
        // vt and vb are measured down from the page's first row, so vt is the smaller. A glyph 32
        // high at y = 64 on a page 256 high has vt = 0.25 and vb = 0.375.
        const float vt = static_cast<float>(e.y) / static_cast<float>(page.height);
        const float vb = static_cast<float>(e.y + e.height) / static_cast<float>(page.height);
        // Quad() flips v; hand it bottom-up fractions so that the top edge gets vt.
        Quad(Target(out, tex, clip), {x0, y0}, {x1, y1}, {u0, 1 - vb}, {u1, 1 - vt}, c);
    }
}

std::vector<UiDrawCommand> UiDrawList::Build(Engine& engine, GlyphAtlas& atlas) {
    // Has to come first, because the geometry is taken from the screen rectangles.
    Canvas::UpdateLayouts(engine);
    std::vector<UiDrawCommand> out;
    Canvas::ForEachGraphic(engine, [&](Graphic& g) {
        // Graphics that are neither Image nor Text add nothing to the list.
        if (auto* img = dynamic_cast<Image*>(&g)) AddImage(out, *img);
        else if (auto* t = dynamic_cast<Text*>(&g)) AddText(out, *t, atlas);
    });
    return out;
}
