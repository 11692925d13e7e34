#include "home_ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/DragAndDropItem.h"
#include "platform/Engine.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace {
bool AnyDown(const Input& in, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (in.GetKeyDown(k)) return true;
    return false;
}
bool AnyHeld(const Input& in, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (in.GetKey(k)) return true;
    return false;
}
glm::vec2 Centre(const GameObject* s) {
    const auto* r = s->GetComponent<RectTransform>();
    return r ? r->ScreenRect().Center() : glm::vec2(0.0f);
}
UiRect RectOf(const GameObject* s) {
    const auto* r = s->GetComponent<RectTransform>();
    return r ? r->ScreenRect() : UiRect{};
}
ScrollRect* ScrollOf(const GameObject* s) {
    for (const Transform* t = s->transform()->GetParent(); t; t = t->GetParent())
        if (auto* scroll = t->gameObject()->GetComponent<ScrollRect>()) return scroll;
    return nullptr;
}
// Where a control stands in reading order: a list entry scrolled out of its view reads at the
// view's near end, so Tab goes through a list before it leaves it for what lies below.
glm::vec2 ReadingCentre(const GameObject* s) {
    const UiRect r = RectOf(s);
    glm::vec2 c = r.Center();
    if (const ScrollRect* scroll = ScrollOf(s)) {
        // Where it would stand once scrolled into view, so the order stays put while the list moves.
        const UiRect view = scroll->ViewRect();
        const glm::vec2 half = glm::min(r.Size(), view.Size()) * 0.5f;
        c = glm::clamp(c, view.Min() + half, view.Max() - half);
    }
    return c;
}
bool Overlap(float a, float aSize, float b, float bSize) {
    return a < b + bSize && b < a + aSize;
}
constexpr std::initializer_list<const char*> kActivate = {"Return", "Enter", "Keypad Enter", "Space", "Gamepad A"};
}  // namespace

int FocusNavigator::CurrentLayerIndex() const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] && layers[i]->activeInHierarchy()) return static_cast<int>(i);
    return -1;
}

GameObject* FocusNavigator::CurrentLayer() const {
    const int i = CurrentLayerIndex();
    return i < 0 ? nullptr : layers[static_cast<size_t>(i)].Get();
}

void FocusNavigator::AddLayer(GameObject* root, Button* back) {
    layers.emplace_back(root);
    backs.resize(layers.size() - 1);
    backs.emplace_back(back);
}

void FocusNavigator::AddCover(GameObject* screen, GameObject* covered) {
    covers_.push_back({screen, covered});
}

bool FocusNavigator::Back() {
    const int i = CurrentLayerIndex();
    if (i < 0 || static_cast<size_t>(i) >= backs.size()) return false;
    Button* b = backs[static_cast<size_t>(i)].Get();
    if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
    b->Press();
    return true;
}

bool FocusNavigator::Valid(const GameObject* s) const {
    GameObject* layer = CurrentLayer();
    if (!s || !layer || !s->activeInHierarchy()) return false;
    const auto* control = s->GetComponent<Selectable>();
    const auto* cell = s->GetComponent<DragAndDropItem>();
    if (cell) {
        if (!cell->dropCell || !CanvasGroup::GroupInteractable(s)) return false;
    } else if (control ? !control->IsInteractable() : !s->GetComponent<ButtonRetentionTouch>()) {
        return false;
    }
    for (const Cover& c : covers_) {
        if (!c.screen || !c.covered || !c.screen->activeInHierarchy()) continue;
        for (const Transform* t = s->transform(); t; t = t->GetParent())
            if (t->gameObject() == c.covered.Get()) return false;
    }
    for (const Transform* t = s->transform(); t; t = t->GetParent())
        if (t->gameObject() == layer) return true;
    return false;
}

std::vector<GameObject*> FocusNavigator::Candidates() const {
    std::vector<GameObject*> out;
    GameObject* layer = CurrentLayer();
    if (!layer) return out;
    auto add = [&](GameObject* go) {
        if (Valid(go) && std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
    };
    for (Button* b : layer->GetComponentsInChildren<Button>()) add(b->gameObject());
    for (Slider* s : layer->GetComponentsInChildren<Slider>()) add(s->gameObject());
    for (ButtonRetentionTouch* h : layer->GetComponentsInChildren<ButtonRetentionTouch>()) add(h->gameObject());
    for (DragAndDropItem* item : layer->GetComponentsInChildren<DragAndDropItem>()) add(item->gameObject());
    std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
        const glm::vec2 ca = ReadingCentre(a), cb = ReadingCentre(b);
        if (std::abs(ca.y - cb.y) > 8) return ca.y > cb.y;  // top rows first
        return ca.x < cb.x;
    });
    return out;
}

void FocusNavigator::Focus(GameObject* s) {
    focused_ = s;
    onDefault_ = false;
    // A list entry the focus reaches comes into its list's view, as a finger would scroll it.
    if (s)
        if (ScrollRect* scroll = ScrollOf(s)) scroll->ScrollIntoView(RectOf(s));
    if (s) lastRect_ = RectOf(s);
    holding_ = false;
    holdTime_ = 0;
    PlaceRing();
}

void FocusNavigator::MoveOrder(int step) {
    std::vector<GameObject*> all = Candidates();
    if (all.empty()) return Focus(nullptr);
    auto it = std::find(all.begin(), all.end(), focused_.Get());
    if (it == all.end()) return Focus(step >= 0 ? all.front() : all.back());
    const int n = static_cast<int>(all.size());
    const int at = static_cast<int>(it - all.begin());
    Focus(all[((at + step) % n + n) % n]);
}

void FocusNavigator::MoveSpatial(int dx, int dy) {
    std::vector<GameObject*> all = Candidates();
    if (all.empty()) return Focus(nullptr);
    if (!Valid(focused_.Get()) && !lastRect_) return Focus(all.front());
    const UiRect fromRect = Valid(focused_.Get()) ? RectOf(focused_.Get()) : *lastRect_;
    const glm::vec2 from = fromRect.Center();
    const glm::vec2 dir{static_cast<float>(dx), static_cast<float>(dy)};
    // Controls in the beam (overlapping the focused one across the direction: the same row or
    // column) come first, the nearest ahead; only when there is none, the nearest within about 60
    // degrees of the direction, straight ahead preferred.
    GameObject* best = nullptr;
    float bestScore = 0;
    int bestClass = 3;
    for (GameObject* s : all) {
        if (s == focused_.Get()) continue;
        const glm::vec2 d = Centre(s) - from;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        const UiRect r = RectOf(s);
        const bool inBeam = dx != 0 ? Overlap(fromRect.y, fromRect.height, r.y, r.height)
                                    : Overlap(fromRect.x, fromRect.width, r.x, r.width);
        const int cls = inBeam ? 0 : across <= 2.0f * along ? 1 : 2;
        const float score = inBeam ? along : along + 3.0f * across;
        if (cls < bestClass || (cls == bestClass && score < bestScore)) {
            best = s;
            bestScore = score;
            bestClass = cls;
        }
    }
    if (best) Focus(best);
}

void FocusNavigator::Activate() {
    GameObject* s = focused_.Get();
    if (!Valid(s)) return;
    if (auto* hold = s->GetComponent<ButtonRetentionTouch>()) {
        if (!hold->isRetention) {
            hold->events.Invoke();
            return;
        }
        holding_ = true;
        holdTime_ = 0;
        return;
    }
    if (auto* cell = s->GetComponent<DragAndDropItem>()) return cell->Tap();
    if (auto* b = s->GetComponent<Button>()) b->Press();
}

void FocusNavigator::FocusDefault() {
    GameObject* d = FocusScope::DefaultOf(CurrentLayer());
    if (!d || !Valid(d)) return;
    focused_ = d;
    onDefault_ = true;
    lastRect_ = RectOf(d);
    holding_ = false;
    holdTime_ = 0;
}

void FocusNavigator::CheckLayer() {
    const int layer = CurrentLayerIndex();
    const FocusScope* scope = layer < 0 ? nullptr : layers[static_cast<size_t>(layer)]->GetComponent<FocusScope>();
    const int openings = scope ? scope->openings : 0;
    if (layer == layer_ && openings == openings_) return;
    layer_ = layer;
    openings_ = openings;
    focused_ = nullptr;
    lastRect_.reset();
    holding_ = false;
    sinceOpen_ = 0;
}

void FocusNavigator::PlaceRing() {
    if (!ring) return;
    GameObject* s = focused_.Get();
    const auto* r = s ? s->GetComponent<RectTransform>() : nullptr;
    ring->gameObject()->SetActive(r != nullptr && ringShown_);
    if (!r) return;
    const UiRect rect = r->ScreenRect();
    ring->anchoredPosition = rect.Min() - glm::vec2(6.0f);
    ring->sizeDelta = rect.Size() + glm::vec2(12.0f);
}

void FocusNavigator::Update() {
    const Input& in = *engine().input;
    // A touch or a click hands the screen back to the fingers.
    if (in.GetMouseButtonDown(0) || in.touchCount() > 0) {
        ringShown_ = false;
        if (focused_) Focus(nullptr);
        lastRect_.reset();
        return;
    }
    // Another layer on top (or the same one shown again) starts on its default, or without a
    // focus: the ring never waits on a button of a window that has closed and opened since.
    sinceOpen_ += engine().time.unscaledDeltaTime;
    CheckLayer();
    if (focused_ && !Valid(focused_.Get())) focused_ = nullptr;
    // A default that was hidden (a result's Continue) or the one a touch let go of takes the focus
    // back as soon as it can be used.
    if (!focused_) FocusDefault();
    auto* slider = focused_ ? focused_->GetComponent<Slider>() : nullptr;
    const Gamepad& pad = in.gamepad();
    // A flick of the left stick counts once, until the stick comes back towards the middle.
    const glm::vec2 lean{pad.GetAxis(PadAxis::LeftX), pad.GetAxis(PadAxis::LeftY)};
    auto flick = [](float v, int was) { return v > 0.6f ? 1 : v < -0.6f ? -1 : std::abs(v) > 0.3f ? was : 0; };
    const glm::ivec2 stick{flick(lean.x, stick_.x), flick(lean.y, stick_.y)};
    const glm::ivec2 flicked{stick.x != stick_.x ? stick.x : 0, stick.y != stick_.y ? stick.y : 0};
    stick_ = stick;
    const bool up = AnyDown(in, {"Up", "Gamepad Up"}) || pad.GetButtonDown(PadButton::DpadUp) || flicked.y > 0;
    const bool down = AnyDown(in, {"Down", "Gamepad Down"}) || pad.GetButtonDown(PadButton::DpadDown) || flicked.y < 0;
    const bool left = AnyDown(in, {"Left", "Gamepad Left"}) || pad.GetButtonDown(PadButton::DpadLeft) || flicked.x < 0;
    const bool right =
        AnyDown(in, {"Right", "Gamepad Right"}) || pad.GetButtonDown(PadButton::DpadRight) || flicked.x > 0;
    const bool activate = AnyDown(in, kActivate) || pad.GetButtonDown(PadButton::A);
    const bool padBack = AnyDown(in, {"Gamepad B"}) || pad.GetButtonDown(PadButton::B);
    const bool back = backKeys == BackKeys::All       ? padBack || AnyDown(in, {"Escape", "AC Back"})
                      : backKeys == BackKeys::PadOnly ? padBack
                                                      : false;
    const bool tab = AnyDown(in, {"Tab"});
    const bool onDefault = focused_ && onDefault_;
    if (tab || up || down || left || right || activate || back) ringShown_ = true;
    if (tab) MoveOrder(AnyHeld(in, {"Left Shift", "Right Shift"}) ? -1 : 1);
    else if (up) MoveSpatial(0, 1);
    else if (down) MoveSpatial(0, -1);
    else if (left) {
        if (slider) slider->SetValue(slider->value() - sliderStep * (slider->maxValue - slider->minValue));
        else MoveSpatial(-1, 0);
    } else if (right) {
        if (slider) slider->SetValue(slider->value() + sliderStep * (slider->maxValue - slider->minValue));
        else MoveSpatial(1, 0);
    } else if (activate) {
        if (!focused_) MoveOrder(1);
        else if (!(onDefault && sinceOpen_ < openGuard)) Activate();
    } else if (back) {
        Back();
    }
    // A hold-to-confirm button fires once the key has been held as long as a finger would.
    if (holding_) {
        auto* hold = focused_ ? focused_->GetComponent<ButtonRetentionTouch>() : nullptr;
        if (!hold || !(AnyHeld(in, kActivate) || pad.GetButton(PadButton::A))) {
            holding_ = false;
        } else if ((holdTime_ += engine().time.unscaledDeltaTime) >= hold->timeRetention) {
            holding_ = false;
            hold->events.Invoke();
        }
    }
    // A press that closed the layer (Resume, a close button) leaves no focus behind on it, and a
    // window that it opened has its default at once.
    if (focused_ && !Valid(focused_.Get())) focused_ = nullptr;
    CheckLayer();
    if (!focused_) FocusDefault();
    PlaceRing();
}
