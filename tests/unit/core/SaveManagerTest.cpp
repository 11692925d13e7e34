// Save files on disk: names, exact bytes, damaged files moved aside, writes that survive a kill.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "SaveFaults.h"
#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/Player.h"
#include "core/SaveCodec.h"
#include "core/SaveManager.h"
#include "core/SettingsInfo.h"
#include "core/StoreSave.h"
#include "platform/Log.h"

namespace fs = std::filesystem;
using TypeSave = SaveManager::TypeSave;

namespace {

// Runs SaveManager against a real temporary folder and compares what its calls return with the
// names and raw bytes found on disk. SetUp makes a new folder for each test and points the shared
// manager at it, and TearDown removes it. Tests plant bytes with WriteRaw, act through the
// manager, then look with Files and ReadRaw. Where state kept by one manager matters, such as a
// notice given once or a version marker already seen, a test builds its own manager over the same
// folder. Failures come from real sockets, FIFOs, mounts and a killed child process, not from
// mocks.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nw-save-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer;
        // afterwards pattern holds the name of the folder it made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        saves.saveFolder = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Directory order is unspecified, so the names are sorted; tests rely on that when they
    // compare with literal lists or use files[0] and files[1]. Folders, links and sockets are
    // listed too, but nothing inside subfolders.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A file that cannot be opened gives an empty string, just as an empty file does, so tests
    // check the file list as well wherever the difference matters.
    std::string ReadRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Fills nested parts (a ship, its module, the module's perk) so that a round trip covers more
    // than flat fields. The item count sets the size of the record: callers pass 0 for a short
    // file and 300 or 5000 for a long write.
    static Player SamplePlayer(const std::string& name, int items = 3) {
        Player p;
        p.namePlayer = name;
        ShipInfo s;
        s.id = "s0";
        s.isOpen = true;
        s.activeModules.push_back(ItemInfo{{PerkInfo{"p"}}, "gun", 4, 1});
        p.ships.push_back(s);
        for (int i = 0; i < items; ++i) p.items.push_back(ItemInfo{{}, "item" + std::to_string(i), 1, i});
        p.idShipHangar = "s0";
        return p;
    }

public:
    // Public, like the members below, because the case tables hold lambdas taking a
    // SaveManagerTest&, and a derived test class may not reach protected members through a
    // reference to its base.
    void TakeEveryCorruptName(const std::string& name) { SaveFaults::TakeEveryCorruptName(dir, name); }
    // Replaces whatever the file held. The temporary stream is closed at the end of the statement,
    // so the bytes can be read by the next one.
    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    fs::path dir;
    SaveManager saves;
};

TEST_F(SaveManagerTest, EmptyFolderGivesNoRecordOfAnyKindAndCreatesNothing) {
    EXPECT_FALSE(saves.GetSave<Player>(TypeSave::Player));
    EXPECT_FALSE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
    EXPECT_FALSE(saves.GetSave<DangeInfo>(TypeSave::GameInfo));
    EXPECT_FALSE(saves.GetSave<EventInfo>(TypeSave::EventInfo));
    EXPECT_FALSE(saves.GetSave<Company>(TypeSave::Company));
    EXPECT_FALSE(saves.GetSave<StoreSave>(TypeSave::StorSave));
    // Looking for a record must not leave a default file or a version marker behind.
    EXPECT_TRUE(Files().empty());
}

TEST_F(SaveManagerTest, FileNamesAreTheKindNames) {
    // These strings are the names on disk. Changing one, even the spelling of "StorSave", would
    // make existing files of that kind look missing.
    const std::pair<TypeSave, const char*> names[] = {
        {TypeSave::Player, "Player"},       {TypeSave::GameInfo, "GameInfo"}, {TypeSave::Hangar, "Hangar"},
        {TypeSave::EventInfo, "EventInfo"}, {TypeSave::Settings, "Settings"}, {TypeSave::Company, "Company"},
        {TypeSave::StorSave, "StorSave"},
    };
    for (auto [key, name] : names) EXPECT_STREQ(SaveManager::FileName(key), name);
}

TEST_F(SaveManagerTest, WrittenRecordReadsBackAndTheFileIsExactlyBase64OfItsJson) {
    // The Cyrillic name takes several bytes per letter in UTF-8, so the round trip also covers
    // text outside ASCII.
    const Player p = SamplePlayer("Вега");
    ASSERT_TRUE(saves.Save(TypeSave::Player, p));
    EXPECT_EQ(Files(), std::vector<std::string>{"Player"});
    const std::string bytes = ReadRaw(dir / "Player");
    EXPECT_EQ(bytes, SaveCodec::Base64Encode(RecordJson::ToJson(p)));
    // The comparison above uses the same encoder on both sides and would not notice if it began to
    // wrap its lines; this check would.
    EXPECT_EQ(bytes.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(saves.GetSave<Player>(TypeSave::Player), p);

    // A second write replaces the first whole.
    const Player q = SamplePlayer("B", 0);
    // The second record has no items and is therefore shorter, so bytes left over from the first
    // would show up as a damaged file.
    ASSERT_TRUE(saves.Save(TypeSave::Player, q));
    EXPECT_EQ(saves.GetSave<Player>(TypeSave::Player), q);
    EXPECT_EQ(Files(), std::vector<std::string>{"Player"});
}

TEST_F(SaveManagerTest, UnreadableFilesAreMovedAsideAndTreatedAsMissing) {
    const std::string good = SaveCodec::Encode(RecordJson::ToJson(SamplePlayer("x", 20)));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The rows aim at different stages of reading: the Base64 layer, the text encoding, the JSON
    // syntax and the shape of the record. An empty file counts as damaged, not as missing.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2 + 1)},
        {"not Base64", "this is not base64!"},
        {"Base64 of invalid JSON", SaveCodec::Base64Encode("{\"ships\":[")},
        {"Base64 of invalid UTF-8", SaveCodec::Base64Encode("{\"namePlayer\":\"\xff\"}")},
        {"JSON of the wrong shape", SaveCodec::Base64Encode(R"({"ships":5})")},
        {"JSON that is not an object", SaveCodec::Base64Encode("[1,2]")},
        {"empty", ""},
    };
    std::vector<std::string> told;
    saves.onFileSetAside = [&](const std::string& keptAs) { told.push_back(keptAs); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the folder is rebuilt; the manager stays the same. The rows therefore also show
        // that each damaged file is reported, unlike a storage problem, which is told once.
        fs::remove_all(dir);
        fs::create_directories(dir);
        told.clear();
        WriteRaw("Player", c.bytes);
        // Created anew for each row, so a message logged for an earlier row cannot satisfy the
        // check below.
        LogCapture log;
        EXPECT_FALSE(saves.GetSave<Player>(TypeSave::Player));
        EXPECT_TRUE(log.Contains("moved aside"));

        std::vector<std::string> files = Files();
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 is a starts-with test. The rest of the name depends on the clock
        // and cannot be compared.
        EXPECT_EQ(files[0].rfind("Player.corrupt-", 0), 0u) << files[0];
        EXPECT_EQ(ReadRaw(dir / files[0]), c.bytes) << "the damaged file is kept as it was";
        EXPECT_EQ(told, std::vector<std::string>{(dir / files[0]).string()}) << "the player is told where it is";

        // The game goes on with defaults and saves normally.
        EXPECT_FALSE(saves.GetSave<Player>(TypeSave::Player));
        ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("again")));
        EXPECT_EQ(saves.GetSave<Player>(TypeSave::Player)->namePlayer, "again");
    }
}

TEST_F(SaveManagerTest, AnEarlierDamagedFileIsNeverOverwritten) {
    WriteRaw("Settings", "first!");
    EXPECT_FALSE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
    // Both moves normally fall within one second, where the time stamp alone would give the same
    // name twice; the second file then needs a numbered suffix to avoid replacing the first.
    WriteRaw("Settings", "second!");
    EXPECT_FALSE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
    std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 2u);
    // Which of the two names sorts first does not matter, only that both contents survive, hence a
    // set.
    std::set<std::string> contents = {ReadRaw(dir / files[0]), ReadRaw(dir / files[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first!", "second!"}));
}

TEST_F(SaveManagerTest, UntrustedValuesAreClampedOnRead) {
    // The numbers are chosen to expose narrowing before clamping. In 32 bits, 4294967296 (2 to the
    // power 32) becomes 0 and would miss the upper limit, and -7000000000 becomes the positive
    // 1589934592 and would miss the lower one.
    WriteRaw("Player",
             SaveCodec::Base64Encode(R"({"items":[{"id":"coins","count":-7000000000,"level":0}],"level":4294967296})"));
    std::optional<Player> p = saves.GetSave<Player>(TypeSave::Player);
    ASSERT_TRUE(p);
    // The count is limited on the negative side as well, and a level of 0 is raised to 1. One
    // value out of range does not cost the player the rest of the record.
    EXPECT_EQ(p->items.at(0).count, -SaveLimits::kMaxCount);
    EXPECT_EQ(p->items.at(0).level, 1);
    EXPECT_EQ(p->level, SaveLimits::kMaxLevel);
}

TEST_F(SaveManagerTest, FailedWriteReportsFailureTellsThePlayerAndKeepsThePreviousFile) {
    const Player p = SamplePlayer("keep");
    ASSERT_TRUE(saves.Save(TypeSave::Player, p));
    // Leftovers at the old temporary names (a folder, a dangling link) do not block saving.
    fs::create_directory(dir / "Player.tmp");
    fs::create_symlink(dir / "gone", dir / "Settings.tmp");
    // A writer using the fixed name "Player.tmp" would fail here, because a folder cannot be
    // opened as a file for writing.
    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("next")));
    ASSERT_TRUE(saves.Save(TypeSave::Settings, SettingsInfo{}));
    EXPECT_EQ(saves.GetSave<Player>(TypeSave::Player)->namePlayer, "next");
    EXPECT_FALSE(saves.HasStorageProblem());

    // A folder that cannot take files (here: a path through a plain file) fails every write,
    // and the player is told once.
    WriteRaw("plain", "x");
    SaveManager nowhere;
    // One part of this path is a plain file, so the folder can be neither made nor opened. That
    // holds for the super-user too, who would get past mere permission bits.
    nowhere.saveFolder = (dir / "plain" / "folder").string();
    std::vector<std::string> told;
    nowhere.onStorageProblem = [&](const std::string& folder) { told.push_back(folder); };
    LogCapture log;
    EXPECT_FALSE(nowhere.Save(TypeSave::Settings, SettingsInfo{}));
    EXPECT_FALSE(nowhere.Save(TypeSave::Player, p));
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_TRUE(nowhere.HasStorageProblem());
    // Two writes of different kinds failed, yet the list has one entry: the notice belongs to the
    // folder, not to each file.
    EXPECT_EQ(told, std::vector<std::string>{nowhere.saveFolder});
}

// What a save cut short leaves behind is cleared at the first use of the folder; nothing else.
TEST_F(SaveManagerTest, LeftoverTemporaryFilesOfSavesAreRemovedAndNothingElse) {
    // The pattern to clear is a known file name, ".tmp-" and six characters. VersionSave counts as
    // a known name although it is not one of the record kinds.
    WriteRaw("Player.tmp-a1B2c3", "half a save");
    WriteRaw("VersionSave.tmp-zzzzzz", "half");
    // Each of the next three differs from the pattern in one respect: eight characters after the
    // dash, an unknown name in front, and a folder instead of a file.
    WriteRaw("Player.tmp-toolong1", "kept");
    WriteRaw("Notes.tmp-a1B2c3", "kept");
    fs::create_directory(dir / "Settings.tmp-qwerty");
    // This save is the first use of the folder by this manager, which is what sets off the
    // clearing.
    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("p")));
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"Notes.tmp-a1B2c3", "Player", "Player.tmp-toolong1", "Settings.tmp-qwerty"}));
}

using SaveFaults::MakeSocket;

// Only regular files of a sane size are read; anything else is moved aside like a damaged file,
// without blocking (a FIFO) or reading without end (a link to an endless device).
TEST_F(SaveManagerTest, FilesThatAreNotPlainOrAreHugeAreMovedAsideNotRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* logged;
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so both
    // need a check of the file type before any reading. A socket already fails to open, hence its
    // different log text.
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"socket", [](const fs::path& p) { MakeSocket(p); }, "cannot read"},
        {"oversize file",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             // Seeking to the limit and writing one byte gives a size of kMaxFileBytes + 1, the
             // smallest that is too large. The skipped part is a hole, which on most file systems
             // takes up no space.
             out.seekp(static_cast<std::streamoff>(SaveManager::kMaxFileBytes));
             out << 'A';
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / "Settings");
        LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
        // A generous bound that a short check and a rename stay well under, while waiting on a
        // pipe or reading an endless device would not.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("moved aside"));
        std::vector<std::string> files = Files();
        // A single entry under the new name shows that the object was moved, not copied. For the
        // link, it is the link that moves and not the device it points to.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind("Settings.corrupt-", 0), 0u) << files[0];
        ASSERT_TRUE(saves.Save(TypeSave::Settings, SettingsInfo{}));
        EXPECT_TRUE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
    }
}

// A file that can be neither read nor moved aside is never written over in that run (a save of
// it fails, deleting it does nothing) and the player is told; other files still save.
TEST_F(SaveManagerTest, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    struct Case {
        const char* what;
        std::function<void(SaveManagerTest&)> make;
    };
    const Case cases[] = {
        {"unreadable (a socket), every name for this second taken",
         [](SaveManagerTest& t) {
             MakeSocket(t.dir / "Player");
             t.TakeEveryCorruptName("Player");
         }},
        {"damaged, every name for this second taken",
         [](SaveManagerTest& t) {
             t.WriteRaw("Player", "damaged!");
             t.TakeEveryCorruptName("Player");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A new manager for each row, because both the refusal to write and the notice already
        // given last as long as the manager does.
        SaveManager fresh;
        fresh.saveFolder = dir.string();
        int told = 0;
        fresh.onStorageProblem = [&](const std::string&) { ++told; };
        c.make(*this);
        // symlink_status looks at the entry without opening it, so it works for the socket as
        // well. Bytes are compared only for the regular file, since a socket has none to read.
        const auto before = fs::symlink_status(dir / "Player").type();
        const std::string bytes = fs::is_regular_file(dir / "Player") ? ReadRaw(dir / "Player") : "";
        LogCapture log;
        // The read comes first because it is what finds the file unusable; the refusals checked
        // next rest on that finding.
        EXPECT_FALSE(fresh.GetSave<Player>(TypeSave::Player));
        EXPECT_TRUE(log.Contains("could not be moved aside"));
        // A write that ends in a rename would succeed even over a socket, so this failure has to
        // come from the manager's own refusal.
        EXPECT_FALSE(fresh.Save(TypeSave::Player, SamplePlayer("default")));
        fresh.DeleteSave(TypeSave::Player);
        EXPECT_EQ(fs::symlink_status(dir / "Player").type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(ReadRaw(dir / "Player"), bytes);
        }
        // The failed read, the refused save and the ignored delete add up to one notice.
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(fresh.Save(TypeSave::Settings, SettingsInfo{}));
    }
}

// With no save folder nothing is read from or written to the working folder.
TEST(SaveManagerNoFolder, ReadsAndWritesNothing) {
    std::string pattern = (fs::temp_directory_path() / "nw-cwd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The working folder belongs to the whole process, so it has to be put back for the tests that
    // run later.
    const fs::path old = fs::current_path();
    fs::current_path(pattern);
    // A valid record under the right name: if an empty saveFolder were taken as a relative path,
    // the read below would find it and DeleteAllSave would remove it.
    std::ofstream("Player", std::ios::binary) << SaveCodec::Encode(RecordJson::ToJson(Player{}));
    SaveManager saves;
    EXPECT_FALSE(saves.GetSave<Player>(TypeSave::Player));
    EXPECT_FALSE(saves.Save(TypeSave::Settings, SettingsInfo{}));
    EXPECT_FALSE(saves.SaveBeside(TypeSave::Player, "dropped", Player{}));
    saves.DeleteAllSave();
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(".")) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Player"});
    // Having no folder is a state of its own and is not reported as a storage problem.
    EXPECT_FALSE(saves.HasStorageProblem());
    // Leave the folder before removing it, or the process would be left in a working folder that
    // no longer exists.
    fs::current_path(old);
    fs::remove_all(pattern);
}

TEST_F(SaveManagerTest, RecordsWrittenBesideAFileNeverReplaceOne) {
    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("main")));
    ASSERT_TRUE(saves.SaveBeside(TypeSave::Player, "dropped", SamplePlayer("one")));
    ASSERT_TRUE(saves.SaveBeside(TypeSave::Player, "dropped", SamplePlayer("two")));
    std::set<std::string> names;
    for (const std::string& f : Files())
        if (f.rfind("Player.dropped-", 0) == 0) {
            // GetSave reads only the main file of a kind, so the ones beside it are decoded by
            // hand.
            std::optional<std::string> json = SaveCodec::Decode(ReadRaw(dir / f));
            ASSERT_TRUE(json);
            // A record that fails to parse adds the empty name of a default Player, which makes
            // the comparison below fail instead of passing unnoticed.
            names.insert(RecordJson::FromJson<Player>(*json).value_or(Player{}).namePlayer);
        }
    EXPECT_EQ(names, (std::set<std::string>{"one", "two"}));
    EXPECT_EQ(saves.GetSave<Player>(TypeSave::Player)->namePlayer, "main");
}

TEST_F(SaveManagerTest, DeleteSaveAndDeleteAllSave) {
    saves.DeleteSave(TypeSave::GameInfo);  // nothing there: nothing happens
    ASSERT_TRUE(saves.Save(TypeSave::GameInfo, DangeInfo{}));
    ASSERT_TRUE(saves.Save(TypeSave::Settings, SettingsInfo{}));
    saves.DeleteSave(TypeSave::GameInfo);
    EXPECT_EQ(Files(), std::vector<std::string>{"Settings"});

    saves.idVersionSave = 7;
    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("p")));
    saves.DeleteAllSave();
    EXPECT_EQ(Files(), std::vector<std::string>{"VersionSave"});
    // The marker is the decimal number as text, in Base64 like the records: "7" is stored as
    // "Nw==".
    EXPECT_EQ(ReadRaw(dir / "VersionSave"), SaveCodec::Base64Encode("7"));
}

// A child process saves in a loop and is killed at a random moment, many times: the file must
// always hold the last complete record (old or new), never a torn one. The child reports its
// first finished save through a pipe, so every kill lands inside the loop, not before it.
TEST_F(SaveManagerTest, KilledMidSaveLeavesOldOrNewNeverTorn) {
    // Many items make each write longer, which gives the kill a better chance of landing in the
    // middle of one.
    constexpr int kItems = 300;
    constexpr int kRounds = 120;
    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("gen0", kItems)));
    // The fixed seed repeats the same delays on each run; where the kill lands still depends on
    // scheduling.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int lastGeneration = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // The child begins one above the last generation read back. As it reports only after that
        // save has finished, finding anything lower later means a finished save was lost.
        const int start = lastGeneration + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Log::SetConsoleEnabled(false);
            // The loop has no normal end: the child leaves by SIGKILL or _exit, so it never
            // returns into the test framework or runs TearDown on the folder the parent is using.
            for (int g = start;; ++g) {
                saves.Save(TypeSave::Player, SamplePlayer("gen" + std::to_string(g), kItems));
                if (g == start) {
                    const char done = 1;
                    if (::write(pipeFds[1], &done, 1) != 1) ::_exit(1);
                }
            }
        }
        ::close(pipeFds[1]);
        char done = 0;
        // Waits for the first finished save. The parent has closed its own writing end, so if the
        // child dies early the read returns 0 and the test fails instead of hanging.
        ASSERT_EQ(::read(pipeFds[0], &done, 1), 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child has been reaped, no writer is left and the file cannot change during the
        // checks.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::optional<Player> p = saves.GetSave<Player>(TypeSave::Player);
        ASSERT_TRUE(p) << "round " << round << ": the save file was torn";
        ASSERT_EQ(p->items.size(), static_cast<size_t>(kItems));
        // Drops the "gen" prefix, so "gen17" gives 17. If start was 17 and the kill came while 21
        // was being written, either 20 or 21 is a correct result, and the next round starts one
        // above it.
        const int generation = std::stoi(p->namePlayer.substr(3));
        ASSERT_GE(generation, start) << "round " << round << ": a finished save was lost";
        lastGeneration = generation;
        // A torn file might be moved aside by the read, so the folder is searched for that trace
        // as well.
        for (const std::string& f : Files()) ASSERT_EQ(f.find("corrupt"), std::string::npos) << f;
    }
}

// A later version may mark its saves with a VersionSave above ours: this version reads them but
// touches nothing, so that going back to the later version loses nothing.
TEST_F(SaveManagerTest, SavesOfANewerVersionAreReadButNeverWrittenMovedOrDeleted) {
    // Of these values, 2 is the lowest that counts as newer. The long one does not fit in 64 bits
    // and must still count as newer, not as unreadable; text that is no number counts as not
    // newer.
    const struct {
        const char* version;
        bool newer;
    } cases[] = {
        {"2", true}, {"99999999999999999999999", true}, {"1", false}, {"0", false}, {"-3", false}, {"two", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            // Writes the records before any version marker exists. The marker is added afterwards
            // and met by a manager that has not used the folder yet.
            SaveManager first;
            first.saveFolder = dir.string();
            ASSERT_TRUE(first.Save(TypeSave::Player, SamplePlayer("later")));
            ASSERT_TRUE(first.Save(TypeSave::GameInfo, DangeInfo{}));
        }
        WriteRaw(SaveManager::kVersionFileName, SaveCodec::Encode(c.version));
        // Normally this would be moved aside on reading. With a newer marker it has to stay in
        // place, which the comparison with the earlier file list shows.
        WriteRaw("Settings", "damaged, or of a shape only the later version knows");
        const std::vector<std::string> before = Files();
        const std::string player = ReadRaw(dir / "Player");

        SaveManager saves2;
        saves2.saveFolder = dir.string();
        int told = 0;
        saves2.onStorageProblem = [&](const std::string&) { ++told; };
        LogCapture log;
        ASSERT_TRUE(saves2.GetSave<Player>(TypeSave::Player));
        EXPECT_EQ(saves2.GetSave<Player>(TypeSave::Player)->namePlayer, "later");
        EXPECT_FALSE(saves2.GetSave<SettingsInfo>(TypeSave::Settings));
        EXPECT_EQ(saves2.FromNewerVersion(), c.newer);
        if (c.newer) {
            // Reading alone has brought the notice; no write has been tried yet.
            EXPECT_EQ(told, 1);
            EXPECT_TRUE(log.Contains("newer"));
            EXPECT_FALSE(saves2.Save(TypeSave::Player, SamplePlayer("downgraded")));
            EXPECT_FALSE(saves2.SaveBeside(TypeSave::Player, "dropped", SamplePlayer("dropped")));
            saves2.DeleteSave(TypeSave::GameInfo);
            saves2.DeleteAllSave();
            EXPECT_EQ(Files(), before) << "nothing is written, moved aside or deleted";
            EXPECT_EQ(ReadRaw(dir / "Player"), player);
        } else {
            // The damaged Settings file does not count here, because files set aside are reported
            // through onFileSetAside and not through this callback.
            EXPECT_EQ(told, 0);
            EXPECT_TRUE(saves2.Save(TypeSave::Player, SamplePlayer("mine")));
            EXPECT_EQ(saves2.GetSave<Player>(TypeSave::Player)->namePlayer, "mine");
        }
    }
}

// Fields this version does not know (from a later version) are read past; the file as it was is
// kept beside before this version writes over it, once per run.
TEST_F(SaveManagerTest, AFileWithFieldsThisVersionDoesNotKnowIsCopiedBeforeItIsWrittenAgain) {
    const std::string json = RecordJson::ToJson(SamplePlayer("ace"));
    std::string later = json;
    // Adds one unknown field at the top level, before the last closing brace, and then one deep
    // inside a module. The 9 is the length of the replaced text "perks":[ with its quotes.
    later.insert(later.rfind('}'), R"(,"prestige":3)");
    later.replace(later.find(R"("perks":[)"), 9, R"("glow":true,"perks":[)");
    const std::string laterFile = SaveCodec::Encode(later);
    WriteRaw("Player", laterFile);
    // The control: this file holds only known fields, so it must get no copy.
    WriteRaw("Settings", SaveCodec::Encode(RecordJson::ToJson(SettingsInfo{})));

    LogCapture log;
    std::optional<Player> p = saves.GetSave<Player>(TypeSave::Player);
    ASSERT_TRUE(p);
    // Writing the record out again gives the JSON without the two added fields. A save would lose
    // them, which is why the copy is needed.
    EXPECT_EQ(RecordJson::ToJson(*p), json);
    ASSERT_TRUE(saves.GetSave<SettingsInfo>(TypeSave::Settings));
    EXPECT_TRUE(log.Contains("prestige")) << "the log names the fields";
    EXPECT_TRUE(log.Contains("ships[0].activeModules[0].glow"));
    std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 3u) << "only the Player file holds more";
    // Sorted, the names are Player, Player.newer-... and Settings, so the copy is at index 1. It
    // is there before any save is made.
    ASSERT_EQ(files[1].rfind("Player.newer-", 0), 0u) << files[1];

    ASSERT_TRUE(saves.Save(TypeSave::Player, SamplePlayer("ace, later")));
    EXPECT_EQ(ReadRaw(dir / files[1]), laterFile) << "the copy is the file as the later version left it";
    // Puts the later version's file back and reads it with the same manager, which has already
    // made its copy.
    WriteRaw("Player", laterFile);
    ASSERT_TRUE(saves.GetSave<Player>(TypeSave::Player));
    EXPECT_EQ(Files().size(), 3u) << "one copy per run";
    EXPECT_FALSE(saves.HasStorageProblem());
}

// A real full or read-only file system (a small tmpfs; mounting needs the super-user): a save that
// does not fit or cannot be written says so, keeps the previous file whole, leaves no temporary
// file and tells the player once.
TEST_F(SaveManagerTest, AFullOrReadOnlyFileSystemKeepsThePreviousFile) {
    const fs::path mnt = dir / "small";
    fs::create_directory(mnt);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // Unmounts on every way out of the test body, failed assertions included, and so before
    // TearDown removes the folder that holds the mount. MNT_DETACH works even if something there
    // is still open.
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mnt};

    for (const char* state : {"full", "read-only"}) {
        SCOPED_TRACE(state);
        // A new manager for each state, so that the single notice is counted afresh.
        SaveManager small;
        small.saveFolder = mnt.string();
        int told = 0;
        small.onStorageProblem = [&](const std::string&) { ++told; };
        ASSERT_TRUE(small.Save(TypeSave::Player, SamplePlayer("kept", 10)));
        const std::string kept = ReadRaw(mnt / "Player");
        // Far more than 64 KiB in the full case; in the read-only case even a small record fails.
        const bool full = std::string(state) == "full";
        if (!full) {
            // Done only after the "kept" record has been written. A read-only mount also refuses
            // the super-user, which file permissions would not.
            ASSERT_EQ(::mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }
        LogCapture log;
        EXPECT_FALSE(small.Save(TypeSave::Player, SamplePlayer("lost", full ? 5000 : 10)));
        EXPECT_FALSE(small.Save(TypeSave::Player, SamplePlayer("lost again", full ? 5000 : 10)));
        // The log has to carry the system's own reason, so that a full disk can be told from a
        // read-only one.
        EXPECT_TRUE(log.Contains(full ? "No space left" : "Read-only"));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(ReadRaw(mnt / "Player"), kept);
        EXPECT_EQ(small.GetSave<Player>(TypeSave::Player)->namePlayer, "kept");
        size_t entries = 0;
        // Adds 1 for each entry with another name, so the total of 1 is the Player file itself.
        for (auto& e : fs::directory_iterator(mnt)) entries += e.path().filename() != "lost+found";
        EXPECT_EQ(entries, 1u) << "no temporary file is left";
        if (!full) {
            ASSERT_EQ(::mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
        }
    }
}

}  // namespace
