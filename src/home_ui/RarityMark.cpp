#include "home_ui/RarityMark.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOptions.h"

const char* RarityMark::Shape(RarityItem rarity) {
    switch (rarity) {
        case RarityItem::Common:
            return "○";
        case RarityItem::Uncommon:
            return "●";
        case RarityItem::Rare:
            return "▲";
        case RarityItem::Mythical:
            return "■";
        case RarityItem::Legendary:
            return "◆";
        case RarityItem::Absolute:
            return "★";
    }
    return "○";
}

void RarityMark::Refresh() {
    const bool on = rarity && engine().Service<UiOptions>().rarityShapes;
    if (badge && badge->activeSelf() != on) badge->SetActive(on);
    if (on && shape) shape->SetText(Shape(*rarity));
}

RarityMark* RarityMark::Show(Image* outline, std::optional<RarityItem> rarity) {
    if (!outline) return nullptr;
    GameObject* host = outline->gameObject();
    RarityMark* mark = host->GetComponent<RarityMark>();
    if (!mark && !rarity) return nullptr;
    if (!mark) {
        mark = host->AddComponent<RarityMark>();
        auto* frame = host->GetComponent<RectTransform>();
        const glm::vec2 size = frame ? frame->RectSize() : glm::vec2(100.0f);
        const float side = std::max(18.0f, std::min(size.x, size.y) * 0.3f);
        Engine& engine = outline->engine();
        RectTransform* badge = RectTransform::Create(engine, "RarityMark", frame);
        badge->AnchorAt({0, 1}, {0, 1});
        badge->anchoredPosition = {2, -2};
        badge->sizeDelta = {side, side};
        auto* back = badge->gameObject()->AddComponent<Image>();
        back->SetSprite(SpriteLibrary::ForUi("Sprites/UI/Circle"));
        back->color = Color(0.02f, 0.02f, 0.06f, 0.85f);
        back->raycastTarget = false;
        RectTransform* glyph = RectTransform::Create(engine, "Shape", badge);
        glyph->Stretch();
        auto* text = glyph->gameObject()->AddComponent<Text>();
        text->fontSize = static_cast<int>(side * 0.7f);
        text->alignment = TextAnchor::MiddleCenter;
        text->richText = false;
        text->color = Color::White();
        text->raycastTarget = false;
        mark->badge = badge->gameObject();
        mark->shape = text;
    }
    mark->rarity = rarity;
    mark->Refresh();
    return mark;
}
