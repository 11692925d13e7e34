/*
 * Shows one ship's layers as fractions of their maxima at its current level. Build makes the
 * widgets and leaves the panel hidden, InitSystem binds a ship and draws at once, and Update
 * redraws until the ship or the opener is gone, then calls CloseSystem. The ship is held by a
 * handle looked up at every update, so its loss is noticed there.
 */
#include "battle_ui/HpSystemEnemyUI.h"

#include <algorithm>
#include <cmath>

#include "battle/HpSystem.h"
#include "battle_ui/BarFill.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

float HpSystemEnemyUI::Share(float value, float max) {
    // Checked before the division, so no 0 / 0 and no NaN reaches clamp, which would pass a NaN
    // on. 30 of 120 gives 0.25; 150 of 120 is held at 1.
    if (!std::isfinite(value) || !std::isfinite(max) || max <= 0) return 0;
    return std::clamp(value / max, 0.0f, 1.0f);
}

void HpSystemEnemyUI::InitSystem(HpSystem& hpSystem, const std::string& name) {
    // A panel opened without an opener must not close for lack of one, so set opener before this
    // call if its loss is to count.
    openerSeen_ = static_cast<bool>(opener);
    if (GameObject* panel = ui.Get()) panel->SetActive(true);
    if (Text* t = nameEnemy.Get()) t->SetText(name);
    target_ = &hpSystem;
    // The panel must be active and target_ set by now: Update returns early on a hidden panel and
    // closes one without a ship.
    Update();
}

void HpSystemEnemyUI::CloseSystem() {
    target_.Reset();
    if (GameObject* panel = ui.Get()) panel->SetActive(false);
}

void HpSystemEnemyUI::Update() {
    GameObject* panel = ui.Get();
    if (!panel || !panel->activeSelf()) return;
    HpSystem* hp = target_.Get();
    if (!hp || (openerSeen_ && !opener)) {
        CloseSystem();
        return;
    }
    const int level = hp->levelStats;
    if (Image* im = fillHP.Get()) im->SetFillAmount(Share(hp->hull, hp->hullMax.GetStat(level)));
    if (Image* im = fillShield.Get()) im->SetFillAmount(Share(hp->shield, hp->shieldMax.GetStat(level)));
    if (Image* im = fillArmor.Get()) im->SetFillAmount(Share(hp->armor, hp->armorMax.GetStat(level)));
}

HpSystemEnemyUI* HpSystemEnemyUI::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* holder = RectTransform::Create(engine, "EnemyPanel", canvas);
    holder->AnchorAt({0.5f, 1}, {0.5f, 1});
    holder->anchoredPosition = {0, -70};
    holder->SetSize({360, 96});
    // The component sits on the holder, and just the child panel is switched on and off, so hiding
    // the panel leaves this object active.
    auto* panelUi = holder->gameObject()->AddComponent<HpSystemEnemyUI>();

    RectTransform* panel = RectTransform::Create(engine, "Panel", holder);
    panel->Stretch();
    auto* back = panel->gameObject()->AddComponent<Image>();
    back->SetSprite(Sprite("Sprites/UI/Panel", {64, 64}, glm::vec4(16.0f)));
    back->type = Image::Type::Sliced;
    back->raycastTarget = false;
    panelUi->ui = panel->gameObject();

    RectTransform* name = RectTransform::Create(engine, "Name", panel);
    name->AnchorAt({0.5f, 1}, {0.5f, 1});
    name->anchoredPosition = {0, -6};
    name->SetSize({330, 32});
    auto* text = name->gameObject()->AddComponent<Text>();
    text->fontSize = 22;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(1.0f, 0.55f, 0.5f, 1);
    panelUi->nameEnemy = text;

    const char* rows[3] = {"Shield", "Armor", "Hull"};
    const Color colors[3] = {Color(0.35f, 0.7f, 1.0f, 1), Color(1.0f, 0.75f, 0.25f, 1), Color(0.95f, 0.3f, 0.3f, 1)};
    Handle<Image>* fills[3] = {&panelUi->fillShield, &panelUi->fillArmor, &panelUi->fillHP};
    for (int i = 0; i < 3; ++i) {
        RectTransform* bar = RectTransform::Create(engine, rows[i], panel);
        bar->AnchorAt({0.5f, 1}, {0.5f, 1});
        // Bars 10 high at steps of 15 leave gaps of 5: y is -44, -59 and -74.
        bar->anchoredPosition = {0, -44.0f - static_cast<float>(i) * 15};
        bar->SetSize({320, 10});
        *fills[i] = BarFill::Build(engine, *bar, colors[i]);
    }
    panel->gameObject()->SetActive(false);
    return panelUi;
}
