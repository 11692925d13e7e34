/*
 * Keeps the player's profile in step with the item database and the save file. InitPlayer takes
 * the saved profile or builds a new one, completes its ship list, repairs the hangar and
 * subscribes to item updates, which from then on turn experience into levels through CheakExp. The
 * other methods read or change the same profile, and several of them save it straight away.
 */
#include "items/PlayerManager.h"

#include "items/ItemDatabase.h"
#include "items/ItemRef.h"
#include "items/Ship.h"
#include "platform/Log.h"

PlayerManager::PlayerManager(const PlayerManager&) = default;

// Without a database the profile is built from an empty ship list and a default module record.
Player PlayerManager::NewPlayer(int startShip) const {
    std::vector<ShipInfo> catalogShips;
    ItemInfo standard;
    if (itemDatabase) {
        for (const auto& s : itemDatabase->allShips)
            if (s) catalogShips.push_back(s->shipInfo);
        standard = itemDatabase->GetStadartInfoModule();
    }
    return Player(startShip, catalogShips, standard);
}

void PlayerManager::InitPlayer(std::unique_ptr<Player> saved) {
    player = saved ? std::move(saved) : std::make_unique<Player>(NewPlayer(0));
    if (!itemDatabase) return;
    // Ships are added before the hangar is checked, because that check searches the profile's own
    // list.
    for (ShipInfo& extra : itemDatabase->UpdateShipsPlayer()) player->ships.push_back(std::move(extra));
    CheakShipHangar();
    Handle<PlayerManager> self(this);
    // The callback stays registered after this call, so it tests the manager, the database and the
    // profile each time; DeletePlayer, for one, leaves no profile.
    itemDatabase->eventUpdate.push_back([self] {
        if (!self || !self->itemDatabase || !self->player) return;
        // The balance accessor creates the experience record (at 0) when the profile has none,
        // so every profile, a new one included, carries it from its first save.
        if (ItemInfo* exp = self->itemDatabase->GetPlayerCurrencyInfo(ItemDatabase::TypeCurrencies::Exp))
            self->CheakExp(*exp);
    });
    itemDatabase->CheakStakItems();
}

void PlayerManager::CheakShipHangar() {
    if (!player || !itemDatabase) return;
    auto usable = [&](const ShipInfo& s) { return itemDatabase->FindShip(s.id) != nullptr; };
    if (const ShipInfo* s = GetInfoShip(player->idShipHangar); s && usable(*s)) return;
    // A hangar naming no ship (a hand-edited file, a ship gone from the catalog) would leave
    // nothing to fly; the first owned ship takes its place, or the first ship at all.
    const ShipInfo* pick = nullptr;
    for (const ShipInfo& s : player->ships)
        if (usable(s) && (s.isOpen || !pick)) {
            // A closed ship is only a fallback: with A closed, B open and C open, A is picked
            // first, then B replaces it and ends the search.
            pick = &s;
            if (s.isOpen) break;
        }
    if (!pick) return;
    Log::Warning("PlayerManager: the hangar names no ship ('" + player->idShipHangar + "'); using '" + pick->id + "'");
    player->idShipHangar = pick->id;
}

void PlayerManager::Save() {
    if (player && saveManager) saveManager->Save(SaveManager::TypeSave::Player, *player);
}

void PlayerManager::SetNamePlayer(const std::string& namePlayer) {
    if (!player) return;
    player->namePlayer = namePlayer;
    Save();
}

void PlayerManager::DeletePlayer() {
    player.reset();
    if (saveManager) saveManager->DeleteSave(SaveManager::TypeSave::Player);
}

ShipInfo* PlayerManager::GetInfoShip(const std::string& id) {
    if (!player) return nullptr;
    for (ShipInfo& s : player->ships)
        if (s.id == id) return &s;
    return nullptr;
}

// A missing record is created at level 1 with count 0, so a look-up can change the profile;
// HasItemInfo only asks. The profile must exist, and the returned reference is valid only until
// another record is added to the list.
ItemInfo& PlayerManager::GetItemInfo(const std::string& id) {
    for (ItemInfo& rec : player->items)
        if (rec.id == id) return rec;
    ItemInfo fresh;
    fresh.id = id;
    fresh.level = 1;
    fresh.count = 0;
    player->items.push_back(fresh);
    return player->items.back();
}

bool PlayerManager::HasItemInfo(const std::string& id) const {
    if (!player) return false;
    for (const ItemInfo& rec : player->items)
        if (rec.id == id) return true;
    return false;
}

int PlayerManager::Need(int level) const {
    // Squared in 64 bits, since level 50000 already gives 2.5 billion, more than an int holds.
    // With coffExp at 50, level 1 needs 150, level 2 needs 300 and level 3 needs 550.
    const long long sq = static_cast<long long>(level) * level;
    const float v = coffExp * static_cast<float>(sq) + 100.0f;
    if (!(v < 2147483647.0f)) return 2147483647;  // an unreachable level, never a wrapped one
    return static_cast<int>(v);
}

int PlayerManager::GetMaxExpToNext() const {
    return player ? Need(player->level) : Need(1);
}

void PlayerManager::CheakExp(ItemInfo& itemInfo) {
    if (!player) return;
    // A non-positive need (a misconfigured curve) would loop for ever; it gains nothing instead.
    while (Need(player->level) > 0 && itemInfo.count >= Need(player->level) && player->level < 2147483647) {
        // The old level is kept because its need is the one to pay. With coffExp at 50, 500
        // experience at level 1 pays 150, then 300, and stops at level 3 with 50 left.
        const int old = player->level;
        player->level += 1;
        itemInfo.count -= Need(old);
        if (onLevelProgress) onLevelProgress(1);
    }
    // Saved even when no level was gained, so the changed experience count is written too.
    Save();
}

void PlayerManager::AddCellPlayerInHome(int count) {
    if (!player) return;
    player->countCellsHome += count;
    Save();
}

void PlayerManager::StartPack() {
    if (!itemDatabase) return;
    std::vector<ItemRef> pack;
    for (auto t : {ItemDatabase::TypeCurrencies::Common, ItemDatabase::TypeCurrencies::Donat,
                   ItemDatabase::TypeCurrencies::Internal, ItemDatabase::TypeCurrencies::Exp})
        if (ItemRef c = itemDatabase->GetNewCurrency(t, 5000)) pack.push_back(c);
    // With no window wired, the pack goes straight into the database instead.
    if (openRewardWindow) openRewardWindow(pack);
    else itemDatabase->AddItems(pack, true);
}
