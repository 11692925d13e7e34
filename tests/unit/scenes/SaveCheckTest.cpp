// The save check the soak runs rely on: it must pass what the game writes and catch each way a
// save folder can go wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Player.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "scenes/SaveCheck.h"

namespace {
namespace fs = std::filesystem;

// A scratch save folder for one case, deleted with its contents when the object goes out of scope.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name) : path(fs::temp_directory_path() / ("nw-savecheck-" + name)) {
        // Clears what an interrupted earlier run may have left, since one extra file would change
        // the file count and the faults.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    void Write(const std::string& file, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the check reads them. Binary mode keeps the encoded text free of newline translation.
        std::ofstream(path / file, std::ios::binary) << bytes;
    }
};

TEST(SaveCheck, PassesWhatTheGameWritesAndNamesEachFault) {
    Player player;
    player.namePlayer = "Ace";
    const std::string good = SaveCodec::Encode(RecordJson::ToJson(player));
    struct Case {
        const char* what;
        std::string file, bytes;
        const char* fault;  // nullptr: valid
    };
    // Several rows hold the same good bytes and differ in file name alone: "Player.dropped-"
    // passes, while "Player.corrupt-", "Player.tmp-" and "Notes" are faults whatever they contain.
    const Case cases[] = {
        {"a profile", "Player", good, nullptr},
        {"a version file", "VersionSave", SaveCodec::Encode("1"), nullptr},
        {"profile records kept aside", "Player.dropped-20270104", good, nullptr},
        {"no encoding", "Player", "{\"level\": 3}", "does not decode"},
        {"another shape", "Player", SaveCodec::Encode("{\"level\": \"high\"}"), "not a record of its kind"},
        {"a level past the range", "Player", SaveCodec::Encode("{\"level\": 0}"), "a number outside its range"},
        {"a run record in the profile's place", "Company", SaveCodec::Encode("{\"modePlays\": 5}"),
         "not a record of its kind"},
        {"a save cut short", "Player.tmp-ab12cd", good, "a temporary file"},
        {"a file moved aside", "Player.corrupt-20270104", good, "moved aside"},
        {"a stranger", "Notes", good, "not a file the game writes"},
        {"a version that is not one", "VersionSave", SaveCodec::Encode("v2"), "not a version number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder("case");
        folder.Write(c.file, c.bytes);
        SaveCheckResult r = CheckSaveFolder(folder.path.string());
        // A file counts as seen even when it is faulty or unknown.
        EXPECT_EQ(r.files, 1);
        if (!c.fault) {
            EXPECT_TRUE(r.ok()) << (r.faults.empty() ? "" : r.faults[0]);
        } else {
            // Exactly one fault per bad file; the assert also guards the faults[0] reads below.
            ASSERT_EQ(r.faults.size(), 1u);
            EXPECT_NE(r.faults[0].find(c.file + ": "), std::string::npos) << r.faults[0];
            EXPECT_NE(r.faults[0].find(c.fault), std::string::npos) << r.faults[0];
        }
    }
    // A folder that does not exist must fail, not pass as one with no faults in it.
    EXPECT_FALSE(CheckSaveFolder((fs::temp_directory_path() / "nw-savecheck-none").string()).ok());
}
}  // namespace
