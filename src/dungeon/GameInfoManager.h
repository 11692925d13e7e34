#pragma once
// Keeps the dungeon run in progress, written to the GameInfo file after every change so a run
// survives closing the program, and, in memory only, the description of the next battle.
#include <optional>
#include <string>
#include <vector>

#include "core/DangeInfo.h"
#include "dungeon/BattleInfo.h"
#include "platform/Component.h"

class IHpSystem;
class ItemDatabase;
class PlayerManager;
class SaveManager;

class GameInfoManager : public Component {
    NW_COMPONENT(GameInfoManager)
public:
    // The run record; a default record (no run) when none exists. The star map edits
    // dangeInfo.infoStars in place after SaveMap.
    DangeInfo dangeInfo;
    // The battle chosen last; none after start-up until the first battle is chosen.
    std::optional<BattleInfo> battleInfo;

    Handle<SaveManager> saveManager;
    Handle<ItemDatabase> itemDatabase;
    Handle<PlayerManager> playerManager;

    GameInfoManager() = default;
    // Defaulted beside the managers' types, so this header stays light.
    GameInfoManager(const GameInfoManager& o);

    bool WantsUpdate() const override { return false; }

    // A record read at start-up replaces the run (none leaves it); the battle record is cleared.
    void Init(std::optional<DangeInfo> saved);
    void CreateNewDange(const std::string& idStructure, int levelEnemy, std::vector<ModePlayOpen> modePlayOpens);
    void SaveStageDange();
    void SaveStageDangeBattle();
    void SaveMap(std::vector<StarInfo> map);
    void DeleteGameInfo();
    // `modePlayOpen` is not used: a dungeon opens modes only through dangeInfo.modePlayOpens.
    void CreateBattleInDange(std::vector<ShipEnemesInBattle> enemes, int enemyLevel, int id, int idCellInMap,
                             const std::vector<ModePlayOpen>& modePlayOpen, bool isFinishBattle);
    void CreateBattleInCompany(std::vector<ShipEnemesInBattle> enemes, int enemyLevel, std::vector<ItemRef> reward,
                               const std::string& idCompany, std::vector<ModePlayOpen> modePlayOpen);
    // Fractions of the maximum; the result is capped at 1 and never left at 0 or below (0.01).
    void AddHp(float proc);
    void AddArmor(float proc);
    // The won battle's loot has reached the hold; the record goes once the map has completed its
    // star too.
    void LootTaken();
    // Stores the hull and armour left on the battle's damage model as fractions and saves.
    void SaveHpSystem(IHpSystem& hpSystem);

    // Lets the item database read and save the run's hold and ship.
    void WireItemDatabase();

    // While one is open, the run's saves wait and the run is written once when the last one
    // closes: the steps of one answer (a repair, a toll, the star's completion) reach the file
    // together, so a program killed among them leaves none of them done without the rest.
    class SaveBatch {
    public:
        explicit SaveBatch(GameInfoManager* run);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        Handle<GameInfoManager> run_;
    };

private:
    void SaveRun();
    int batches_ = 0;
    bool saveWaiting_ = false;
    // Frees the live reward items the replaced battle record carried across scenes.
    void ReleaseBattle();
};
