/*
 * Draws one item as a card: icon, rarity outline, amount, name and count badge. Init does it in
 * one pass and keeps the item, which OpenInfo hands to the item window on a tap. Each widget is
 * optional and skipped when not set.
 */
#include "home_ui/CurrencyUI.h"

#include "home_ui/RarityMark.h"
#include "items/ItemText.h"

#include <string>

#include "items/Box.h"
#include "items/ColorsManager.h"
#include "items/Currency.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/Weapon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CurrencyUI::Init(const ItemRef& newItem, bool isZero, bool withMax) {
    ClearInfo();
    IItem* it = newItem.Get();
    if (!it) return;
    const int count = it->GetItemInfo().count;

    if (imageObj) imageObj->SetActive(count != 0 || isZero);
    if (icon && (count != 0 || isZero)) icon->SetSprite(Sprite(ItemIconPath(*it)));

    std::string text = it->GetStringValue(isZero);
    item_ = newItem;

    if (outlineIcon) {
        outlineIcon->SetSprite(Sprite(ItemOutlinePath(*it)));
        outlineIcon->type = Image::Type::Sliced;
        outlineIcon->fillCenter = false;
        glm::vec4 c = ColorsManager::GetColorRarityItem(it->Rarity());
        outlineIcon->color = Color{c.r, c.g, c.b, c.a};
        outlineIcon->SetEnabled(true);
        outlineIcon->gameObject()->SetActive(true);
    }
    if (outlineIcon) RarityMark::Show(outlineIcon.Get(), it->Rarity());

    // With a price of 500 and 120 owned the text becomes "500 / 120" in red markup. An amount of 0
    // gets no owned part.
    if (withMax && count != 0) {
        int owned = 0;
        if (ItemDatabase* db = ItemDatabase::Current(engine())) owned = db->GetCurrencyInfo(it->GetItemInfo().id).count;
        text += " / " + std::to_string(owned);
        if (owned < count) text = "<color=#ff0000ff>" + text + "</color>";
    }
    if (value) value->SetText(text);
    const std::string shown = ItemText::Get(it->NameItem());
    // When the value text equals the item's name, the name line is hidden and the badge carries
    // the count instead, so the two are never shown together.
    const bool plain = shown != it->GetStringValue(true);
    if (Text* name = nameText.Get()) {
        name->SetText(plain ? shown : std::string());
        name->gameObject()->SetActive(plain);
    }
    const std::string badge = plain ? std::string() : CountBadge(count);
    if (Text* c = countText.Get()) c->SetText(badge);
    if (GameObject* back = backCount.Get()) back->SetActive(!badge.empty());
}

std::string CurrencyUI::CountBadge(int count) {
    return count > 1 ? "\u00d7" + std::to_string(count) : std::string();
}

void CurrencyUI::OpenInfo() {
    if (item_) openItemInfo(item_);
}

// A target of 3 shows 0, 1, 2 and 3 with three waits between them, and the routine ends without
// waiting after the last. A target of 0 leaves the text as it was.
Routine CurrencyUI::SetValueCurrencyProcess(int target) {
    if (target == 0) co_return;
    for (int i = 0; i <= target; ++i) {
        if (value) value->SetText(std::to_string(i));
        if (i < target) co_await NextFrame{};
    }
}
