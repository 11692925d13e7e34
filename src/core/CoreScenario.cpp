#include "core/CoreScenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/SaveCodec.h"
#include "core/SaveJson.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scenario.h"

namespace {
std::optional<std::filesystem::path> SavePath(Engine& engine, const std::string& name) {
    // Only plain file names: a scenario never reaches outside the save folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return std::nullopt;
    return std::filesystem::path(engine.Config().saveDir) / name;
}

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
            std::vector<std::string> want(a.begin() + 1, a.end());
            std::vector<std::string> got;
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(engine.Config().saveDir, ec))
                got.push_back(e.path().filename().string());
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

    // `saved Settings language 1`, `saved Player namePlayer "\"Ace\""`: the field's JSON as written.
    runner.AddAssertion(
        "saved",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 4) return "usage: saved NAME FIELD JSON";
            auto path = SavePath(engine, a[1]);
            if (!path) return "not a save file name: " + a[1];
            std::optional<std::string> bytes = ReadAll(*path);
            if (!bytes) return "no save file " + a[1];
            std::optional<std::string> json = SaveCodec::Decode(*bytes);
            if (!json) return "save file " + a[1] + " is not Base64 of UTF-8 text";
            SaveJson root = SaveJson::parse(*json, nullptr, false);
            if (!root.is_object()) return "save file " + a[1] + " does not hold a record";
            // A dotted path reaches into records and lists: "holdSlots.0.id", "holdSlots.length".
            const SaveJson* at = &root;
            std::string got;
            size_t from = 0;
            while (true) {
                const size_t dot = a[2].find('.', from);
                const std::string part = a[2].substr(from, dot == std::string::npos ? std::string::npos : dot - from);
                if (at->is_array() && part == "length") {
                    got = std::to_string(at->size());
                    at = nullptr;
                } else if (at->is_array() && !part.empty() &&
                           part.find_first_not_of("0123456789") == std::string::npos) {
                    const size_t index = std::stoul(part);
                    if (index >= at->size()) return a[1] + "." + a[2] + ": the list has " + std::to_string(at->size());
                    at = &(*at)[index];
                } else {
                    auto it = at->is_object() ? at->find(part) : at->end();
                    if (!at->is_object() || it == at->end()) return "save file " + a[1] + " has no field " + a[2];
                    at = &*it;
                }
                if (dot == std::string::npos || !at) break;
                from = dot + 1;
            }
            if (at) got = SaveJsonIO::Dump(*at);
            if (got == a[3]) return std::nullopt;
            return a[1] + "." + a[2] + " is " + got + ", not " + a[3];
        },
        "saved NAME FIELD JSON");
}
