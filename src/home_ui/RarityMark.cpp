/*
 * Show finds or builds one mark per parent and stores the rarity in it; Refresh then decides from
 * that rarity and the player's option whether the badge is visible and which shape it carries.
 * Because Refresh also runs every frame, callers only need to report a change of rarity. The badge
 * is built once and reused, with later calls changing just its shape and visibility.
 */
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
    // Reached only by a value outside the listed rarities, which is shown with the Common ring.
    return "○";
}

void RarityMark::Refresh() {
    const bool on = rarity && engine().Service<UiOptions>().rarityShapes;
    // This runs every frame, so the badge is switched only when its state really differs.
    if (badge && badge->activeSelf() != on) badge->SetActive(on);
    if (on && shape) shape->SetText(Shape(*rarity));
}

RarityMark* RarityMark::Show(Image* outline, std::optional<RarityItem> rarity) {
    if (!outline) return nullptr;
    // The mark sits beside the outline, not inside it: an item drawn without an outline sprite
    // still shows its shape.
    auto* frame = outline->gameObject()->GetComponent<RectTransform>();
    RectTransform* host = frame ? frame->ParentRect() : nullptr;
    if (!host) return nullptr;
    RarityMark* mark = host->gameObject()->GetComponent<RarityMark>();
    // Without a rarity there is nothing to hide yet, so empty cells do not get a badge built for
    // them.
    if (!mark && !rarity) return nullptr;
    if (!mark) {
        mark = host->gameObject()->AddComponent<RarityMark>();
        const glm::vec2 size = frame->sizeDelta;
        // 36% of the outline's shorter side, but at least 18: a 100 by 100 outline gives 36, while
        // 40 by 40 would give 14.4 and is raised to 18.
        const float side = std::max(18.0f, std::min(size.x, size.y) * 0.36f);
        Engine& engine = outline->engine();
        RectTransform* badge = RectTransform::Create(engine, "RarityMark", host);
        // In the outline's bottom left corner, clear of a cell's size letter and damage icon.
        badge->anchorMin = badge->anchorMax = frame->anchorMin;
        badge->pivot = {0.5f, 0.5f};
        // For a 100 by 100 outline with side 36, both offsets are -50 + 18 + 2 = -30, which leaves
        // a gap of 2 from the left and bottom edges.
        badge->anchoredPosition =
            frame->anchoredPosition + glm::vec2(-size.x / 2 + side / 2 + 2, -size.y / 2 + side / 2 + 2);
        badge->sizeDelta = {side, side};
        auto* back = badge->gameObject()->AddComponent<Image>();
        back->SetSprite(SpriteLibrary::ForUi("Sprites/UI/Circle"));
        back->color = Color(0.02f, 0.02f, 0.06f, 0.85f);
        // Neither the circle nor the glyph takes pointer hits, so presses reach the cell
        // underneath.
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
