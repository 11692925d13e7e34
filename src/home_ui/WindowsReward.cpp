/*
 * Shows a set of rewards and hands them on once the button is pressed. OpenWindow stores and
 * regroups the entries, then draws the cards; GetReward sends them to the destination that
 * typeReward names, and CloseWindow slides the lines out and ends in Close, which runs any waiting
 * action. GetReward has to run before CloseWindow, because closing discards the entries that the
 * stock no longer needs.
 */
#include "home_ui/WindowsReward.h"

#include "battle/BattleLinks.h"
#include "battle/GameController.h"
#include "core/LocalizationManager.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void WindowsReward::Awake() {
    instance = this;
}

void WindowsReward::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A list without a single valid entry opens nothing: the action runs at once, so the caller's flow
// goes on.
void WindowsReward::OpenWindow(std::vector<ItemRef> newItems, std::function<void()> action, bool isWaitClose,
                               TypeReward newType, const std::string& headId) {
    bool any = false;
    for (const ItemRef& it : newItems) any = any || static_cast<bool>(it);
    if (!any) {
        if (action) action();
        return;
    }
    // Drops the action added by an earlier opening, which would otherwise run again on this press.
    if (buttonNext) buttonNext->onClick.RemoveAllListeners();
    actionClose = nullptr;
    // Without a button the action also goes to actionClose, so it runs from Close instead of being
    // lost.
    if (action && !isWaitClose && buttonNext) buttonNext->onClick.AddListener(action);
    else actionClose = std::move(action);

    if (Text* head = textHead.Get())
        head->SetText(LocalizationManager::GetText(headId.empty() ? "id_reward_head" : headId));
    items = std::move(newItems);
    typeReward = newType;
    isCredited = false;
    CheakStakItems();

    ShowCards(containerCurrencyUI.Get(), true, false);

    SetHidePosition();
    if (ui) ui->SetActive(true);
    ShowLines();
}

void WindowsReward::OpenCreditedWindow(std::vector<ItemRef> newItems, std::function<void()> action,
                                       const std::string& headId, bool isWaitClose) {
    OpenWindow(std::move(newItems), std::move(action), isWaitClose, TypeReward::Home, headId);
    // Set after the call, because OpenWindow resets the flag to false.
    isCredited = true;
}

void WindowsReward::CheakStakItems() {
    std::vector<ItemRef> merged;
    for (const ItemRef& entry : items) {
        IItem* it = entry.Get();
        if (!it) continue;
        if (it->IsStack()) {
            IItem* same = nullptr;
            for (const ItemRef& m : merged)
                if (m->GetItemInfo().id == it->GetItemInfo().id) {
                    same = m.Get();
                    break;
                }
            // The first entry of an id collects the counts: stacks of 3 and 4 leave one card with
            // 7.
            if (same) same->GetItemInfo().count += it->GetItemInfo().count;
            else merged.push_back(entry);
        } else {
            // The count is read before it is set to 1. A count of 3 gives three entries, and 0
            // still gives one.
            const int n = it->GetItemInfo().count == 0 ? 1 : it->GetItemInfo().count;
            it->GetItemInfo().count = 1;
            for (int i = 0; i < n; ++i) merged.push_back(entry);
        }
    }
    items = std::move(merged);
}

void WindowsReward::GetReward() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (isCredited) {
        // The battle still takes the split pieces for its tray.
        if (typeReward == TypeReward::BattleDange)
            if (GameController* gc = BattleLinks::Of(engine()).controller.Get()) gc->reward = items;
        return;
    }
    if (typeReward == TypeReward::Home) {
        if (db) db->AddItems(items, true);
        return;
    }
    std::vector<ItemRef> hidden, shown;
    for (const ItemRef& it : items) {
        if (!it) continue;
        (it->IsShowUI() ? shown : hidden).push_back(it);
    }
    if (db && !hidden.empty()) db->AddItems(hidden, true);
    if (typeReward == TypeReward::BattleDange) {
        if (GameController* gc = BattleLinks::Of(engine()).controller.Get()) gc->reward = items;
    } else {
        openInventoryReward(shown);
    }
}

void WindowsReward::CloseWindow() {
    // The slide can outlast the window, so the callback holds a handle and checks it before
    // calling Close.
    Handle<WindowsReward> self(this);
    HideLines().OnComplete([self] {
        if (self) self->Close();
    });
    // What was credited to the stock is no longer needed; entries handed on to the battle or the
    // hold stay alive for the screens that show them next.
    std::vector<ItemRef> discard;
    for (const ItemRef& it : items) {
        if (!it) continue;
        if (typeReward == TypeReward::Home || (typeReward == TypeReward::MapDange && !it->IsShowUI()))
            discard.push_back(it);
    }
    DiscardLiveItems(engine(), discard);
}

void WindowsReward::Close() {
    if (ui) ui->SetActive(false);
    if (actionClose) {
        // Runs a copy, since the action may open this window again and replace actionClose while
        // it is still executing.
        std::function<void()> run = actionClose;
        run();
    }
}

void WindowsReward::FadeContent(Engine& e, float alpha, float t) {
    tweens().Fade(e, addElements.Get(), alpha, t);
}

// A screen width of 1080 gives -1080 and 1080, one full width to either side.
std::vector<float> WindowsReward::HiddenLineX(int screenWidth) const {
    const float w = static_cast<float>(screenWidth);
    return {-w, w};
}
