// The saved timed-event state: chest records replaced or appended and written at once, mission
// records written once at the end of a frame, and a pending change written when the manager goes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "platform/Engine.h"

namespace {
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nw-events-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        EngineConfig config;
        config.saveDir = dir.string();
        engine = std::make_unique<Engine>(config);
        // As the preload scene builds them: children of one object, the save files first.
        root = engine->CreateObject("Manager");
        saves = engine->CreateObject("SaveManager", root->transform())->AddComponent<SaveManager>();
        events = engine->CreateObject("EventManager", root->transform())->AddComponent<EventManager>();
        reader = engine->CreateObject("Reader")->AddComponent<SaveManager>();
        events->saveManager = saves;
        events->InitEvents(std::nullopt);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::optional<EventInfo> Saved() { return reader->GetSave<EventInfo>(SaveManager::TypeSave::EventInfo); }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    GameObject* root = nullptr;
    SaveManager* saves = nullptr;
    SaveManager* reader = nullptr;
    EventManager* events = nullptr;
};

TEST_F(EventManagerTest, ChestRecordsAreReplacedByIdOrAppendedAndWrittenAtOnce) {
    EXPECT_EQ(events->GetChestInfo(3), nullptr);
    events->SetChestInfo({3, 1, "01/02/2026 10:00:00"});
    events->SetChestInfo({5, 2, ""});
    events->SetChestInfo({3, 2, "01/02/2026 10:00:00"});
    ASSERT_NE(events->GetChestInfo(3), nullptr);
    EXPECT_EQ(events->GetChestInfo(3)->countOpen, 2);
    const std::optional<EventInfo> saved = Saved();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->chestInfos.size(), 2u);
    EXPECT_EQ(saved->chestInfos[0], (ChestInfo{3, 2, "01/02/2026 10:00:00"}));
    EXPECT_EQ(saved->chestInfos[1], (ChestInfo{5, 2, ""}));
}

TEST_F(EventManagerTest, MissionRecordsAreWrittenOnceAtTheEndOfTheFrame) {
    for (int i = 1; i <= 30; ++i) events->UpdateMission({{"m", i, false, false}});
    EXPECT_FALSE(Saved()) << "nothing before the frame ends";
    EXPECT_TRUE(events->HasPendingWrite());
    engine->Step();
    EXPECT_EQ(events->writes(), 1);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->missionInfos[0].progress, 30);
    engine->Step();
    EXPECT_EQ(events->writes(), 1) << "a frame without changes writes nothing";

    // A refresh time is written at once, with the mission change still pending.
    events->UpdateMission({{"m", 31, false, false}});
    events->UpdateTimePlayerIO(DateTime::FromCivil(2026, 1, 5, 8, 0, 0));
    EXPECT_EQ(Saved()->missionInfos[0].progress, 31);
    EXPECT_EQ(Saved()->timePlayerIO, "01/05/2026 08:00:00");
    EXPECT_FALSE(events->HasPendingWrite());
}

TEST_F(EventManagerTest, APendingChangeIsWrittenWhenTheManagerGoes) {
    events->UpdateMission({{"m", 7, false, false}});
    events->gameObject()->SetActive(false);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->missionInfos[0].progress, 7);

    events->gameObject()->SetActive(true);
    // The whole manager goes (as at the end of the process), its save files with it.
    events->UpdateMission({{"m", 8, false, false}});
    engine->DestroyImmediate(root);
    EXPECT_EQ(Saved()->missionInfos[0].progress, 8);
}
}  // namespace
