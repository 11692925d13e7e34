/*
 * Keeps canvases in a per-engine registry and answers from it which are roots, how large their
 * units are and what they show. Drawing order starts from RootCanvases, sorted by sortOrder;
 * ForEachGraphic walks down each root's tree, and UpdateLayouts sizes and places the same trees.
 * Nested canvases are reached through their root and not listed on their own, so nothing is
 * visited twice.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRegistry.h"

void Canvas::OnEnable() {
    engine().Service<UiRegistry>().canvases.push_back(this);
}

Canvas::~Canvas() {
    OnDisable();
}

// Removing a canvas that is not listed does nothing, so the destructor can call this again after
// an ordinary disable.
void Canvas::OnDisable() {
    auto& l = engine().Service<UiRegistry>().canvases;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

glm::vec2 Canvas::ScreenSize() const {
    return engine().input->ScreenSize();
}

float Canvas::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
    const glm::vec2 screen = ScreenSize();
    // Without a usable size on either side the ratios or their logarithms would be meaningless, so
    // the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blend in log space so that a screen twice as wide and half as tall comes out at 1.
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 1280x720 reference and a 2560x720 screen, lw is 1 and lh is 0; a match of 0.5 gives
    // 2^0.5, about 1.41. Expand would give 1, the smaller ratio.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

// A disabled canvas further up does not count as a parent here.
bool Canvas::IsRootCanvas() const {
    for (Transform* t = transform()->GetParent(); t; t = t->GetParent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->GetParent(); t; t = t->GetParent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

Canvas* Canvas::NearestCanvas(const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases(const Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : const_cast<Engine&>(engine).Service<UiRegistry>().canvases)
        if (c->isActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
void VisitTree(Transform* t, const std::function<void(Graphic&)>& fn) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    // Checked before any graphic is visited: a disabled canvas hides its whole subtree, including
    // graphics on its own object, whatever the component order.
    for (auto& c : go->Components()) {
        if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !cv->enabled()) return;
    }
    for (auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) fn(*g);
    // Children may be re-ordered by a handler while we walk; walk a snapshot.
    std::vector<Transform*> kids = t->Children();
    for (Transform* k : kids) VisitTree(k, fn);
}
}  // namespace

void Canvas::ForEachGraphic(const Engine& engine, const std::function<void(Graphic&)>& fn) {
    for (Canvas* c : RootCanvases(engine)) VisitTree(c->transform(), fn);
}

// Asks VisitTree's question from the bottom up: every object must be active, no canvas on the way
// may be disabled, and at least one must exist.
bool Canvas::IsInDrawnTree(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    bool inCanvas = false;
    for (Transform* t = go->transform(); t; t = t->GetParent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (!c->enabled()) return false;
            inCanvas = true;
        }
    return inCanvas;
}

namespace {
// Groups that fit their content need their children's sizes first: a pass from the leaves up
// settles those sizes, then a pass from the root down places everything.
void FitTree(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    std::vector<Transform*> kids = t->Children();
    // Children go first, so a fitting group inside another has its final size before the outer one
    // measures it.
    for (Transform* k : kids) FitTree(k);
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled() && g->fitContent) g->ApplyLayout();
}
// Parents go first here, because a group may change the space its children have to lay out in.
// Fitting groups run again in this pass.
void LayoutTree(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) g->ApplyLayout();
    std::vector<Transform*> kids = t->Children();
    for (Transform* k : kids) LayoutTree(k);
}
}  // namespace

void Canvas::UpdateLayouts(const Engine& engine) {
    // Skips both tree walks when the engine has no live layout group.
    if (!LayoutGroup::AnyLive(engine)) return;
    for (Canvas* c : RootCanvases(engine)) {
        FitTree(c->transform());
        LayoutTree(c->transform());
    }
}
