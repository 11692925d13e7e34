/*
 * Acts on the inventory item the player tapped: fits it, takes it off, opens it, upgrades it or
 * scraps it. OpenInfo remembers the grid visual in dropItem, InitButtons offers the actions that
 * suit the item, and each action checks both again before it changes anything. Upgrading and
 * scrapping wait for a confirmation window to call back. Opening and scrapping change the grid
 * first and leave the save to the reward window's callback.
 */
#include "home_ui/ControllerModuleUI.h"

#include "core/LocalizationManager.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/DropArea.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowTweens.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/Box.h"
#include "items/ItemText.h"
#include "items/Reward.h"
#include "platform/Engine.h"
#include "platform/Log.h"

ControllerModuleUI::ControllerModuleUI(const ControllerModuleUI& o) = default;

namespace {
void Show(const Handle<Button>& b, bool on) {
    if (Button* button = b.Get()) button->gameObject()->SetActive(on);
}
bool IsModule(const IItem& it) {
    return it.TypeModule() == Module::TypeModules::Active || it.TypeModule() == Module::TypeModules::Passive;
}
}  // namespace

void ControllerModuleUI::Awake() {
    isInfo = false;
    instance = this;
}

void ControllerModuleUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A window wired to its own inventory uses that one; the result may still be null, so the callers
// check it.
InventoryUI* ControllerModuleUI::Inventory() const {
    return inventory ? inventory.Get() : InventoryUI::instance;
}

void ControllerModuleUI::OpenInfo(DragAndDropItem& item) {
    dropItem = &item;
    OpenInfo(item.itemRef());
}

void ControllerModuleUI::InitButtons() {
    IItem* it = item();
    DragAndDropItem* v = dropItem.Get();
    if (!it) return;
    // A visual without a cell counts as not being in the ship, which leaves fitting possible and
    // taking off hidden.
    const bool inShip = v && v->dropCell && v->dropCell->isCellShip;
    // A ship the player does not own cannot be fitted.
    InventoryUI* inv = Inventory();
    const bool owned = inv && inv->currentShip && inv->currentShip->shipInfo.isOpen;
    Show(buttonOpen, it->TypeModule() == Module::TypeModules::Box);
    Show(buttonUpdate, it->IsUpdated() && !it->IsMaxLevel());
    Show(buttonPutInShip, !inShip && IsModule(*it) && owned);
    Show(buttonTakeOffFromShip, inShip && IsModule(*it));
    Show(buttonDelete, true);
}

// Moves the tapped item into `dropArea` if a cell for its module type is free there, and otherwise
// shows `description` in the message window. The result tells PutItem and TakeOffItem whether to
// close the item window: after a refusal it stays open.
bool ControllerModuleUI::CheakInventory(DropArea* dropArea, const std::string& description) {
    DragAndDropItem* v = dropItem.Get();
    if (!v || !v->item() || !dropArea) return false;
    if (dropArea->ExistEmptyCell(v->item()->TypeModule())) {
        dropArea->SetItem(*v);
        return true;
    }
    if (WindowMessage* m = WindowMessage::instance) m->OpenMessage(nullptr, "", description, false, {}, false);
    return false;
}

void ControllerModuleUI::PutItem() {
    IItem* it = item();
    InventoryUI* inv = Inventory();
    if (!it || !inv) return;
    DropArea* target = it->TypeModule() == Module::TypeModules::Active    ? inv->activeArea.Get()
                       : it->TypeModule() == Module::TypeModules::Passive ? inv->passiveArea.Get()
                                                                          : nullptr;
    // Items that are neither active nor passive modules have no ship area, so the window just
    // closes.
    if (!target) {
        CloseInfo();
        return;
    }
    if (CheakInventory(target, "")) CloseInfo();
}

void ControllerModuleUI::TakeOffItem() {
    InventoryUI* inv = Inventory();
    if (!inv) return;
    DropArea* target = isHomeScene ? inv->homeArea.Get() : inv->holdArea.Get();
    if (CheakInventory(target, "")) CloseInfo();
}

void ControllerModuleUI::OpenItem() {
    // The cast gives null for an empty window as well as for an item that is no box, so one check
    // below covers both.
    auto* box = dynamic_cast<Box*>(item());
    DragAndDropItem* v = dropItem.Get();
    InventoryUI* inv = Inventory();
    if (!box || !v) return;
    Talvenor::Reward* reward = box->reward.Get();
    if (!reward) {
        Log::Warning("inventory: box " + box->boxInfo.id + " has no drop table");
        return;
    }
    reward->GetReward();
    // The rolled list is copied, so the steps below do not lean on the box, which may leave its
    // cell before the loot is shown.
    std::vector<ItemRef> rolled = reward->dropedList;
    // One box of the stack is opened; the last one leaves its cell.
    if (box->boxInfo.count > 1) {
        // A stack of 3 becomes 2 and InitInfo redraws its number; a stack of 1 takes the other
        // branch and empties the cell.
        --box->boxInfo.count;
        v->InitInfo();
    } else if (v->dropCell) {
        v->dropCell->Clear();
    }
    CloseInfo();
    // The storage shows the rolled items now; the save waits for the reward window to credit
    // them, so that the box and its contents are written together.
    if (inv) inv->AddItems(rolled, true);
    // The save may run after the inventory screen is gone, so it holds a handle and checks it
    // instead of keeping the raw pointer.
    Handle<InventoryUI> invH = inv;
    std::function<void()> save = [invH] {
        if (invH) invH->SaveInventary();
    };
    // With no reward window there is nobody to call `save` later, so it runs at once.
    if (WindowsReward* w = WindowsReward::instance) w->OpenWindow(rolled, save, false, WindowsReward::TypeReward::Home);
    else save();
}

void ControllerModuleUI::UpdateModule() {
    IItem* it = item();
    if (!it) return;
    Handle<ControllerModuleUI> self(this);
    // Confirmation may come after the window or its item has gone, so both are checked again, and
    // the cost is read afresh from the item shown at that moment.
    auto then = [self] {
        if (!self || !self->item()) return;
        self->UpdateModuleInfo(self->item()->GetCostUpdate());
    };
    if (WindowUpdate* w = WindowUpdate::instance)
        w->OpenWindow(it->GetCostUpdate(), then, LocalizationManager::GetText("id_update_item"),
                      ItemText::Get(it->NameItem()));
}

void ControllerModuleUI::UpdateModuleInfo(const std::vector<ItemRef>& items) {
    IItem* it = item();
    if (!it) return;
    // The caller fetched `items` before this step, so the list was made while the item still had
    // its old level.
    ++it->GetItemInfo().level;
    addItemUpgradeProgress(1);
    InitParam();
    InitButtons();
    if (InventoryUI* inv = Inventory()) {
        inv->AddItems(items, false);
        // Saving comes after both the level and the storage have changed, so one write covers the
        // two.
        inv->SaveInventary();
    }
    DiscardLiveItems(engine(), items);
    if (levelText)
        levelText->SetText(LocalizationManager::GetText("id_level_short") + " " +
                           std::to_string(it->GetItemInfo().level));
}

// Nothing is removed here: the message window shows what the item gives back, and
// DeleteModuleAndSave does the work once the player agrees. Without a message window the item
// stays.
void ControllerModuleUI::DeleteModule() {
    IItem* it = item();
    if (!it) return;
    Handle<ControllerModuleUI> self(this);
    auto then = [self] {
        if (self) self->DeleteModuleAndSave();
    };
    if (WindowMessage* m = WindowMessage::instance)
        m->OpenMessage(then, LocalizationManager::GetText("id_delete_item_name"),
                       LocalizationManager::GetText("id_delete_item_description"), false, it->GetCostUpdate(), true);
}

void ControllerModuleUI::DeleteModuleAndSave() {
    IItem* it = item();
    DragAndDropItem* v = dropItem.Get();
    // The item may have left the window between question and answer; then nothing is cleared and
    // nothing refunded.
    if (!it || !v) return;
    // The refund is priced before the item (and its record) goes.
    std::vector<ItemRef> refund = it->GetCostUpdate();
    if (v->dropCell) v->dropCell->Clear();
    // The storage shows the refund at once; the save follows the reward window's credit, so the
    // scrapped module and its refund are written together (a save before the credit would let the
    // next one drop the refund from the stock).
    InventoryUI* inv = Inventory();
    if (inv) inv->AddItems(refund, true);
    Handle<InventoryUI> invH = inv;
    std::function<void()> save = [invH] {
        if (invH) invH->SaveInventary();
    };
    CloseInfo();
    if (WindowsReward* w = WindowsReward::instance) w->OpenWindow(refund, save, false, WindowsReward::TypeReward::Home);
    else save();
}
