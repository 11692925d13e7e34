// Checked-in save files, one per kind of saved record, written by the game: each must read
// through the save manager and be written back byte for byte. A change of a saved format (a key
// renamed, reordered, dropped or added, a number written another way) fails here; when the change
// is meant, the files in tests/data/saves are rewritten with it (tests/data/saves/README.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/Player.h"
#include "core/SaveCodec.h"
#include "core/SaveManager.h"
#include "core/SettingsInfo.h"
#include "core/StoreSave.h"

namespace fs = std::filesystem;
using TypeSave = SaveManager::TypeSave;

namespace {
const fs::path kGolden = fs::path(NW_TEST_DATA) / "saves";

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the golden file of `key` from a save folder of its own, writes the record back, and
// compares the files. Also refuses a golden file that is only defaults (it would show nothing).
template <class R>
void ReadsAndRewritesByteForByte(TypeSave key) {
    const std::string name = SaveManager::FileName(key);
    SCOPED_TRACE(name);
    const std::string golden = ReadBytes(kGolden / name);
    ASSERT_FALSE(golden.empty()) << "no golden file " << (kGolden / name);

    std::string pattern = (fs::temp_directory_path() / "nw-golden-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::copy_file(kGolden / name, dir / name);
    SaveManager saves;
    saves.saveFolder = dir.string();

    std::optional<R> record = saves.GetSave<R>(key);
    ASSERT_TRUE(record) << "the golden file no longer reads: " << SaveCodec::Decode(golden).value_or("(not Base64)");
    EXPECT_NE(RecordJson::ToJson(*record), RecordJson::ToJson(R{})) << "the golden file holds only defaults";

    fs::remove(dir / name);
    ASSERT_TRUE(saves.Save(key, *record));
    const std::string rewritten = ReadBytes(dir / name);
    EXPECT_EQ(rewritten, golden) << "golden:    " << SaveCodec::Decode(golden).value_or("?") << "\n"
                                 << "rewritten: " << SaveCodec::Decode(rewritten).value_or("?");
    fs::remove_all(dir);
}
}  // namespace

TEST(GoldenSaves, EveryRecordKindReadsAndIsRewrittenByteForByte) {
    ReadsAndRewritesByteForByte<Player>(TypeSave::Player);
    ReadsAndRewritesByteForByte<DangeInfo>(TypeSave::GameInfo);
    ReadsAndRewritesByteForByte<EventInfo>(TypeSave::EventInfo);
    ReadsAndRewritesByteForByte<SettingsInfo>(TypeSave::Settings);
    ReadsAndRewritesByteForByte<Company>(TypeSave::Company);
    ReadsAndRewritesByteForByte<StoreSave>(TypeSave::StorSave);
}

// The golden files cover every kind that has a file: a new kind of save file needs its own.
TEST(GoldenSaves, EveryKindWithAFileHasAGoldenFile) {
    for (int i = 0; i < SaveManager::kTypeSaveCount; ++i) {
        const auto key = static_cast<TypeSave>(i);
        // Hangar names no file of its own: the hangar's ships live in the Player file.
        if (key == TypeSave::Hangar) continue;
        EXPECT_TRUE(fs::exists(kGolden / SaveManager::FileName(key))) << SaveManager::FileName(key);
    }
}

// A Settings file from before the interface scale and the colour-blind marks keeps what it held
// and reads the new keys as their defaults, so an update never resets a player's settings.
TEST(GoldenSaves, ASettingsFileFromBeforeTheInterfaceKeysStillReads) {
    std::string pattern = (fs::temp_directory_path() / "nw-golden-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string name = SaveManager::FileName(TypeSave::Settings);
    fs::copy_file(kGolden / "older" / name, dir / name);
    SaveManager saves;
    saves.saveFolder = dir.string();
    const std::optional<SettingsInfo> old = saves.GetSave<SettingsInfo>(TypeSave::Settings);
    ASSERT_TRUE(old);
    EXPECT_FLOAT_EQ(old->volumeCommonSound, 0.35f);
    EXPECT_EQ(old->language, 0);
    EXPECT_EQ(old->quality, 2);
    EXPECT_EQ(old->interfaceScale, 100);
    EXPECT_FALSE(old->colorBlind);
    // Nothing was set aside as damaged.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);
    fs::remove_all(dir);
}

// A run written before the map shop existed reads as the same run with no shop: everything it
// holds comes through, the shop's goods are empty, and no star reads as a shop.
TEST(GoldenSaves, AGameInfoFromBeforeTheMapShopReadsWithoutAShop) {
    auto read = [](const fs::path& folder) {
        SaveManager saves;
        saves.saveFolder = folder.string();
        return saves.GetSave<DangeInfo>(TypeSave::GameInfo);
    };
    std::optional<DangeInfo> older = read(kGolden / "older");
    std::optional<DangeInfo> current = read(kGolden);
    ASSERT_TRUE(older);
    ASSERT_TRUE(current);
    ASSERT_FALSE(current->shopOffers.empty()) << "the current golden file shows the shop's fields";
    EXPECT_TRUE(older->shopOffers.empty());
    for (const StarInfo& star : older->infoStars) EXPECT_NE(star.type, StarInfo::TypeStar::Shop);

    // The current file is the older one plus a shop star and the shop's goods.
    DangeInfo stripped = *current;
    stripped.battleWon.reset();
    stripped.eventDrawn.reset();
    stripped.holdCells.clear();
    stripped.shopOffers.clear();
    std::erase_if(stripped.infoStars, [](const StarInfo& s) { return s.type == StarInfo::TypeStar::Shop; });
    EXPECT_EQ(RecordJson::ToJson(stripped), RecordJson::ToJson(*older));
}

// A run written before a won battle was kept in the run reads with no win waiting; the current
// file is that one plus the record of a win whose loot is still on its way to the hold.
TEST(GoldenSaves, AGameInfoFromBeforeTheWonBattleRecordReadsWithNoWinWaiting) {
    auto read = [](const fs::path& folder) {
        SaveManager saves;
        saves.saveFolder = folder.string();
        return saves.GetSave<DangeInfo>(TypeSave::GameInfo);
    };
    std::optional<DangeInfo> older = read(kGolden / "older" / "shop");
    std::optional<DangeInfo> current = read(kGolden);
    ASSERT_TRUE(older);
    ASSERT_TRUE(current);
    EXPECT_FALSE(older->battleWon);
    ASSERT_TRUE(current->battleWon);
    EXPECT_TRUE(current->battleWon->isWin);
    ASSERT_EQ(current->battleWon->loot.size(), 1u);
    EXPECT_EQ(current->battleWon->loot[0].id, "wpn_laser");
    DangeInfo stripped = *current;
    stripped.battleWon.reset();
    stripped.eventDrawn.reset();
    stripped.holdCells.clear();
    EXPECT_EQ(RecordJson::ToJson(stripped), RecordJson::ToJson(*older));
}

// A run written before the boss's win was kept in the run reads its waiting win as a star's; the
// current file is that one with the win marked as the boss's.
TEST(GoldenSaves, AGameInfoFromBeforeTheBossWinRecordReadsItsWinAsAStars) {
    auto read = [](const fs::path& folder) {
        SaveManager saves;
        saves.saveFolder = folder.string();
        return saves.GetSave<DangeInfo>(TypeSave::GameInfo);
    };
    std::optional<DangeInfo> older = read(kGolden / "older" / "won");
    std::optional<DangeInfo> current = read(kGolden);
    ASSERT_TRUE(older);
    ASSERT_TRUE(current);
    ASSERT_TRUE(older->battleWon);
    EXPECT_FALSE(older->battleWon->isFinishBattle);
    ASSERT_TRUE(current->battleWon);
    EXPECT_TRUE(current->battleWon->isFinishBattle);
    DangeInfo cleared = *current;
    cleared.battleWon->isFinishBattle = false;
    cleared.eventDrawn.reset();
    cleared.holdCells.clear();
    EXPECT_EQ(RecordJson::ToJson(cleared), RecordJson::ToJson(*older));
}

// A run written before an event's drawn outcomes were kept reads with nothing drawn (the event
// draws when its window opens); the current file is that one plus an event's outcomes and the
// answer whose result is on screen.
TEST(GoldenSaves, AGameInfoFromBeforeTheDrawnEventRecordReadsWithNothingDrawn) {
    auto read = [](const fs::path& folder) {
        SaveManager saves;
        saves.saveFolder = folder.string();
        return saves.GetSave<DangeInfo>(TypeSave::GameInfo);
    };
    std::optional<DangeInfo> older = read(kGolden / "older" / "boss");
    std::optional<DangeInfo> current = read(kGolden);
    ASSERT_TRUE(older);
    ASSERT_TRUE(current);
    EXPECT_FALSE(older->eventDrawn);
    ASSERT_TRUE(current->eventDrawn);
    EXPECT_EQ(current->eventDrawn->outcomes, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(current->eventDrawn->answar, 2);
    DangeInfo stripped = *current;
    stripped.eventDrawn.reset();
    stripped.holdCells.clear();
    EXPECT_EQ(RecordJson::ToJson(stripped), RecordJson::ToJson(*older));
}

// A run written before the hold kept its cells reads with none kept (its items fill the hold's
// first cells in order, as they did); the current file is that one plus the cell of each item.
TEST(GoldenSaves, AGameInfoFromBeforeTheHoldCellsReadsWithNoCellsKept) {
    auto read = [](const fs::path& folder) {
        SaveManager saves;
        saves.saveFolder = folder.string();
        return saves.GetSave<DangeInfo>(TypeSave::GameInfo);
    };
    std::optional<DangeInfo> older = read(kGolden / "older" / "cells");
    std::optional<DangeInfo> current = read(kGolden);
    ASSERT_TRUE(older);
    ASSERT_TRUE(current);
    EXPECT_TRUE(older->holdCells.empty());
    EXPECT_EQ(older->holdSlots.size(), 2u);
    EXPECT_EQ(current->holdCells, (std::vector<int>{2, 0}));
    DangeInfo stripped = *current;
    stripped.holdCells.clear();
    EXPECT_EQ(RecordJson::ToJson(stripped), RecordJson::ToJson(*older));
}
