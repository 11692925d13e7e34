/*
 * Fills an item's window from a single reference. OpenInfo stores it in item_ and writes the
 * texts; InitIcon, InitParam and InitRewardUI then read item_ themselves, so it has to be set
 * before any of them runs. Stat rows and reward cards are instantiated for the item shown and
 * remembered in lists, through which a later fill destroys the old ones. The window is activated
 * last, when its content is in place.
 */
#include "home_ui/WindowInfoItem.h"

#include <algorithm>
#include <cstdio>

#include "core/LocalizationManager.h"
#include "home_ui/RarityMark.h"
#include "items/Box.h"
#include "items/ColorsManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "items/Reward.h"
#include "platform/Engine.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

std::string WindowInfoItem::StatText(float now, const float* next, Figure::Kind kind) {
    std::string s = Figure::Write(now, kind);
    // Only the next value goes inside the colour tag, so the current one keeps the label's own
    // colour; a null `next` leaves the figure alone, without an arrow.
    if (next) s += " -> <color=#00ff00ff>" + Figure::Write(*next, kind) + "</color>";
    return s;
}

void WindowInfoItem::OpenInfo(const ItemRef& newItem) {
    item_ = newItem;
    IItem* it = item_.Get();
    // With an empty reference the texts and the window's visibility stay as they were.
    if (!it) return;
    if (headText) headText->SetText(ItemText::Get(it->NameItem()));
    // An item that is not upgradable gets an empty string, which clears the level left by the item
    // shown before.
    if (levelText)
        levelText->SetText(it->IsUpdated() ? LocalizationManager::GetText("id_level_short") + " " +
                                                 std::to_string(it->GetItemInfo().level)
                                           : std::string());
    if (descriptionText) descriptionText->SetText(ItemText::Get(it->DescriptionItem()));
    InitIcon();
    InitParam();
    InitButtons();
    InitRewardUI();
    if (ui) ui->SetActive(true);
}

void WindowInfoItem::CloseInfo() {
    if (ui) ui->SetActive(false);
}

void WindowInfoItem::InitIcon() {
    IItem* it = item_.Get();
    if (!it) return;
    const bool active = it->TypeModule() == Module::TypeModules::Active;
    Image* icon = (active ? iconActive : iconPassive).Get();
    Image* outline = (active ? outlineActive : outlinePassive).Get();
    // All four images are hidden first, because the window may last have shown an item of the
    // other kind, whose icon and outline would otherwise stay visible.
    for (const Handle<Image>& h : {iconActive, outlineActive, iconPassive, outlinePassive})
        if (h) h->gameObject()->SetActive(false);
    if (icon) {
        icon->gameObject()->SetActive(true);
        icon->SetSprite(Sprite(ItemIconPath(*it)));
    }
    if (outline) {
        outline->gameObject()->SetActive(true);
        outline->SetSprite(Sprite(ItemOutlinePath(*it)));
        // Sliced without its centre, the outline draws as a frame and does not cover the icon.
        outline->type = Image::Type::Sliced;
        outline->fillCenter = false;
        const glm::vec4 c = ColorsManager::GetColorRarityItem(it->Rarity());
        outline->color = Color{c.r, c.g, c.b, c.a};
    }
    if (outline) RarityMark::Show(outline, it->Rarity());
}

void WindowInfoItem::InitParam() {
    // The old rows and perk text go before the early return below, so an empty item or a missing
    // prefab does not leave the last item's figures on show.
    for (const Handle<InfoModuleParametrUI>& row : infoModuleParametrs)
        if (row) engine().Destroy(row->gameObject());
    infoModuleParametrs.clear();
    if (perkText) perkText->SetText("");
    IItem* it = item_.Get();
    if (!it || !parametrPrefabUI) return;
    const int level = it->GetItemInfo().level;
    // The read-only variant and an item at its top level show the current value alone.
    const bool showNext = !isInfo && !it->IsMaxLevel();
    for (const Param& p : it->GetParametrUpdate()) {
        InfoModuleParametrUI* row =
            engine().Instantiate(*parametrPrefabUI, containerParams ? containerParams.Get() : transform());
        row->gameObject()->SetActive(true);
        // A named local, because StatText takes the next value by address; it is worked out even
        // when showNext is false and is then ignored.
        const float next = p.GetStat(level + 1);
        row->SetParametr(ItemText::Get(p.nameID),
                         StatText(p.GetStat(level), showNext ? &next : nullptr, Figure::Of(p.statName)));
        infoModuleParametrs.emplace_back(row);
    }
    std::string perks;
    if (ItemDatabase* db = ItemDatabase::Current(engine()))
        for (PerkItem* perk : db->GetPerks(it->GetItemInfo().perks))
            perks += ItemText::Get(perk->descriptionPerk) + "\n";
    if (perkText) perkText->SetText(perks);
}

void WindowInfoItem::InitRewardUI() {
    // Only a box has contents to preview; for other items the cast gives null and the reward block
    // is hidden.
    auto* box = dynamic_cast<Box*>(item_.Get());
    if (!box) {
        if (rewardUI) rewardUI->SetActive(false);
        return;
    }
    std::vector<ItemRef> preview;
    std::vector<float> odds;
    if (Talvenor::Reward* r = box->reward.Get()) {
        preview = r->GetPrevieReward();
        odds = r->PreviewOdds();
    }
    if (rewardUI) rewardUI->SetActive(!preview.empty());
    // The block is already hidden here, so cards of an earlier box may stay in the list until a
    // box with contents replaces them.
    if (preview.empty()) return;
    for (const Handle<CurrencyUI>& c : currencyUIs)
        if (c) engine().Destroy(c->gameObject());
    currencyUIs.clear();
    if (!currencyUIPrefab) return;
    for (size_t i = 0; i < preview.size(); ++i) {
        CurrencyUI* card =
            engine().Instantiate(*currencyUIPrefab, containerReward ? containerReward.Get() : transform());
        card->gameObject()->SetActive(true);
        card->gameObject()->name = "CurrencyCard_" + std::to_string(i);
        card->Init(preview[i], true, false);
        // What each entry's chance in one opening is, under its card.
        if (Text* name = card->nameText.Get(); name && i < odds.size()) {
            char pct[16];
            // The chance is a fraction and is shown as a whole percent: 0.05 reads "5%".
            std::snprintf(pct, sizeof pct, "%.0f%%", odds[i] * 100);
            // A label that Init left hidden or empty shows the percent alone; otherwise the
            // percent follows its text, so "x3" becomes "x3 5%".
            const bool named = name->gameObject()->activeSelf() && !name->text.empty();
            name->SetText(named ? name->text + " " + pct : std::string(pct));
            name->gameObject()->SetActive(true);
        }
        currencyUIs.emplace_back(card);
    }
    FitRewardRow(preview.size());
}

void WindowInfoItem::FitRewardRow(size_t count) {
    // The row is as wide as its cards (at least its view's width, where a few sit centred) and
    // starts at its left end; the view around it scrolls over the rest.
    RectTransform* row = containerReward ? containerReward->gameObject()->GetComponent<RectTransform>() : nullptr;
    RectTransform* view = row ? row->ParentRect() : nullptr;
    const RectTransform* card =
        currencyUIPrefab ? currencyUIPrefab->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!row || !view || !card) return;
    const auto* group = row->gameObject()->GetComponent<HorizontalLayoutGroup>();
    const float spacing = group ? group->spacing : 0;
    const float n = static_cast<float>(count);
    // There is one gap fewer than cards, and the max keeps the gaps from going negative for a
    // count of 0. Five cards of 150 with a spacing of 10 need 750 + 40 = 790.
    const float needed = n * card->sizeDelta.x + std::max(0.0f, n - 1) * spacing;
    const float width = std::max(view->sizeDelta.x, needed);
    row->sizeDelta.x = width;
    // Moves the row right by half of what overhangs, which brings the left edge of a row centred
    // in its view to the view's left edge. A row of 790 in a view of 600 moves by 95; one that
    // fits has the view's width and stays at 0.
    row->anchoredPosition.x = (width - view->sizeDelta.x) * 0.5f;
}
