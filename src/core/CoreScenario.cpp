#include "core/CoreScenario.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
            if (a.size() != 4 || a[1] != "write")
                return StepOutcome::Failed("usage: savefile write NAME JSON");
            auto path = SavePath(engine, a[2]);
            if (!path) return StepOutcome::Failed("not a save file name: " + a[2]);
            std::ofstream(*path, std::ios::binary) << SaveCodec::Encode(a[3]);
            return StepOutcome::Ok();
        },
        "savefile write NAME JSON");

    runner.AddAssertion(
        "savefile",
        [](Engine& engine, const ScenarioRunner::Args& a) -> std::optional<std::string> {
            if (a.size() != 3 || (a[2] != "present" && a[2] != "absent"))
                return "usage: savefile NAME present|absent";
            auto path = SavePath(engine, a[1]);
            if (!path) return "not a save file name: " + a[1];
            std::error_code ec;
            const bool present = std::filesystem::exists(*path, ec);
            if (present == (a[2] == "present")) return std::nullopt;
            return "save file " + a[1] + (present ? " exists" : " does not exist");
        },
        "savefile NAME present|absent");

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
            auto it = root.find(a[2]);
            if (it == root.end()) return "save file " + a[1] + " has no field " + a[2];
            const std::string got = SaveJsonIO::Dump(*it);
            if (got == a[3]) return std::nullopt;
            return a[1] + "." + a[2] + " is " + got + ", not " + a[3];
        },
        "saved NAME FIELD JSON");
}
