#pragma once
// A goal with a progress counter (destroy ships, deal damage of a kind, upgrade modules, finish
// runs, gain levels, complete missions, open a campaign mode). Configured as a template per id; a
// live mission carries its own copy of the saved record and reports to the mission manager.
#include <string>

#include "core/MissionInfo.h"
#include "items/Reward.h"
#include "platform/Component.h"

class MissionManager;

class Mission : public Component {
    NW_COMPONENT(Mission)
public:
    enum class MissionType {
        TapQuests = 0,
        Mission = 1,
        CompliteDange = 2,
        Money = 3,
        Exp = 4,
        StoryQuest = 5,
        BossFight = 6,
        ItemCraft = 7,
        ItemUpgrade = 8,
        Kill = 9,
        Damage = 10,
        DamageElectro = 11,
        DamageThermo = 12,
        DamageKinetic = 13,
        Unique = 14,
    };
    enum class MissionCategory { Daily = 0, Weekly = 1, Monthly = 2, Story = 3, Contract = 4 };

    MissionType missionType = MissionType::Kill;
    MissionCategory missionCategory = MissionCategory::Daily;
    MissionInfo missionInfo;
    Handle<Mission> nextMission;
    Handle<Talvenor::Reward> reward;
    std::string uniqueName;
    std::string missionName;
    std::string missionDescription;
    int progressMax = 1;
    bool isShowComplite = false;
    // The manager the live mission reports to.
    Handle<MissionManager> manager;

    Mission() = default;
    // Out of line: the manager's type is only complete in the source file.
    Mission(const Mission& o);

    bool WantsUpdate() const override { return false; }

    void Init(const MissionInfo& info);
    // Adds to an incomplete mission; the sum stops at the largest saved count.
    void AddProgress(int count);
    void CheakComplite();
    void OpenNextMission();
    // Pays the reward of a complete, unclaimed mission; true when it did.
    bool CheckEnd();
    bool GetShow() const { return !missionInfo.isGetReward || isShowComplite; }
    // missionInfo.id from the template's name, the two text ids from it.
    void InitId();

private:
    void MissionEnd();
};
