/*
 * Turns the mode, mission and pack JSON files into engine templates, then checks the result for
 * mistakes that span several files. Load() reads each file through a small record struct whose
 * Fields() names the JSON keys, builds the components from it and links missions by id once they
 * all exist. Check() runs on the finished catalog and compares ids, scenes, layouts and texts with
 * each other. Both put problems in the ContentReport and carry on, so one run can list many of
 * them.
 */
#include "modes/ProgressionContent.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/LocalizationManager.h"
#include "items/ContentFields.h"
#include "items/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace {
using Kind = ContentVisitor::Kind;
using ModeStage = ModePlayInfo::ModeStage;

// These name tables are passed to ContentFields::Enum without any values, so a name's position is
// its link to the enumerator: "Dange" at position 2 is ModeType::Dange. Keep the order in step
// with the enums.
constexpr const char* kModeType[] = {"Company_1", "Company_2", "Dange"};
constexpr const char* kModeStage[] = {"Invis",      "Close",          "OpenEazy", "CompliteEasy",
                                      "OpenMedium", "CompliteMedium", "OpenHard", "CompliteHard"};
constexpr const char* kMissionType[] = {"TapQuests",  "Mission",       "CompliteDange", "Money",         "Exp",
                                        "StoryQuest", "BossFight",     "ItemCraft",     "ItemUpgrade",   "Kill",
                                        "Damage",     "DamageElectro", "DamageThermo",  "DamageKinetic", "Unique"};
constexpr const char* kMissionCategory[] = {"Daily", "Weekly", "Monthly", "Story", "Contract"};
// Indexed by difficulty. The same names serve as JSON keys under modePlayParams, as suffixes of
// the reward templates and in the field paths of error messages.
constexpr const char* kComplexity[] = {"Eazy", "Medium", "Hard"};
// File names of the packs, in the same order as the slots array in Load(); reordering one without
// the other would put a pack in the wrong place.
constexpr const char* kPacks[] = {"start", "daily", "weekly", "monthly"};

// Accepts 1 to 64 ASCII letters, digits and underscores. Ids are pasted into resource paths and
// text ids, so "kill_10" passes while "a/b" or "a.b" does not.
bool IsPlainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A drop table read in place into the reward component of a template.
struct RewardSlot {
    // Has to be set before the record is read, since Fields() dereferences it without a check. The
    // component belongs to its template, not to this slot.
    Talvenor::Reward* reward = nullptr;
    void Fields(FieldVisitor& v) { reward->Fields(v); }
};

// One enemy group as written in the file; Load() turns the enemy id into a pool handle.
struct GroupFile {
    std::string enemy;
    int count = 0;
    void Fields(FieldVisitor& v) {
        v.String("enemy", enemy);
        v.Int("count", count, 1, 100);
    }
};

struct OpenFile {
    std::string idNextOpenMode;
    // An entry that leaves the stage out keeps Invis, which Check() reports as too low.
    ModeStage modeStageOpen = ModeStage::Invis;
    void Fields(FieldVisitor& v) {
        v.String("idNextOpenMode", idNextOpenMode);
        ContentFields::Enum(v, "modeStageOpen", modeStageOpen, kModeStage);
    }
};

struct ParamFile {
    int levelEnemy = 0;
    std::vector<OpenFile> nextOpenModes;
    std::vector<GroupFile> enemes;
    RewardSlot reward;
    // Has to be set before reading, because it decides whether Fields() offers "enemes" at all.
    // Dungeon modes leave it false.
    bool isFast = false;
    void Fields(FieldVisitor& v) {
        v.Int("levelEnemy", levelEnemy, 0, 1000);
        v.List("nextOpenModes", nextOpenModes);
        if (isFast) v.List("enemes", enemes);
        v.Record("reward", reward);
    }
};

struct ParamsFile {
    ParamFile params[kLevelComplexityCount];
    void Fields(FieldVisitor& v) {
        // The difficulties are read as three named records, not as a list, so their order in the
        // file does not matter.
        for (int d = 0; d < kLevelComplexityCount; ++d) v.Record(kComplexity[d], params[d]);
    }
};

// Holds a whole mode file before any mode component exists, because the component's class depends
// on the modeType read here.
struct ModeFile {
    ModePlay::ModeType modeType = ModePlay::ModeType::Company_1;
    ModeStage modeStage = ModeStage::Invis;
    std::vector<std::string> idsBattleScene;
    std::vector<std::string> structureDanges;
    ParamsFile modePlayParams;
    void Fields(FieldVisitor& v) {
        ContentFields::Enum(v, "modeType", modeType, kModeType);
        ContentFields::Enum(v, "modeStage", modeStage, kModeStage);
        v.StringList("idsBattleScene", idsBattleScene);
        v.StringList("structureDanges", structureDanges);
        v.Record("modePlayParams", modePlayParams);
    }
};

// Most values go straight into the mission component, so mission and reward.reward have to be set
// before reading. Only nextMission is kept as an id, since the mission it names may not be loaded
// yet.
struct MissionFile {
    Mission* mission = nullptr;
    std::string nextMission;
    RewardSlot reward;
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"missionType", "progressMax", "reward"});
        ContentFields::Enum(v, "missionType", mission->missionType, kMissionType);
        ContentFields::Enum(v, "missionCategory", mission->missionCategory, kMissionCategory);
        // Refused below when not above 0: such a mission would complete the moment it exists.
        v.Int("progressMax", mission->progressMax, -1'000'000, SaveLimits::kMaxCount);
        v.String("uniqueName", mission->uniqueName);
        v.String("nextMission", nextMission);
        v.Bool("isShowComplite", mission->isShowComplite);
        v.Record("reward", reward);
    }
};

// Holds mission ids only; they become handles in Load() after every mission file has been read.
struct PackFile {
    std::vector<std::string> missionsGarant;
    std::vector<std::string> missions;
    int countRandomMission = 0;
    void Fields(FieldVisitor& v) {
        v.StringList("missionsGarant", missionsGarant);
        v.StringList("missions", missions);
        v.Int("countRandomMission", countRandomMission, 0, 100);
    }
};

struct ModeList {
    std::vector<std::string> modes;
    void Fields(FieldVisitor& v) { v.StringList("modes", modes); }
};

// Gives "kill_10" for "Missions/kill_10.json". A path without a slash also works, because npos + 1
// wraps to 0 and the whole string is taken. Other extensions give an empty string, which
// FolderIds() drops.
std::string Stem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.ends_with(".json") ? name.substr(0, name.size() - 5) : std::string();
}

// The ids of the ".json" files of a folder, sorted.
std::vector<std::string> FolderIds(const Resources& resources, const std::string& folder) {
    std::vector<std::string> ids;
    for (const std::string& path : resources.List(folder))
        if (std::string id = Stem(path); !id.empty()) ids.push_back(id);
    // Sorting makes the order of missions and messages independent of the order in which the
    // folder is listed.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Puts the reward on a child template of its own, so the three difficulties of one mode keep
// separate drop tables.
Talvenor::Reward* AddReward(Engine& engine, GameObject& owner, const std::string& name) {
    GameObject* go = engine.CreateTemplate(name, owner.transform());
    return go->AddComponent<Talvenor::Reward>();
}

// Reads the flat field array as id and text pairs, skipping the first two fields. With 7 fields
// the pairs are 2-3 and 4-5, and the unpaired field 6 is left out. For a repeated id, emplace
// keeps the first text.
std::map<std::string, std::string> TextTable(const std::string& text) {
    const std::vector<std::string> fields = LocalizationManager::GetFieldArray(text);
    std::map<std::string, std::string> table;
    for (size_t i = 2; i + 1 < fields.size(); i += 2) table.emplace(fields[i], fields[i + 1]);
    return table;
}
}  // namespace

// The layout ids Check() falls back on when neither the content index nor the layouts folder lists
// any.
const std::vector<std::string>& ProgressionContent::AgreedLayouts() {
    static const std::vector<std::string> ids = {"frontier_easy", "frontier_medium", "frontier_hard", "frontier_route"};
    return ids;
}

// Works in a fixed order: modes, missions, follow-ups, packs, then item references. Packs and
// follow-ups look missions up by id, so they have to come after the mission loop. A bad entry is
// reported and skipped or left incomplete, so the catalog can come back partial and the report has
// to be consulted as well.
ProgressionCatalog ProgressionContent::Load(Engine& engine, const Resources& resources, const ContentCatalog& items,
                                            const EnemyPools& pools, ContentReport& report) {
    ProgressionCatalog out;
    ContentReader reader(report);

    // Modes, in the listed order.
    ModeList list;
    const std::string listFile = "Modes/Modes.json";
    // Content without modes (a test fixture) has no list; a Modes folder without one is an error.
    if (auto text = resources.LoadText("Modes/Modes")) reader.Read(listFile, *text, MakeRecordRef(list));
    else if (!resources.List("Modes").empty()) report.Error(listFile, "", "expected the list of modes, it is missing");
    std::set<std::string> seen;
    for (const std::string& id : list.modes) {
        const std::string file = "Modes/" + id + ".json";
        if (!IsPlainId(id)) {
            report.Error(listFile, "modes", "expected plain ids (letters, digits, underscores), got \"" + id + "\"");
            continue;
        }
        // insert() reports false in .second for an id already in the set, so the first listing is
        // kept and later ones are refused.
        if (!seen.insert(id).second) {
            report.Error(listFile, "modes", "expected each mode once, \"" + id + "\" is listed twice");
            continue;
        }
        std::optional<std::string> text = resources.LoadText("Modes/" + id);
        if (!text) {
            report.Error(file, "", "expected the mode's file, it is missing");
            continue;
        }
        // The type is picked out of the raw text ahead of the full read, because isFast has to be
        // known before Fields() runs. Both the name and the number 2 count as a dungeon.
        const std::string type = ContentReader::TopLevelString(*text, "modeType");
        const bool dange = type == "Dange" || type == "2";
        GameObject* go = engine.CreateTemplate(id);
        ModeFile mf;
        // The reward components are made first because the drop tables are read directly into
        // them.
        for (int d = 0; d < kLevelComplexityCount; ++d) {
            mf.modePlayParams.params[d].isFast = !dange;
            mf.modePlayParams.params[d].reward.reward = AddReward(engine, *go, std::string("Reward") + kComplexity[d]);
        }
        reader.Read(file, *text, MakeRecordRef(mf));
        // The kind follows the type, so a start never meets a dungeon mode without layouts.
        ModePlay* mode = nullptr;
        if (mf.modeType == ModePlay::ModeType::Dange) {
            auto* m = go->AddComponent<ModePlayDange>();
            for (int d = 0; d < kLevelComplexityCount; ++d) {
                const ParamFile& p = mf.modePlayParams.params[d];
                m->modePlayParams[d].levelEnemy = p.levelEnemy;
                m->modePlayParams[d].reward = p.reward.reward;
                // Entries beyond the third are not copied, and missing ones leave their slot at
                // its default; the size check further down reports either case.
                if (d < static_cast<int>(mf.structureDanges.size())) m->structureDanges[d] = mf.structureDanges[d];
            }
            mode = m;
        } else {
            auto* m = go->AddComponent<ModePlayFast>();
            m->idsBattleScene = mf.idsBattleScene;
            for (int d = 0; d < kLevelComplexityCount; ++d) {
                const ParamFile& p = mf.modePlayParams.params[d];
                m->modePlayParams[d].levelEnemy = p.levelEnemy;
                m->modePlayParams[d].reward = p.reward.reward;
                for (const GroupFile& g : p.enemes) {
                    // With no pool lookup supplied, each group counts as unknown. An unknown group
                    // is reported and left out, so the mode keeps only groups that have a pool.
                    Handle<Component> pool = pools ? pools(g.enemy) : Handle<Component>();
                    if (!pool) {
                        report.Error(file, std::string("modePlayParams.") + kComplexity[d] + ".enemes",
                                     "expected an enemy template id, \"" + g.enemy + "\" is none");
                        continue;
                    }
                    m->modePlayParams[d].enemes.push_back({g.count, pool});
                }
            }
            mode = m;
        }
        mode->modeType = mf.modeType;
        mode->modeInfo.modeStage = mf.modeStage;
        // Takes the id from the template's name, which CreateTemplate() was given above, and
        // derives the two text ids from it.
        mode->InitId();
        // The early look at the type and the full read have to agree, since the early one decided
        // whether "enemes" was read.
        if (dange != (mf.modeType == ModePlay::ModeType::Dange))
            report.Error(file, "modeType", "expected one of Company_1, Company_2, Dange");
        if (mf.modeType == ModePlay::ModeType::Dange && mf.structureDanges.size() != kLevelComplexityCount)
            report.Error(file, "structureDanges", "expected one layout id per difficulty (3)");
        if (mf.modeType != ModePlay::ModeType::Dange && !mf.structureDanges.empty())
            report.Error(file, "structureDanges", "expected no layouts on a campaign battle");
        if (mf.modeType == ModePlay::ModeType::Dange && !mf.idsBattleScene.empty())
            report.Error(file, "idsBattleScene", "expected no battle scenes on a dungeon mode (its map has them)");
        // Unlock targets by id; checked against the whole list once every mode is in.
        for (int d = 0; d < kLevelComplexityCount; ++d)
            for (const OpenFile& o : mf.modePlayParams.params[d].nextOpenModes) {
                // Only the id and stage are filled in. With no modePlay reference set here,
                // InitIdModePlayOpen() later leaves this id alone.
                ModePlayOpen open;
                open.idNextOpenMode = o.idNextOpenMode;
                open.modeStageOpen = o.modeStageOpen;
                // Param(d) is not null here, because both kinds start with three entries and d
                // stays below three.
                mode->Param(d)->nextOpenModes.push_back(open);
            }
        out.modes.emplace_back(mode);
    }

    // Missions: one file per id; the follow-ups once all are in.
    std::map<std::string, std::string> follow;
    for (const std::string& id : FolderIds(resources, "Missions")) {
        const std::string file = "Missions/" + id + ".json";
        if (!IsPlainId(id)) {
            report.Error(file, "", "expected a plain file name (letters, digits, underscores)");
            continue;
        }
        std::optional<std::string> text = resources.LoadText("Missions/" + id);
        if (!text) continue;
        GameObject* go = engine.CreateTemplate(id);
        auto* mission = go->AddComponent<Mission>();
        MissionFile mf;
        // Both targets are set before the read, because MissionFile writes through them.
        mf.mission = mission;
        mf.reward.reward = go->AddComponent<Talvenor::Reward>();
        reader.Read(file, *text, MakeRecordRef(mf));
        mission->reward = mf.reward.reward;
        mission->InitId();
        if (!mf.nextMission.empty()) follow[id] = mf.nextMission;
        out.missions.emplace_back(mission);
    }
    // Finds a loaded mission by id, or gives null. The follow-ups and the pack lists both rely on
    // it, and both report a null as an unknown id.
    auto findMission = [&out](const std::string& id) -> Mission* {
        for (const Handle<Mission>& m : out.missions)
            if (m && m->missionInfo.id == id) return m.Get();
        return nullptr;
    };
    // Runs after the whole mission loop, so a mission can name a follow-up that sorts after it. An
    // unknown name is reported and nextMission is left as it was.
    for (const auto& [id, next] : follow) {
        Mission* m = findMission(id);
        Mission* n = findMission(next);
        if (!n)
            report.Error("Missions/" + id + ".json", "nextMission", "expected a mission id, \"" + next + "\" is none");
        else m->nextMission = n;
    }

    // Packs sit beside the missions, so no pack is ever taken for a mission.
    Handle<MissionLoader>* slots[] = {&out.startPack, &out.dailyPack, &out.weeklyPack, &out.monthlyPack};
    // Packs are demanded only when there are missions or a packs folder with something in it, so
    // content with neither loads without errors about missing packs.
    const bool anyMissions = !out.missions.empty() || !resources.List("MissionPacks").empty();
    for (int i = 0; i < 4 && anyMissions; ++i) {
        const std::string file = std::string("MissionPacks/") + kPacks[i] + ".json";
        std::optional<std::string> text = resources.LoadText(std::string("MissionPacks/") + kPacks[i]);
        if (!text) {
            report.Error(file, "", "expected the mission pack, it is missing");
            // The slot stays empty for a missing pack, and Check() passes over empty slots.
            continue;
        }
        PackFile pf;
        reader.Read(file, *text, MakeRecordRef(pf));
        auto* pack = engine.CreateTemplate(std::string("Pack_") + kPacks[i])->AddComponent<MissionLoader>();
        pack->countRandomMission = pf.countRandomMission;
        // Turns ids into handles in the listed order. An unknown id is reported under the given
        // field and dropped, while an id listed twice is added twice.
        auto fill = [&](const std::vector<std::string>& ids, std::vector<Handle<Mission>>& into, const char* field) {
            for (const std::string& id : ids) {
                if (Mission* m = findMission(id)) into.emplace_back(m);
                else report.Error(file, field, "expected a mission id, \"" + id + "\" is none");
            }
        };
        fill(pf.missionsGarant, pack->missionsGarant, "missionsGarant");
        fill(pf.missions, pack->missions, "missions");
        *slots[i] = pack;
    }

    // Comes last, when every file has gone through this reader, and looks the item ids they
    // mention up in the item catalog.
    reader.ResolveReferences([&items](Kind kind, const std::string& id) { return items.Find(kind, id); });
    return out;
}

// Only reports; the catalog is left unchanged. The index is optional and adds to, or takes the
// place of, what the folders list. Modes have to be of a kind whose Param() covers all three
// difficulties, as those built by Load() are, because the result is used without a null check.
void ProgressionContent::Check(const ProgressionCatalog& catalog, const Resources& resources, ContentReport& report,
                               const ContentIndex* index) {
    std::set<std::string> modeIds;
    for (const Handle<ModePlay>& m : catalog.modes)
        if (m) modeIds.insert(m->Id());
    std::set<std::string> scenes;
    // Modes name scenes with a prefix that file names lack, so a file "x" is matched as
    // "battle_x". Names from the folder and from the index are merged.
    for (const std::string& id : FolderIds(resources, "Scenes/Battle")) scenes.insert("battle_" + id);
    if (index)
        for (const std::string& id : index->Ids("battle scene")) scenes.insert("battle_" + id);
    // Unlike the scenes, layout sources are not merged: the index is used if it lists any,
    // otherwise the folder, otherwise the agreed ids.
    std::vector<std::string> layoutFiles = index ? index->Ids("map layout") : std::vector<std::string>{};
    if (layoutFiles.empty()) layoutFiles = FolderIds(resources, "Dange/Layouts");
    const std::vector<std::string>& layouts = layoutFiles.empty() ? AgreedLayouts() : layoutFiles;
    // Pairs each text id with the file that needs it. Both loops below add to it, and the language
    // check at the end goes through it.
    std::vector<std::pair<std::string, std::string>> texts;

    for (const Handle<ModePlay>& m : catalog.modes) {
        if (!m) continue;
        const std::string file = "Modes/" + m->Id() + ".json";
        texts.push_back({m->nameMode, file});
        texts.push_back({m->descriptionMode, file});
        for (int d = 0; d < kLevelComplexityCount; ++d) {
            const std::string field = std::string("modePlayParams.") + kComplexity[d];
            // Unlock targets can be checked only now, because a mode may unlock one that is listed
            // after it.
            for (const ModePlayOpen& o : m->Param(d)->nextOpenModes) {
                if (!modeIds.count(o.idNextOpenMode))
                    report.Error(file, field + ".nextOpenModes",
                                 "expected the id of a listed mode, \"" + o.idNextOpenMode + "\" is none");
                if (o.modeStageOpen < ModeStage::Close)
                    report.Error(file, field + ".nextOpenModes",
                                 "expected a stage that lists the mode (Close or above)");
            }
        }
        if (auto* fast = dynamic_cast<ModePlayFast*>(m.Get())) {
            if (fast->idsBattleScene.empty())
                report.Error(file, "idsBattleScene", "expected at least one battle scene");
            for (const std::string& s : fast->idsBattleScene)
                if (!scenes.count(s))
                    report.Error(file, "idsBattleScene", "expected a battle scene name, \"" + s + "\" is none");
            // Load() drops groups with unknown enemies, so a difficulty whose groups were all
            // dropped is reported here as well.
            for (int d = 0; d < kLevelComplexityCount; ++d)
                if (fast->modePlayParams[d].enemes.empty())
                    report.Error(file, std::string("modePlayParams.") + kComplexity[d] + ".enemes",
                                 "expected at least one enemy group");
        }
        if (auto* dange = dynamic_cast<ModePlayDange*>(m.Get()))
            for (const std::string& s : dange->structureDanges)
                if (std::find(layouts.begin(), layouts.end(), s) == layouts.end())
                    report.Error(file, "structureDanges", "expected a layout id, \"" + s + "\" is none");
    }

    for (const Handle<Mission>& m : catalog.missions) {
        if (!m) continue;
        const std::string file = "Missions/" + m->missionInfo.id + ".json";
        texts.push_back({m->missionName, file});
        texts.push_back({m->missionDescription, file});
        if (m->progressMax <= 0) report.Error(file, "progressMax", "expected a goal above 0");
        using T = Mission::MissionType;
        // Five types are left out: TapQuests, Money, StoryQuest, BossFight and ItemCraft. When the
        // game starts reporting progress for one of them, add it here, or its missions will be
        // refused.
        static const std::set<T> progressing = {T::Mission,       T::CompliteDange, T::Exp,           T::ItemUpgrade,
                                                T::Kill,          T::Damage,        T::DamageElectro, T::DamageThermo,
                                                T::DamageKinetic, T::Unique};
        if (!progressing.count(m->missionType))
            report.Error(file, "missionType", "expected a type that something in the game reports progress to");
        // ModePlayManager reports an opening under the mode's id, so uniqueName has to equal one
        // for that report to reach the mission.
        if (m->missionType == T::Unique && !modeIds.count(m->uniqueName))
            report.Error(file, "uniqueName", "expected the id of a mode whose opening it counts");
    }
    const std::pair<const char*, Handle<MissionLoader>> packs[] = {{"start", catalog.startPack},
                                                                   {"daily", catalog.dailyPack},
                                                                   {"weekly", catalog.weeklyPack},
                                                                   {"monthly", catalog.monthlyPack}};
    // Runs parallel to packs, so entry i is the category that pack i must hold. The start pack's
    // entry only keeps the positions aligned, as the loop skips index 0 and that pack may mix
    // categories.
    const Mission::MissionCategory categories[] = {Mission::MissionCategory::Story, Mission::MissionCategory::Daily,
                                                   Mission::MissionCategory::Weekly, Mission::MissionCategory::Monthly};
    for (int i = 0; i < 4; ++i) {
        const MissionLoader* pack = packs[i].second.Get();
        if (!pack || i == 0) continue;
        const std::string file = std::string("MissionPacks/") + packs[i].first + ".json";
        // A refresh removes every mission of the pack's category, so a pack gives only its own.
        for (const auto* list : {&pack->missions, &pack->missionsGarant})
            for (const Handle<Mission>& m : *list)
                if (m && m->missionCategory != categories[i])
                    report.Error(file, "missions",
                                 "expected missions of the pack's category, \"" + m->missionInfo.id + "\" is not");
    }

    // Each language is checked on its own, so a text missing from both tables is reported twice,
    // once for each.
    for (const char* lang : {"Rus", "Eng"}) {
        const std::string tableFile = std::string("Text/") + lang;
        std::optional<std::string> text = resources.LoadText(tableFile);
        if (!text) continue;  // reported with the item texts
        const auto table = TextTable(*text);
        for (const auto& [id, file] : texts)
            if (!table.count(id)) report.Error(file, id, "expected a text in " + tableFile + ", there is none");
    }
}
