/*
 * Carries a live mission from its saved record to its claimed reward. Init registers it with the
 * manager, AddProgress counts up, and CheakComplite closes it once and starts the follow-up;
 * CheckEnd later claims the reward through the manager.
 */
#include "modes/Mission.h"

#include <algorithm>

#include "core/HelpClone.h"
#include "modes/MissionManager.h"
#include "platform/GameObject.h"

// Each field is listed by hand, so a new one must be added here or copies will start with its
// default.
Mission::Mission(const Mission& o)
    : Component(o),
      missionType(o.missionType),
      missionCategory(o.missionCategory),
      missionInfo(o.missionInfo),
      nextMission(o.nextMission),
      reward(o.reward),
      uniqueName(o.uniqueName),
      missionName(o.missionName),
      missionDescription(o.missionDescription),
      progressMax(o.progressMax),
      isShowComplite(o.isShowComplite),
      manager(o.manager) {}

void Mission::Init(const MissionInfo& info) {
    // Registered first, because CheakComplite below may save at once and the save covers only
    // listed missions.
    if (manager) manager->AddMission(*this);
    missionInfo = HelpClone::Clone(info);
    CheakComplite();
}

void Mission::AddProgress(int count) {
    if (missionInfo.isComplite) return;
    // Damage reports are large and many; the counter stops at the largest count a save holds.
    const long long sum = static_cast<long long>(missionInfo.progress) + count;
    // Summed in 64 bits so that two large ints cannot overflow; a negative count stops at 0.
    missionInfo.progress = static_cast<int>(std::clamp<long long>(sum, 0, SaveLimits::kMaxCount));
    CheakComplite();
}

void Mission::CheakComplite() {
    if (missionInfo.progress < progressMax || missionInfo.isComplite) return;
    missionInfo.progress = progressMax;
    // Set before the manager is called: its AddProgress may come back to this same mission, which
    // then returns early.
    missionInfo.isComplite = true;
    if (!manager) return;
    manager->UpdateMissionSave();
    manager->AddProgress(1, MissionType::Mission);
    OpenNextMission();
}

void Mission::OpenNextMission() {
    if (nextMission && manager) manager->InitMission(nextMission->missionInfo);
}

bool Mission::CheckEnd() {
    if (!missionInfo.isComplite || missionInfo.isGetReward) return false;
    MissionEnd();
    return true;
}

void Mission::MissionEnd() {
    // Marked first, since PayReward saves this record.
    missionInfo.isGetReward = true;
    if (manager) manager->PayReward(*this);
}

void Mission::InitId() {
    if (gameObject()) missionInfo.id = gameObject()->name;
    missionName = "id_" + missionInfo.id + "_name";
    missionDescription = "id_" + missionInfo.id + "_description";
}
