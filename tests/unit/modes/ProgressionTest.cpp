// Game modes and missions: the refresh rules on a manual clock, mission completion chains and
// progress by name, stage raises and the merge of the mode catalog with the saved campaign.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "modes/MissionManager.h"
#include "modes/ModePlayManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
using MT = Mission::MissionType;
using MC = Mission::MissionCategory;
using Stage = ModePlayInfo::ModeStage;

// Noon is the default hour, which keeps dates in the tests away from midnight unless a case asks
// for it.
DateTime At(int y, int mo, int d, int h = 12) {
    return DateTime::FromCivil(y, mo, d, h, 0, 0);
}

// Wires the managers together by hand on a temporary save directory and a clock that moves only
// when told to. Mission changes collect in the EventManager's eventInfo and reach the file
// "EventInfo" when the engine steps, whereas ModePlayManager writes "Company" within OpenNewModes
// itself.
class ProgressionWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nw-modes-XXXXXX").string();
        // mkdtemp needs the six X at the end and overwrites them in place, so dir is taken from
        // pattern afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        EngineConfig config;
        config.saveDir = dir.string();
        engine = std::make_unique<Engine>(config);
        // The fixture keeps a share of the clock, so a test can advance the time the engine sees.
        clock = std::make_shared<ManualClock>(At(2026, 3, 4));  // a Wednesday
        engine->SetClock(clock);
        GameObject* root = engine->CreateObject("Managers");
        saves = root->AddComponent<SaveManager>();
        events = engine->CreateObject("EventManager", root->transform())->AddComponent<EventManager>();
        events->saveManager = saves;
        missions = engine->CreateObject("MissionManager", root->transform())->AddComponent<MissionManager>();
        missions->eventManager = events;
        modes = engine->CreateObject("ModePlayManager", root->transform())->AddComponent<ModePlayManager>();
        modes->saveManager = saves;
        // This link lets a newly opened mode report progress to the Unique mission that carries
        // its name.
        modes->missionManager = missions;
    }
    void TearDown() override {
        // The engine goes first, so nothing in it can still use the save directory while that is
        // being removed.
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    // Builds a mission template and lists it in the catalog. Nothing is active yet: a mission
    // becomes live through InitMission or through a pack.
    Mission* Template(const std::string& id, MT type, MC category, int max, Mission* next = nullptr,
                      const std::string& unique = {}) {
        auto* m = engine->CreateTemplate(id)->AddComponent<Mission>();
        m->missionType = type;
        m->missionCategory = category;
        m->progressMax = max;
        m->nextMission = next;
        m->uniqueName = unique;
        m->InitId();
        // Saved ids are looked up in this list, so a template missing from it would be reported as
        // not found.
        missions->catalog.emplace_back(m);
        return m;
    }
    // pool is what the random draw takes count missions from, while garant holds those given
    // without a draw. The caller still has to assign the pack to its slot on the MissionManager.
    MissionLoader* Pack(const std::string& name, std::vector<Mission*> pool, int count,
                        std::vector<Mission*> garant = {}) {
        auto* p = engine->CreateTemplate(name)->AddComponent<MissionLoader>();
        for (Mission* m : pool) p->missions.emplace_back(m);
        for (Mission* m : garant) p->missionsGarant.emplace_back(m);
        p->countRandomMission = count;
        return p;
    }
    // The start stage belongs to the template and applies as long as no saved record for the id
    // overrides it.
    ModePlay* Mode(const std::string& id, Stage start) {
        auto* m = engine->CreateTemplate(id)->AddComponent<ModePlayFast>();
        m->modeInfo.modeStage = start;
        m->InitId();
        modes->modes.emplace_back(m);
        return m;
    }
    // Finds the active mission rather than its template, as progress is kept on the active one.
    // Empty handles are skipped and an id that is not active gives null.
    Mission* Live(const std::string& id) const {
        for (const auto& m : missions->missions())
            if (m && m->missionInfo.id == id) return m.Get();
        return nullptr;
    }
    bool FileExists(const char* name) const { return std::filesystem::exists(dir / name); }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<ManualClock> clock;
    SaveManager* saves = nullptr;
    EventManager* events = nullptr;
    MissionManager* missions = nullptr;
    ModePlayManager* modes = nullptr;
};

// The refresh rules, last refresh against now: which timed sets are due.
TEST(MissionRefresh, DueTable) {
    struct Case {
        const char* what;
        // An empty value stands for a player who has never had a refresh, which makes each set
        // due.
        std::optional<DateTime> last;
        DateTime now;
        bool daily, weekly, monthly;
    } cases[] = {
        {"first start", std::nullopt, At(2026, 3, 4), true, true, true},
        {"23:00 to 01:00 the next day", At(2026, 3, 5, 23), At(2026, 3, 6, 1), true, false, false},
        {"an hour later, same day", At(2026, 3, 4, 10), At(2026, 3, 4, 11), false, false, false},
        {"Wednesday to the next Monday", At(2026, 3, 4), At(2026, 3, 9), true, true, false},
        {"Monday to the next Monday", At(2026, 3, 9), At(2026, 3, 16), true, true, false},
        {"Sunday to the next Sunday", At(2026, 3, 8), At(2026, 3, 15), true, true, false},
        {"Monday to Saturday of the same week", At(2026, 3, 9), At(2026, 3, 14), true, false, false},
        {"December to January", At(2026, 12, 20), At(2027, 1, 2), true, true, true},
        {"the 1st of a month from the last day of the one before", At(2026, 4, 30, 22), At(2026, 5, 1, 8), true, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule compares calendar periods, not elapsed time. Two hours across midnight make the
        // daily set due; five days from Wednesday to Monday make the weekly set due, but five days
        // from Monday to Saturday do not. The function needs just the two times, so no engine is
        // involved.
        const MissionManager::Due due = MissionManager::DueRefresh(c.last, c.now);
        EXPECT_EQ(due.daily, c.daily);
        EXPECT_EQ(due.weekly, c.weekly);
        EXPECT_EQ(due.monthly, c.monthly);
    }
}

TEST_F(ProgressionWorld, FirstStartDrawsEverySetAndALaterStartWithNothingDueWritesNothing) {
    Mission* d1 = Template("d1", MT::Kill, MC::Daily, 5);
    Mission* d2 = Template("d2", MT::Kill, MC::Daily, 5);
    Mission* d3 = Template("d3", MT::Damage, MC::Daily, 5);
    Mission* w1 = Template("w1", MT::Kill, MC::Weekly, 5);
    Mission* story = Template("story", MT::Kill, MC::Story, 5);
    // Two are drawn from three, so the test checks how many and that they differ, not which.
    missions->dailyPack = Pack("daily", {d1, d2, d3}, 2);
    // Asking for 3 from a pool of 1 has to give that one mission once.
    missions->weeklyPack = Pack("weekly", {w1}, 3);
    missions->startPack = Pack("start", {}, 0, {story});
    // The event data has to be in place before InitMission, which reads the last refresh time and
    // the saved missions from it.
    events->InitEvents(std::nullopt);
    missions->InitMission();
    // The step ends the frame and with it brings the collected changes into the file.
    engine->Step();
    // The start pack, two of three daily missions (distinct), the whole short weekly pool.
    ASSERT_EQ(missions->missions().size(), 4u);
    EXPECT_TRUE(Live("story") && Live("w1"));
    EXPECT_EQ(missions->GetMissions(MC::Daily).size(), 2u);
    EXPECT_NE(missions->GetMissions(MC::Daily)[0]->missionInfo.id, missions->GetMissions(MC::Daily)[1]->missionInfo.id);
    // The draw stamps the time of the refresh, and the next start measures from this stamp.
    EXPECT_EQ(events->eventInfo.timePlayerIO, DateText::Write(clock->Now()));
    ASSERT_TRUE(FileExists("EventInfo"));
    const EventInfo saved = *saves->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo);
    EXPECT_EQ(saved.missionInfos.size(), 4u);

    // An hour later nothing is due: the same missions, no write.
    const int writes = events->writes();
    clock->Advance(3600);
    // Feeding the saved record back in plays a restart without building a second engine.
    events->InitEvents(saved);
    missions->InitMission();
    engine->Step();
    EXPECT_EQ(events->writes(), writes);
    EXPECT_EQ(missions->missions().size(), 4u);

    // The next day only the daily set is drawn again; a completed, unclaimed daily goes with it.
    Live(missions->GetMissions(MC::Daily)[0]->missionInfo.id)->AddProgress(5);
    Live("w1")->AddProgress(2);
    engine->Step();
    // One day on is Thursday 5 March, still the same week and month, so neither the weekly nor the
    // monthly set is due.
    clock->Advance(86400);
    // This is the path for a game left running: the refresh happens without another InitMission.
    missions->CheakTimeMission();
    engine->Step();
    EXPECT_EQ(missions->GetMissions(MC::Daily).size(), 2u);
    // Two draws of two from a pool of three share at least one mission, so the ids prove nothing;
    // what counts is that the new set starts uncompleted.
    for (Mission* m : missions->GetMissions(MC::Daily)) EXPECT_FALSE(m->missionInfo.isComplite);
    // The weekly mission must keep its 2, which shows that the refresh replaced the daily set
    // alone.
    EXPECT_EQ(Live("w1")->missionInfo.progress, 2);
}

TEST_F(ProgressionWorld, AnUnreadableRefreshTimeCountsAsAFirstStart) {
    Mission* d1 = Template("d1", MT::Kill, MC::Daily, 5);
    missions->dailyPack = Pack("daily", {d1}, 1);
    EventInfo saved;
    // The text cannot be parsed as a date, so no last refresh is known; the current time replaces
    // it after the draw.
    saved.timePlayerIO = "not a date";
    events->InitEvents(saved);
    missions->InitMission();
    EXPECT_TRUE(Live("d1"));
    EXPECT_EQ(events->eventInfo.timePlayerIO, DateText::Write(clock->Now()));
}

// 8 of 10 plus 5: complete at 10, every incomplete Mission-type mission gains 1, and a Kill
// follow-up appended during the walk receives the same 5.
TEST_F(ProgressionWorld, CompletionChain) {
    // Created before hunt, which takes a pointer to it as its follow-up.
    Mission* follow = Template("follow", MT::Kill, MC::Story, 20);
    Mission* hunt = Template("hunt", MT::Kill, MC::Story, 10, follow);
    Template("meta", MT::Mission, MC::Contract, 3);
    Template("metaDone", MT::Mission, MC::Contract, 1);
    Template("other", MT::Damage, MC::Contract, 10);
    (void)hunt;
    events->InitEvents(std::nullopt);
    MissionInfo h{"hunt", 8, false, false};
    missions->InitMission(h);
    missions->InitMission(MissionInfo{"meta", 0, false, false});
    // Restored as already completed, to show that finishing hunt does not count here.
    missions->InitMission(MissionInfo{"metaDone", 1, false, true});
    missions->InitMission(MissionInfo{"other", 0, false, false});

    missions->AddProgress(5, MT::Kill);
    EXPECT_TRUE(Live("hunt")->missionInfo.isComplite);
    // 8 + 5 would be 13, but progress stops at the goal of 10.
    EXPECT_EQ(Live("hunt")->missionInfo.progress, 10);
    EXPECT_EQ(Live("meta")->missionInfo.progress, 1);
    EXPECT_EQ(Live("metaDone")->missionInfo.progress, 1) << "a completed mission takes no more";
    // A Kill report passes over a Damage mission.
    EXPECT_EQ(Live("other")->missionInfo.progress, 0);
    ASSERT_TRUE(Live("follow"));
    EXPECT_EQ(Live("follow")->missionInfo.progress, 5);

    // Progress reported to a completed mission changes nothing; sums saturate.
    missions->AddProgress(3, MT::Kill);
    EXPECT_EQ(Live("hunt")->missionInfo.progress, 10);
    Template("huge", MT::Damage, MC::Monthly, SaveLimits::kMaxCount);
    // Starting 5 below the limit, a report of 2,000,000,000 has to stop at kMaxCount instead of
    // running past it.
    missions->InitMission(MissionInfo{"huge", SaveLimits::kMaxCount - 5, false, false});
    missions->AddProgress(2'000'000'000, MT::Damage);
    EXPECT_EQ(Live("huge")->missionInfo.progress, SaveLimits::kMaxCount);

    // Every change of the frame reaches the file in one write at its end.
    const int before = events->writes();
    for (int i = 0; i < 50; ++i) missions->AddProgress(1, MT::Damage);
    EXPECT_EQ(events->writes(), before);
    engine->Step();
    EXPECT_EQ(events->writes(), before + 1);
    const EventInfo saved = *saves->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo);
    // The file has to match the data in memory record for record, with one record per active
    // mission.
    EXPECT_EQ(saved.missionInfos, events->eventInfo.missionInfos);
    EXPECT_EQ(saved.missionInfos.size(), missions->missions().size());
}

TEST_F(ProgressionWorld, ProgressByNameReachesOnlyUniqueMissions) {
    // The other two templates each miss one condition: sameNameKill has the name but not the type
    // Unique, and otherMode has the type but another name.
    Template("openIt", MT::Unique, MC::Story, 1, nullptr, "c1_02");
    Template("sameNameKill", MT::Kill, MC::Story, 1, nullptr, "c1_02");
    Template("otherMode", MT::Unique, MC::Story, 1, nullptr, "c1_03");
    events->InitEvents(std::nullopt);
    for (const char* id : {"openIt", "sameNameKill", "otherMode"})
        missions->InitMission(MissionInfo{id, 0, false, false});
    // The string selects the overload that matches on uniqueName instead of the one that takes a
    // mission type.
    missions->AddProgress(1, std::string("c1_02"));
    EXPECT_TRUE(Live("openIt")->missionInfo.isComplite);
    EXPECT_EQ(Live("sameNameKill")->missionInfo.progress, 0);
    EXPECT_EQ(Live("otherMode")->missionInfo.progress, 0);
}

TEST_F(ProgressionWorld, SavedIdsThatTheCatalogDoesNotListAreSkipped) {
    Template("known", MT::Kill, MC::Story, 5);
    EventInfo saved;
    // With the last refresh set to now nothing is due, so the list consists of saved missions
    // alone.
    saved.timePlayerIO = DateText::Write(clock->Now());
    // One id is shaped like a path. It is treated as an ordinary unknown id and skipped, and the
    // known mission between the two unknown ones still loads.
    saved.missionInfos = {{"../../Player", 1, false, false}, {"known", 2, false, false}, {"gone", 1, false, false}};
    events->InitEvents(saved);
    // The capture has to exist before InitMission, which logs the skipped ids.
    LogCapture log;
    missions->InitMission();
    ASSERT_EQ(missions->missions().size(), 1u);
    EXPECT_EQ(Live("known")->missionInfo.progress, 2);
    EXPECT_TRUE(log.Contains("NotFind ../../Player"));
    EXPECT_TRUE(log.Contains("NotFind gone"));
}

// A saved mission whose goal was reached completes while the list is rebuilt; the file is written
// once the whole list is back, never with the missions after it missing.
TEST_F(ProgressionWorld, ACompletionDuringStartUpWritesTheWholeList) {
    Template("a", MT::Kill, MC::Story, 3);
    Template("b", MT::Kill, MC::Story, 9);
    EventInfo saved;
    saved.timePlayerIO = DateText::Write(clock->Now());
    // Mission a is at its goal of 3 without being marked complete, so it completes while b has not
    // been restored yet.
    saved.missionInfos = {{"a", 3, false, false}, {"b", 4, false, false}};
    events->InitEvents(saved);
    missions->InitMission();
    // The completion just requests a save; the write happens here, when both missions are back in
    // the list.
    engine->Step();
    const EventInfo written = *saves->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo);
    ASSERT_EQ(written.missionInfos.size(), 2u);
    EXPECT_TRUE(written.missionInfos[0].isComplite);
    EXPECT_EQ(written.missionInfos[1].progress, 4);
}

TEST_F(ProgressionWorld, OpenNewModesRaisesOnlyUpwardAndAlwaysWrites) {
    // raises are applied in the given order within one call, starting from OpenEazy.
    struct Case {
        const char* what;
        std::vector<Stage> raises;
        Stage expected;
    } cases[] = {
        {"CompliteEasy then OpenMedium", {Stage::CompliteEasy, Stage::OpenMedium}, Stage::OpenMedium},
        {"OpenMedium then CompliteEasy", {Stage::OpenMedium, Stage::CompliteEasy}, Stage::OpenMedium},
        {"a lower stage does nothing", {Stage::Close}, Stage::OpenEazy},
    };
    Mode("m", Stage::OpenEazy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case has to go, or the checks for its absence and its creation
        // would say nothing.
        std::filesystem::remove(dir / "Company");
        // All cases share one template. Without saved data InitMode puts it back to its own start
        // stage, undoing the raises of the case before.
        modes->InitMode(std::nullopt);
        EXPECT_FALSE(FileExists("Company")) << "InitMode writes nothing";
        std::vector<ModePlayOpen> list;
        for (Stage s : c.raises) list.push_back({"m", {}, s});
        modes->OpenNewModes(list);
        // Stages are compared by their order, OpenEazy below CompliteEasy below OpenMedium, and
        // the highest one reached stays whatever order the raises come in.
        EXPECT_EQ(modes->GetMode("m")->Stage(), c.expected);
        // This holds for the third case too, where the list raises nothing.
        ASSERT_TRUE(FileExists("Company"));
        EXPECT_EQ(saves->GetSave<Company>(SaveManager::TypeSave::Company)->modePlays[0].modeStage, c.expected);
    }
    std::filesystem::remove(dir / "Company");
    modes->OpenNewModes({});
    EXPECT_TRUE(FileExists("Company")) << "an empty list still writes";
}

// A mode opened to OpenEazy counts its Unique mission; one raised past it at once does not.
TEST_F(ProgressionWorld, OpeningAModeCountsItsUniqueMission) {
    Mode("c1_02", Stage::Close);
    Mode("c1_03", Stage::Invis);
    Template("open2", MT::Unique, MC::Story, 1, nullptr, "c1_02");
    Template("open3", MT::Unique, MC::Story, 1, nullptr, "c1_03");
    events->InitEvents(std::nullopt);
    // The missions have to be active before the modes open, since progress goes to active
    // missions.
    missions->InitMission(MissionInfo{"open2", 0, false, false});
    missions->InitMission(MissionInfo{"open3", 0, false, false});
    modes->InitMode(std::nullopt);
    // "nobody" names no mode; the entry is passed over while the others take effect.
    modes->OpenNewModes(
        {{"c1_02", {}, Stage::OpenEazy}, {"c1_03", {}, Stage::OpenMedium}, {"nobody", {}, Stage::OpenEazy}});
    EXPECT_TRUE(Live("open2")->missionInfo.isComplite);
    EXPECT_EQ(Live("open3")->missionInfo.progress, 0);
}

// The saved stage wins over the template's; a new template starts at its own stage and reaches
// the file with the next raise; a saved record no template names stays as it was.
TEST_F(ProgressionWorld, InitModeMergesCatalogAndSave) {
    Mode("played", Stage::Close);
    Mode("added", Stage::OpenEazy);
    Company saved;
    // The records are saved in an order other than the catalog's, and "retired" has no template at
    // all.
    saved.modePlays = {{"retired", Stage::CompliteHard}, {"played", Stage::OpenHard}};
    modes->InitMode(saved);
    EXPECT_EQ(modes->GetMode("played")->Stage(), Stage::OpenHard);
    EXPECT_EQ(modes->GetMode("added")->Stage(), Stage::OpenEazy);
    EXPECT_FALSE(FileExists("Company"));
    // An empty list raises nothing but still writes, which brings the merged list into the file.
    modes->OpenNewModes({});
    const Company written = *saves->GetSave<Company>(SaveManager::TypeSave::Company);
    // The saved records keep their places and the new mode is added at the end.
    ASSERT_EQ(written.modePlays.size(), 3u);
    EXPECT_EQ(written.modePlays[0], (ModePlayInfo{"retired", Stage::CompliteHard}));
    EXPECT_EQ(written.modePlays[1], (ModePlayInfo{"played", Stage::OpenHard}));
    EXPECT_EQ(written.modePlays[2], (ModePlayInfo{"added", Stage::OpenEazy}));
    // Open difficulties and completion marks by stage.
    EXPECT_EQ(ModePlay::OpenComplexities(Stage::OpenMedium), 2);
    // At OpenMedium two difficulties are open but just the easy one is beaten. Beating medium
    // raises the marks to 2 and leaves the open count at 2, because hard opens with a stage of its
    // own.
    EXPECT_EQ(ModePlay::CompliteMarks(Stage::OpenMedium), 1);
    EXPECT_EQ(ModePlay::OpenComplexities(Stage::CompliteMedium), 2);
    EXPECT_EQ(ModePlay::CompliteMarks(Stage::CompliteMedium), 2);
    EXPECT_EQ(ModePlay::CompliteMarks(Stage::OpenEazy), 0);
}
// A child process plays frames of 50 damage reports each and is killed at a random moment, many
// times: the file always holds whole frames, every frame the child finished, and at most one more
// (killed between its write and its report), never a torn file.
TEST_F(ProgressionWorld, KilledMidBattleLosesAtMostTheLastFrame) {
    // Each hit adds 1, so progress in the file grows by 50 per frame, and any other remainder
    // reveals a partly written frame.
    constexpr int kHitsPerFrame = 50;
    // The goal is the count limit, so the mission does not complete during the rounds and progress
    // keeps growing.
    Template("grind", MT::Damage, MC::Contract, SaveLimits::kMaxCount);
    events->InitEvents(std::nullopt);
    missions->InitMission(MissionInfo{"grind", 0, false, false});
    // The file has to hold the mission before the first round, which reads its progress without
    // checking that a save exists.
    missions->UpdateMissionSave();
    engine->Step();
    // The seed fixes the delays, but where in a frame the kill lands still depends on how the
    // system schedules the child.
    std::mt19937 rng(321);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int round = 0; round < 40; ++round) {
        // The pipe carries one byte per finished frame from child to parent.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int before = saves->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo)->missionInfos[0].progress;
        // The child gets its own copy of the managers and shares just the save directory with the
        // parent.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Log::SetConsoleEnabled(false);
            for (;;) {
                for (int h = 0; h < kHitsPerFrame; ++h) missions->AddProgress(1, MT::Damage);
                engine->Step();
                const char frame = 1;
                // The byte goes out after Step has written the file, so a received byte means that
                // frame is saved. If the pipe fails, _exit ends the child without running the
                // parent's test clean-up.
                if (::write(pipeFds[1], &frame, 1) != 1) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        char first = 0;
        // Waiting for the first byte ensures that at least one frame is finished before the kill,
        // which is why frames starts at 1 below.
        ASSERT_EQ(::read(pipeFds[0], &first, 1), 1);
        // Up to 20 ms of further frames spreads the kill over different points of the write.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child has been collected it can neither write the file nor send another byte,
        // so the counts below are final.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        int frames = 1;
        char buf[4096];
        // The loop ends because the parent has closed its own write end; with that still open,
        // read would wait forever after the last byte.
        for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) frames += static_cast<int>(n);
        ::close(pipeFds[0]);

        std::optional<EventInfo> saved = saves->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo);
        ASSERT_TRUE(saved) << "round " << round << ": the file was torn";
        // With 3 frames reported the gain is 150, or 200 if the child was killed after writing a
        // fourth frame and before reporting it.
        const int gained = saved->missionInfos[0].progress - before;
        ASSERT_EQ(gained % kHitsPerFrame, 0) << "round " << round << ": part of a frame was written";
        ASSERT_GE(gained / kHitsPerFrame, frames) << "round " << round << ": a finished frame was lost";
        ASSERT_LE(gained / kHitsPerFrame, frames + 1) << "round " << round;
        // The parent's own mission follows the file, so the next child starts from it.
        events->InitEvents(saved);
        missions->InitMission();
        // InitMission rebuilds the list, so repeating it each round must not add a second copy of
        // the mission.
        ASSERT_EQ(missions->missions().size(), 1u);
    }
}
}  // namespace
