/*
 * Builds a single panel of widgets through UiBuilder and wires it to small components that react
 * to pointer events instead of per-frame updates. A drag starts in DemoItem, which leaves its slot
 * for the root canvas and follows the pointer. DemoSlot::OnDrop may then claim the item and set
 * `dropped`, and OnEndDrag reads that flag to decide whether to send it home. This works only if
 * the drop is delivered before the end of the drag. Taps take a separate path, from the button's
 * onClick into DemoCounter, which updates a label and a bar through handles.
 */
#include "scenes/UiDemoScene.h"

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {
// A slot that takes a dropped demo item.
class DemoSlot : public Component, public IDropHandler {
    NW_COMPONENT(DemoSlot)
public:
    Handle<Text> status;
    bool WantsUpdate() const override { return false; }
    void OnDrop(PointerEventData& e) override;
};

// An item that follows the finger and goes back to its slot unless a slot takes it.
class DemoItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    NW_COMPONENT(DemoItem)
public:
    bool dropped = false;
    bool WantsUpdate() const override { return false; }

    void OnBeginDrag(PointerEventData&) override {
        // The old parent is the way back, so it has to be read before the reparenting below
        // replaces it.
        home_ = transform()->GetParent();
        dropped = false;
        if (Canvas* c = Canvas::NearestCanvas(gameObject())) {
            // Under the root canvas, as its last sibling, the item is drawn over both slots while
            // it moves.
            transform()->SetParent(c->RootCanvas()->transform(), false);
            transform()->SetAsLastSibling();
        }
        // The item sits right under the pointer, so it must stop catching raycasts or it would
        // hide the slot from the drop. OnEndDrag turns them on again.
        if (auto* img = gameObject()->GetComponent<Image>()) img->raycastTarget = false;
    }
    void OnDrag(PointerEventData& e) override {
        if (auto* r = gameObject()->GetComponent<RectTransform>()) r->SetScreenPosition(e.position);
    }
    void OnEndDrag(PointerEventData&) override {
        if (!dropped && home_) PutInto(home_.Get());
        if (auto* img = gameObject()->GetComponent<Image>()) img->raycastTarget = true;
    }
    void PutInto(Transform* slot) {
        transform()->SetParent(slot, false);
        if (auto* r = gameObject()->GetComponent<RectTransform>()) {
            // Anchors and pivot go to the middle, so a zero anchoredPosition centres the item
            // whatever offset the drag left behind.
            r->AnchorAt({0.5f, 0.5f}, {0.5f, 0.5f});
            r->anchoredPosition = {0, 0};
        }
    }

private:
    Handle<Transform> home_;
};

void DemoSlot::OnDrop(PointerEventData& e) {
    GameObject* d = e.pointerDrag.Get();
    DemoItem* item = d ? d->GetComponent<DemoItem>() : nullptr;
    // Anything dragged here that is not a DemoItem is ignored, and the status text keeps its last
    // value.
    if (!item) return;
    item->dropped = true;
    item->PutInto(transform());
    if (Text* t = status.Get()) t->text = d->name + " in " + gameObject()->name;
}

// Counts taps of its button into a label and a bar.
class DemoCounter : public Component {
    NW_COMPONENT(DemoCounter)
public:
    Handle<Text> label;
    Handle<Image> bar;
    int taps = 0;
    bool WantsUpdate() const override { return false; }
    void Tapped() {
        ++taps;
        if (Text* t = label.Get()) t->text = "Taps: <color=#ffcc00ff>" + std::to_string(taps) + "</color>";
        // Dividing by 5.0f keeps the fraction: one tap gives 0.2 and the fifth gives 1.0. The
        // count itself has no upper limit.
        if (Image* b = bar.Get()) b->SetFillAmount(taps / 5.0f);
    }
};
}  // namespace

void BuildUiDemoScene(Engine&, Scene& scene) {
    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("Root");
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    Image* panel = ui.Panel(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1200, 680}, Color(0.05f, 0.06f, 0.14f, 1));
    RectTransform* p = panel->rectTransform();
    const glm::vec2 top{0.5f, 1}, centre{0.5f, 0.5f};

    ui.Label(p, "Title", top, {0, -50}, {800, 60}, "Nebula Wardens: interface check", 36);
    Text* counter = ui.Label(p, "Counter", top, {-300, -140}, {400, 50}, "Taps: 0", 30);
    Image* bar = ui.Bar(p, "Bar", top, {-300, -200}, {400, 24}, Color(0.95f, 0.55f, 0.15f, 1), 0);
    Button* tap = ui.MakeButton(p, "ButtonTap", top, {-300, -280}, {260, 90}, "Tap", Color(0.2f, 0.3f, 0.7f, 1));
    auto* count = tap->gameObject()->AddComponent<DemoCounter>();
    count->label = counter;
    count->bar = bar;
    tap->onClick.Bind(count, &DemoCounter::Tapped);

    Text* status = ui.Label(p, "Status", top, {300, -140}, {500, 50}, "Item in SlotA", 28);
    for (int i = 0; i < 2; ++i) {
        // The slots sit at x = 180 and 420; being 180 wide, they leave a gap of 60 between them.
        Image* slot = ui.Panel(p, i == 0 ? "SlotA" : "SlotB", top, {180.0f + 240 * i, -290}, {180, 180},
                               Color(0.15f, 0.2f, 0.35f, 1));
        slot->gameObject()->AddComponent<DemoSlot>()->status = status;
        if (i == 0) {
            Image* item = ui.Panel(slot->rectTransform(), "Item", centre, {0, 0}, {130, 130},
                                   Color(0.3f, 0.85f, 0.95f, 1), Sprite("Sprites/Icons/Kinetick", {128, 128}));
            item->gameObject()->AddComponent<DemoItem>();
        }
    }

    ui.MakeInputField(p, "NameField", centre, {-300, -120}, {420, 64}, "Pilot name");
    Slider* volume =
        ui.MakeSlider(p, "Volume", centre, {300, -120}, {360, 20}, Color(0.2f, 0.2f, 0.3f, 1), Color(0.5f, 0.8f, 1, 1));
    volume->SetValueWithoutNotify(0.5f);
    ui.MakeJoystick(p, "Stick", centre, {0, -220}, 180);
}
