#include "battle_ui/TargetIndicatorInCanvas.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/TargetIndicators.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void TargetIndicatorInCanvas::ChangeSelect(SelectMode newMode) {
    if (targetSelected || newMode == selectMode) return;
    ApplyLook(newMode);
}

void TargetIndicatorInCanvas::ChangeSelect(SelectMode newMode, bool newTargetSelect) {
    targetSelected = newTargetSelect;
    if (newMode != selectMode) ApplyLook(newMode);
}

void TargetIndicatorInCanvas::ApplyLook(SelectMode newMode) {
    // Every matching entry is applied in list order, so the last one decides the look.
    for (const SelectInfo& info : selectInfos) {
        if (info.selectType != newMode) continue;
        selectMode = newMode;
        if (Image* image = mainImage.Get()) {
            image->SetSprite(Sprite(info.selectIcon, {64, 64}));
            image->color = info.selectColor;
        }
    }
    if (selectMode == SelectMode::UnScreen) TurnTowards(edge_);
}

void TargetIndicatorInCanvas::TurnTowards(int edge) {
    Image* image = mainImage.Get();
    if (!image || selectMode != SelectMode::UnScreen) return;
    if (edge >= 0 && !edgeIcons[edge].empty()) {
        image->SetSprite(Sprite(edgeIcons[edge], {64, 64}));
        return;
    }
    // Inside the screen (or without a turned picture): the look's own icon.
    for (const SelectInfo& info : selectInfos)
        if (info.selectType == SelectMode::UnScreen) image->SetSprite(Sprite(info.selectIcon, {64, 64}));
}

int TargetIndicatorInCanvas::Edge(glm::vec2 at, glm::vec2 screen, float padding) {
    const float lo = padding + 0.5f;
    if (at.y >= screen.y - lo) return 0;
    if (at.x >= screen.x - lo) return 1;
    if (at.y <= lo) return 2;
    if (at.x <= lo) return 3;
    return -1;
}

std::optional<glm::vec2> TargetIndicatorInCanvas::Placement(const glm::vec3& v, glm::vec2 screen, float padding) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || screen.x <= 0 || screen.y <= 0)
        return std::nullopt;
    const glm::vec2 lo(std::min(padding, screen.x * 0.5f), std::min(padding, screen.y * 0.5f));
    const glm::vec2 hi = screen - lo;
    if (v.z >= 0) {
        const glm::vec2 p(v.x * screen.x, v.y * screen.y);
        return glm::clamp(p, lo, hi);
    }
    // Behind the camera the projection comes out mirrored through the centre: mirror it back and
    // walk from the centre in that direction until the padded edge.
    const glm::vec2 centre = screen * 0.5f;
    glm::vec2 d((0.5f - v.x) * screen.x, (0.5f - v.y) * screen.y);
    if (!std::isfinite(d.x) || !std::isfinite(d.y)) return std::nullopt;
    // Straight behind there is no direction to speak of: the bottom edge says "turn around".
    if (std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f) d = glm::vec2(0, -1);
    const glm::vec2 half = centre - lo;
    const float tx = std::abs(d.x) > 0 ? half.x / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 0 ? half.y / std::abs(d.y) : INFINITY;
    return glm::clamp(centre + d * std::min(tx, ty), lo, hi);
}

namespace {
bool Overlaps(const UiRect& a, const UiRect& b) {
    const UiRect both = a.Intersect(b);
    return both.width > 0 && both.height > 0;
}
UiRect Around(glm::vec2 at, glm::vec2 half) {
    return {at.x - half.x, at.y - half.y, half.x * 2, half.y * 2};
}
}  // namespace

std::optional<glm::vec2> TargetIndicatorInCanvas::AvoidPanels(glm::vec2 at, glm::vec2 half, int edge,
                                                              const std::vector<UiRect>& panels, glm::vec2 screen,
                                                              float padding) {
    auto blocking = [&](glm::vec2 p) -> const UiRect* {
        const UiRect mark = Around(p, half);
        for (const UiRect& panel : panels)
            if (Overlaps(mark, panel)) return &panel;
        return nullptr;
    };
    if (!blocking(at)) return at;
    if (edge < 0) return std::nullopt;
    // Along the top and bottom edges the arrow slides sideways, along the others up and down.
    const int along = edge == 0 || edge == 2 ? 0 : 1;
    const float lo = std::min(padding, screen[along] * 0.5f), hi = screen[along] - lo;
    // Each try clears one panel, to whichever of its sides is nearer and still on the screen; the
    // two directions are tried from the start so a corner full of panels cannot trap the arrow.
    for (float toward : {0.0f, -1.0f, 1.0f}) {
        glm::vec2 p = at;
        for (size_t step = 0; step <= panels.size(); ++step) {
            const UiRect* panel = blocking(p);
            if (!panel) return p;
            const float below = panel->Min()[along] - half[along];
            const float above = panel->Max()[along] + half[along];
            const bool belowFits = below >= lo, aboveFits = above <= hi;
            bool goBelow = toward < 0 || (toward == 0 && p[along] - below <= above - p[along]);
            if (goBelow && !belowFits) goBelow = false;
            if (!goBelow && !aboveFits) {
                if (!belowFits) break;
                goBelow = true;
            }
            p[along] = goBelow ? below : above;
        }
    }
    // The whole edge is taken: step inwards, off the edge, past the panels in the way.
    const int across = 1 - along;
    const float inwards = edge == 0 || edge == 1 ? -1.0f : 1.0f;
    glm::vec2 p = at;
    const float inLo = std::min(padding, screen[across] * 0.5f), inHi = screen[across] - inLo;
    for (size_t step = 0; step <= panels.size(); ++step) {
        if (p[across] < inLo || p[across] > inHi) break;
        const UiRect* panel = blocking(p);
        if (!panel) return p;
        p[across] = inwards < 0 ? panel->Min()[across] - half[across] : panel->Max()[across] + half[across];
    }
    return std::nullopt;
}

void TargetIndicatorInCanvas::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (Image* image = mainImage.Get()) image->SetEnabled(shown);
}

void TargetIndicatorInCanvas::UpdateIndicatorPosition() {
    if (!Target) {
        engine().Destroy(gameObject());
        return;
    }
    if (renderMode != RenderMode::ScreenSpaceOverlay) return;
    Camera* camera = Camera::Main(engine());
    RectTransform* rect = thisObject.Get();
    if (!camera || !rect) return;
    const glm::vec3 viewport = camera->WorldToViewportPoint(Target->GetPosition());
    const std::optional<glm::vec2> at = Placement(
        viewport, {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())}, padding);
    if (!at) {
        Log::Warning("TargetIndicatorInCanvas: cannot place the marker of " + Target->gameObject()->name);
        engine().Destroy(gameObject());
        return;
    }
    const glm::vec2 screen(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    // The edge is read before the arrow is moved off the panels: it still points off that edge.
    const int edge = Edge(*at, screen, padding);
    std::optional<glm::vec2> clear = at;
    if (RectTransform* layer = mainCanvas.Get())
        if (auto* marks = layer->gameObject()->GetComponent<TargetIndicators>()) {
            const std::vector<UiRect>& panels = marks->PanelRects();
            if (!panels.empty())
                clear = AvoidPanels(*at, rect->ScreenRect().Size() * 0.5f, edge, panels, screen, padding);
        }
    SetShown(clear.has_value());
    // A hidden marker still follows its ship, so it shows in the right place when it comes out.
    rect->SetScreenPosition(clear.value_or(*at));
    if (edge != edge_) {
        edge_ = edge;
        TurnTowards(edge);
    }
}

TargetIndicatorInCanvas* TargetIndicatorInCanvas::BuildTemplate(Engine& engine) {
    GameObject* go = engine.CreateTemplate("TargetIndicator");
    auto* rect = go->AddComponent<RectTransform>();
    rect->AnchorAt({0, 0}, {0.5f, 0.5f});
    rect->SetSize({96, 96});
    auto* image = go->AddComponent<Image>();
    image->raycastTarget = false;
    auto* indicator = go->AddComponent<TargetIndicatorInCanvas>();
    indicator->thisObject = rect;
    indicator->mainImage = image;
    // Off screen amber, on screen pale blue, the locked target red: read at a glance on the dark sky.
    indicator->selectInfos = {
        {SelectMode::UnScreen, "Sprites/Indicator/UnScreen", Color(1.0f, 0.75f, 0.3f, 0.95f)},
        {SelectMode::OnScreen, "Sprites/Indicator/OnScreen", Color(0.6f, 0.85f, 1.0f, 0.85f)},
        {SelectMode::Selected, "Sprites/Indicator/Selected", Color(1.0f, 0.35f, 0.3f, 1.0f)},
    };
    indicator->edgeIcons[0] = "Sprites/Indicator/UnScreen";
    indicator->edgeIcons[1] = "Sprites/Indicator/UnScreenRight";
    indicator->edgeIcons[2] = "Sprites/Indicator/UnScreenDown";
    indicator->edgeIcons[3] = "Sprites/Indicator/UnScreenLeft";
    image->SetSprite(Sprite(indicator->selectInfos[0].selectIcon, {64, 64}));
    image->color = indicator->selectInfos[0].selectColor;
    return indicator;
}
