/*
 * Keeps the live missions, feeds them progress, refreshes them by date and pays their rewards.
 * InitMission rebuilds the list from the saved records, adds missing start missions, then checks
 * whether a category is due. Missions are created through CreateMission and register themselves in
 * missions_ from their Init. UpdateMissionSave writes the whole list back, except during the
 * rebuild, when it only notes that a write is needed.
 */
#include "modes/MissionManager.h"

#include "core/DateText.h"
#include "core/EventManager.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// Takes the configuration and wiring but not missions_ or the loading flags, so a copy starts with
// no live missions.
MissionManager::MissionManager(const MissionManager& o)
    : Component(o),
      catalog(o.catalog),
      dailyPack(o.dailyPack),
      weeklyPack(o.weeklyPack),
      monthlyPack(o.monthlyPack),
      startPack(o.startPack),
      eventManager(o.eventManager),
      itemDatabase(o.itemDatabase),
      showReward(o.showReward) {}

void MissionManager::Awake() {
    instance = this;
}

void MissionManager::OnDestroy() {
    // A newer manager may have taken the slot in Awake; destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

const Mission* MissionManager::FindTemplate(const std::string& id) const {
    for (const Handle<Mission>& m : catalog)
        if (m && m->missionInfo.id == id) return m.Get();
    return nullptr;
}

void MissionManager::InitMission() {
    for (Handle<Mission>& m : missions_)
        if (m) engine().Destroy(m->gameObject());
    missions_.clear();
    // Holds back saving: a mission completing halfway through the rebuild would otherwise replace
    // the saved list with a partial one.
    loading_ = true;
    changedWhileLoading_ = false;
    if (eventManager) {
        // A copy: creating missions below rewrites the manager's list as it goes.
        const std::vector<MissionInfo> saved = eventManager->eventInfo.missionInfos;
        for (const MissionInfo& record : saved) InitMission(record);
    }
    // Runs after the saved records, so a start mission already in progress is found and not
    // created afresh.
    CheakStorMission();
    loading_ = false;
    // A saved mission that completed while the list was rebuilt is written now, whole.
    if (changedWhileLoading_) UpdateMissionSave();
    CheakTimeMission();
}

Mission* MissionManager::InitMission(const MissionInfo& missionInfo) {
    const Mission* tpl = FindTemplate(missionInfo.id);
    // An unknown id creates no live mission, so its record drops out at the next save.
    if (!tpl) {
        Log::Warning("NotFind " + missionInfo.id);
        return nullptr;
    }
    return CreateMission(*tpl, missionInfo);
}

Mission* MissionManager::CreateMission(const Mission& tpl, const MissionInfo& info) {
    GameObject* copy = engine().Instantiate(*tpl.gameObject(), transform());
    // Mission::InitId derives the id from the object's name, so the copy must bear the template's.
    copy->name = tpl.gameObject()->name;
    auto* live = copy->GetComponent<Mission>();
    if (!live) return nullptr;
    // Must precede Init, which registers the mission through this handle; without it the mission
    // would be neither listed nor saved.
    live->manager = this;
    live->Init(info);
    return live;
}

void MissionManager::AddMission(Mission& mission) {
    missions_.emplace_back(&mission);
}

void MissionManager::CheakStorMission() {
    if (!startPack) return;
    for (const Handle<Mission>& g : startPack->missionsGarant) {
        if (!g) continue;
        bool present = false;
        // A claimed mission still in the list counts as present, so it is not handed out twice.
        for (const Handle<Mission>& m : missions_) present = present || (m && m->missionInfo.id == g->missionInfo.id);
        if (!present) CreateMission(*g, g->missionInfo);
    }
}

MissionManager::Due MissionManager::DueRefresh(std::optional<DateTime> last, DateTime now) {
    Due due;
    if (!last) {
        due.daily = due.weekly = due.monthly = true;
        return due;
    }
    constexpr int64_t kDay = 86400;
    const int64_t passed = now.seconds - last->seconds;
    // Counts dates, not full days: Monday 23:00 to the next Monday 01:00 gives 7, though only 6
    // days and 2 hours have passed.
    const int64_t calendarDays = (now.Date().seconds - last->Date().seconds) / kDay;
    // From 23:50 to 00:10 the day number changes, so 20 minutes are enough. The elapsed time
    // catches the same day number a month later.
    due.daily = now.Day() != last->Day() || passed >= kDay;
    // Sunday starts the week: a lower weekday means a Sunday was crossed; a whole week of
    // calendar days always is a new week, also from a Monday to the next one.
    due.weekly = now.DayOfWeek() < last->DayOfWeek() || calendarDays >= 7;
    // Year and month together, so December to January is a new month too.
    due.monthly = now.Year() * 12 + now.Month() > last->Year() * 12 + last->Month();
    return due;
}

bool MissionManager::CheakTimeMission() {
    const DateTime now = engine().Clock().Now();
    std::optional<DateTime> last;
    // An unreadable refresh time reads as a first start.
    if (eventManager && !eventManager->eventInfo.timePlayerIO.empty())
        last = DateText::Parse(eventManager->eventInfo.timePlayerIO);
    const Due due = DueRefresh(last, now);
    if (due.daily) RefreshMission(Mission::MissionCategory::Daily, dailyPack.Get());
    if (due.weekly) RefreshMission(Mission::MissionCategory::Weekly, weeklyPack.Get());
    if (due.monthly) RefreshMission(Mission::MissionCategory::Monthly, monthlyPack.Get());
    // The stored time moves only on a refresh. One time serves all three periods because each
    // check refreshes every category that is due.
    if (!due.any()) return false;
    UpdateMissionSave();
    if (eventManager) eventManager->UpdateTimePlayerIO(now);
    return true;
}

// Removes the category's missions whatever their progress, even when no pack is set to replace
// them.
void MissionManager::RefreshMission(Mission::MissionCategory category, MissionLoader* missionLoader) {
    for (size_t i = missions_.size(); i-- > 0;) {
        Mission* m = missions_[i].Get();
        if (m && m->missionCategory == category) MissionRemove(*m);
    }
    if (!missionLoader) return;
    // The pack is shuffled on a copy, so the template keeps its configured order.
    GameObject* copy = engine().Instantiate(*missionLoader->gameObject(), transform());
    if (auto* pack = copy->GetComponent<MissionLoader>()) pack->Init(*this);
    // The new missions were created under this manager, not under the copy, so they outlive it.
    engine().Destroy(copy);
}

// By index: a follow-up mission appended during the walk is visited too.
void MissionManager::AddProgress(int progress, Mission::MissionType missionType) {
    for (size_t i = 0; i < missions_.size(); ++i) {
        Mission* m = missions_[i].Get();
        if (m && m->missionType == missionType) m->AddProgress(progress);
    }
    // One save after the walk also records the follow-up missions started during it.
    UpdateMissionSave();
}

void MissionManager::AddProgress(int progress, const std::string& uniqueName) {
    for (size_t i = 0; i < missions_.size(); ++i) {
        Mission* m = missions_[i].Get();
        if (m && m->missionType == Mission::MissionType::Unique && m->uniqueName == uniqueName)
            m->AddProgress(progress);
    }
    UpdateMissionSave();
}

// The pointers are borrowed and hold only until the mission is removed, for example by a refresh.
std::vector<Mission*> MissionManager::GetMissions(Mission::MissionCategory category) const {
    std::vector<Mission*> out;
    for (const Handle<Mission>& m : missions_)
        if (m && m->missionCategory == category && m->GetShow()) out.push_back(m.Get());
    return out;
}

// Also clears out dead handles. It does not save; in a refresh CheakTimeMission does that once at
// the end.
void MissionManager::MissionRemove(Mission& compliteMission) {
    std::erase_if(missions_, [&](const Handle<Mission>& m) { return m.Get() == &compliteMission || !m; });
    engine().Destroy(compliteMission.gameObject());
}

void MissionManager::UpdateMissionSave() {
    if (loading_) {
        changedWhileLoading_ = true;
        return;
    }
    if (!eventManager) return;
    std::vector<MissionInfo> records;
    records.reserve(missions_.size());
    for (const Handle<Mission>& m : missions_)
        if (m) records.push_back(m->missionInfo);
    eventManager->UpdateMission(std::move(records));
}

// Expects isGetReward to be set already, as Mission::MissionEnd does, because the save below is
// what records the claim.
void MissionManager::PayReward(Mission& mission) {
    std::vector<ItemRef> items;
    if (mission.reward) {
        mission.reward->GetReward();
        items = mission.reward->dropedList;
        mission.reward->dropedList.clear();
    }
    // Credit first, then the claim: a process killed in between pays the reward again at the
    // next claim rather than never.
    ItemDatabase* db = itemDatabase ? itemDatabase.Get() : ItemDatabase::Current(engine());
    if (db && !items.empty()) db->AddItems(items, true);
    UpdateMissionSave();
    // Flushed only after both the credit and the claim are in place.
    if (eventManager) eventManager->Flush();
    if (showReward) showReward(items);
    else if (!warnedNoWindow_) {
        // Warns once per manager, not at each claim.
        warnedNoWindow_ = true;
        Log::Warning("MissionManager: no reward window to show a claimed reward");
    }
}
