#include "home_ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "home_ui/ButtonRetentionTouch.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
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
bool Overlap(float a, float aSize, float b, float bSize) {
    return a < b + bSize && b < a + aSize;
}
constexpr std::initializer_list<const char*> kActivate = {"Return", "Enter", "Keypad Enter", "Space", "Gamepad A"};
}  // namespace

GameObject* FocusNavigator::CurrentLayer() const {
    for (const auto& layer : layers)
        if (layer && layer->activeInHierarchy()) return layer.Get();
    return nullptr;
}

bool FocusNavigator::Valid(const GameObject* s) const {
    GameObject* layer = CurrentLayer();
    if (!s || !layer || !s->activeInHierarchy()) return false;
    const auto* control = s->GetComponent<Selectable>();
    if (control ? !control->IsInteractable() : !s->GetComponent<ButtonRetentionTouch>()) return false;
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
    std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
        const glm::vec2 ca = Centre(a), cb = Centre(b);
        if (std::abs(ca.y - cb.y) > 8) return ca.y > cb.y;  // top rows first
        return ca.x < cb.x;
    });
    return out;
}

void FocusNavigator::Focus(GameObject* s) {
    focused_ = s;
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
    if (auto* b = s->GetComponent<Button>()) b->Press();
}

void FocusNavigator::PlaceRing() {
    if (!ring) return;
    GameObject* s = focused_.Get();
    const auto* r = s ? s->GetComponent<RectTransform>() : nullptr;
    ring->gameObject()->SetActive(r != nullptr);
    if (!r) return;
    const UiRect rect = r->ScreenRect();
    ring->anchoredPosition = rect.Min() - glm::vec2(6.0f);
    ring->sizeDelta = rect.Size() + glm::vec2(12.0f);
}

void FocusNavigator::Update() {
    const Input& in = *engine().input;
    // A touch or a click hands the screen back to the fingers.
    if (in.GetMouseButtonDown(0) || in.touchCount() > 0) {
        if (focused_) Focus(nullptr);
        lastRect_.reset();
        return;
    }
    if (focused_ && !Valid(focused_.Get())) {
        focused_ = nullptr;
        PlaceRing();
    }
    auto* slider = focused_ ? focused_->GetComponent<Slider>() : nullptr;
    if (AnyDown(in, {"Tab"})) MoveOrder(AnyHeld(in, {"Left Shift", "Right Shift"}) ? -1 : 1);
    else if (AnyDown(in, {"Up", "Gamepad Up"})) MoveSpatial(0, 1);
    else if (AnyDown(in, {"Down", "Gamepad Down"})) MoveSpatial(0, -1);
    else if (AnyDown(in, {"Left", "Gamepad Left"})) {
        if (slider) slider->SetValue(slider->value() - sliderStep * (slider->maxValue - slider->minValue));
        else MoveSpatial(-1, 0);
    } else if (AnyDown(in, {"Right", "Gamepad Right"})) {
        if (slider) slider->SetValue(slider->value() + sliderStep * (slider->maxValue - slider->minValue));
        else MoveSpatial(1, 0);
    } else if (AnyDown(in, kActivate)) {
        if (!focused_) MoveOrder(1);
        else Activate();
    }
    // A hold-to-confirm button fires once the key has been held as long as a finger would.
    if (holding_) {
        auto* hold = focused_ ? focused_->GetComponent<ButtonRetentionTouch>() : nullptr;
        if (!hold || !AnyHeld(in, kActivate)) {
            holding_ = false;
        } else if ((holdTime_ += engine().time.unscaledDeltaTime) >= hold->timeRetention) {
            holding_ = false;
            hold->events.Invoke();
        }
    }
    PlaceRing();
}
