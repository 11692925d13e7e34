/*
 * Draws a ship's three layers as rows of segment images. Init binds the ship, draws it and listens
 * for its damage event; the event and Update both lead to UpdateHpSystem, which sends each layer
 * through InitSystem to Segments and writes the resulting fills. shown_ ties the two routes
 * together: it keeps the values last drawn, so Update redraws after a change that the event has
 * not already drawn. Build makes the images and starts the display without a ship.
 */
#include "battle_ui/HpSystemPlayerUI.h"

#include <algorithm>
#include <cmath>

#include "battle/HpSystem.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// Scales in double to keep single-precision error out of the rounding. In the default rounding
// mode 0.125 becomes 12.5, then 12, then 0.12.
float Round2(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}

Image* AddImage(RectTransform* rt, const Color& color, const char* sprite = nullptr) {
    auto* im = rt->gameObject()->AddComponent<Image>();
    im->color = color;
    im->raycastTarget = false;
    if (sprite) im->SetSprite(Sprite(sprite, {64, 64}));
    return im;
}
}  // namespace

// 50 of 100 in 3 segments: a segment is 33.33, one is full, and the remaining 16.67 / 33.33 rounds
// to 0.5, so the fills are 1, 0.5, 0.
HpSystemPlayerUI::Bar HpSystemPlayerUI::Segments(float current, float max, int segments) {
    Bar bar;
    if (segments <= 0) return bar;
    // Sized before the early returns below, because InitSystem reads one fill per element even
    // when the bar is hidden.
    bar.fills.assign(static_cast<size_t>(segments), 0.0f);
    if (!std::isfinite(current) || !std::isfinite(max) || max <= 0) return bar;
    current = std::clamp(current, 0.0f, max);
    if (current == 0) return bar;
    bar.shown = true;
    float seg = Round2(max / static_cast<float>(segments));
    // A maximum too small for two decimals keeps its exact share.
    if (seg <= 0) seg = max / static_cast<float>(segments);
    // A tiny maximum can underflow to 0 in the division above; stopping here avoids dividing by
    // it.
    if (!(seg > 0)) return bar;
    // A segment rounded down can fit in more often than there are segments: 0.05 in 4 segments
    // gives 0.01 each, so 5 are counted and held at 4.
    const int full = std::min(static_cast<int>(current / seg), segments);
    int part;
    float partFill;
    // With all segments full there is none left to be the partly filled one, so the last takes
    // that role with a fill of 1.
    if (full == segments) {
        part = segments - 1;
        partFill = 1;
    } else {
        part = full;
        partFill = std::clamp(Round2((current - seg * static_cast<float>(full)) / seg), 0.0f, 1.0f);
    }
    for (int i = 0; i < segments; ++i)
        bar.fills[static_cast<size_t>(i)] = i < part ? 1.0f : (i == part ? partFill : 0.0f);
    return bar;
}

void HpSystemPlayerUI::Init(HpSystem& hpSystem) {
    hpSystem_ = &hpSystem;
    UpdateHpSystem();
    // The listener captures a handle instead of this, so an event raised after the display is gone
    // does nothing. Each Init adds a listener, so call it once per ship.
    Handle<HpSystemPlayerUI> self = this;
    hpSystem.eventDamage.AddListener([self] {
        if (HpSystemPlayerUI* ui = self.Get()) ui->UpdateHpSystem();
    });
}

void HpSystemPlayerUI::UpdateHpSystem() {
    HpSystem* hp = hpSystem_.Get();
    // Without a ship, 0 of 0 hides all three bars; the icon and frame keep their last look.
    if (!hp) {
        InitSystem(shieldSystemUI.Get(), elementsShield, 0, 0);
        InitSystem(armorSystemUI.Get(), elementsArmor, 0, 0);
        InitSystem(hpSystemUI.Get(), elementsHP, 0, 0);
        return;
    }
    const int level = hp->levelStats;
    InitSystem(hpSystemUI.Get(), elementsHP, hp->hull, hp->hullMax.GetStat(level));
    InitSystem(shieldSystemUI.Get(), elementsShield, hp->shield, hp->shieldMax.GetStat(level));
    InitSystem(armorSystemUI.Get(), elementsArmor, hp->armor, hp->armorMax.GetStat(level));
    shown_[0] = hp->shield, shown_[1] = hp->armor, shown_[2] = hp->hull;
    UpdateInfoIcon();
}

void HpSystemPlayerUI::InitSystem(GameObject* system, const std::vector<Handle<Image>>& elements, float currentValue,
                                  float maxValue) {
    const Bar bar = Segments(currentValue, maxValue, static_cast<int>(elements.size()));
    if (system) system->SetActive(bar.shown);
    for (size_t i = 0; i < elements.size(); ++i)
        if (Image* im = elements[i].Get()) SetValue(*im, bar.fills[i]);
}

void HpSystemPlayerUI::UpdateInfoIcon() {
    HpSystem* hp = hpSystem_.Get();
    // Hull is the fallback, and shield is asked before armour, so the outermost layer with
    // anything left gives the picture and colour.
    const std::string* picture = &iconHp;
    const Color* color = &colorHp;
    if (hp && hp->shield > 0) picture = &iconShield, color = &colorShield;
    else if (hp && hp->armor > 0) picture = &iconArmor, color = &colorArmor;
    if (Image* im = icon.Get()) {
        im->SetSprite(Sprite(*picture, {64, 64}));
        im->color = *color;
    }
    if (Image* im = frame.Get()) im->color = *color;
}

void HpSystemPlayerUI::SetValue(Image& image, float value) {
    image.SetFillAmount(value);
}

void HpSystemPlayerUI::Update() {
    HpSystem* hp = hpSystem_.Get();
    if (!hp) {
        // -2 marks the missing ship as already drawn, so the bars are cleared once and not every
        // frame. A later Init overwrites the mark through UpdateHpSystem.
        if (shown_[0] != -2) {
            UpdateHpSystem();
            shown_[0] = -2;
        }
        return;
    }
    if (hp->shield != shown_[0] || hp->armor != shown_[1] || hp->hull != shown_[2]) UpdateHpSystem();
}

HpSystemPlayerUI* HpSystemPlayerUI::Build(Engine& engine, RectTransform* canvas, int segments) {
    constexpr float kSegment = 64, kGap = 5, kHeight = 16, kRow = 26;
    RectTransform* root = RectTransform::Create(engine, "PlayerHealth", canvas);
    root->AnchorAt({0, 1}, {0, 1});
    root->anchoredPosition = {20, -16};
    // 110 units for the icon side plus 69 per segment: 5 segments make 455.
    root->SetSize({110 + segments * (kSegment + kGap), 92});
    auto* ui = root->gameObject()->AddComponent<HpSystemPlayerUI>();

    RectTransform* frameRect = RectTransform::Create(engine, "Frame", root);
    frameRect->AnchorAt({0, 1}, {0, 1});
    frameRect->SetSize({76, 76});
    Image* frame = AddImage(frameRect, Color::White(), "Sprites/UI/Frame");
    frame->SetSprite(Sprite("Sprites/UI/Frame", {64, 64}, glm::vec4(16.0f)));
    frame->type = Image::Type::Sliced;
    ui->frame = frame;
    RectTransform* iconRect = RectTransform::Create(engine, "Icon", frameRect);
    iconRect->AnchorAt({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect->SetSize({48, 48});
    ui->icon = AddImage(iconRect, Color::White());

    ui->iconShield = "Sprites/Layers/Shield", ui->iconArmor = "Sprites/Layers/Armor",
    ui->iconHp = "Sprites/Layers/Hull";
    ui->colorShield = Color(0.35f, 0.7f, 1.0f, 1);
    ui->colorArmor = Color(1.0f, 0.75f, 0.25f, 1);
    ui->colorHp = Color(0.95f, 0.3f, 0.3f, 1);
    const char* names[3] = {"ShieldBar", "ArmorBar", "HullBar"};
    // Copied after the colours are set above, so the bars match the icon. One index picks the
    // name, colour, list and handle of a row in all four arrays.
    const Color colors[3] = {ui->colorShield, ui->colorArmor, ui->colorHp};
    std::vector<Handle<Image>>* lists[3] = {&ui->elementsShield, &ui->elementsArmor, &ui->elementsHP};
    Handle<GameObject>* bars[3] = {&ui->shieldSystemUI, &ui->armorSystemUI, &ui->hpSystemUI};
    for (int row = 0; row < 3; ++row) {
        RectTransform* bar = RectTransform::Create(engine, names[row], root);
        bar->AnchorAt({0, 1}, {0, 1});
        bar->anchoredPosition = {90, -4 - row * kRow};
        bar->SetSize({segments * (kSegment + kGap), kHeight});
        *bars[row] = bar->gameObject();
        for (int i = 0; i < segments; ++i) {
            RectTransform* back = RectTransform::Create(engine, "Segment" + std::to_string(i), bar);
            back->AnchorAt({0, 0.5f}, {0, 0.5f});
            back->anchoredPosition = {i * (kSegment + kGap), 0};
            back->SetSize({kSegment, kHeight});
            AddImage(back, Color(0.05f, 0.06f, 0.14f, 0.75f));
            RectTransform* fill = RectTransform::Create(engine, "Fill", back);
            fill->Stretch();
            Image* im = AddImage(fill, colors[row]);
            im->type = Image::Type::Filled;
            im->fillMethod = Image::FillMethod::Horizontal;
            im->fillOrigin = 0;
            // Added from left to right, the order in which Segments lists its fills.
            lists[row]->emplace_back(im);
        }
    }
    // No ship is bound yet, so this hides the bars until Init.
    ui->UpdateHpSystem();
    return ui;
}
