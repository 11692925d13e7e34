/*
 * Checks how a battle scene's JSON text becomes data. ReadBattleScene returns an optional record
 * and writes what is wrong into a ContentReport, each message led by the source name it was given.
 * The first tests feed it inline texts: full, minimal, broken, and then with an index of known
 * ids. The last two start an Engine and hold the shipped scenes and enemy templates to the same
 * reader and to BattleContent. A report is made anew for each text, so no message from an earlier
 * one can satisfy a later check.
 */
#include <gtest/gtest.h>

#include "items/ContentIndex.h"
#include "items/ContentReport.h"
#include "scenes/BattleSceneData.h"

namespace {
// The second player pose has no rotation and there is no bossBattle, so this text also shows what
// those two default to. EnemiesAndSkyMustExist reads it again with an index, so a new enemy or sky
// id here must be added to that index too.
const char* kValid = R"({
  "name": "rim", "prepareToStart": 2, "maxEnemy": 4, "sky": "violet",
  "playerStartPos": [{"position": [0, 0, -100], "rotation": [0, 90, 0]}, {"position": [5, 0, -100]}],
  "enemyStartPoints": [{"position": [0, 0, 300]}],
  "asteroidFields": [{"center": [10, 0, 0], "radius": 200, "count": 40, "minScale": 2, "maxScale": 9}],
  "standInFight": {"level": 3, "enemies": [{"enemy": "drone", "count": 2}, {"enemy": "raider", "count": 1}]}
})";
}

TEST(BattleSceneData, ReadsEveryField) {
    ContentReport report;
    auto d = ReadBattleScene(kValid, "Scenes/Battle/rim.json", report);
    ASSERT_TRUE(d) << report.Text();
    EXPECT_EQ(d->name, "rim");
    EXPECT_FLOAT_EQ(d->prepareToStart, 2);
    EXPECT_FLOAT_EQ(d->maxEnemy, 4);
    ASSERT_EQ(d->playerStartPos.size(), 2u);
    EXPECT_EQ(d->playerStartPos[0].rotation, glm::vec3(0, 90, 0));
    // A pose without a rotation faces zero on all three axes; only the position was given in the
    // text.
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
    ContentReport report;
    auto d = ReadBattleScene(R"({"name": "lair", "bossBattle": true,
        "playerStartPos": [{"position": [0, 0, 0]}], "enemyStartPoints": [{"position": [1, 2, 3]}],
        "bossBattleTarget": {"enemy": "enemy_boss", "position": [0, 0, 400], "rotation": [0, 180, 0]}})",
                             "lair", report);
    ASSERT_TRUE(d) << report.Text();
    EXPECT_FLOAT_EQ(d->maxEnemy, 3);
    EXPECT_FLOAT_EQ(d->prepareToStart, 0);
    EXPECT_TRUE(d->bossBattle);
    // Without standInFight the reader leaves an empty list and level 0 and does not count it as an
    // error.
    EXPECT_TRUE(d->standInEnemies.empty());
    EXPECT_EQ(d->standInLevel, 0);
    EXPECT_EQ(d->bossEnemy, "enemy_boss");
    EXPECT_EQ(d->bossPose.position, glm::vec3(0, 0, 400));
}

TEST(BattleSceneData, NamesTheBadField) {
    // Both pose lists are required, so most cases splice this in to be complete except for the one
    // field they are about.
    const std::string poses =
        R"("playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}])";
    struct Case {
        std::string text, message;
    } cases[] = {
        {"not json", "s: line 1, column 2: expected valid JSON"},
        {R"({"name": "x",)"
         "\n"
         R"( "maxEnemy": 2 )"
         "\n"
         R"( "sky": "a"})",
         "s: line 3, column 6: expected valid JSON"},
        {"[1]", "s: expected a JSON object, got a list"},
        {"{" + poses + "}", "s: name: expected a value, it is missing"},
        {R"({"name": "x", "enemyStartPoints": [{"position": [0,0,0]}]})", "s: playerStartPos: expected a value"},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": []})",
         "s: enemyStartPoints: expected a list of at least one pose"},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0]}], "enemyStartPoints": [{"position": [0,0,0]}]})",
         "s: playerStartPos[0].position: expected a list of 3 numbers"},
        {R"({"name": "x", "maxEnemy": 0, )" + poses + "}", "s: maxEnemy: expected a number from 1 to 1000, got 0"},
        {R"({"name": "x", "prepareToStart": "soon", )" + poses + "}", "s: prepareToStart: expected a number"},
        {R"({"name": "x", "asteroidFields": [{"center": [0,0,0], "radius": 5, "count": -1}], )" + poses + "}",
         "s: asteroidFields[0].count: expected a whole number from 0 to 2000, got -1"},
        {R"({"name": "x", "asteroidFields": [{"center": [0,0,0], "radius": 5, "count": 1, "minScale": 3, "maxScale": 2}], )" +
             poses + "}",
         "s: asteroidFields[0].maxScale: expected minScale or more"},
        {R"({"name": "x", "bossBattle": true, )" + poses + "}",
         "s: bossBattleTarget: expected the boss of a boss battle"},
        {R"({"name": "x", "bossBattleTarget": {"position": [0,0,0]}, )" + poses + "}",
         "s: bossBattleTarget.enemy: expected a value, it is missing"},
        {R"({"name": "x", "standInFight": {"level": 1}, )" + poses + "}",
         "s: standInFight.enemies: expected a value, it is missing"},
        {R"({"name": "x", "standInFight": {"enemies": [{"enemy": "drone", "count": 0}]}, )" + poses + "}",
         "s: standInFight.enemies[0].count: expected a whole number from 1 to 100, got 0"},
        {R"({"name": "x", "standInFight": {"level": -1, "enemies": [{"enemy": "drone", "count": 1}]}, )" + poses + "}",
         "s: standInFight.level"},
        {R"({"name": "x", "skye": "Verdant Rift", )" + poses + "}", "s: skye: unknown field"},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0,0], "rotaton": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}]})",
         "s: playerStartPos[0].rotaton: unknown field"},
    };
    for (const Case& c : cases) {
        ContentReport report;
        EXPECT_FALSE(ReadBattleScene(c.text, "s", report)) << c.text;
        // A substring is enough, so a case may give just the start of a message, as "s:
        // standInFight.level" does, and further messages in the report do not fail it.
        EXPECT_NE(report.Text().find(c.message), std::string::npos) << c.text << " -> " << report.Text();
    }
}

// Enemies and the sky are ids of other kinds: checked against what exists, and only then.
TEST(BattleSceneData, EnemiesAndSkyMustExist) {
    // The ids in the failing cases are near misses of these, such as "raidr" for "raider" and
    // "bos" for "boss", so a lookup that accepted a partial match would be caught.
    ContentIndex index;
    index.Add("enemy", "drone");
    index.Add("enemy", "raider");
    index.Add("enemy", "boss");
    index.Add("sky", "violet");
    // An empty message marks a text that must read with the index.
    struct Case {
        std::string text, message;
    } cases[] = {
        {kValid, ""},
        {R"({"name": "x", "sky": "Violet Vail", "playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}]})",
         "s: sky: expected the id of a sky, no such definition \"Violet Vail\""},
        {R"({"name": "x", "playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}],
             "standInFight": {"enemies": [{"enemy": "drone", "count": 1}, {"enemy": "raidr", "count": 1}]}})",
         "s: standInFight.enemies[1].enemy: expected the id of an enemy, no such definition \"raidr\""},
        {R"({"name": "x", "bossBattle": true, "bossBattleTarget": {"enemy": "bos", "position": [0,0,0]},
             "playerStartPos": [{"position": [0,0,0]}], "enemyStartPoints": [{"position": [0,0,0]}]})",
         "s: bossBattleTarget.enemy: expected the id of an enemy, no such definition \"bos\""},
    };
    for (const Case& c : cases) {
        ContentReport report;
        const bool read = ReadBattleScene(c.text, "s", report, &index).has_value();
        EXPECT_EQ(read, c.message.empty()) << c.text << " -> " << report.Text();
        if (!c.message.empty()) {
            // The whole report is compared here, unlike in NamesTheBadField: one unknown id must
            // give exactly one line and nothing more.
            EXPECT_EQ(report.Text(), c.message + "\n");
        }
        // Without the index the same text reads: the ids are another kind's business.
        ContentReport alone;
        EXPECT_TRUE(ReadBattleScene(c.text, "s", alone)) << alone.Text();
    }
}

#include "platform/Engine.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleScene.h"

// Each shipped scene is found by build index and by name, then its file is read again here without
// an index. The enemy ids are therefore checked by asking BattleContent for the templates
// themselves.
TEST(BattleSceneData, TheShippedScenesRegisterFromBuildIndexThreeWithOneBossBattle) {
    Engine engine;
    const std::vector<std::string> names = RegisterBattleScenes(engine, {});
    // Four is the sum of the two minimums at the end, three plain battles and one with a boss.
    ASSERT_GE(names.size(), 4u);
    int bosses = 0, plain = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        // A scene's name is its file name behind "battle_", so "battle_rim" is read from
        // "Scenes/Battle/rim".
        const std::string file = names[i].substr(std::string("battle_").size());
        // The order of the returned names is the order of the build indexes: name i sits i places
        // after the first battle scene.
        EXPECT_TRUE(engine.scenes.Exists(kFirstBattleSceneIndex + static_cast<int>(i))) << names[i];
        EXPECT_TRUE(engine.scenes.Exists(names[i]));
        ContentReport report;
        auto text = engine.resources.LoadText("Scenes/Battle/" + file);
        ASSERT_TRUE(text) << file;
        auto d = ReadBattleScene(*text, file, report);
        ASSERT_TRUE(d) << report.Text();
        // The reader accepts a scene without asteroids or sky, as the "lair" text above shows; a
        // shipped scene must have both.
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
    // These are lower bounds, so adding scenes does not break the test.
    EXPECT_GE(plain, 3);
    EXPECT_GE(bosses, 1);
    // Asked after the loop, so that problems reported while the enemies above were fetched count
    // as well.
    EXPECT_TRUE(engine.Service<BattleContent>().report().Ok()) << engine.Service<BattleContent>().report().Text();
}

#include "battle/BattleTemplates.h"
#include "battle/DropReward.h"
#include "items/Reward.h"

// Every shipped enemy carries the drop table its file names, as the battle rolls it.
TEST(BattleContent, EnemiesCarryTheDropTableOfTheirFile) {
    Engine engine;
    BattleContent& content = engine.Service<BattleContent>();
    const auto ids = BattleTemplates::Ids(engine.resources, BattleTemplates::kEnemies);
    // With no ids the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        GameObject* tpl = content.Enemy(id);
        ASSERT_TRUE(tpl) << id << "\n" << content.report().Text();
        // The table is looked up by the enemy's id and compared with the DropReward on the
        // template, so the two routes have to agree. Only the list lengths are compared, not the
        // entries.
        const std::string table = BattleTemplates::EnemyDropTable(engine, id, content.catalog());
        ASSERT_FALSE(table.empty()) << id;
        const Talvenor::Reward* reward = content.catalog().FindReward(table);
        ASSERT_TRUE(reward) << id << ": " << table;
        auto* drop = tpl->GetComponent<DropReward>();
        ASSERT_TRUE(drop) << id;
        EXPECT_EQ(drop->dropCurrencyList.size(), reward->dropCurrencyList.size()) << id;
        EXPECT_EQ(drop->dropItemsList.size(), reward->dropItemsList.size()) << id;
        EXPECT_EQ(drop->dropBoxList.size(), reward->dropBoxList.size()) << id;
        // Two empty tables would agree in length, so at least one kind of drop must be present.
        EXPECT_FALSE(drop->dropCurrencyList.empty() && drop->dropItemsList.empty() && drop->dropBoxList.empty()) << id;
    }
}
