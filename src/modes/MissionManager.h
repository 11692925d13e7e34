#pragma once
// Keeps the live missions and is the one way in through which every other part of the game
// reports mission progress. Mission records go to the EventInfo file through EventManager, which
// writes them once at the end of a frame however often they changed in it.
#include <optional>
#include <string>
#include <vector>

#include "modes/Mission.h"
#include "modes/MissionLoader.h"
#include "platform/Clock.h"
#include "platform/Component.h"

class EventManager;
class ItemDatabase;
class WindowsReward;

class MissionManager : public Component {
    NW_COMPONENT(MissionManager)
public:
    static inline MissionManager* instance = nullptr;

    // Every mission template by id: the catalog that saved ids are looked up in.
    std::vector<Handle<Mission>> catalog;
    Handle<MissionLoader> dailyPack, weeklyPack, monthlyPack, startPack;
    Handle<EventManager> eventManager;
    // Where claimed rewards are credited; the running game's database when not set.
    Handle<ItemDatabase> itemDatabase;
    // Shows a claimed reward (already credited); wired by the home scene, logged when absent.
    std::function<void(const std::vector<ItemRef>& items)> showReward;

    MissionManager() = default;
    MissionManager(const MissionManager& o);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Start-up: the saved missions, the start pack's missing ones, then the timed refresh.
    void InitMission();
    // A live mission from the catalog template of that id; nothing (and "NotFind") for an id the
    // catalog does not list.
    Mission* InitMission(const MissionInfo& missionInfo);
    Mission* CreateMission(const Mission& tpl, const MissionInfo& info);
    void AddMission(Mission& mission);
    void CheakStorMission();
    // True when a set was refreshed (and the file written).
    bool CheakTimeMission();
    void RefreshMission(Mission::MissionCategory category, MissionLoader* missionLoader);
    void AddProgress(int progress, Mission::MissionType missionType);
    void AddProgress(int progress, const std::string& uniqueName);
    std::vector<Mission*> GetMissions(Mission::MissionCategory category) const;
    void MissionRemove(Mission& compliteMission);
    void UpdateMissionSave();
    // Pays a claimed reward: credits it, then writes the claim at once. Called by Mission.
    void PayReward(Mission& mission);
    const Mission* FindTemplate(const std::string& id) const;
    const std::vector<Handle<Mission>>& missions() const { return missions_; }

    // The refresh rules, on two local times: which timed sets are due.
    struct Due {
        bool daily = false, weekly = false, monthly = false;
        bool any() const { return daily || weekly || monthly; }
    };
    static Due DueRefresh(std::optional<DateTime> last, DateTime now);

private:
    std::vector<Handle<Mission>> missions_;
    // Set while start-up rebuilds the list: nothing is written until the list is whole.
    bool loading_ = false;
    bool changedWhileLoading_ = false;
    bool warnedNoWindow_ = false;
};
