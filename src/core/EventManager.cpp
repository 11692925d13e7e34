#include "core/EventManager.h"

#include "core/DateText.h"
#include "core/SaveManager.h"
#include "platform/GameObject.h"

EventManager::EventManager(const EventManager& o) : Component(o), eventInfo(o.eventInfo), saveManager(o.saveManager) {}

void EventManager::OnDestroy() {
    Flush();
}

// Deactivation stops the routine that would have written the pending change.
void EventManager::OnDisable() {
    flushScheduled_ = false;
    Flush();
}

void EventManager::InitEvents(std::optional<EventInfo> saved) {
    eventInfo = saved ? std::move(*saved) : EventInfo{};
    pending_ = false;
}

ChestInfo* EventManager::GetChestInfo(int id) {
    for (ChestInfo& c : eventInfo.chestInfos)
        if (c.id == id) return &c;
    return nullptr;
}

void EventManager::SetChestInfo(const ChestInfo& chestInfo) {
    if (ChestInfo* c = GetChestInfo(chestInfo.id)) *c = chestInfo;
    else eventInfo.chestInfos.push_back(chestInfo);
    Write();
}

void EventManager::UpdateMission(std::vector<MissionInfo> missions) {
    eventInfo.missionInfos = std::move(missions);
    pending_ = true;
    // Written once whatever else changes this frame; a manager without a running object (a
    // test that never steps frames) writes at once rather than never.
    if (flushScheduled_) return;
    if (gameObject() && gameObject()->activeInHierarchy() && enabled()) {
        flushScheduled_ = true;
        StartCoroutine(WriteAtEndOfFrame());
    } else {
        Write();
    }
}

void EventManager::UpdateTimePlayerIO(DateTime now) {
    eventInfo.timePlayerIO = DateText::Write(now);
    Write();
}

void EventManager::Flush() {
    if (pending_) Write();
}

Routine EventManager::WriteAtEndOfFrame() {
    co_await WaitEndOfFrame{};
    flushScheduled_ = false;
    Flush();
}

void EventManager::Write() {
    pending_ = false;
    ++writes_;
    if (saveManager) saveManager->Save(SaveManager::TypeSave::EventInfo, eventInfo);
}
