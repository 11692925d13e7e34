#include "home_ui/CurrencyUI.h"

#include <string>

#include "items/ColorsManager.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CurrencyUI::Init(const ItemRef& newItem, bool isZero, bool withMax) {
    ClearInfo();
    IItem* it = newItem.Get();
    if (!it) return;
    const int count = it->GetItemInfo().count;

    if (imageObj) imageObj->SetActive(count != 0 || isZero);
    if (icon && (count != 0 || isZero)) icon->SetSprite(Sprite(it->IconItem()));

    std::string text = it->GetStringValue(isZero);
    item_ = newItem;

    const std::string outline = it->IconItemOutline();
    if (outlineIcon && !outline.empty()) {
        outlineIcon->SetSprite(Sprite(outline));
        glm::vec4 c = ColorsManager::GetColorRarityItem(it->Rarity());
        outlineIcon->color = Color{c.r, c.g, c.b, c.a};
        outlineIcon->SetEnabled(true);
        outlineIcon->gameObject()->SetActive(true);
    }

    if (withMax && count != 0) {
        int owned = 0;
        if (ItemDatabase* db = ItemDatabase::Current())
            owned = db->GetCurrencyInfo(it->GetItemInfo().id).count;
        text += " / " + std::to_string(owned);
        if (owned < count) text = "<color=#ff0000ff>" + text + "</color>";
    }
    if (value) value->SetText(text);
}

void CurrencyUI::OpenInfo() {
    if (item_ && openItemInfo) openItemInfo(item_);
}

Routine CurrencyUI::SetValueCurrencyProcess(int target) {
    if (target == 0) co_return;
    for (int i = 0; i <= target; ++i) {
        if (value) value->SetText(std::to_string(i));
        if (i < target) co_await NextFrame{};
    }
}
