#include "battle_ui/DamageText.h"

#include "battle_ui/SceneryRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

std::string DamageText::Digits(float damageCount) {
    if (!std::isfinite(damageCount)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(static_cast<double>(damageCount)));
    return buf;
}

int DamageText::WorldFontSize(float distance, bool isCrit) {
    const double d = std::isfinite(distance) ? std::clamp(static_cast<double>(distance), 0.0, 1e6) : 0.0;
    int size = static_cast<int>(d) * 45 / 90;
    if (isCrit) size = static_cast<int>(static_cast<float>(size) * 1.25f);
    return size;
}

int DamageText::OverlayFontSize(int base, bool isCrit) {
    int size = isCrit ? static_cast<int>(static_cast<float>(base) * 1.25f) : base;
    return std::clamp(size, kMinFontSize, kMaxFontSize);
}

void DamageText::ShowText(float damageCount, bool isCrit, Weapon::DamageType damageType) {
    const size_t kind = static_cast<size_t>(damageType);
    if (kind < damageColor.size()) {
        useColor = damageColor[kind];
    } else {
        Log::Warning("DamageText: no colour for damage type " + std::to_string(kind) + "; the number stays white");
        useColor = Color::White();
    }
    Text* t = text.Get();
    if (!t) {
        Log::Warning("DamageText: no text to show the number in");
        engine().Destroy(gameObject());
        return;
    }
    t->SetText(Digits(damageCount));
    // On the overlay the size stays the same at every distance (the world-space rule would make a
    // far number huge here).
    t->fontSize = OverlayFontSize(overlayFontSize, isCrit);
    t->color = (isCrit ? critColor : useColor).WithAlpha(1);
    // A look only: drawn apart from the game's own draws, so that showing numbers never changes a fight.
    Random& random = SceneryRandom::For(engine());
    side_ = random.Range(0, 2) == 0 ? -15.0f : 15.0f;
    rise_ = static_cast<float>(random.Range(-10, 10));
    age_ = 0;
    showing_ = true;
    Place();
}

namespace {
// Half a second of fading to 0.6 and drifting sideways, then half a second of fading out while it
// keeps rising; each leg eased as the interface's tweens are.
constexpr float kHalf = 0.5f;
constexpr float kLife = 1.0f;
constexpr float kHalfAlpha = 0.6f;

float Lerp(float from, float to, float k) {
    return from + (to - from) * k;
}
}  // namespace

void DamageText::LateUpdate() {
    if (!showing_) return;
    age_ += engine().time.deltaTime;
    if (age_ >= kLife) {
        showing_ = false;
        engine().Destroy(gameObject());
        return;
    }
    if (Text* t = text.Get()) {
        t->color.a = age_ < kHalf ? Lerp(1.0f, kHalfAlpha, EaseValue(kDefaultEase, age_ / kHalf))
                                  : Lerp(kHalfAlpha, 0.0f, EaseValue(kDefaultEase, (age_ - kHalf) / kHalf));
    }
    drift.x = side_ * EaseValue(kDefaultEase, std::min(age_ / kHalf, 1.0f));
    drift.y = rise_ * EaseValue(kDefaultEase, age_ / kLife);
    Place();
}

void DamageText::Place() {
    Camera* camera = Camera::Main(engine());
    auto* rect = gameObject()->GetComponent<RectTransform>();
    Text* t = text.Get();
    if (!camera || !rect || !t) return;
    const glm::vec3 p = camera->WorldToScreenPoint(worldPosition);
    // Behind the camera there is nothing to read the number against.
    t->SetEnabled(p.z > 0);
    if (p.z <= 0) return;
    rect->SetScreenPosition(glm::vec2(p.x, p.y), drift);
}

DamageText* DamageText::BuildTemplate(Engine& engine) {
    GameObject* go = engine.CreateTemplate("DamageText");
    auto* rect = go->AddComponent<RectTransform>();
    rect->AnchorAt({0, 0}, {0.5f, 0.5f});
    rect->SetSize({220, 90});
    auto* t = go->AddComponent<Text>();
    t->alignment = TextAnchor::MiddleCenter;
    t->wrap = false;
    t->raycastTarget = false;
    auto* number = go->AddComponent<DamageText>();
    number->text = t;
    number->damageColor = {Color(1.0f, 0.75f, 0.25f, 1), Color(1.0f, 0.42f, 0.25f, 1), Color(0.35f, 0.9f, 1.0f, 1)};
    number->critColor = Color(1.0f, 0.95f, 0.55f, 1);
    return number;
}
