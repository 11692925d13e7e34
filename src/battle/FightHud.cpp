/*
 * Builds the enemy counter and the verdict banner under a canvas, then fills them from two
 * callbacks the scene supplies. Build hands the created texts and banner to the component, and
 * Update polls `enemyTally` for the count and `verdictId` until it returns a non-empty id. From
 * then on the verdict stays fixed while the count goes on refreshing.
 */
#include "battle/FightHud.h"

#include <algorithm>

#include <string>

#include "core/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace {
Image* AddImage(RectTransform* rt, const Color& color, const char* sprite = nullptr) {
    auto* im = rt->gameObject()->AddComponent<Image>();
    im->color = color;
    im->raycastTarget = false;
    if (sprite) im->SetSprite(Sprite(sprite, {128, 128}));
    return im;
}

Text* AddText(Engine& engine, const char* name, RectTransform* parent, int size, TextAnchor align) {
    RectTransform* rt = RectTransform::Create(engine, name, parent);
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = size;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}
}  // namespace

const char* FightHud::VerdictTextId(const std::string& outcome) {
    if (outcome == "win") return "id_sandbox_win";
    if (outcome == "lose") return "id_sandbox_lose";
    // Any other outcome, an empty one included, reads as a draw.
    return "id_sandbox_draw";
}

FightHud* FightHud::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create(engine, "Readouts", canvas);
    root->Stretch();
    auto* hud = root->gameObject()->AddComponent<FightHud>();

    RectTransform* count = RectTransform::Create(engine, "Enemies", root);
    count->AnchorAt({1, 1}, {1, 1});
    count->anchoredPosition = {-24, -14};
    count->SetSize({200, 40});
    RectTransform* mark = RectTransform::Create(engine, "Mark", count);
    mark->AnchorAt({0, 0.5f}, {0, 0.5f});
    mark->SetSize({34, 34});
    AddImage(mark, Color(1.0f, 0.35f, 0.3f, 1), "Sprites/Indicator/Selected");
    hud->enemies = AddText(engine, "Count", count, 30, TextAnchor::MiddleRight);

    RectTransform* banner = RectTransform::Create(engine, "Verdict", root);
    banner->AnchorAt({0.5f, 0.5f}, {0.5f, 0.5f});
    banner->anchoredPosition = {0, 120};
    banner->SetSize({760, 96});
    AddImage(banner, Color(0.04f, 0.05f, 0.14f, 0.8f));
    hud->verdict = AddText(engine, "Text", banner, 44, TextAnchor::MiddleCenter);
    hud->verdict->color = Color(1.0f, 0.85f, 0.35f, 1);
    // Hidden until Update has a verdict to show.
    banner->gameObject()->SetActive(false);
    hud->banner = banner->gameObject();
    return hud;
}

void FightHud::Update() {
    if (enemyTally)
        if (Text* t = enemies.Get()) t->SetText(CountText(enemyTally()));
    if (!verdictId || shown_) return;
    const std::string id = verdictId();
    if (id.empty()) return;
    // Set before the handles are checked, so the verdict is handled once even if its text or
    // banner is missing.
    shown_ = true;
    if (Text* t = verdict.Get()) t->SetText(LocalizationManager::GetText(id));
    if (GameObject* b = banner.Get()) b->SetActive(true);
}

std::string FightHud::CountText(const Tally& tally) {
    // Including `left` keeps the count from exceeding the total: 3 of 5 shows "3 / 5", a later 1
    // of 4 still "1 / 5", and 6 of 4 then "6 / 6".
    total_ = std::max({total_, tally.total, tally.left});
    return std::to_string(tally.left) + " / " + std::to_string(total_);
}
