#pragma once
// Keeps the saved timed-event state (timed chests, the current missions and when the mission sets
// were last refreshed) and writes it to the EventInfo file. Missions change many times a frame in
// battle (every hit reports damage twice), so their records are only marked changed and written
// once at the end of the frame; everything else, and a claimed reward, is written at once.
#include <optional>
#include <vector>

#include "core/EventInfo.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class SaveManager;

class EventManager : public Component {
    NW_COMPONENT(EventManager)
public:
    EventInfo eventInfo;
    // Where the EventInfo file is written; without it the state lives in memory only.
    Handle<SaveManager> saveManager;

    EventManager() = default;
    EventManager(const EventManager& o);

    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

    // The record read at start-up, or a new one (no chests, no missions, no refresh time).
    void InitEvents(std::optional<EventInfo> saved);
    // The saved state of chest `id`, or nothing. Valid until the chest list next changes.
    ChestInfo* GetChestInfo(int id);
    // Replaces the record with the same id (or appends it) and writes the file at once.
    void SetChestInfo(const ChestInfo& chestInfo);
    // The mission records become `missions`, in order; written at the end of this frame.
    void UpdateMission(std::vector<MissionInfo> missions);
    // The refresh time becomes `now`; written at once, with any mission change still pending.
    void UpdateTimePlayerIO(DateTime now);
    // Writes the file now if a change is still waiting for the end of the frame.
    void Flush();
    bool HasPendingWrite() const { return pending_; }
    // Files written so far (for the benchmark and tests).
    int writes() const { return writes_; }

private:
    Routine WriteAtEndOfFrame();
    void Write();
    bool pending_ = false;
    bool flushScheduled_ = false;
    int writes_ = 0;
};
