// The sandbox battle: the battle templates read from content, the scene's touch layout, the
// flight bot's piloting, the referee's verdicts, a seeded bot fight repeating exactly and the
// scenario assertions on a fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "battle/BattleScenario.h"
#include "battle/BattleTemplates.h"
#include "battle/FlightBot.h"
#include "battle/FlightMath.h"
#include "battle/GenerateAsteriodField.h"
#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SandboxReferee.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "items/ContentCatalog.h"
#include "items/ContentLoader.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ContentKinds.h"
#include "scenes/SandboxScene.h"

namespace fs = std::filesystem;

namespace {
// Uses EXPECT because ASSERT needs a function that returns void. Bad content therefore marks the
// test as failed, and the catalog is still handed back.
ContentCatalog LoadCatalog(Engine& e) {
    ContentReport report;
    ContentCatalog c = ContentLoader::Load(e, e.resources, report);
    EXPECT_TRUE(report.Ok()) << report.Text();
    return c;
}

// A sandbox with the bot at the controls and nothing else: tests place what they need.
struct Arena {
    // Declared first so that it outlives the other members: the battle holds pointers to objects
    // living in this engine.
    Engine e;
    SandboxBattle b;
    ContentCatalog catalog;

    Arena() {
        SandboxSettings s;
        s.bot = true;
        s.enemyCount = 0;
        s.asteroidCount = 0;
        s.timeLimit = 0;
        b = BuildSandbox(e, s);
        catalog = LoadCatalog(e);
    }
    Transform* Body() const { return b.flight->transform(); }
    // Position and heading come from two different transforms: Body() is the flight control's own,
    // while the nose is that of playerShip.
    glm::vec3 Nose() const { return b.flight->playerShip->Forward(); }
    // A harmless, sturdy enemy parked at `at` (relative to the player's start), facing `facing`.
    SpaceAI* Enemy(glm::vec3 at, glm::vec3 facing = {0, 0, -1}, float speed = 0) {
        ContentReport report;
        GameObject* tpl = BattleTemplates::LoadEnemy(e, "raider", catalog, report);
        EXPECT_NE(tpl, nullptr) << report.Text();
        GameObject* go = e.Instantiate(*tpl, at, LookRotation(facing));
        auto* ai = go->GetComponent<SpaceAI>();
        ai->speed = speed;
        ai->pathType = SpaceAI::PathType::Forward;  // no steering: it stays where it is put
        // The guns are switched off as objects and also taken out of the AI's list, so it has
        // nothing left to fire.
        for (auto& w : ai->weaponPoint) w->gameObject()->SetActive(false);
        ai->weaponPoint.clear();
        // The player's guns must not end the test early.
        go->GetComponent<HpSystem>()->hullMax.statCount = 1e9f;
        // The arena is built with no enemies, so the bot learns of this one only by being told
        // here.
        b.bot->enemies.emplace_back(ai);
        return ai;
    }
    GameObject* Rock(glm::vec3 at, float radius, int layer) {
        GameObject* r = e.CreateObject("Rock");
        // The layer decides whether the bot's feelers notice the rock: 11 is seen, 0 is not.
        r->SetLayer(layer);
        r->transform()->SetPosition(at);
        r->AddComponent<SphereCollider>()->SetRadius(radius);
        return r;
    }
    bool AnyButtonHeld() const {
        // A handle in the list may be empty, hence the test before the call.
        for (auto& h : b.buttons->buttons)
            if (h && h->IsActive()) return true;
        return false;
    }
};

// Plays one complete bot fight in an engine of its own and returns the referee's summary. Equal
// seeds must give equal text, which the repeat and side-by-side tests rely on.
std::string Fight(uint64_t seed) {
    EngineConfig cfg;
    cfg.seed = seed;
    Engine e(cfg);
    SandboxSettings s;
    s.bot = true;
    s.timeLimit = 90;
    SandboxBattle b = BuildSandbox(e, s);
    Handle<SandboxReferee> referee(b.referee);
    // 7200 steps are 120 s at 60 frames a second, beyond the 90 s limit of the fight. A referee
    // that never decides, or that disappears, ends as "unfinished" instead of hanging the test.
    for (int i = 0; i < 60 * 120 && referee && !referee->finished(); ++i) e.Step();
    return referee && referee->finished() ? referee->summary() : std::string("unfinished");
}
}  // namespace

TEST(BattleTemplates, EveryShippedTemplateLoadsWithItsModelAndCollider) {
    Engine e;
    const ContentCatalog catalog = LoadCatalog(e);
    ContentReport report;
    // The ids come from the content folder, so a newly added template is covered without touching
    // this test.
    const auto enemies = BattleTemplates::Ids(e.resources, BattleTemplates::kEnemies);
    const auto rocks = BattleTemplates::Ids(e.resources, BattleTemplates::kAsteroids);
    const auto ships = BattleTemplates::Ids(e.resources, BattleTemplates::kPlayerShips);
    EXPECT_GE(enemies.size(), 6u);
    EXPECT_GE(rocks.size(), 1u);
    EXPECT_GE(ships.size(), 1u);
    int bosses = 0;
    for (const std::string& id : enemies) {
        GameObject* t = BattleTemplates::LoadEnemy(e, id, catalog, report);
        ASSERT_NE(t, nullptr) << id << "\n" << report.Text();
        EXPECT_EQ(t->tag, "Enemy") << id;
        EXPECT_GE(t->layer(), 10) << id << ": the other enemies' feelers must see it";
        auto* ai = t->GetComponent<SpaceAI>();
        ASSERT_NE(ai, nullptr) << id;
        EXPECT_FALSE(ai->weaponPoint.empty()) << id;
        for (auto& w : ai->weaponPoint) EXPECT_TRUE(w) << id;
        auto* hp = t->GetComponent<HpSystem>();
        ASSERT_NE(hp, nullptr) << id;
        // No frame has run yet, so the loader itself must have filled the hull and not only its
        // maximum.
        EXPECT_GT(hp->hull, 0.0f) << id;
        // With rotation frozen, a collision cannot set the ship spinning.
        EXPECT_TRUE(t->GetComponent<Rigidbody>()->freezeRotation) << id;
        EXPECT_NE(t->GetComponent<SphereCollider>(), nullptr) << id;
        // The comparison adds 1 or 0, so this counts the ids with that ending.
        EXPECT_NE(t->GetComponent<MeshRenderer>(), nullptr) << id;
        // A boss template is named so; its level is low, since a run raises it by the stars done.
        bosses += id.ends_with("_boss");
    }
    EXPECT_GE(bosses, 1) << "a boss among the enemies";
    for (const std::string& id : rocks) {
        GameObject* t = BattleTemplates::LoadAsteroid(e, id, report);
        ASSERT_NE(t, nullptr) << id << "\n" << report.Text();
        EXPECT_GE(t->layer(), 10) << id;
        EXPECT_EQ(t->GetComponent<Rigidbody>(), nullptr) << id << ": rocks do not move";
    }
    for (const std::string& id : ships) {
        // Starts at 0, so a positive value afterwards shows that the loader wrote it.
        float radius = 0;
        GameObject* t = BattleTemplates::LoadPlayerShip(e, id, report, &radius);
        ASSERT_NE(t, nullptr) << id << "\n" << report.Text();
        EXPECT_EQ(t->tag, "Player") << id;
        EXPECT_GT(radius, 0.0f) << id;
    }
    // One report collects the messages of every load above, so a complaint that did not stop a
    // template from loading still fails here.
    EXPECT_TRUE(report.Ok()) << report.Text();
    ContentReport check;
    ContentKinds::CheckGame(e, catalog, check);
    EXPECT_TRUE(check.Ok()) << check.Text();
}

// The expected numbers repeat the shipped hauler file, so retuning that ship means changing them
// here as well.
TEST(BattleTemplates, EnemyFileValuesReachTheAiAndTheDamageModel) {
    Engine e;
    const ContentCatalog catalog = LoadCatalog(e);
    ContentReport report;
    GameObject* t = BattleTemplates::LoadEnemy(e, "hauler", catalog, report);
    ASSERT_NE(t, nullptr) << report.Text();
    auto* ai = t->GetComponent<SpaceAI>();
    // As written in Battle/Enemies/hauler.json.
    EXPECT_FLOAT_EQ(ai->speed, 22);
    EXPECT_FLOAT_EQ(ai->actualDistance, 90);
    EXPECT_FLOAT_EQ(ai->detectionDistance, 30);
    EXPECT_FLOAT_EQ(ai->rayCastOffset, 5);
    auto* hp = t->GetComponent<HpSystem>();
    EXPECT_FLOAT_EQ(hp->shieldMax.statCount, 20);
    EXPECT_FLOAT_EQ(hp->armorMax.statCount, 40);
    // The protection grows with the square of the level by the file's levelModify (0.012): at
    // level 4 the hull of 160 is 160 × (1 + 0.012 × 16).
    for (Param* p : {&hp->shieldMax, &hp->armorMax, &hp->hullMax}) EXPECT_FLOAT_EQ(p->levelModify, 0.012f);
    EXPECT_NEAR(hp->hullMax.GetStat(4), 190.72f, 1e-3f);
    // The collider is given in world units; the object is scaled by the model's scale.
    EXPECT_NEAR(t->GetComponent<SphereCollider>()->GetRadius() * t->transform()->GetLocalScale().x, 4.5f, 1e-4f);
}

// Each file is given a single mistake, and the loader must return null and name both the file and
// the field. The last part runs the whole content check over the same folder and counts the
// issues.
TEST(BattleTemplates, BrokenFilesNameTheFileAndTheField) {
    Engine e;
    const ContentCatalog catalog = LoadCatalog(e);
    TempFolder folder;
    const fs::path dir = folder.path();
    fs::create_directories(dir / "Battle/Enemies");
    fs::create_directories(dir / "Battle/Asteroids");
    // Everything required except the weapons. Cases that add "mesh" or "radius" again repeat a key
    // already present here and rely on the later one winning.
    const std::string good =
        R"("enemyName": "X", "mesh": "Enemies/Raider", "radius": 2, "shield": 1, "armor": 1, "hull": 1)";
    const std::string gun = R"("weapons": [{"module": "wpn_pulse_cannon"}])";
    struct Case {
        const char* id;
        std::string json;
        // The place the report must name. A file that is not JSON has no field, so its position
        // stands here: the lone brace fills column 1 and the text breaks off at column 2.
        const char* field;
    };
    const Case cases[] = {
        {"no_weapons", "{" + good + "}", "weapons"},
        {"unknown_module", "{" + good + R"(, "weapons": [{"module": "wpn_nothing"}]})", "weapons[0].module"},
        {"unknown_mesh", "{" + good + ", " + gun + R"(, "mesh": "Enemies/None"})", "mesh"},
        {"bad_ship_type", "{" + good + ", " + gun + R"(, "shipType": "Pirate"})", "shipType"},
        {"radius_out_of_range", "{" + good + ", " + gun + R"(, "radius": 0})", "radius"},
        {"speed_not_a_number", "{" + good + ", " + gun + R"(, "speed": "fast"})", "speed"},
        {"no_hull",
         R"({"enemyName": "X", "mesh": "Enemies/Raider", "radius": 2, "shield": 1, "armor": 1, )" + gun + "}", "hull"},
        {"unknown_drop", "{" + good + ", " + gun + R"(, "drop": "drop_nothing"})", "drop"},
        {"not_json", "{", "line 1, column 2"},
        {"unknown_field", "{" + good + ", " + gun + R"(, "levelModfy": 0.1})", "levelModfy"},
        {"weapon_not_an_object", "{" + good + R"(, "weapons": ["wpn_pulse_cannon"]})", "weapons[0]"},
    };
    // The temporary stream is closed at the end of each statement, so every file is complete on
    // disk before it is loaded.
    for (const Case& c : cases) std::ofstream(dir / "Battle/Enemies" / (std::string(c.id) + ".json")) << c.json;
    // The catalog was read from the real content before this switch, so ids such as
    // wpn_pulse_cannon are still known and only the deliberate mistakes are reported.
    e.resources = Resources(dir);
    for (const Case& c : cases) {
        ContentReport report;
        EXPECT_EQ(BattleTemplates::LoadEnemy(e, c.id, catalog, report), nullptr) << c.id;
        EXPECT_TRUE(report.Has(std::string("Battle/Enemies/") + c.id + ".json", c.field)) << c.id << ":\n"
                                                                                          << report.Text();
    }
    ContentReport missing;
    // The Asteroids folder exists but is empty, so this covers a file that is missing rather than
    // broken.
    EXPECT_EQ(BattleTemplates::LoadAsteroid(e, "rock_none", missing), nullptr);
    EXPECT_TRUE(missing.Contains("Battle/Asteroids/rock_none.json: expected the file, it is missing"))
        << missing.Text();

    // The whole check: every broken enemy above, and a battle model asked for each catalogue ship
    // (this folder has none).
    ContentReport all;
    ContentKinds::CheckGame(e, catalog, all);
    for (const Case& c : cases) EXPECT_TRUE(all.Has(std::string("Battle/Enemies/") + c.id + ".json", c.field)) << c.id;
    for (const auto& ship : catalog.ships)
        EXPECT_TRUE(all.Has("Battle/PlayerShips/" + ship->shipInfo.id + ".json", "")) << ship->shipInfo.id;
    // The exact total rules out follow-up messages: one issue for each of the 11 broken files and
    // one for each ship, nothing more.
    EXPECT_EQ(all.Issues().size(), std::size(cases) + catalog.ships.size()) << all.Text();
}

TEST(Sandbox, StickBottomLeftModuleButtonsBottomRightEachBoundToAGun) {
    Engine e;
    SandboxSettings s;
    SandboxBattle b = BuildSandbox(e, s);
    e.Step();
    const float w = e.input->ScreenWidth(), h = e.input->ScreenHeight();
    ASSERT_TRUE(b.flight->joystick);
    // Screen y grows upward, so the bottom half is the one below h / 2.
    const UiRect stick = b.flight->joystick->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(stick.Max().x, w / 2);
    EXPECT_LT(stick.Max().y, h / 2);
    ASSERT_NE(b.buttons, nullptr);
    ASSERT_EQ(b.playerWeapons.size(), s.playerWeapons.size());
    for (size_t i = 0; i < b.buttons->buttons.size(); ++i) {
        ActiveModelButton* button = b.buttons->buttons[i].Get();
        const UiRect r = button->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GT(r.Min().x, w / 2) << i;
        EXPECT_LT(r.Max().y, h / 2) << i;
        // There may be more buttons than guns; those left over must have no module bound.
        EXPECT_EQ(button->ActiveModel(), i < b.playerWeapons.size() ? b.playerWeapons[i] : nullptr) << i;
    }
    EXPECT_EQ(b.enemies.size(), 3u);
    EXPECT_EQ(b.field->spawnedList.size(), 60u);
    EXPECT_EQ(b.bot, nullptr) << "a person flies unless asked";
    // The enemies aim at the model and not at the flight control's own object, because the model
    // is what a side-step moves.
    for (SpaceAI* ai : b.enemies) EXPECT_EQ(ai->target.Get(), b.flight->actual_model->transform());
}

TEST(FlightBot, SteersTheNoseOntoItsTarget) {
    struct Case {
        const char* where;
        glm::vec3 at;
    };
    const Case cases[] = {
        {"ahead right", {60, 0, 80}}, {"ahead left", {-60, 0, 80}}, {"above", {0, 60, 80}},
        {"below", {0, -60, 80}},      {"behind", {10, 0, -100}},
    };
    // A fresh arena for every direction, since the previous run has already turned and moved the
    // ship.
    for (const Case& c : cases) {
        Arena a;
        SpaceAI* enemy = a.Enemy(c.at);
        a.e.Step();
        const float before = FlightMath::Angle(a.Nose(), enemy->transform()->GetPosition() - a.Body()->GetPosition());
        a.e.RunSeconds(4);
        const float after = FlightMath::Angle(a.Nose(), enemy->transform()->GetPosition() - a.Body()->GetPosition());
        // The angle must at least halve. For "ahead right" it starts near 37 degrees and has to
        // end below about 18; for "behind" it starts near 174 and has to end below about 87.
        EXPECT_LT(after, before * 0.5f) << c.where << ": " << before << " -> " << after;
        EXPECT_EQ(a.b.bot->CurrentTarget(), enemy) << c.where;
    }
}

TEST(FlightBot, HoldsTheModuleButtonsOnlyWhileAnEnemyIsInItsSights) {
    Arena a;
    SpaceAI* enemy = a.Enemy({0, 0, 120});
    a.e.RunFrames(3);
    EXPECT_TRUE(a.b.bot->Firing());
    EXPECT_TRUE(a.AnyButtonHeld());
    // Buttons without a module are left out: the bot has no reason to hold them.
    for (auto& h : a.b.buttons->buttons)
        if (h->ActiveModel()) {
            EXPECT_TRUE(h->IsActive());
        }
    // Out of range: the fingers come off.
    enemy->transform()->SetPosition({0, 0, a.b.bot->fireRange + 100});
    a.e.RunFrames(3);
    EXPECT_FALSE(a.b.bot->Firing());
    EXPECT_FALSE(a.AnyButtonHeld());
    // No enemy at all: nothing held either.
    a.e.Destroy(enemy->gameObject());
    a.e.RunFrames(3);
    // The bot must forget a destroyed enemy and not keep pointing at it.
    EXPECT_EQ(a.b.bot->CurrentTarget(), nullptr);
    EXPECT_FALSE(a.AnyButtonHeld());
}

TEST(FlightBot, TakenOffTheControlsMidSwipeItLiftsEveryFinger) {
    // The battle's end removes the bot whatever it is doing: here with the buttons held and a
    // throttle swipe under way. It starts the swipe on the first frame; its finger lands on the
    // second and moves on the third, and the removal takes effect at the end of the next frame.
    for (int frames : {1, 2}) {
        Arena a;
        a.Enemy({0, 0, 120});
        a.e.RunFrames(frames);
        // Makes sure there really are fingers down to lift; otherwise the checks below would pass
        // without proving anything.
        ASSERT_TRUE(a.b.bot->Firing()) << frames;
        // Removes the bot component and leaves the ship and the buttons in place, so a finger it
        // forgot would stay down.
        a.e.Destroy(a.b.bot);
        a.e.RunFrames(3);
        EXPECT_EQ(a.e.input->touchCount(), 0) << "cut after " << frames << " frames";
        EXPECT_FALSE(a.AnyButtonHeld()) << frames;
    }
}

TEST(FlightBot, PrefersTheEnemyAheadOverANearerOneBehind) {
    Arena a;
    // Registered first, so a bot that merely took the first entry of its list would fail too.
    SpaceAI* behind = a.Enemy({0, 0, -60});
    SpaceAI* ahead = a.Enemy({0, 0, 150});
    // By that sum the enemy behind costs 60 + 270 = 330 against 150 for the one ahead.
    a.e.RunFrames(2);
    // 60 + 1.5 x 180 degrees costs more than 150 straight ahead.
    EXPECT_EQ(a.b.bot->CurrentTarget(), ahead);
    EXPECT_NE(a.b.bot->CurrentTarget(), behind);
}

TEST(FlightBot, SideStepsObstaclesOnTheFeelerLayersOnly) {
    for (int layer : {0, 11}) {
        Arena a;
        a.Rock({0, 0, 30}, 4, layer);
        // The rock is the same in both runs and sits dead ahead; only the layer differs, so only
        // the layer can explain a different result.
        a.e.RunFrames(8);
        EXPECT_EQ(a.b.flight->useManeuver, layer == 11) << "layer " << layer;
        EXPECT_EQ(a.b.bot->dodges() > 0, layer == 11) << "layer " << layer;
    }
}

TEST(FlightBot, SideStepsAwayFromTheSideTheRockIsOn) {
    for (float side : {-1.5f, 1.5f}) {
        Arena a;
        // With a radius of 4 and an offset of 1.5 the rock still covers the straight line ahead,
        // so the ship has to dodge, and only the rock's centre tells which way.
        a.Rock({side, 0, 30}, 4, 11);
        a.e.RunSeconds(0.6f);
        ASSERT_TRUE(a.b.flight->useManeuver) << side;
        // The product is negative when the model and the rock lie on opposite sides. For the rock
        // at 1.5 the model must be left of about -0.33, for the one at -1.5 right of about 0.33.
        EXPECT_LT(a.b.flight->actual_model->transform()->GetLocalPosition().x * side, -0.5f)
            << "the model moves away from the rock at x = " << side;
    }
}

TEST(FlightBot, SwipesTheThrottleToCruiseAndHoldsIt) {
    Arena a;
    PlayerFlightControl* fc = a.b.flight;
    const float cruise = fc->speed * a.b.bot->cruiseShare;
    // If the throttle already stood at cruise, the check after the first second would pass without
    // any swipe.
    ASSERT_GT(std::abs(fc->slow_speed - cruise), 1.0f) << "starts at half the top speed";
    a.e.RunSeconds(1);
    EXPECT_NEAR(fc->slow_speed, cruise, 1.0f);
    fc->slow_speed = 0;  // as if a person had pulled it back
    // The bot has to notice the change and swipe again; a single swipe at the start would leave
    // the throttle at 0.
    a.e.RunSeconds(1);
    EXPECT_NEAR(fc->slow_speed, cruise, 1.0f);
    EXPECT_FALSE(fc->useManeuver) << "throttle swipes are vertical: no side-step";
}

TEST(FlightBot, BreaksAwayFromAShipOnACollisionCourse) {
    Arena a;
    // Head-on, slightly to the right, closing at 35 + cruise.
    SpaceAI* rammer = a.Enemy({3, 0, 45}, {0, 0, -1}, 35);
    a.e.RunFrames(3);
    // The decision has to fall within three frames; the model's sideways movement is checked only
    // after it has had time to build up.
    EXPECT_GT(a.b.bot->dodges(), 0);
    a.e.RunSeconds(0.4f);
    EXPECT_TRUE(a.b.flight->useManeuver);
    EXPECT_LT(a.b.flight->actual_model->transform()->GetLocalPosition().x, 0.0f) << "away from the right";
    EXPECT_LT(a.b.flight->joystick->Horizontal(), 0.0f) << "and the stick turns away";
    (void)rammer;
}

TEST(FlightBot, AHitMakesItSideStepAndTheEvasiveWindowLetsShotsPass) {
    Arena a;
    a.Enemy({80, 0, 200});
    a.e.RunFrames(2);
    // No side-step may be running before the hit, or the one seen below could have another cause.
    ASSERT_FALSE(a.b.flight->useManeuver);
    a.b.playerHp->Damage(1, Weapon::DamageType::Kinetick, false);
    a.e.RunFrames(10);  // a throttle swipe may be under way first
    EXPECT_TRUE(a.b.flight->useManeuver);
    // With the ten frames before, 1.17 s have passed since the hit. Even if the manoeuvre began
    // only at the end of those frames it is 1 s old, past the 0.75 s at which the window opens.
    a.e.RunSeconds(1.0f);  // 0.75 s into the manoeuvre its evasive window opens
    EXPECT_TRUE(a.b.flight->IsEvasive());
    EXPECT_TRUE(a.b.playerHp->evasion) << "the ship's damage model lets projectiles through";
    a.e.RunSeconds(1.0f);
    // About 2 s into the manoeuvre the window has closed again, and the flag on the damage model
    // must go back with it.
    EXPECT_FALSE(a.b.playerHp->evasion);
}

// Each case first lands one small hit on either side and checks the bookkeeping, then brings the
// fight to its end and checks the verdict, the totals and the stopped ship.
TEST(SandboxReferee, WinLoseOrTimeWithTheDamageBooked) {
    enum class End { KillEnemies, KillPlayer, Wait };
    struct Case {
        const char* what;
        End end;
        const char* outcome;
    };
    const Case cases[] = {
        {"every enemy gone", End::KillEnemies, "win"},
        {"the player gone", End::KillPlayer, "lose"},
        {"neither within the limit", End::Wait, "draw"},
    };
    for (const Case& c : cases) {
        Engine e;
        SandboxSettings s;
        s.enemyCount = 2;
        s.asteroidCount = 0;
        s.timeLimit = 3;
        SandboxBattle b = BuildSandbox(e, s);
        for (SpaceAI* ai : b.enemies) ai->speed = 0;
        e.RunFrames(2);
        HpSystem* first = b.enemies[0]->gameObject()->GetComponent<HpSystem>();
        const float firstFull = first->shield + first->armor + first->hull;
        first->Damage(10, Weapon::DamageType::Thermo, false);
        // Taken from the change in protection and not from the 10 passed in, because the damage
        // type alters how much each layer loses.
        const float dealtByHit = firstFull - (first->shield + first->armor + first->hull);
        HpSystem* me = b.playerHp;
        // Counted from the full protection, so a hit an enemy might have landed in the first two
        // frames is included, just as in the referee's own total.
        const float takenFull = me->shieldMax.GetStat(me->levelStats) + me->armorMax.GetStat(me->levelStats) +
                                me->hullMax.GetStat(me->levelStats);
        me->Damage(5, Weapon::DamageType::Kinetick, false);
        const float takenByHit = takenFull - (me->shield + me->armor + me->hull);
        ASSERT_GT(dealtByHit, 0.0f);
        ASSERT_GT(takenByHit, 0.0f);
        // The referee is read after a step, so that the hits just dealt are in its totals.
        e.Step();
        EXPECT_NEAR(b.referee->damageDealt(), dealtByHit, 1e-3f) << c.what;
        EXPECT_NEAR(b.referee->damageTaken(), takenByHit, 1e-3f) << c.what;
        EXPECT_FALSE(b.referee->finished()) << c.what;
        float enemiesFull = 0;
        for (SpaceAI* ai : b.enemies) {
            HpSystem* hp = ai->gameObject()->GetComponent<HpSystem>();
            enemiesFull += hp->shieldMax.GetStat(hp->levelStats) + hp->armorMax.GetStat(hp->levelStats) +
                           hp->hullMax.GetStat(hp->levelStats);
        }
        // The 1e6 is far more than is left, so that one blow ends each ship whatever its layers
        // take off it.
        if (c.end == End::KillEnemies)
            for (SpaceAI* ai : b.enemies)
                ai->gameObject()->GetComponent<HpSystem>()->Damage(1e6f, Weapon::DamageType::Thermo, false);
        if (c.end == End::KillPlayer) b.playerHp->Damage(1e6f, Weapon::DamageType::Kinetick, false);
        // 3.5 s run past the limit of 3 s; a death has to be noticed within 0.1 s.
        e.RunSeconds(c.end == End::Wait ? 3.5f : 0.1f);
        ASSERT_TRUE(b.referee->finished()) << c.what;
        EXPECT_EQ(b.referee->outcome(), c.outcome) << c.what;
        EXPECT_NE(b.referee->summary().find(std::string("outcome=") + c.outcome), std::string::npos) << c.what;
        if (c.end == End::KillEnemies) {
            // Overkill is not booked: two blows of 1e6 still add up, with the first small hit, to
            // exactly the enemies' full protection.
            EXPECT_NEAR(b.referee->damageDealt(), enemiesFull, 1e-2f) << c.what;
        }
        if (c.end == End::KillPlayer) {
            EXPECT_NEAR(b.referee->damageTaken(), takenFull, 1e-2f) << c.what;
        }
        if (c.end == End::Wait) {
            EXPECT_GE(e.time.time, 3.0);
        }
        // The flight control may be gone once the player's ship is destroyed, so this is checked
        // only while there is one.
        if (PlayerFlightControl* fc = PlayerFlightControl::instance) {
            EXPECT_EQ(fc->slow_speed, 0.0f) << c.what << ": the ship slows to a stop";
            EXPECT_EQ(fc->turnspeed, 0.0f) << c.what;
        }
    }
}

// A person flies: holds the fire key for half a second and side-steps twice with the keys. The
// summary counts that pilot's fire and dodges, not the absent bot's.
TEST(SandboxReferee, AHandFlownFightCountsThePilotsFireAndDodges) {
    Engine e;
    SandboxSettings s;
    s.enemyCount = 1;
    s.asteroidCount = 0;
    // The key presses and both side-steps with their rests take about 8 s, so they fit inside the
    // limit; the last 1.5 s carry the fight past it to about 9.5 s.
    s.timeLimit = 9;
    SandboxBattle b = BuildSandbox(e, s);
    ASSERT_FALSE(b.bot);
    for (SpaceAI* ai : b.enemies) ai->speed = 0;
    e.RunFrames(2);
    e.input->PressKey("F");
    e.RunFrames(30);
    e.input->ReleaseKey("F");
    e.RunFrames(2);
    for (int i = 0; i < 2; ++i) {
        e.input->PressKey("D");
        e.Step();
        e.input->ReleaseKey("D");
        e.RunSeconds(3.7f);  // the side-step and its rest
    }
    e.RunSeconds(1.5f);
    ASSERT_TRUE(b.referee->finished());
    const std::string& line = b.referee->summary();
    EXPECT_EQ(b.referee->controls.dodges(), 2) << line;
    // Fire is counted in frames held. The key is down for 30 of them, and the range leaves room
    // for a few frames around the press and the release.
    EXPECT_GE(b.referee->controls.fire(), 25) << line;
    EXPECT_LE(b.referee->controls.fire(), 32) << line;
    EXPECT_EQ(line.find("fire=0 "), std::string::npos) << line;
    // The trailing space closes the number, so that a count such as 20 would not match.
    EXPECT_NE(line.find("dodges=2 "), std::string::npos) << line;
}

TEST(Sandbox, ABotFightEndsAndRepeatsExactlyForItsSeed) {
    const std::string a = Fight(11), b = Fight(11), c = Fight(12);
    ASSERT_NE(a, "unfinished");
    // The summary is one line of text with outcome, damage and control counts, so comparing
    // strings compares all of them at once.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "another seed, another fight";
    EXPECT_NE(a.find("fire="), std::string::npos);
    EXPECT_EQ(a.find("fire=0 "), std::string::npos) << "the bot fought: " << a;
    EXPECT_EQ(a.find("dealt=0.0 "), std::string::npos) << "its shots landed: " << a;
}

// One bot fight in its own engine, stepped from outside so that two can run side by side.
struct World {
    explicit World(uint64_t seed) : e(Config(seed)) {
        // These settings must stay the same as in Fight(), since the summaries of the two are
        // compared word for word.
        SandboxSettings s;
        s.bot = true;
        s.timeLimit = 90;
        referee = BuildSandbox(e, s).referee;
    }
    // Static because it is called in the constructor's initializer list, while the engine is still
    // being created.
    static EngineConfig Config(uint64_t seed) {
        EngineConfig cfg;
        cfg.seed = seed;
        return cfg;
    }
    bool Done() const { return !referee || referee->finished(); }
    void Step() {
        // A finished world stands still, as Fight() does when it stops, while its neighbour goes
        // on.
        if (!Done()) e.Step();
    }
    std::string Summary() const { return referee && referee->finished() ? referee->summary() : "unfinished"; }
    // Declared before the referee handle, so the engine is still alive when that handle is
    // destroyed.
    Engine e;
    Handle<SandboxReferee> referee;
};

TEST(Sandbox, TwoWorldsInOneProcessEachFightAsTheyDoAlone) {
    // The reference runs come first, each with no other world alive at the time.
    const std::string alone7 = Fight(7), alone21 = Fight(21);
    ASSERT_NE(alone7, "unfinished");
    ASSERT_NE(alone21, "unfinished");

    // Side by side, frame for frame: neither takes over the other's lock, flight control, camera,
    // pointer, fire seam or interface.
    {
        // Both worlds exist before either takes a step, so anything the second constructor took
        // over from the first would show in the result.
        World a(7), b(21);
        for (int i = 0; i < 60 * 120 && !(a.Done() && b.Done()); ++i) {
            a.Step();
            b.Step();
        }
        EXPECT_EQ(a.Summary(), alone7);
        EXPECT_EQ(b.Summary(), alone21);
    }
    // A second world built and torn down in the middle of the first one's fight.
    {
        World a(7);
        // 300 frames put the first fight 5 s in; the second world then lives for 2 s and is
        // destroyed unfinished at the end of its block.
        for (int i = 0; i < 300; ++i) a.Step();
        {
            World b(21);
            for (int i = 0; i < 120; ++i) b.Step();
        }
        for (int i = 0; i < 60 * 120 && !a.Done(); ++i) a.Step();
        EXPECT_EQ(a.Summary(), alone7);
    }
}

// Runs each assertion as a one-line scenario against a battle without a bot, so the throttle, the
// nose and the buttons stay as they were built.
TEST(BattleScenario, AssertionsHoldOrSayWhatTheyFound) {
    Engine e;
    SandboxSettings s;
    s.asteroidCount = 0;
    BuildSandbox(e, s);
    e.RunFrames(2);
    ScenarioRunner runner;
    AddBattleScenarioSteps(runner);
    struct Case {
        const char* line;
        const char* failure;  // empty: the assertion holds
    };
    // The numbers follow from the starting state. The throttle is at 5.5, so "6 0.4" misses by
    // 0.5, more than the 0.4 allowed. The nose points along +z, so +x is 90 degrees off, and 0 0 0
    // is refused because it has no direction.
    const Case cases[] = {
        {"assert throttle 5.5", ""},
        {"assert throttle 6 0.4", "the throttle is at 5.5"},
        {"assert throttle fast", "numbers expected"},
        {"assert manoeuvre false", ""},
        {"assert manoeuvre true", "not side-stepping"},
        {"assert nose 0 0 1 1", ""},
        {"assert nose 1 0 0 45", "90"},
        {"assert nose 0 0 0 10", "a direction and an angle expected"},
        {"assert held HUD/ModuleButtons/ModuleButton0 false", ""},
        {"assert held HUD/ModuleButtons/ModuleButton0 true", "is not held"},
        {"assert held HUD/Joystick true", "is no module button"},
        {"assert held Nowhere true", "no object"},
        {"assert fight on", ""},
        {"assert fight Win", "the fight is on"},
        {"assert fight over", "the fight is on"},
    };
    for (const Case& c : cases) {
        const ScenarioResult r = runner.Run(e, std::string(c.line) + "\n", "case");
        // An empty expected text means the line must succeed; otherwise it must fail, and the
        // message must contain that text.
        EXPECT_EQ(r.ok, c.failure[0] == 0) << c.line << ": " << r.message;
        if (c.failure[0]) {
            EXPECT_NE(r.message.find(c.failure), std::string::npos) << c.line << ": " << r.message;
        }
    }
    // The fire key must count as holding the module buttons, so the assertion that was refused
    // above now holds for a button.
    e.input->PressKey("F");
    e.RunFrames(2);
    EXPECT_TRUE(runner.Run(e, "assert held HUD/ModuleButtons/ModuleButton1 true\n", "case").ok);
}
