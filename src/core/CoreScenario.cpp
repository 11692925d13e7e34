/*
 * Registers the scenario steps that write and inspect save files, set the clock and script the
 * video ads. The arguments of a step begin with its own name, so `savefile write NAME JSON` has
 * four. A command answers with an outcome; an assertion answers with nothing when it holds and
 * with the failure text when it does not. The steps that look inside a record share one route:
 * read the bytes, decode them, parse the JSON, then follow a dotted field path.
 */
#include "core/CoreScenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/SaveCodec.h"
#include "core/SaveJson.h"
#include "platform/Ads.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scenario.h"

namespace {
// Gives nothing for a refused name, so every caller tests the result before it touches the disk.
std::optional<std::filesystem::path> SavePath(Engine& engine, const std::string& name) {
    // Only plain file names: a scenario never reaches outside the save folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return std::nullopt;
    return std::filesystem::path(engine.Config().saveDir) / name;
}

// The field at a dotted path: "infoStars.0.typeStatus" walks into records and lists.
const SaveJson* AtPath(const SaveJson& root, const std::string& path) {
    // For "infoStars.0.typeStatus" the first round finds the dot at 9 and enters the list, the
    // second starts at 10 and takes key "0" as index 0, and the third starts at 12, finds no dot
    // and stops on the field. The result points into `root`, so it lives only as long as the
    // caller's record.
    const SaveJson* at = &root;
    size_t from = 0;
    // The bound includes the size itself: after a trailing dot `from` equals the length, and the
    // empty last key is still looked up instead of being dropped. "infoStars." therefore fails on
    // the list rather than returning the list.
    while (from <= path.size()) {
        const size_t dot = path.find('.', from);
        const std::string key = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        if (at->is_object()) {
            auto it = at->find(key);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            // A list takes only a plain decimal index; a name, a sign or an empty key means there
            // is no such field.
            if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) return nullptr;
            const size_t i = std::stoul(key);
            if (i >= at->size()) return nullptr;
            at = &(*at)[i];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return at;
}

// Binary mode keeps the bytes as stored, without line-end translation. Nothing means the file
// could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}
}  // namespace

void AddCoreScenarioSteps(ScenarioRunner& runner) {
    runner.AddCommand(
        "savefile",
        [](Engine& engine, const ScenarioRunner::Args& a) -> StepOutcome {
            if (a.size() != 4 || a[1] != "write") return StepOutcome::Failed("usage: savefile write NAME JSON");
            auto path = SavePath(engine, a[2]);
            if (!path) return StepOutcome::Failed("not a save file name: " + a[2]);
            // Replaces any earlier content. The JSON argument is encoded as given, without being
            // parsed, so a step can also put a malformed record in place. The stream is a
            // temporary and closes at the end of this statement, before the next step runs.
            std::ofstream(*path, std::ios::binary) << SaveCodec::Encode(a[3]);
            return StepOutcome::Ok();
        },
        "savefile write NAME JSON");

    runner.AddAssertion(
        "savefile",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 3 || (a[2] != "present" && a[2] != "absent")) return "usage: savefile NAME present|absent";
            auto path = SavePath(engine, a[1]);
            if (!path) return "not a save file name: " + a[1];
            std::error_code ec;
            // The error-code form does not throw; a path that cannot be examined counts as absent.
            const bool present = std::filesystem::exists(*path, ec);
            if (present == (a[2] == "present")) return std::nullopt;
            return "save file " + a[1] + (present ? " exists" : " does not exist");
        },
        "savefile NAME present|absent");

    // `savefiles Player Settings`: the save folder holds exactly these files, in any order (none
    // named: it is empty). A leftover temporary or set-aside file fails it too.
    runner.AddAssertion(
        "savefiles",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            // The step's own name is skipped; with no further arguments the wanted list is empty
            // and only an empty folder matches.
            std::vector<std::string> want(a.begin() + 1, a.end());
            std::vector<std::string> got;
            std::error_code ec;
            // With the error code a missing folder yields no entries instead of an exception, so
            // it compares as empty. The walk does not descend, but the name of a subfolder is
            // listed like that of a file.
            for (const auto& e : std::filesystem::directory_iterator(engine.Config().saveDir, ec))
                got.push_back(e.path().filename().string());
            // The order of a directory walk is unspecified, so both lists are sorted before they
            // are compared. Repeats count: naming one file twice does not match a single file.
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            if (got == want) return std::nullopt;
            auto join = [](const std::vector<std::string>& v) {
                std::string out;
                for (const std::string& n : v) out += (out.empty() ? "" : " ") + n;
                return out.empty() ? std::string("(none)") : out;
            };
            return "the save folder holds " + join(got) + ", not " + join(want);
        },
        "savefiles [NAME...]");

    // The record in a save file, decoded; an error text when there is none.
    auto record = [](Engine& engine, const std::string& name, SaveJson& root) -> std::optional<std::string> {
        auto path = SavePath(engine, name);
        if (!path) return "not a save file name: " + name;
        std::optional<std::string> bytes = ReadAll(*path);
        if (!bytes) return "no save file " + name;
        std::optional<std::string> json = SaveCodec::Decode(*bytes);
        if (!json) return "save file " + name + " is not Base64 of UTF-8 text";
        // The last argument turns parse exceptions off. Malformed text then gives a discarded
        // value, which is not an object and so fails the check below along with lists and bare
        // values.
        root = SaveJson::parse(*json, nullptr, false);
        if (!root.is_object()) return "save file " + name + " does not hold a record";
        return std::nullopt;
    };

    // `saved Settings language 1`, `saved Player namePlayer "\"Ace\""`, `saved GameInfo infoStars.0.id 3`:
    // the field's JSON as written; a dotted path walks into records and lists.
    runner.AddAssertion(
        "saved",
        [record](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 4) return "usage: saved NAME FIELD JSON";
            SaveJson root;
            if (auto error = record(engine, a[1], root)) return error;
            const SaveJson* at = AtPath(root, a[2]);
            if (!at) return "save file " + a[1] + " has no field " + a[2];
            // The comparison is between texts, not values: a saved 1 matches `1` but not `1.0` or
            // `01`, and a string must be given with its quotes.
            const std::string got = SaveJsonIO::Dump(*at);
            if (got == a[3]) return std::nullopt;
            return a[1] + "." + a[2] + " is " + got + ", not " + a[3];
        },
        "saved NAME FIELD[.KEY|.INDEX...] JSON");

    // `savedcount GameInfo infoStars 3`: the length of a saved list.
    runner.AddAssertion(
        "savedcount",
        [record](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 4) return "usage: savedcount NAME FIELD N";
            SaveJson root;
            if (auto error = record(engine, a[1], root)) return error;
            const SaveJson* at = AtPath(root, a[2]);
            if (!at) return "save file " + a[1] + " has no field " + a[2];
            if (!at->is_array()) return a[1] + "." + a[2] + " is not a list";
            // Also compared as text, so three entries match `3` but not `03`.
            if (std::to_string(at->size()) == a[3]) return std::nullopt;
            return a[1] + "." + a[2] + " has " + std::to_string(at->size()) + " entries, not " + a[3];
        },
        "savedcount NAME FIELD N");

    // `clock set 2026-03-01 08:00:00`, `clock advance 3600`: the local clock becomes a manual one.
    runner.AddCommand(
        "clock",
        [](Engine& engine, const ScenarioRunner::Args& a) -> StepOutcome {
            // The first clock step swaps in a manual clock that starts at the current reading, so
            // `advance` works without an earlier `set`. Later steps find that clock through the
            // cast and go on from where it stands.
            auto manual = std::dynamic_pointer_cast<ManualClock>(engine.ClockShared());
            if (!manual) {
                manual = std::make_shared<ManualClock>(engine.Clock().Now());
                engine.SetClock(manual);
            }
            if (a.size() == 3 && a[1] == "advance") {
                // std::stoll throws on text that does not start with a number and on one too large
                // for its type; both become a failed step here.
                try {
                    manual->Advance(std::stoll(a[2]));
                } catch (...) {
                    return StepOutcome::Failed("not a number of seconds: " + a[2]);
                }
                return StepOutcome::Ok();
            }
            int y, mo, d, h, mi, se;
            // The order of the tests matters: the six numbers are unset until both scans have
            // filled them, and only then may IsValidCivil read them. It turns away well-formed but
            // impossible dates such as 2026-02-30.
            if (a.size() == 4 && a[1] == "set" && std::sscanf(a[2].c_str(), "%d-%d-%d", &y, &mo, &d) == 3 &&
                std::sscanf(a[3].c_str(), "%d:%d:%d", &h, &mi, &se) == 3 &&
                DateTime::IsValidCivil(y, mo, d, h, mi, se)) {
                manual->Set(DateTime::FromCivil(y, mo, d, h, mi, se));
                return StepOutcome::Ok();
            }
            return StepOutcome::Failed("usage: clock set YYYY-MM-DD HH:MM:SS | clock advance SECONDS");
        },
        "clock set YYYY-MM-DD HH:MM:SS | clock advance SECONDS");

    // `ad next skipped`, `ad ready false`: the scripted video service's next answer.
    runner.AddCommand(
        "ad",
        [](Engine& engine, const ScenarioRunner::Args& a) -> StepOutcome {
            ScriptedAdService& ads = engine.Service<Advertising>().Scripted();
            if (a.size() == 3 && a[1] == "next") {
                if (a[2] == "finished") ads.SetNextResult(AdService::ShowResult::Finished);
                else if (a[2] == "skipped") ads.SetNextResult(AdService::ShowResult::Skipped);
                else if (a[2] == "failed") ads.SetNextResult(AdService::ShowResult::Failed);
                else return StepOutcome::Failed("usage: ad next finished|skipped|failed");
                return StepOutcome::Ok();
            }
            // Without a fourth argument the readiness applies to all placements, with one only to
            // the placement named.
            if (a.size() >= 3 && a.size() <= 4 && a[1] == "ready" && (a[2] == "true" || a[2] == "false")) {
                if (a.size() == 4) ads.SetReady(a[3], a[2] == "true");
                else ads.SetReadyAll(a[2] == "true");
                return StepOutcome::Ok();
            }
            return StepOutcome::Failed("usage: ad next finished|skipped|failed | ad ready true|false [PLACEMENT]");
        },
        "ad next finished|skipped|failed | ad ready true|false [PLACEMENT]");
}
