#pragma once
// The game's catalog and the one writer of the player's item records: the lists of ships,
// modules, currencies, boxes and perks, the standard module, and the stock, currency, ship and
// run-hold operations built on the generic item store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ShipInfo.h"
#include "items/Box.h"
#include "items/CoreItemController.h"
#include "items/Currency.h"
#include "items/Module.h"
#include "items/PerkItem.h"
#include "items/PlayerManager.h"
#include "items/Ship.h"

struct Player;

class ItemDatabase : public Talvenor::CoreItemController {
    NW_COMPONENT(ItemDatabase)
public:
    using TypeCurrencies = Currency::TypeCurrencies;

    std::vector<Handle<Ship>> allShips;
    std::vector<Handle<Module>> modules;
    std::vector<Handle<Currency>> currencies;
    std::vector<Handle<Box>> boxes;
    std::vector<Handle<PerkItem>> perkItems;
    Handle<Module> stadartModule;
    // The profile whose stock this database changes.
    Handle<PlayerManager> playerManager;

    // The run in progress (its hold and ship) and how to save it; wired by the run state owner.
    struct RunHold {
        std::function<std::vector<ItemInfo>*()> holdSlots;
        // The cell of each hold entry, beside holdSlots.
        std::function<std::vector<int>*()> holdCells;
        std::function<ShipInfo*()> currentShip;
        std::function<void()> save;
        // Holds the run's saves back until the returned object goes, then writes the run once.
        std::function<std::shared_ptr<void>()> holdSaves;
    } runHold;

    // The database of the game running in `engine` (set while one exists).
    static ItemDatabase* Current(Engine& engine);
    // A new live item of `count` of `id` from the database of `engine`; empty without a database or an id.
    static ItemRef NewItem(Engine& engine, const std::string& id, int count);

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void InitShips();
    std::vector<ShipInfo> UpdateShipsPlayer() const;
    Handle<Ship> GetShip(int number);
    Handle<Ship> GetShip(const std::string& id);
    Handle<Ship> GetShip(const ShipInfo& info);
    Handle<Ship> GetShipHangar();
    Handle<Ship> GetShipDange();
    std::vector<ShipInfo> GetShowShip();
    void LevelUpShip(const std::string& id);
    void OpenShipPlayer(const std::string& id);
    void ChangeShipHangar(const std::string& id);
    void ShipSetActiveModules(const std::string& id, const std::vector<ItemInfo>& list);
    void ShipSetPassiveModules(const std::string& id, const std::vector<ItemInfo>& list);

    std::vector<ItemInfo> GetPlayerIsShowItems(bool isShow);
    std::vector<ItemRef> GetHomeModels();
    void SetModule(std::vector<ItemInfo> list);
    void DeleteHomeModule(const std::vector<ItemInfo>& list);

    // The player's own balance record (created at 0 if missing); changing it changes the balance.
    ItemInfo* GetPlayerCurrencyInfo(TypeCurrencies typeCurrency);
    ItemInfo GetCurrencyInfo(TypeCurrencies typeCurrency);
    ItemInfo GetCurrencyInfo(const std::string& id);
    ItemRef GetNewCurrency(TypeCurrencies typeCurrency, int count);
    void SetZeroCurrency(TypeCurrencies typeCurrency);
    void ConvertCurrency(float coff);

    std::vector<ItemRef> GetDangeHoldModels();
    // The hold cell each entry of GetDangeHoldModels was left in (-1: the first free cell).
    std::vector<int> GetDangeHoldCells();
    // Replaces the hold; the entries it keeps from the front of the old hold keep their cells, the
    // rest go to the first free cells when the hold is next shown.
    void SetModulesHoldDange(const std::vector<ItemInfo>& hold);
    // Replaces the hold with each entry's cell (-1: none).
    void SetModulesHoldDange(const std::vector<ItemInfo>& hold, std::vector<int> cells);
    std::vector<Handle<Module>> GetDangeActiveModels();
    std::vector<Handle<Module>> GetDangePassiveModels();
    void SetStandartWeaponDange();
    ItemInfo GetStadartInfoModule() const;

    std::vector<PerkItem*> GetPerks(const std::vector<PerkInfo>& perks) const;
    void InitRandomPerk(IItem* item);

    // The first currency definition of that type, in catalog order.
    Currency* FindCurrency(TypeCurrencies typeCurrency) const;
    Ship* FindShip(const std::string& id) const;

protected:
    std::vector<ItemInfo>* PlayerStock() override;
    void SavePlayerStock() override;
    // Writes the records beside the Player file ("Player.dropped-<time>") and logs them; when
    // they cannot be written, the Player file is not rewritten in this run.
    void KeepDroppedRecords(const std::vector<ItemInfo>& dropped) override;

private:
    Player* PlayerRecord() const;
    ShipInfo* PlayerShip(const std::string& id);
    Handle<Ship> MakeShip(Ship& def, const ShipInfo& info);
};
