#include <gtest/gtest.h>

#include "scenes/BattleSceneData.h"

namespace {
const char* kValid = R"({
  "name": "rim", "prepareToStart": 2, "maxEnemy": 4, "sky": "violet",
  "playerStartPos": [{"position": [0, 0, -100], "rotation": [0, 90, 0]}, {"position": [5, 0, -100]}],
  "enemyStartPoints": [{"position": [0, 0, 300]}],
  "asteroidFields": [{"center": [10, 0, 0], "radius": 200, "count": 40, "minScale": 2, "maxScale": 9}],
  "standInFight": {"level": 3, "enemies": [{"enemy": "drone", "count": 2}, {"enemy": "raider", "count": 1}]}
})";
}

TEST(BattleSceneData, ReadsEveryField) {
    std::string error;
    auto d = ParseBattleScene(kValid, "Scenes/Battle/rim", error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->name, "rim");
    EXPECT_FLOAT_EQ(d->prepareToStart, 2);
    EXPECT_FLOAT_EQ(d->maxEnemy, 4);
    ASSERT_EQ(d->playerStartPos.size(), 2u);
    EXPECT_EQ(d->playerStartPos[0].rotation, glm::vec3(0, 90, 0));
    EXPECT_EQ(d->playerStartPos[1].rotation, glm::vec3(0));
    ASSERT_EQ(d->asteroidFields.size(), 1u);
    EXPECT_EQ(d->asteroidFields[0].count, 40);
    EXPECT_FALSE(d->bossBattle);
    ASSERT_EQ(d->standInEnemies.size(), 2u);
    EXPECT_EQ(d->standInEnemies[1].enemy, "raider");
    EXPECT_EQ(d->standInEnemies[0].count, 2);
    EXPECT_EQ(d->standInLevel, 3);
}

TEST(BattleSceneData, DefaultsAndBossTarget) {
    std::string error;
    auto d = ParseBattleScene(R"({"name": "lair", "bossBattle": true,
        "playerStartPos": [{"position": [0, 0, 0]}], "enemyStartPoints": [{"position": [1, 2, 3]}],
        "bossBattleTarget": {"enemy": "enemy_boss", "position": [0, 0, 400], "rotation": [0, 180, 0]}})",
                              "lair", error);
    ASSERT_TRUE(d) << error;
    EXPECT_FLOAT_EQ(d->maxEnemy, 3);
    EXPECT_FLOAT_EQ(d->prepareToStart, 0);
    EXPECT_TRUE(d->bossBattle);
    EXPECT_TRUE(d->standInEnemies.empty());
    EXPECT_EQ(d->standInLevel, 0);
    EXPECT_EQ(d->bossEnemy, "enemy_boss");
    EXPECT_EQ(d->bossPose.position, glm::vec3(0, 0, 400));
}

TEST(BattleSceneData, NamesTheBadField) {
    const std::string poses =
        R"("playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}])";
    struct Case {
        std::string text, fragment;
    } cases[] = {
        {"not json", "s: (file): a JSON object"},
        {"{" + poses + "}", "s: name: a text"},
        {R"({"name": "x", "enemyStartPoints": [{"position": [0,0,0]}]})", "s: playerStartPos: a list of at least one"},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": []})",
         "enemyStartPoints: a list"},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0]}], "enemyStartPoints": [{"position": [0,0,0]}]})",
         "playerStartPos[0].position: three numbers"},
        {R"({"name": "x", "maxEnemy": 0, )" + poses + "}", "maxEnemy: a number of 1 or more"},
        {R"({"name": "x", "prepareToStart": "soon", )" + poses + "}", "prepareToStart: a number"},
        {R"({"name": "x", "asteroidFields": [{"center": [0,0,0], "radius": 5, "count": -1}], )" + poses + "}",
         "asteroidFields[0].count"},
        {R"({"name": "x", "bossBattle": true, )" + poses + "}", "bossBattleTarget: the boss of a boss battle"},
        {R"({"name": "x", "bossBattleTarget": {"position": [0,0,0]}, )" + poses + "}",
         "bossBattleTarget.enemy: a text"},
        {R"({"name": "x", "standInFight": {"level": 1}, )" + poses + "}", "standInFight.enemies: a list"},
        {R"({"name": "x", "standInFight": {"enemies": [{"enemy": "drone", "count": 0}]}, )" + poses + "}",
         "standInFight.enemies[0].count"},
        {R"({"name": "x", "standInFight": {"level": -1, "enemies": [{"enemy": "drone", "count": 1}]}, )" + poses + "}",
         "standInFight.level"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseBattleScene(c.text, "s", error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
    }
}

#include "platform/Engine.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleScene.h"

TEST(BattleSceneData, TheShippedScenesRegisterFromBuildIndexThreeWithOneBossBattle) {
    Engine engine;
    const std::vector<std::string> names = RegisterBattleScenes(engine, {});
    ASSERT_GE(names.size(), 4u);
    int bosses = 0, plain = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string file = names[i].substr(std::string("battle_").size());
        EXPECT_TRUE(engine.scenes.Exists(kFirstBattleSceneIndex + static_cast<int>(i))) << names[i];
        EXPECT_TRUE(engine.scenes.Exists(names[i]));
        std::string error;
        auto text = engine.resources.LoadText("Scenes/Battle/" + file);
        ASSERT_TRUE(text) << file;
        auto d = ParseBattleScene(*text, file, error);
        ASSERT_TRUE(d) << error;
        EXPECT_FALSE(d->asteroidFields.empty()) << file;
        EXPECT_FALSE(d->sky.empty()) << file;
        // The fight staged when the scene is started on its own names real enemies.
        for (const StandInGroup& g : d->standInEnemies)
            EXPECT_TRUE(engine.Service<BattleContent>().Enemy(g.enemy)) << file << ": " << g.enemy;
        if (d->bossBattle) {
            ++bosses;
            // The boss is a real enemy template.
            EXPECT_TRUE(engine.Service<BattleContent>().Enemy(d->bossEnemy)) << d->bossEnemy;
        } else {
            ++plain;
        }
    }
    EXPECT_GE(plain, 3);
    EXPECT_GE(bosses, 1);
    EXPECT_TRUE(engine.Service<BattleContent>().report().Ok()) << engine.Service<BattleContent>().report().Text();
}
