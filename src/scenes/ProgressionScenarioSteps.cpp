/*
 * Adds scenario commands that push the profile and mode state ahead, and assertions that check
 * what reached the disk. The profile and mode commands change the live managers found through
 * Manager::instance and fail with a message when those are absent. The assertions go round the
 * managers and decode the save files afresh, so one placed after a command also tests that the
 * change was written. An assertion answers with an empty optional when it holds and with the
 * reason when it does not.
 */
#include "scenes/ProgressionScenarioSteps.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/Company.h"
#include "core/EventInfo.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "core/SaveManager.h"
#include "dungeon/Manager.h"
#include "items/PlayerManager.h"
#include "modes/ModePlayManager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"

namespace {
// Indexed by the numeric value of ModePlayInfo::ModeStage, in both directions, so the order must
// follow the enum. The spellings are what scenario scripts have to use.
constexpr const char* kStages[] = {"Invis",      "Close",          "OpenEazy", "CompliteEasy",
                                   "OpenMedium", "CompliteMedium", "OpenHard", "CompliteHard"};

// Matches the exact spelling, case included: "OpenHard" sits at index 6 and becomes stage 6, while
// "openhard" gives nothing. The bound 8 is the length of kStages and has to grow with it.
std::optional<ModePlayInfo::ModeStage> StageNamed(const std::string& name) {
    for (int i = 0; i < 8; ++i)
        if (name == kStages[i]) return static_cast<ModePlayInfo::ModeStage>(i);
    return std::nullopt;
}

// Gives nothing when the file cannot be opened or its bytes cannot be decoded, which the
// assertions report as an unreadable file.
template <class R>
std::optional<R> ReadSaved(Engine& engine, const char* file) {
    // Binary mode keeps newline translation away from the encoded bytes, which the decoder needs
    // exactly as they were written.
    std::ifstream in(std::filesystem::path(engine.Config().saveDir) / file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<std::string> json = SaveCodec::Decode(bytes);
    if (!json) return std::nullopt;
    return RecordJson::FromJson<R>(*json);
}
}  // namespace

void AddProgressionScenarioSteps(ScenarioRunner& runner) {
    // `profile level 5`: the pilot's level, saved (a shortcut past the campaign's first battles).
    runner.AddCommand(
        "profile",
        [](Engine&, const ScenarioRunner::Args& a) -> StepOutcome {
            // The argument list includes the command word itself as a[0], so "profile level 5" has
            // size 3 and the number is a[2].
            if (a.size() != 3 || a[1] != "level") return StepOutcome::Failed("usage: profile level N");
            Manager* m = Manager::instance;
            PlayerManager* players = m ? m->playerManager.Get() : nullptr;
            if (!players || !players->player) return StepOutcome::Failed("no player profile");
            players->player->level = std::stoi(a[2]);
            players->Save();
            return StepOutcome::Ok();
        },
        "profile level N");
    // `mode open ID STAGE`: raises a mode as a won battle would (and saves the Company file).
    runner.AddCommand(
        "mode",
        [](Engine&, const ScenarioRunner::Args& a) -> StepOutcome {
            if (a.size() != 4 || a[1] != "open") return StepOutcome::Failed("usage: mode open ID STAGE");
            auto stage = StageNamed(a[3]);
            if (!stage) return StepOutcome::Failed("no stage " + a[3]);
            Manager* m = Manager::instance;
            if (!m || !m->modePlayManager) return StepOutcome::Failed("no mode manager");
            ModePlayOpen open;
            open.idNextOpenMode = a[2];
            open.modeStageOpen = *stage;
            // Takes the same path as the stage raises reported by a battle, with a list of one,
            // instead of writing the stage into the record directly.
            m->modePlayManager->OpenNewModes({open});
            return StepOutcome::Ok();
        },
        "mode open ID STAGE");

    // `playtime`: prints the game time so far and the pilot's level (for pacing measurements).
    runner.AddCommand(
        "playtime",
        [](Engine& engine, const ScenarioRunner::Args&) -> StepOutcome {
            // A missing manager or profile is not a failure here; the level is then printed as 0.
            Manager* m = Manager::instance;
            const PlayerManager* players = m ? m->playerManager.Get() : nullptr;
            std::printf("playtime %.0f s, level %d\n", engine.time.time,
                        players && players->player ? players->player->level : 0);
            return StepOutcome::Ok();
        },
        "playtime");
    runner.AddAssertion(
        "savedmode",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 3) return "usage: savedmode ID STAGE";
            auto company = ReadSaved<Company>(engine, SaveManager::FileName(SaveManager::TypeSave::Company));
            if (!company) return "no readable Company file";
            for (const ModePlayInfo& r : company->modePlays)
                if (r.id == a[1]) {
                    // The first record with this id decides the result, whether it matches or not.
                    const std::string have = kStages[static_cast<int>(r.modeStage)];
                    if (have == a[2]) return std::nullopt;
                    return "mode " + a[1] + " is saved at " + have;
                }
            return "no saved record of mode " + a[1];
        },
        "savedmode ID STAGE");
    // `savedmission ID progress 3` (or `>0`), `savedmission ID isGetReward true`, `savedmission ID absent`.
    runner.AddAssertion(
        "savedmission",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 3 && a.size() != 4) return "usage: savedmission ID FIELD VALUE | savedmission ID absent";
            auto events = ReadSaved<EventInfo>(engine, SaveManager::FileName(SaveManager::TypeSave::EventInfo));
            if (!events) return "no readable EventInfo file";
            const MissionInfo* found = nullptr;
            // The loop runs to the end, so of several records with the same id the last one is
            // checked.
            for (const MissionInfo& r : events->missionInfos)
                if (r.id == a[1]) found = &r;
            // The three-word form asks only whether a record exists, so it has to be settled
            // before the check below, which treats a missing record as a failure.
            if (a.size() == 3) {
                if (a[2] == "absent")
                    return found ? std::optional<std::string>("mission " + a[1] + " is saved") : std::nullopt;
                if (a[2] == "present")
                    return found ? std::nullopt : std::optional<std::string>("no saved mission " + a[1]);
                return "usage: savedmission ID present|absent";
            }
            if (!found) return "no saved mission " + a[1];
            std::string have;
            // Strictly greater: with ">0" the text after the sign is "0", so progress 1 passes and
            // progress 0 fails. A lone ">" is too short for this branch and is compared as plain
            // text.
            if (a[2] == "progress" && a[3].size() > 1 && a[3][0] == '>') {
                if (found->progress > std::stoi(a[3].substr(1))) return std::nullopt;
                return "mission " + a[1] + " has progress " + std::to_string(found->progress);
            }
            if (a[2] == "progress") have = std::to_string(found->progress);
            else if (a[2] == "isComplite") have = found->isComplite ? "true" : "false";
            else if (a[2] == "isGetReward") have = found->isGetReward ? "true" : "false";
            else return "no mission field " + a[2];
            // Values are compared as text, so progress 3 matches "3" but not "03", and flags must
            // be written as true or false.
            if (have == a[3]) return std::nullopt;
            return "mission " + a[1] + " has " + a[2] + " " + have;
        },
        "savedmission ID FIELD VALUE");
}
