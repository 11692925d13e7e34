#pragma once
// The star map scene's controller: builds or restores the run's layout when the scene starts,
// shows the run ship's hull and armour and the run currency, moves the background layers with the
// device's tilt and offers to save and exit. The screens it reaches above its layer (the message
// and reward windows, the currency card) are hooks wired where the scene is built.
#include <functional>
#include <string>
#include <vector>

#include "dungeon/StructureDange.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

class GameInfoManager;
class StarInMapEvent;

class MapManager : public Component {
    NW_COMPONENT(MapManager)
public:
    static inline MapManager* instance = nullptr;

    // Layout templates, one per idStructure.
    std::vector<Handle<StructureDange>> structures;
    std::vector<Handle<Transform>> backs;
    Handle<RectTransform> container;
    Handle<Text> hpPlayer;
    Handle<Text> armorPlayer;
    Handle<GameInfoManager> run;

    // The run-currency card shows this amount.
    Hook<void(int count)> showInternalCurrency{"MapManager::showInternalCurrency"};
    // The message window: a question with a confirm action run at once on confirm.
    Hook<void(std::function<void()> action, const std::string& head, const std::string& description)> openMessage{
        "MapManager::openMessage"};
    // The reward window with `items`, of kind Home (0) or MapDange (2), under the title `headId`
    // names (what the items came from).
    Hook<void(std::vector<ItemRef> items, int typeReward, const std::string& headId)> openReward{
        "MapManager::openReward"};
    // Loot for the hold that waits in the run (a won battle's, or an event's), offered through the
    // reward window and its tray under the title `headId` names; `taken` runs once it is past the
    // tray.
    Hook<void(std::vector<ItemRef> items, const std::string& headId, std::function<void()> taken)> offerLoot{
        "MapManager::offerLoot"};
    // The finish window of a run whose boss was won before the program closed.
    Hook<void(const std::string& head, bool isWin)> openFinishWindow{"MapManager::openFinishWindow"};

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

    StructureDange* currentStructure() const { return current_.Get(); }
    bool Generate(const std::string& idStructure);
    bool SetSave(DangeInfo& info, BattleInfo* battleInfo);
    void UpdateInfo();
    // Hands over what waits from before a restart: the loot of the last won battle (or answered
    // event), then the goods bought in the shop; after a won boss, those and then the finish window.
    void OfferWaitingLoot();
    // An event's loot for the hold: kept in the run with the star's completion, so a program
    // closed over its reward window or tray offers it again; then offered under the event's title.
    void OfferEventLoot(StarInMapEvent& star, std::vector<ItemRef> items);
    // The run's boss is won and waits only for its loot and payout.
    bool BossWonWaiting() const;
    // The save-and-exit button.
    void LoadMainMenu();
    void LoadMainMenuScene();
    void LoadScene(int index);
    void LoadScene(const std::string& name);
    Routine MapAccelerationBackProcess();

    // A whole percentage of a fraction, truncated toward zero but safe from float error:
    // 0.999 reads 99%, 0.53 reads 53%.
    static std::string PercentTruncated(float fraction);
    StructureDange* FindStructure(const std::string& id) const;
    GameInfoManager* Run() const;

private:
    StructureDange* Place(StructureDange& tpl);
    // Loot for the hold through the reward window and tray; the run's waiting loot is cleared
    // once it is past the tray, then `then` runs.
    void Offer(std::vector<ItemRef> items, const std::string& headId, std::function<void()> then);
    void GoHome(const std::string& why);
    Handle<StructureDange> current_;
    bool leaving_ = false;
};
