/*
 * Puts together the focus canvas and tells its navigator which windows take part. Build comes
 * first and yields the navigator that the other functions fill; layers go in top-most first, so
 * AddModalWindows belongs before AddItemWindows, which skips what is already in. The scenario step
 * finds the same navigator again through the object name "FocusRing".
 */
#include "scenes/FocusRing.h"

#include <algorithm>

#include "home_ui/ControllerModuleUI.h"
#include "home_ui/InfoModuleUI.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/MenuStyle.h"

namespace FocusRing {
namespace {
// Null covers a missing layer, an empty path, a path that leads nowhere and an object without a
// Button alike; callers pass it on as "no way back".
Button* ButtonAt(GameObject* layer, const char* path) {
    if (!layer || !path || !*path) return nullptr;
    Transform* t = layer->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}
}  // namespace

FocusNavigator* Build(Engine& engine) {
    RectTransform* root = RectTransform::Create(engine, "FocusRing", static_cast<Transform*>(nullptr));
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    // In screen pixels: the ring is placed on the focused control's screen rectangle.
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->sortOrder = 500;
    RectTransform* ring = RectTransform::Create(engine, "Ring", root);
    // With both anchors on one corner, sizeDelta is the ring's whole size and its position counts
    // in pixels from that corner.
    ring->anchorMin = ring->anchorMax = {0, 0};
    ring->pivot = {0, 0};
    ring->sizeDelta = {10, 10};
    Image* image = ring->gameObject()->AddComponent<Image>();
    image->sprite = SpriteLibrary::ForUi("Sprites/UI/Frame");
    // Slicing keeps the frame's corners unstretched when the ring takes the size of a control.
    if (image->sprite.HasBorder()) image->type = Image::Type::Sliced;
    image->color = MenuStyle::kCyan;
    // The ring lies over the focused control and would otherwise take the pointer hits meant for
    // it.
    image->raycastTarget = false;
    ring->gameObject()->SetActive(false);
    // The navigator sits on the root, not on the ring, so hiding the ring does not switch it off.
    auto* focus = root->gameObject()->AddComponent<FocusNavigator>();
    focus->ring = ring;
    return focus;
}

void AddLayer(FocusNavigator& focus, GameObject* root, const char* layerPath, const char* backPath) {
    if (!root) return;
    // An empty layerPath makes the root itself the layer. The back path starts at the layer:
    // "WindowMessage/Ui" with "Panel/ButtonClose" means WindowMessage/Ui/Panel/ButtonClose.
    Transform* t = layerPath && *layerPath ? root->transform()->Find(layerPath) : root->transform();
    if (!t) return;
    focus.AddLayer(t->gameObject(), ButtonAt(t->gameObject(), backPath));
}

void AddModalWindows(FocusNavigator& focus, RectTransform* modalRoot, bool withBacks) {
    if (!modalRoot) return;
    GameObject* root = modalRoot->gameObject();
    // The read-only item window that a card of these windows opens is drawn above them.
    if (InfoModuleUI* info = InfoModuleUI::instance; info && info->ui)
        focus.AddLayer(info->ui.Get(), ButtonAt(info->ui.Get(), withBacks ? "Panel/ButtonClose" : nullptr));
    AddLayer(focus, root, "WindowMessage/Ui", withBacks ? "Panel/ButtonClose" : nullptr);
    AddLayer(focus, root, "WindowUpdate/Ui", withBacks ? "Panel/Elements/ButtonClose" : nullptr);
    AddLayer(focus, root, "WindowsReward/Ui", nullptr);
}

void AddItemWindows(FocusNavigator& focus) {
    // The read-only one is already in, above the modal windows, when those were added first.
    for (WindowInfoItem* w : {static_cast<WindowInfoItem*>(ControllerModuleUI::instance),
                              static_cast<WindowInfoItem*>(InfoModuleUI::instance)}) {
        if (!w || !w->ui) continue;
        // A window already in keeps its first entry, so one added with `withBacks` false stays
        // without a back button.
        if (std::find(focus.layers.begin(), focus.layers.end(), w->ui) != focus.layers.end()) continue;
        focus.AddLayer(w->ui.Get(), ButtonAt(w->ui.Get(), "Panel/ButtonClose"));
    }
}
void AddScenarioSteps(ScenarioRunner& runner) {
    runner.AddAssertion(
        "focus",
        [](Engine& e, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            // The step's own word counts as a[0], so `focus PATH` has two words.
            if (a.size() != 2) return "usage: focus PATH | none";
            GameObject* ring = e.Find("FocusRing");
            FocusNavigator* focus = ring ? ring->GetComponent<FocusNavigator>() : nullptr;
            if (!focus) return "no focus ring in this scene";
            GameObject* at = focus->focused();
            if (a[1] == "none") {
                // A returned text fails the check; nullopt passes it.
                if (at) return "the focus is on " + at->name;
                return std::nullopt;
            }
            GameObject* want = e.Find(a[1]);
            std::string where = "nothing";
            if (at) {
                where = at->name;
                // Parents are put in front one by one: ButtonClose, Panel/ButtonClose,
                // Ui/Panel/ButtonClose.
                for (Transform* t = at->transform()->GetParent(); t; t = t->GetParent())
                    where = t->gameObject()->name + "/" + where;
            }
            if (!want) return "no object " + a[1] + " (the focus is on " + where + ")";
            // Objects are compared, not names, so a control of the same name in another window
            // fails.
            if (at != want) return "the focus is on " + where;
            return std::nullopt;
        },
        "focus PATH | none");
}
}  // namespace FocusRing
