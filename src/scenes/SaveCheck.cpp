/*
 * Checks a save folder file by file and collects readable faults without changing anything. Each
 * file passes through name checks, decoding and then a reader chosen by its name. A record must
 * parse as its kind and also survive a round trip: it is written back to JSON and compared with
 * the text it came from. A file gets at most one fault, the first one met.
 */
#include "scenes/SaveCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/Player.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "core/SaveJson.h"
#include "core/SaveManager.h"
#include "core/SettingsInfo.h"
#include "core/StoreSave.h"

namespace {

// Where `read` (the record as the game holds it after reading) says otherwise than `saved` (what
// the file says), for the keys both have: the reader pulls a number outside its field's range into
// it, so a file that holds one reads back otherwise. Empty when they agree.
std::optional<std::string> Disagrees(const SaveJson& saved, const SaveJson& read, const std::string& at) {
    if (saved.is_object() && read.is_object()) {
        // Keys found on one side only are skipped, so fields the record does not know, or that the
        // file lacks, are no fault. The path grows with the descent, as in "a.b.2" for the third
        // entry of an array.
        for (auto it = saved.begin(); it != saved.end(); ++it)
            if (read.contains(it.key()))
                if (auto d = Disagrees(it.value(), read.at(it.key()), at.empty() ? it.key() : at + "." + it.key()))
                    return d;
        return std::nullopt;
    }
    if (saved.is_array() && read.is_array()) {
        if (saved.size() != read.size()) return at + " (entries)";
        for (size_t i = 0; i < saved.size(); ++i)
            if (auto d = Disagrees(saved[i], read[i], at + "." + std::to_string(i))) return d;
        return std::nullopt;
    }
    if (saved.is_number() && read.is_number()) {
        const double a = saved.get<double>(), b = read.get<double>();
        // The tolerance is relative above 1 and absolute below it: 0.000001 for a saved 0.5, but
        // 0.001 for 1000. A saved 300 read back as 255 is far outside it, so its path is returned.
        return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)) ? std::nullopt : std::optional<std::string>(at);
    }
    // Strings, booleans and values of differing types are not compared; whether they fit is left
    // to the reader.
    return std::nullopt;
}

// Reads `json` as a record of kind R; empty when it is one, else why not.
template <class R>
std::optional<std::string> ReadAs(const std::string& json) {
    R record{};
    std::string error;
    // This comes first so that the comparison below runs only on text already accepted as a
    // record.
    if (!RecordJson::Read(json, MakeRecordRef(record), &error)) return "not a record of its kind: " + error;
    if (auto at = Disagrees(SaveJsonIO::Parse(json), SaveJsonIO::ToJson(MakeRecordRef(record)), ""))
        return "a number outside its range at " + *at;
    return std::nullopt;
}

std::optional<std::string> CheckRecord(const std::string& kind, const std::string& json) {
    using T = SaveManager::TypeSave;
    // The kind is matched against the whole file name the save manager gives each type, so a new
    // save type needs its own line here.
    auto is = [&](T t) { return kind == SaveManager::FileName(t); };
    if (is(T::Player)) return ReadAs<Player>(json);
    if (is(T::GameInfo)) return ReadAs<DangeInfo>(json);
    if (is(T::EventInfo)) return ReadAs<EventInfo>(json);
    if (is(T::Settings)) return ReadAs<SettingsInfo>(json);
    if (is(T::Company)) return ReadAs<Company>(json);
    if (is(T::StorSave)) return ReadAs<StoreSave>(json);
    if (kind == SaveManager::kVersionFileName) {
        // Only plain digits pass: an empty text, a sign or a trailing newline is a fault.
        const bool digits =
            !json.empty() && std::all_of(json.begin(), json.end(), [](char c) { return c >= '0' && c <= '9'; });
        return digits ? std::nullopt : std::optional<std::string>("not a version number");
    }
    return "not a file the game writes";
}

}  // namespace

SaveCheckResult CheckSaveFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    SaveCheckResult result;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        result.faults.push_back(folder + ": not a folder");
        return result;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the fault list the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // Counted before any check, so faulty entries and subfolders are in the total too.
        ++result.files;
        const std::string name = path.filename().string();
        auto fault = [&](const std::string& why) { result.faults.push_back(name + ": " + why); };
        // is_regular_file follows links, so a link to a plain file needs the second test to be
        // refused.
        if (!fs::is_regular_file(path, ec) || fs::is_symlink(path, ec)) {
            fault("not a plain file");
            continue;
        }
        if (name.find(".tmp-") != std::string::npos) {
            fault("a temporary file left by a save cut short");
            continue;
        }
        if (name.find(".corrupt-") != std::string::npos) {
            fault("a file the game found damaged and moved aside");
            continue;
        }
        // The records whose ids the catalog lacked, kept beside the profile: a profile too.
        const std::string kind = name.substr(0, name.find(".dropped-"));
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open has failbit set without eofbit and stops here; an empty one
        // opens normally and goes on to Decode.
        if (!in.good() && !in.eof()) {
            fault("cannot be read");
            continue;
        }
        std::optional<std::string> json = SaveCodec::Decode(bytes);
        if (!json) {
            fault("does not decode");
            continue;
        }
        if (auto why = CheckRecord(kind, *json)) fault(*why);
    }
    return result;
}
