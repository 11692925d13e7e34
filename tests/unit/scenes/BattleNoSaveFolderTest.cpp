// A battle built by an engine without a save folder keeps its records in memory: it neither reads
// a leftover save file from the working folder nor leaves one there (tests run side by side).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "battle/GameController.h"
#include "core/Player.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "platform/Engine.h"
#include "scenes/BattleScene.h"

TEST(BattleWithoutSaveFolder, IgnoresTheWorkingFolderAndWritesNothing) {
    TempFolder cwd;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path());
    // What an earlier run left behind: a profile whose hangar and ships name nothing of the catalog.
    Player stray;
    stray.idShipHangar = "ghost";
    ShipInfo ghost;
    ghost.id = "ghost";
    ghost.isOpen = true;
    stray.ships.push_back(ghost);
    const std::string bytes = SaveCodec::Encode(RecordJson::ToJson(stray));
    std::ofstream("Player", std::ios::binary) << bytes;
    {
        Engine e;
        RegisterBattleScenes(e, {});
        ASSERT_TRUE(e.scenes.LoadSceneNow("battle_rim"));
        GameController* gc = nullptr;
        for (int i = 0; i < 60; ++i) {
            e.Step();
            if (GameObject* go = e.Find("GameController")) gc = go->GetComponent<GameController>();
        }
        ASSERT_TRUE(gc && gc->ShipPlayer());
    }
    std::vector<std::string> files;
    for (auto& entry : std::filesystem::directory_iterator(cwd.path())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"Player"});
    std::ifstream in(cwd.path() / "Player", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    std::filesystem::current_path(old);
}
