/*
 * Turns catalog definitions and saved records into live ships and items, and changes the records
 * of the player and of the run in progress. Init must run once the catalog lists are filled: it
 * builds the item list and numbers the ships. A request then finds a definition by id, type or
 * number, instantiates it and gives the copy its record's values. Profile operations reach their
 * data through playerManager, run operations through the runHold callbacks. Either may be absent,
 * so both are tested before use.
 */
#include "items/ItemDatabase.h"

#include "core/Player.h"
#include "items/Box.h"
#include "items/CheckedMath.h"
#include "items/Module.h"
#include "items/PerkItem.h"
#include "items/PlayerManager.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// The item database of one world.
struct CurrentDatabase {
    explicit CurrentDatabase(Engine&) {}
    Handle<ItemDatabase> database;
};
}  // namespace

ItemDatabase* ItemDatabase::Current(Engine& engine) {
    return engine.Service<CurrentDatabase>().database.Get();
}

ItemRef ItemDatabase::NewItem(Engine& engine, const std::string& id, int count) {
    ItemDatabase* db = Current(engine);
    if (!db || id.empty()) return {};
    ItemInfo info;
    info.id = id;
    info.count = count;
    return db->GetNewItem(info);
}

void ItemDatabase::Awake() {
    // The latest database to wake takes over the engine's slot from the one before it.
    engine().Service<CurrentDatabase>().database = Handle<ItemDatabase>(this);
}

void ItemDatabase::OnDestroy() {
    auto& slot = engine().Service<CurrentDatabase>().database;
    // Another database may have registered since, so the slot is cleared only while it still names
    // this one; otherwise Current would lose the newer database.
    if (slot.Get() == this) slot = Handle<ItemDatabase>();
}

// Modules, currencies and boxes form the item list, with empty handles left out. Ships and perks
// stay outside it and are searched in their own lists.
void ItemDatabase::Init() {
    auto refs = [](const auto& list) {
        std::vector<ItemRef> out;
        for (const auto& h : list)
            if (h) out.emplace_back(h.Get());
        return out;
    };
    InitItems({refs(modules), refs(currencies), refs(boxes)});
    InitShips();
}

// An empty slot is skipped but still uses up its number, because the index pairs a definition with
// the player's record: allShips[3] goes with p->ships[3]. Reordering the catalog would pair saved
// ships with other definitions.
void ItemDatabase::InitShips() {
    for (size_t i = 0; i < allShips.size(); ++i)
        if (allShips[i]) allShips[i]->SetShipId(static_cast<int>(i));
}

// Null until both the manager and its player exist, which is the case the callers have to handle.
Player* ItemDatabase::PlayerRecord() const {
    return playerManager && playerManager->player ? playerManager->player.get() : nullptr;
}

std::vector<ItemInfo>* ItemDatabase::PlayerStock() {
    Player* p = PlayerRecord();
    return p ? &p->items : nullptr;
}

void ItemDatabase::SavePlayerStock() {
    if (playerManager) playerManager->Save();
}

namespace {
// The file of dropped records has the shape of the Player file's `items` key, so that it reads
// back as a profile holding only them.
struct DroppedItems {
    std::vector<ItemInfo> items;
    void Fields(FieldVisitor& v) { v.List("items", items); }
};
}  // namespace

// The ids are logged first, so they are noted even when nothing can be written. If the side file
// fails, the Player file is protected, since saving the reduced stock over it would lose the last
// copy of these records.
void ItemDatabase::KeepDroppedRecords(const std::vector<ItemInfo>& dropped) {
    std::string ids;
    for (const ItemInfo& rec : dropped) ids += (ids.empty() ? "" : ", ") + rec.id;
    Log::Warning("ItemDatabase: " + std::to_string(dropped.size()) +
                 " stock records name no catalog item and leave the stock: " + ids);
    SaveManager* saves = playerManager ? playerManager->saveManager.Get() : nullptr;
    if (!saves || !saves->WritesFiles()) return;
    if (!saves->SaveBeside(SaveManager::TypeSave::Player, "dropped", DroppedItems{dropped}))
        saves->ProtectFile(SaveManager::TypeSave::Player, "holds records that could not be kept elsewhere");
}

// Collects the ships the player has no record for yet, comparing each number with the length of
// the player's list. With 3 saved ships, numbers 0 to 2 are left out and 3 onward are returned.
// Without a player the length is 0, so the whole numbered catalog comes back.
std::vector<ShipInfo> ItemDatabase::UpdateShipsPlayer() const {
    std::vector<ShipInfo> out;
    const Player* p = PlayerRecord();
    const size_t have = p ? p->ships.size() : 0;
    for (const auto& s : allShips)
        if (s && static_cast<size_t>(s->number) + 1 > have) out.push_back(s->shipInfo);
    return out;
}

// The definition stays untouched: the record is laid over a fresh instance. It is a copy, so later
// changes to the live ship's shipInfo do not reach the saved record.
Handle<Ship> ItemDatabase::MakeShip(Ship& def, const ShipInfo& info) {
    Ship* live = engine().Instantiate(def);
    if (!live) return {};
    live->shipInfo = info;
    return Handle<Ship>(live);
}

// The number indexes both the catalog and the player's ships, so it must lie within both lists and
// name a filled catalog slot. Otherwise the handle is empty.
Handle<Ship> ItemDatabase::GetShip(int number) {
    Player* p = PlayerRecord();
    if (number < 0 || static_cast<size_t>(number) >= allShips.size() || !allShips[number]) return {};
    if (!p || static_cast<size_t>(number) >= p->ships.size()) return {};
    return MakeShip(*allShips[number], p->ships[number]);
}

Ship* ItemDatabase::FindShip(const std::string& id) const {
    for (const auto& s : allShips)
        if (s && s->shipInfo.id == id) return s.Get();
    return nullptr;
}

// The id only finds the definition; its number then selects the player's record, so InitShips must
// have run.
Handle<Ship> ItemDatabase::GetShip(const std::string& id) {
    Ship* def = FindShip(id);
    return def ? GetShip(def->number) : Handle<Ship>();
}

// Builds from the given record instead of the player's, so it works for ships that are not in the
// profile.
Handle<Ship> ItemDatabase::GetShip(const ShipInfo& info) {
    Ship* def = FindShip(info.id);
    if (!def) {
        Log::Error("NotFind" + info.id);
        return {};
    }
    return MakeShip(*def, info);
}

Handle<Ship> ItemDatabase::GetShipHangar() {
    Player* p = PlayerRecord();
    return p ? GetShip(p->idShipHangar) : Handle<Ship>();
}

// Uses the run's own ship record, whose modules and level may differ from those in the profile.
Handle<Ship> ItemDatabase::GetShipDange() {
    ShipInfo* s = runHold.currentShip ? runHold.currentShip() : nullptr;
    return s ? GetShip(*s) : Handle<Ship>();
}

// A ship is shown when it is open, or when the player holds at least one of its blueprints. The
// loop ends with the shorter list, so ships without a player record are left out.
std::vector<ShipInfo> ItemDatabase::GetShowShip() {
    std::vector<ShipInfo> out;
    Player* p = PlayerRecord();
    if (!p) return out;
    for (size_t i = 0; i < allShips.size() && i < p->ships.size(); ++i) {
        const ShipInfo& rec = p->ships[i];
        bool show = rec.isOpen;
        if (!show && allShips[i] && allShips[i]->blueprint) {
            const std::string& bp = allShips[i]->blueprint->currencyInfo.id;
            // The first stock record with the blueprint's id decides: a count of 0 hides the ship,
            // 1 or more shows it.
            for (const ItemInfo& it : p->items)
                if (it.id == bp) {
                    show = it.count > 0;
                    break;
                }
        }
        if (show) out.push_back(rec);
    }
    return out;
}

ShipInfo* ItemDatabase::PlayerShip(const std::string& id) {
    return playerManager ? playerManager->GetInfoShip(id) : nullptr;
}

void ItemDatabase::LevelUpShip(const std::string& id) {
    if (ShipInfo* s = PlayerShip(id)) s->LevelUp();
    SavePlayerStock();
}

void ItemDatabase::OpenShipPlayer(const std::string& id) {
    if (ShipInfo* s = PlayerShip(id)) s->isOpen = true;
    SavePlayerStock();
}

void ItemDatabase::ChangeShipHangar(const std::string& id) {
    if (Player* p = PlayerRecord()) p->idShipHangar = id;
    SavePlayerStock();
}

// Replaces the whole active list instead of merging into it.
void ItemDatabase::ShipSetActiveModules(const std::string& id, const std::vector<ItemInfo>& list) {
    if (ShipInfo* s = PlayerShip(id)) s->activeModules = list;
    SavePlayerStock();
}

void ItemDatabase::ShipSetPassiveModules(const std::string& id, const std::vector<ItemInfo>& list) {
    if (ShipInfo* s = PlayerShip(id)) s->passiveModules = list;
    SavePlayerStock();
}

// Returns copies of the stock records whose definition has the given display flag. Records without
// a definition are left out.
std::vector<ItemInfo> ItemDatabase::GetPlayerIsShowItems(bool isShow) {
    std::vector<ItemInfo> out;
    Player* p = PlayerRecord();
    if (!p) return out;
    for (const ItemInfo& rec : p->items) {
        IItem* def = FindDefinition(rec.id);
        if (!def || def->IsShowUI() != isShow) continue;
        // A stackable item at count 0 is used up and left out; a non-stackable one is listed
        // whatever its count.
        if (rec.count > 0 || !def->IsStack()) out.push_back(rec);
    }
    return out;
}

std::vector<ItemRef> ItemDatabase::GetHomeModels() {
    return GetItems(GetPlayerIsShowItems(true));
}

// The caller supplies the shown records only. The hidden ones are read from the old stock and
// appended before it is replaced, or they would be lost with it.
void ItemDatabase::SetModule(std::vector<ItemInfo> list) {
    Player* p = PlayerRecord();
    if (!p) return;
    for (ItemInfo& hidden : GetPlayerIsShowItems(false)) list.push_back(std::move(hidden));
    p->items = std::move(list);
    SavePlayerStock();
}

// Removes one stock record for each entry of the list, matching by id alone. Listing an id twice
// removes two records of it; an id not in stock is passed over.
void ItemDatabase::DeleteHomeModule(const std::vector<ItemInfo>& list) {
    Player* p = PlayerRecord();
    if (!p) return;
    for (const ItemInfo& rec : list)
        for (auto it = p->items.begin(); it != p->items.end(); ++it)
            if (it->id == rec.id) {
                // Erasing invalidates the iterator, so the search has to stop here.
                p->items.erase(it);
                break;
            }
}

// The cast passes over items of other kinds that report the same currency type.
Currency* ItemDatabase::FindCurrency(TypeCurrencies typeCurrency) const {
    for (const ItemRef& r : items)
        if (r && r->TypeCurrency() == typeCurrency)
            if (auto* c = r.As<Currency>()) return c;
    return nullptr;
}

// The pointer leads into the player's stock. Do not keep it across another look-up, which may
// create a record and move the stock.
ItemInfo* ItemDatabase::GetPlayerCurrencyInfo(TypeCurrencies typeCurrency) {
    Currency* def = FindCurrency(typeCurrency);
    if (!def || !playerManager || !playerManager->player) return nullptr;
    return &playerManager->GetItemInfo(def->currencyInfo.id);
}

ItemInfo ItemDatabase::GetCurrencyInfo(TypeCurrencies typeCurrency) {
    ItemInfo* rec = GetPlayerCurrencyInfo(typeCurrency);
    return rec ? *rec : ItemInfo{};
}

ItemInfo ItemDatabase::GetCurrencyInfo(const std::string& id) {
    if (!playerManager || !playerManager->player) return ItemInfo{};
    return playerManager->GetItemInfo(id);
}

// The amount is added to the definition's own count: a definition holding 5 and a request for 40
// give an item of 45.
ItemRef ItemDatabase::GetNewCurrency(TypeCurrencies typeCurrency, int count) {
    Currency* def = FindCurrency(typeCurrency);
    if (!def) {
        Log::Error(std::string("NotFind") + "currency " + std::to_string(static_cast<int>(typeCurrency)));
        return {};
    }
    ItemRef live = GetNewItem(def->currencyInfo);
    if (live) live->GetItemInfo().count = CheckedMath::Add(def->currencyInfo.count, count);
    return live;
}

void ItemDatabase::SetZeroCurrency(TypeCurrencies typeCurrency) {
    if (ItemInfo* rec = GetPlayerCurrencyInfo(typeCurrency)) rec->count = 0;
    SavePlayerStock();
}

// Pays the run balance into the common one at the given rate, then empties it. With 100 internal
// and a rate of 0.5, common grows by 50 and internal becomes 0.
void ItemDatabase::ConvertCurrency(float coff) {
    ItemInfo* internal = GetPlayerCurrencyInfo(TypeCurrencies::Internal);
    // Worked out before the common look-up, which may leave this pointer stale.
    const int gained = internal ? CheckedMath::Trunc(static_cast<float>(internal->count) * coff) : 0;
    if (ItemInfo* common = GetPlayerCurrencyInfo(TypeCurrencies::Common))
        common->count = CheckedMath::Add(common->count, gained);
    // Look the run balance up again: creating the money record may have moved the stock.
    if (ItemInfo* rec = GetPlayerCurrencyInfo(TypeCurrencies::Internal)) rec->count = 0;
    SavePlayerStock();
}

std::vector<ItemRef> ItemDatabase::GetDangeHoldModels() {
    std::vector<ItemInfo>* hold = runHold.holdSlots ? runHold.holdSlots() : nullptr;
    return hold ? GetItems(*hold) : std::vector<ItemRef>{};
}

// Stays parallel to GetDangeHoldModels: if the second of three entries is unknown and the cells
// are 0, 4 and 7, the result is 0 and 7.
std::vector<int> ItemDatabase::GetDangeHoldCells() {
    std::vector<ItemInfo>* hold = runHold.holdSlots ? runHold.holdSlots() : nullptr;
    if (!hold) return {};
    const std::vector<int>* cells = runHold.holdCells ? runHold.holdCells() : nullptr;
    // An entry the catalog no longer knows makes no item, so it gives no cell either.
    std::vector<int> out;
    for (size_t i = 0; i < hold->size(); ++i)
        if (FindDefinition((*hold)[i].id)) out.push_back(cells && i < cells->size() ? (*cells)[i] : -1);
    return out;
}

// Old hold A, B, C in cells 2, 0, 5 and new hold A, B, D keep cells 2 and 0; D gets -1. The
// comparison stops at the first difference, so entries after it lose their cells even if
// unchanged. It must run before the old slots are overwritten.
void ItemDatabase::SetModulesHoldDange(const std::vector<ItemInfo>& hold) {
    std::vector<ItemInfo>* slots = runHold.holdSlots ? runHold.holdSlots() : nullptr;
    const std::vector<int>* cells = runHold.holdCells ? runHold.holdCells() : nullptr;
    std::vector<int> kept;
    if (slots && cells)
        for (size_t i = 0; i < hold.size() && i < slots->size() && i < cells->size() && hold[i] == (*slots)[i]; ++i)
            kept.push_back((*cells)[i]);
    SetModulesHoldDange(hold, std::move(kept));
}

void ItemDatabase::SetModulesHoldDange(const std::vector<ItemInfo>& hold, std::vector<int> cells) {
    std::vector<ItemInfo>* slots = runHold.holdSlots ? runHold.holdSlots() : nullptr;
    if (!slots) return;
    *slots = hold;
    // Keeps one cell per entry: a short list is filled up with -1, a long one is cut.
    cells.resize(hold.size(), -1);
    if (std::vector<int>* saved = runHold.holdCells ? runHold.holdCells() : nullptr) *saved = std::move(cells);
    if (runHold.save) runHold.save();
}

std::vector<Handle<Module>> ItemDatabase::GetDangeActiveModels() {
    ShipInfo* s = runHold.currentShip ? runHold.currentShip() : nullptr;
    return s ? GetItemsOf<Module>(s->activeModules) : std::vector<Handle<Module>>{};
}

std::vector<Handle<Module>> ItemDatabase::GetDangePassiveModels() {
    ShipInfo* s = runHold.currentShip ? runHold.currentShip() : nullptr;
    return s ? GetItemsOf<Module>(s->passiveModules) : std::vector<Handle<Module>>{};
}

// The standard module becomes the only active one; whatever was fitted before is dropped from the
// run's ship.
void ItemDatabase::SetStandartWeaponDange() {
    ShipInfo* s = runHold.currentShip ? runHold.currentShip() : nullptr;
    if (!s) return;
    s->activeModules = {GetStadartInfoModule()};
    if (runHold.save) runHold.save();
}

ItemInfo ItemDatabase::GetStadartInfoModule() const {
    return stadartModule ? stadartModule->moduleInfo : ItemInfo{};
}

// Keeps the order and the repeats of the given records and skips unknown ids. The pointers lead to
// the shared definitions, not to copies.
std::vector<PerkItem*> ItemDatabase::GetPerks(const std::vector<PerkInfo>& perks) const {
    std::vector<PerkItem*> out;
    for (const PerkInfo& info : perks)
        for (const auto& def : perkItems)
            if (def && def->perkInfo.id == info.id) {
                out.push_back(def.Get());
                break;
            }
    return out;
}

// Adds random perks to active modules only. The perks are appended, so a second call on the same
// item adds more.
void ItemDatabase::InitRandomPerk(IItem* item) {
    if (!item || item->TypeModule() != IItem::TypeModules::Active) return;
    // The index draw below relies on Range excluding its upper bound, so this gives 0, 1 or 2
    // perks.
    const int n = engine().random.Range(0, 3);
    for (int k = 0; k < n; ++k) {
        if (perkItems.empty()) return;
        const int i = engine().random.Range(0, static_cast<int>(perkItems.size()));
        // Draws are independent, so a perk can come up twice, and an empty slot uses up its draw.
        if (perkItems[i]) item->GetItemInfo().perks.push_back(perkItems[i]->perkInfo);
    }
}
