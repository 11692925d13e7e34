// The shipped modes and missions read and check cleanly, and each content fault a player would
// otherwise meet at a tap is reported by the content check with its file, field and reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "dungeon/EnemyList.h"
#include "items/ContentLoader.h"
#include "modes/ProgressionContent.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

namespace {
// The build supplies this path. The fault cases edit a copy and leave the tree itself untouched.
const fs::path kAssets = NW_SOURCE_ASSETS;

// Binary mode keeps line endings as they are, so a file written back differs just in the edited
// place.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads and checks the progression content of `root` against its item catalog.
ContentReport Check(Engine& engine, const fs::path& root, ProgressionCatalog* out = nullptr) {
    Resources resources(root);
    ContentReport items;
    // The item catalog is loaded first, since missions name currencies and items from it. Its own
    // findings go to a separate report and are not part of the returned one.
    ContentCatalog catalog = ContentLoader::Load(engine, resources, items);
    ContentReport report;
    ProgressionCatalog p = ProgressionContent::Load(
        engine, resources, catalog,
        [&engine, &resources](const std::string& enemy) -> Handle<Component> {
            // An enemy counts as existing when its file does. An empty handle means an unknown id;
            // otherwise a bare template stands for it, and the contents of the enemy file are not
            // read here.
            if (!resources.Exists("Battle/Enemies/" + enemy + ".json")) return {};
            return Handle<Component>(engine.CreateTemplate("Pool_" + enemy)->AddComponent<EnemyList>());
        },
        report);
    // Load and Check write to the same report, so read faults such as an unknown field and broken
    // references are found together.
    ProgressionContent::Check(p, resources, report);
    if (out) *out = p;
    return report;
}

TEST(ProgressionContent, ShippedContentIsCleanAndChained) {
    Engine engine;
    ProgressionCatalog p;
    ContentReport report = Check(engine, kAssets, &p);
    EXPECT_TRUE(report.Ok()) << report.Text();
    ASSERT_GE(p.modes.size(), 14u);
    // A fatal assertion, because the pack pointers are dereferenced further down.
    ASSERT_TRUE(p.startPack && p.dailyPack && p.weeklyPack && p.monthlyPack);
    // Every mode but the first is opened by some difficulty of another one: none is unreachable.
    for (const auto& m : p.modes) {
        // A mode whose own starting stage is OpenEazy or higher is playable from the start and
        // needs nobody to open it.
        if (m->modeInfo.modeStage >= ModePlayInfo::ModeStage::OpenEazy) continue;
        // An unlock counts when it comes from another mode and raises the target to at least
        // OpenEazy. A mode that opens itself, or an entry that leaves the target below OpenEazy,
        // does not.
        bool opened = false;
        for (const auto& other : p.modes)
            for (const ModePlayOpen& o : other->GetNextOpenModeAll())
                opened = opened || (o.idNextOpenMode == m->Id() && other.Get() != m.Get() &&
                                    o.modeStageOpen >= ModePlayInfo::ModeStage::OpenEazy);
        EXPECT_TRUE(opened) << m->Id() << " is never opened";
    }
    EXPECT_EQ(p.dailyPack->countRandomMission, 3);
    EXPECT_EQ(p.weeklyPack->countRandomMission, 3);
    EXPECT_EQ(p.monthlyPack->countRandomMission, 2);
}

TEST(ProgressionContent, FaultsAreReportedByTheCheck) {
    // One row is one edit to one file of the shipped content plus the report line it has to cause.
    struct Case {
        const char* what;
        // The edited file is not always the one reported: giving daily_kill_10 the category
        // "Story" is reported against MissionPacks/daily.json, the pack that lists it.
        const char* file;
        // The text is used as a regular expression, so a row containing characters such as a dot
        // or a bracket has to escape them.
        const char* find;     // regex on the file's text
        const char* replace;  // replacement
        // The message may be just the beginning of the reported line; the currency row stops after
        // the field name.
        const char* message;
    } cases[] = {
        {"a mission that completes the moment it exists", "Missions/daily_kill_10.json", "\"progressMax\": 10",
         "\"progressMax\": 0", "Missions/daily_kill_10.json: progressMax: expected a goal above 0"},
        {"an unlock target that is no mode", "Modes/c1_01.json", "\"idNextOpenMode\": \"c1_02\"",
         "\"idNextOpenMode\": \"c1_99\"",
         "Modes/c1_01.json: modePlayParams.Eazy.nextOpenModes: expected the id of a listed mode, \"c1_99\" is none"},
        {"a battle scene that does not exist", "Modes/c1_01.json", "\"battle_drift\"", "\"battle_nowhere\"",
         "Modes/c1_01.json: idsBattleScene: expected a battle scene name, \"battle_nowhere\" is none"},
        {"a layout that does not exist", "Modes/dange_frontier.json", "\"frontier_easy\"", "\"frontier_nowhere\"",
         "Modes/dange_frontier.json: structureDanges: expected a layout id, \"frontier_nowhere\" is none"},
        {"a dungeon mode without its layouts", "Modes/dange_frontier.json", "\"Dange\"", "\"Company_1\"",
         "Modes/dange_frontier.json: structureDanges: expected no layouts on a campaign battle"},
        {"an unknown field", "Modes/c1_01.json", "\"levelEnemy\": 0,", "\"levelEnemi\": 0,",
         "Modes/c1_01.json: modePlayParams.Eazy.levelEnemi: unknown field"},
        {"an enemy that does not exist", "Modes/c1_01.json", "\"enemy\": \"raider\"", "\"enemy\": \"raidr\"",
         "Modes/c1_01.json: modePlayParams.Eazy.enemes: expected an enemy template id, \"raidr\" is none"},
        {"a pack entry that is no mission", "MissionPacks/daily.json", "\"daily_kill_10\"", "\"daily_gone\"",
         "MissionPacks/daily.json: missions: expected a mission id, \"daily_gone\" is none"},
        {"a follow-up that is no mission", "Missions/story_01_first_blood.json", "\"story_02_second_patrol\"",
         "\"story_02_gone\"",
         "Missions/story_01_first_blood.json: nextMission: expected a mission id, \"story_02_gone\" is none"},
        {"a type nothing reports", "Missions/daily_kill_10.json", "\"Kill\"", "\"Money\"",
         "Missions/daily_kill_10.json: missionType: expected a type that something in the game reports progress to"},
        {"a mission of another category in a timed pack", "Missions/daily_kill_10.json", "\"Daily\"", "\"Story\"",
         "MissionPacks/daily.json: missions: expected missions of the pack's category, \"daily_kill_10\" is not"},
        {"a reward naming no currency", "Missions/daily_kill_10.json", "\"cur_credit\"", "\"cur_credits\"",
         "Missions/daily_kill_10.json: reward.dropCurrencyList[0].currency"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The process id keeps test processes that run at the same time out of each other's copy.
        const fs::path dir = fs::temp_directory_path() / ("nw_progression_content_" + std::to_string(::getpid()));
        // A fatal assertion below leaves the loop before the final clean-up, so a copy from an
        // earlier case or run may still be there.
        fs::remove_all(dir);
        fs::copy(kAssets, dir, fs::copy_options::recursive);
        const std::string text = Read(dir / c.file);
        // Replacing the first match alone keeps each case to a single edit, even where the text
        // occurs for several difficulties.
        const std::string changed =
            std::regex_replace(text, std::regex(c.find), c.replace, std::regex_constants::format_first_only);
        // Guards against content that has moved on: if the text is no longer found, the case would
        // otherwise check an unedited copy.
        ASSERT_NE(changed, text) << "the case no longer applies to " << c.file;
        // The temporary stream closes at the end of this statement, so the edit is on disk before
        // Check reads it.
        std::ofstream(dir / c.file, std::ios::binary) << changed;
        // A new engine per case keeps templates of the previous copy from mixing with this one.
        Engine engine;
        ContentReport report = Check(engine, dir);
        // Further lines in the report are accepted, since one edit may break more than one rule;
        // on failure the whole report is printed.
        EXPECT_TRUE(report.Contains(c.message)) << report.Text();
        fs::remove_all(dir);
    }
}
}  // namespace
