/*
 * Keeps one marker per enemy ship and routes both sources of change to it. Report and Select each
 * fetch the ship's marker through For, which makes it when needed, then call ChangeSelect on it.
 * Update watches the lock and drops leftover selections when it goes, while PanelRects serves all
 * markers from one cache per frame.
 */
#include "battle_ui/TargetIndicators.h"

#include "battle_ui/AddTargetIndicatorCanvas.h"
#include "battle_ui/TargetIndicatorInCanvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

using SelectMode = TargetIndicatorInCanvas::SelectMode;

TargetIndicatorInCanvas* TargetIndicators::For(Transform& ship) {
    GameObject* go = ship.gameObject();
    // Three cases: a live marker is returned; a component whose indicator is set but whose marker
    // is gone gives null, so callers must test the result; one not yet set up is filled in first,
    // because CreateTargetInCanvas takes no arguments.
    if (auto* add = go->GetComponent<AddTargetIndicatorCanvas>()) {
        if (TargetIndicatorInCanvas* mark = add->targetIndicator.Get()) return mark;
        if (add->indicator) {
            Log::Warning("TargetIndicators: the marker of " + go->name + " is gone; the change is skipped");
            return nullptr;
        }
        add->indicator = indicatorPrefab;
        add->canvas = layer;
        return add->CreateTargetInCanvas();
    }
    auto* add = go->AddComponent<AddTargetIndicatorCanvas>();
    add->indicator = indicatorPrefab;
    add->canvas = layer;
    return add->CreateTargetInCanvas();
}

const std::vector<UiRect>& TargetIndicators::PanelRects() const {
    PanelCache& c = panelCache_.value;
    const uint64_t frame = engine().time.frameCount;
    // The flag is needed because a fresh cache holds frame 0 and would otherwise match a frame
    // count of 0. The returned reference is to the shared list, which the next frame's first call
    // refills.
    if (c.valid && c.frame == frame) return c.rects;
    c.valid = true;
    c.frame = frame;
    c.rects.clear();
    for (const auto& h : panels)
        if (RectTransform* panel = h.Get())
            if (panel->gameObject()->activeInHierarchy()) c.rects.push_back(panel->ScreenRect());
    return c.rects;
}

void TargetIndicators::Report(Transform& ship, bool onScreen) {
    TargetIndicatorInCanvas* mark = For(ship);
    if (!mark) return;
    if (onScreen) mark->ChangeSelect(SelectMode::OnScreen);
    else mark->ChangeSelect(SelectMode::UnScreen, false);
}

void TargetIndicators::Select(Transform& ship, bool selected) {
    // Letting go never makes a marker: a ship without one has nothing to undo.
    if (!selected) {
        auto* add = ship.gameObject()->GetComponent<AddTargetIndicatorCanvas>();
        if (!add || !add->targetIndicator) return;
    }
    TargetIndicatorInCanvas* mark = For(ship);
    if (!mark) return;
    if (selected) mark->ChangeSelect(SelectMode::Selected, true);
    else mark->ChangeSelect(SelectMode::OnScreen, false);
}

void TargetIndicators::Update() {
    // Acts once per loss: lockSeen_ turns true while a lock exists, so the first update without it
    // falls through, clears the flag and deselects; later updates return here.
    if (lock || !lockSeen_) {
        lockSeen_ = lockSeen_ || lock;
        return;
    }
    lockSeen_ = false;
    for (Transform* child : transform()->Children())
        if (auto* mark = child->gameObject()->GetComponent<TargetIndicatorInCanvas>())
            if (mark->targetSelected || mark->selectMode == SelectMode::Selected)
                mark->ChangeSelect(SelectMode::OnScreen, false);
}

TargetIndicators* TargetIndicators::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create(engine, "TargetIndicators", canvas);
    root->Stretch();
    auto* layer = root->gameObject()->AddComponent<TargetIndicators>();
    layer->layer = root;
    layer->indicatorPrefab = TargetIndicatorInCanvas::BuildTemplate(engine);
    return layer;
}
