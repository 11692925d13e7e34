#include "home_ui/Hangar.h"

#include <cstdio>

#include "core/LocalizationManager.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/ShipStats.h"
#include "home_ui/WindowTweens.h"
#include "home_ui/WindowUpdate.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
#include "platform/ui/UiTween.h"

Hangar::Hangar(const Hangar& o) = default;

void Hangar::Start() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return;
    Handle<Hangar> self(this);
    listener_ = db->AddUpdateListener([self] {
        if (self && self->ui && self->ui->activeSelf()) self->UpdateInfoShip();
    });
}

void Hangar::OnDestroy() {
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && listener_) db->RemoveUpdateListener(listener_);
    listener_ = 0;
}

int Hangar::Wrap(int index, int count) {
    if (count <= 0) return 0;
    return ((index % count) + count) % count;
}

bool Hangar::IsComplete(const ShipInfo& s) {
    return s.level >= s.GetMaxLevel() && s.grade >= s.gradeMax;
}

void Hangar::OpenHangar() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db || !db->playerManager || !db->playerManager->player) return;
    shipsShow = db->playerManager->player->ships;
    const std::string flown = db->playerManager->player->idShipHangar;
    int index = 0;
    for (size_t i = 0; i < shipsShow.size(); ++i)
        if (shipsShow[i].id == flown) index = static_cast<int>(i);
    if (ui) ui->SetActive(true);
    ShowIndex(index);
}

void Hangar::CloseHangar() {
    if (!ui || !ui->activeSelf()) return;
    ui->SetActive(false);
}

void Hangar::NextShip() {
    ShowIndex(Wrap(indexCurrentShip + 1, static_cast<int>(shipsShow.size())));
}

void Hangar::PreviousShip() {
    ShowIndex(Wrap(indexCurrentShip - 1, static_cast<int>(shipsShow.size())));
}

void Hangar::ShowIndex(int index) {
    ItemDatabase* db = ItemDatabase::Current(engine());
    indexCurrentShip = Wrap(index, static_cast<int>(shipsShow.size()));
    if (currentShip) engine().Destroy(currentShip->gameObject());
    currentShip = nullptr;
    // No ship, or a record naming no ship of the catalog: the panel stays empty.
    if (db && !shipsShow.empty()) currentShip = db->GetShip(shipsShow[indexCurrentShip].id);
    UpdateInfoShip();
}

void Hangar::UpdateInfoShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (db && db->playerManager && db->playerManager->player) {
        shipsShow = db->playerManager->player->ships;
        if (ship)
            for (const ShipInfo& s : shipsShow)
                if (s.id == ship->shipInfo.id) ship->shipInfo = s;
    }
    for (const Handle<Button>& b : {buttonUpShip, buttonChangeShip, buttonInventary})
        if (b) b->interactable = ship != nullptr;
    if (!ship) {
        if (nameShip) nameShip->SetText("");
        return;
    }
    const ShipInfo& info = ship->shipInfo;
    if (nameShip) nameShip->SetText(ItemText::Get(ship->nameShip.empty() ? ItemText::NameId(info.id) : ship->nameShip));
    if (descriptionShip)
        descriptionShip->SetText(
            ItemText::Get(ship->descriptionShip.empty() ? ItemText::DescriptionId(info.id) : ship->descriptionShip));
    if (rangText) rangText->SetText(LocalizationManager::GetText("id_garde_short") + std::to_string(info.grade));
    if (levelText) levelText->SetText(LocalizationManager::GetText("id_level") + " " + std::to_string(info.level));
    if (captionUpShip) captionUpShip->SetText(LocalizationManager::GetText(info.isOpen ? "id_update_item" : "id_open"));
    // A complete ship has nothing left to buy.
    if (buttonUpShip) buttonUpShip->interactable = !(info.isOpen && IsComplete(info));
    const std::string flown =
        db && db->playerManager && db->playerManager->player ? db->playerManager->player->idShipHangar : "";
    if (captionChangeShip)
        captionChangeShip->SetText(LocalizationManager::GetText(!info.isOpen       ? "id_access_limited"
                                                                : info.id == flown ? "id_current_ship"
                                                                                   : "id_select"));
    if (buttonChangeShip) buttonChangeShip->interactable = info.isOpen && info.id != flown;
    if (buttonInventary) buttonInventary->interactable = info.isOpen;
    if (lockText) lockText->gameObject()->SetActive(!info.isOpen);
    if (shipImage) shipImage->color = info.isOpen ? Color::White() : Color(0.12f, 0.12f, 0.18f, 1);
    const float ratings[3] = {ship->survive, ship->firepower, ship->maneuver};
    for (size_t i = 0; i < ratingBars.size() && i < 3; ++i) {
        if (Image* bar = ratingBars[i].Get()) UiTween::Fill(*bar, ratings[i], 0.5f);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", ratings[i] * 10);
        if (i < ratingValues.size() && ratingValues[i]) ratingValues[i]->SetText(buf);
    }
    if (statsText) {
        std::vector<IItem*> fitted;
        std::vector<ItemRef> live = db ? db->GetItems(info.activeModules) : std::vector<ItemRef>{};
        for (const ItemRef& r : db ? db->GetItems(info.passiveModules) : std::vector<ItemRef>{}) live.push_back(r);
        for (const ItemRef& r : live) fitted.push_back(r.Get());
        std::string text = ShipStats::Rows(ShipStats::Compute(*ship, fitted), nullptr);
        text += LocalizationManager::GetText("id_inventory_active") + "  " + std::to_string(ship->countActiveSlots) +
                "\n" + LocalizationManager::GetText("id_inventory_passive") + "  " +
                std::to_string(ship->countPassiveSlots) + "\n" + LocalizationManager::GetText("id_inventory_hold") +
                "  " + std::to_string(ship->countHoldSlots);
        statsText->SetText(text);
        DiscardLiveItems(engine(), live);
    }
}

std::vector<ItemRef> Hangar::Price() {
    return currentShip ? currentShip->GetCostUpdate() : std::vector<ItemRef>{};
}

void Hangar::PressUpShip() {
    Ship* ship = currentShip.Get();
    WindowUpdate* w = WindowUpdate::instance;
    if (!ship || !w) return;
    Handle<Hangar> self(this);
    if (ship->shipInfo.isOpen) {
        if (IsComplete(ship->shipInfo)) return;
        w->OpenWindow(
            Price(),
            [self] {
                if (self) self->LevelUpShip();
            },
            LocalizationManager::GetText("id_update_item"));
    } else {
        w->OpenWindow(
            Price(),
            [self] {
                if (self) self->OpenShip();
            },
            LocalizationManager::GetText("id_open"));
    }
}

void Hangar::LevelUpShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db) return;
    // The payment, priced at the level before the step, is mirrored before the level rises.
    std::vector<ItemRef> paid = Price();
    if (inventory) inventory->AddItems(paid, false);
    DiscardLiveItems(engine(), paid);
    db->LevelUpShip(ship->shipInfo.id);
    ship->shipInfo.LevelUp();
    UpdateInfoShip();
}

void Hangar::OpenShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db) return;
    std::vector<ItemRef> paid = Price();
    if (inventory) inventory->AddItems(paid, false);
    DiscardLiveItems(engine(), paid);
    db->OpenShipPlayer(ship->shipInfo.id);
    ship->shipInfo.isOpen = true;
    UpdateInfoShip();
}

void Hangar::ChangeShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db || !ship->shipInfo.isOpen) return;
    db->ChangeShipHangar(ship->shipInfo.id);
    UpdateInfoShip();
}

void Hangar::OpenInventary() {
    InventoryUI* inv = inventory.Get();
    if (!inv || !currentShip || !currentShip->shipInfo.isOpen) return;
    Handle<Hangar> self(this);
    inv->OpenInventary(InventoryUI::TypeInventary::Home, currentShip.Get(), nullptr, [self] {
        if (self) self->UpdateInfoShip();
    });
}
