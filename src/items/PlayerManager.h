#pragma once
// Owns the player profile: builds it at start-up (also on first start), turns experience into
// levels, and answers look-ups of the player's ship and item records.
#include <functional>
#include <memory>
#include <string>

#include "core/Player.h"
#include "core/SaveManager.h"
#include "platform/Component.h"
#include "platform/Fresh.h"

class ItemDatabase;

class PlayerManager : public Component {
    NW_COMPONENT(PlayerManager)
public:
    CopyPtr<Player> player;  // a copy gets its own copy of the profile
    float coffExp = 50;
    Handle<ItemDatabase> itemDatabase;
    // Where the Player file is written; without it the profile lives in memory only.
    Handle<SaveManager> saveManager;
    // Mission progress of gained levels (one unit per level); wired by the mission manager.
    std::function<void(int)> onLevelProgress;
    // The reward window that grants the start pack; wired by the home interface.
    std::function<void(const std::vector<class ItemRef>&)> openRewardWindow;

    PlayerManager() = default;
    // Defaulted out of line: the database's type is only complete in the source file.
    PlayerManager(const PlayerManager& o);

    bool WantsUpdate() const override { return false; }

    // A fresh profile: every catalog ship listed, the first owned, the standard module in stock.
    Player NewPlayer(int startShip) const;
    void InitPlayer(std::unique_ptr<Player> saved);
    // Points the hangar at the first owned ship when it names no ship of the profile and catalog.
    void CheakShipHangar();
    void SetNamePlayer(const std::string& namePlayer);
    void DeletePlayer();
    ShipInfo* GetInfoShip(const std::string& id);
    ItemInfo& GetItemInfo(const std::string& id);
    bool HasItemInfo(const std::string& id) const;
    int GetMaxExpToNext() const;
    // Experience needed to leave level L.
    int Need(int level) const;
    void CheakExp(ItemInfo& itemInfo);
    void AddCellPlayerInHome(int count);
    void StartPack();
    void Save();
};
