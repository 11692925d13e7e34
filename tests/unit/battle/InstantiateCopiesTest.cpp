// Instantiate copies a component with its defaulted copy constructor: every configuration field,
// including one added later, reaches the copy, while the runtime state grouped apart starts afresh.
// The controller's reward window, mission and mode hooks were added after its hand-written copy
// and are the fields a hand-written copy drops without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameController.h"
#include "core/Player.h"
#include "dungeon/GameInfoManager.h"
#include "items/Box.h"
#include "items/PlayerManager.h"
#include "items/Weapon.h"
#include "platform/Engine.h"

namespace {

// Instantiates the whole game object that carries the component and then looks up the component of
// the same type on the new object. The result is null when no copy was made, so callers assert on
// it before reading any field.
template <class T>
T* CopyOf(Engine& engine, T& original) {
    GameObject* copy = engine.Instantiate(*original.gameObject());
    return copy ? copy->GetComponent<T>() : nullptr;
}

TEST(InstantiateCopies, TheControllerTakesItsSettingsAndHooksButNoneOfItsBattle) {
    Engine engine;
    auto* gc = engine.CreateTemplate("Controller")->AddComponent<GameController>();
    // The hooks capture this vector by reference, so a copied hook still writes here. Calling all
    // four through the copy and comparing the list shows that each one arrived and that none was
    // swapped with another.
    std::vector<std::string> calls;
    gc->rewardWindow = [&](const std::vector<ItemRef>&, std::function<void()>, bool, const std::string&) {
        calls.push_back("reward");
    };
    gc->addMissionProgress = [&](int, GameController::BattleProgress) { calls.push_back("mission"); };
    gc->openNewModes = [&](const std::vector<ModePlayOpen>&) { calls.push_back("modes"); };
    gc->windowFinishGame = [&](const std::string&, bool) { calls.push_back("finish"); };
    // Each setting is given a definite value here and read back from the copy below.
    gc->maxEnemy = 7;
    gc->prepareToStart = 0.5f;
    gc->bossBattle = true;

    GameController* copy = CopyOf(engine, *gc);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->maxEnemy, 7);
    EXPECT_FLOAT_EQ(copy->prepareToStart, 0.5f);
    EXPECT_TRUE(copy->bossBattle);
    copy->rewardWindow({}, nullptr, false, "id_reward_head");
    copy->addMissionProgress(1, GameController::BattleProgress::Kill);
    copy->openNewModes({});
    copy->windowFinishGame("", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "mission", "modes", "finish"}));
    // The battle state is not part of the copy: it reports no outcome and has no player ship.
    EXPECT_EQ(copy->outcome(), GameController::Outcome::None);
    EXPECT_EQ(copy->ShipPlayer(), nullptr);
}

TEST(InstantiateCopies, ItemsAndManagersTakeEveryFieldAndOwnTheirCopies) {
    Engine engine;
    // Each case builds its own template in the shared engine, copies it and checks the fields
    // itself, since the component types have no common set of fields to put in a table.
    struct Case {
        const char* what;
        std::function<void(Engine&)> check;
    } cases[] = {
        {"weapon stats and firing state",
         [](Engine& e) {
             auto* w = e.CreateTemplate("Gun")->AddComponent<Weapon>();
             w->damageType = Weapon::DamageType::Electro;
             w->damage.statCount = 42;
             w->bulletForce = 333;
             w->dubBullet = 3;
             w->useRandDubPosition = true;
             w->noDubPlay = true;
             // The spawn point index and the last target position change while firing, yet they
             // are expected to reach the copy together with the stats.
             w->currSpawnPoint = 2;
             w->lastTargetPos = {1, 2, 3};
             Weapon* c = CopyOf(e, *w);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->damageType, Weapon::DamageType::Electro);
             EXPECT_FLOAT_EQ(c->damage.statCount, 42);
             EXPECT_FLOAT_EQ(c->bulletForce, 333);
             EXPECT_EQ(c->dubBullet, 3);
             EXPECT_TRUE(c->useRandDubPosition && c->noDubPlay);
             EXPECT_EQ(c->currSpawnPoint, 2);
             EXPECT_EQ(c->lastTargetPos, glm::vec3(1, 2, 3));
         }},
        {"box look and texts",
         [](Engine& e) {
             auto* b = e.CreateTemplate("Box")->AddComponent<Box>();
             b->rarityBox = RarityItem::Legendary;
             b->iconBox = "box_icon";
             b->nameBox = "id_box";
             b->boxInfo.id = "box_a";
             Box* c = CopyOf(e, *b);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->rarityBox, RarityItem::Legendary);
             EXPECT_EQ(c->iconBox, "box_icon");
             EXPECT_EQ(c->nameBox, "id_box");
             EXPECT_EQ(c->boxInfo.id, "box_a");
         }},
        {"profile manager, with a profile of its own",
         [](Engine& e) {
             auto* m = e.CreateTemplate("Players")->AddComponent<PlayerManager>();
             m->coffExp = 80;
             // The profile is held by a unique pointer, so a copy cannot share it and needs a new
             // Player.
             m->player = std::make_unique<Player>();
             m->player->namePlayer = "Vega";
             PlayerManager* c = CopyOf(e, *m);
             ASSERT_NE(c, nullptr);
             EXPECT_FLOAT_EQ(c->coffExp, 80);
             ASSERT_TRUE(c->player);
             EXPECT_NE(c->player.get(), m->player.get());
             // Different addresses alone would not show that the contents are separate, so the
             // copy is renamed and the original must still be called Vega.
             c->player->namePlayer = "Rigel";
             EXPECT_EQ(m->player->namePlayer, "Vega");
         }},
        {"run manager with its run and battle",
         [](Engine& e) {
             auto* r = e.CreateTemplate("Run")->AddComponent<GameInfoManager>();
             r->dangeInfo.countEnemyDestroy = 9;
             r->battleInfo.emplace();
             r->battleInfo->idCompany = "mode_a";
             GameInfoManager* c = CopyOf(e, *r);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->dangeInfo.countEnemyDestroy, 9);
             // Asserted first, because the next line reads through battleInfo and must not do so
             // when it is empty.
             ASSERT_TRUE(c->battleInfo);
             EXPECT_EQ(c->battleInfo->idCompany, "mode_a");
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure inside the lambda. A failed ASSERT there leaves only
        // that lambda, so the remaining cases still run.
        SCOPED_TRACE(c.what);
        c.check(engine);
    }
}

}  // namespace
