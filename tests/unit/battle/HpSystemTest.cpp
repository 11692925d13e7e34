#include <gtest/gtest.h>

#include "DamageTestSupport.h"
#include "battle/HpSystem.h"
#include "battle/ShieldSystem.h"
#include "platform/Engine.h"

namespace {

using DT = Weapon::DamageType;

struct HpSystemTest : ::testing::Test {
    Engine engine;
    RecordingReport report{engine};
};

TEST_F(HpSystemTest, WorkedExampleShowsTheFractionAndBooksTheFloor) {
    HpSystem* hp = MakeHp(engine, "enemy", 50, 200, 300);
    hp->armorRes = 10;
    hp->Damage(100, DT::Kinetick, false);
    EXPECT_EQ(hp->shield, 0.0f);
    EXPECT_NEAR(hp->armor, 167.6f, 1e-4f);
    EXPECT_EQ(hp->hull, 300.0f);
    ASSERT_EQ(report.shown.size(), 1u);
    EXPECT_NEAR(report.shown[0].amount, 112.4f, 1e-4f);
    EXPECT_EQ(report.shown[0].target, "enemy");
    EXPECT_EQ(report.statistic, std::vector<int>{112});
    EXPECT_EQ(report.progress, std::vector<int>{112});
    EXPECT_EQ(report.typeProgress, (std::vector<std::pair<int, DT>>{{112, DT::Kinetick}}));
}

TEST_F(HpSystemTest, LayersTakeTheHitInOrderPassingTheOverflowOn) {
    struct Case {
        const char* what;
        float shield, armor, hull;
        float allRes, shieldRes, armorRes, hullRes, resistPower;
        float power;
        DT type;
        float wantShield, wantArmor, wantHull, wantShown;
    } cases[] = {
        // Shields: electric takes 20 % more, kinetic and thermal 20 % less.
        {"electro on shield", 500, 100, 100, 0, 0, 0, 0, 1, 100, DT::Electro, 380, 100, 100, 120},
        {"kinetic on shield", 500, 100, 100, 0, 0, 0, 0, 1, 100, DT::Kinetick, 420, 100, 100, 80},
        {"thermo on shield", 500, 100, 100, 0, 0, 0, 0, 1, 100, DT::Thermo, 420, 100, 100, 80},
        // Exactly emptying a layer passes nothing on.
        {"shield emptied exactly", 120, 100, 100, 0, 0, 0, 0, 1, 100, DT::Electro, 0, 100, 100, 120},
        // An empty armour is skipped: the shield's overflow (80 - 30 = 50) goes to the hull,
        // which applies its own enhancement again: 50 + 50 * 0.1 = 55.
        {"empty armour skipped", 30, 0, 100, 0, 0, 0, 0, 1, 100, DT::Kinetick, 0, 0, 45, 135},
        // Through all three: shield 10 res 50 -> 50 * 1.2 = 60, overflow 50; armour 20 res 20 ->
        // 40 * 0.8 = 32, overflow 12; hull res 50 -> 6 * 1.0 = 6.
        {"through all layers", 10, 20, 100, 0, 50, 20, 50, 1, 100, DT::Electro, 0, 0, 94, 98},
        // The global reduction comes first; resistPower scales every enhancement.
        {"global reduction", 500, 0, 100, 25, 0, 0, 0, 1, 100, DT::Electro, 410, 0, 100, 90},
        {"resist power", 500, 0, 100, 0, 0, 0, 0, 2, 100, DT::Electro, 360, 0, 100, 140},
        {"thermo burns hull", 0, 0, 200, 0, 0, 0, 0, 1, 100, DT::Thermo, 0, 0, 70, 130},
        // With everything resisted nothing changes, yet a zero is still shown.
        {"all resisted", 50, 50, 50, 100, 0, 0, 0, 1, 100, DT::Electro, 50, 50, 50, 0},
        // Hull overkill books the whole enhanced hit; the layer stops at 0.
        {"overkill", 0, 0, 10, 0, 0, 0, 0, 1, 100, DT::Electro, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        RecordingReport r{engine};
        HpSystem* hp = MakeHp(engine, c.what, c.shield, c.armor, c.hull);
        hp->allRes = c.allRes;
        hp->shieldRes = c.shieldRes;
        hp->armorRes = c.armorRes;
        hp->hullRes = c.hullRes;
        hp->resistPower = c.resistPower;
        hp->Damage(c.power, c.type, true);
        EXPECT_NEAR(hp->shield, c.wantShield, 1e-3f) << c.what;
        EXPECT_NEAR(hp->armor, c.wantArmor, 1e-3f) << c.what;
        EXPECT_NEAR(hp->hull, c.wantHull, 1e-3f) << c.what;
        ASSERT_EQ(r.shown.size(), 1u) << c.what;
        EXPECT_NEAR(r.shown[0].amount, c.wantShown, 1e-3f) << c.what;
        EXPECT_TRUE(r.shown[0].isCrit) << c.what;
        EXPECT_EQ(hp->regenError, 5.0f) << c.what;
    }
}

TEST_F(HpSystemTest, CalcDamageReturnsOnlyWhatTheLayerCouldNotHold) {
    HpSystem* hp = MakeHp(engine, "e", 50, 0, 0);
    EXPECT_NEAR(hp->CalcDamage(100, DT::Electro, HpSystem::ArmorType::Shield), 70.0f, 1e-4f);
    EXPECT_EQ(hp->shield, 0.0f);
    // A selector outside the three layers passes the damage through untouched.
    EXPECT_EQ(hp->CalcDamage(42, DT::Electro, static_cast<HpSystem::ArmorType>(7)), 42.0f);
}

TEST_F(HpSystemTest, HitsOnThePlayerReportNothing) {
    HpSystem* hp = MakeHp(engine, "player", 50, 50, 50);
    hp->gameObject()->tag = "Player";
    hp->Damage(30, DT::Kinetick, true);
    EXPECT_LT(hp->shield, 50.0f);
    EXPECT_TRUE(report.Silent());
}

TEST_F(HpSystemTest, WithoutAReportHitsStillLand) {
    BattleLinks::Of(engine).damageReport = nullptr;
    HpSystem* hp = MakeHp(engine, "e", 0, 0, 50);
    hp->Damage(10, DT::Electro, false);
    EXPECT_EQ(hp->hull, 40.0f);
    EXPECT_EQ(hp->LastDamage(), 10.0f);
}

TEST_F(HpSystemTest, TheShieldFlaresOnlyWhileItIsUp) {
    HpSystem* hp = MakeHp(engine, "e", 10, 0, 100);
    GameObject* bubble = engine.CreateObject("bubble", hp->transform());
    auto* fx = bubble->AddComponent<ShieldSystem>();
    fx->minFill = 0.1f;
    fx->maxFill = 0.8f;
    fx->showIntence = 0.5f;
    fx->fadeIntence = 0;
    hp->shieldEffect = fx;
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(fx->Fill(), 0.1f);
    hp->Damage(100, DT::Kinetick, false);  // the shield was up: flare
    EXPECT_FLOAT_EQ(fx->Fill(), 0.6f);
    hp->Damage(1, DT::Kinetick, false);  // now down: no flare
    EXPECT_FLOAT_EQ(fx->Fill(), 0.6f);
    hp->shield = 5;
    hp->Damage(1, DT::Kinetick, false);  // capped at maxFill
    EXPECT_FLOAT_EQ(fx->Fill(), 0.8f);
    fx->maxFill = 1.0f;
    hp->allRes = 100;
    const float before = hp->shield;
    hp->Damage(50, DT::Kinetick, false);  // fully resisted, yet the shield still flares
    EXPECT_FLOAT_EQ(fx->Fill(), 1.0f);
    EXPECT_EQ(hp->shield, before);
}

TEST_F(HpSystemTest, TheBubbleFadesBackPerSecond) {
    GameObject* bubble = engine.CreateObject("bubble");
    auto* fx = bubble->AddComponent<ShieldSystem>();
    fx->minFill = 0.0f;
    fx->maxFill = 1.0f;
    fx->showIntence = 0.5f;
    fx->fadeIntence = 2.0f;
    engine.Step(0.1f);
    fx->Activate();
    engine.Step(0.1f);
    EXPECT_NEAR(fx->Fill(), 0.3f, 1e-5f);
    engine.RunFrames(30);
    EXPECT_LE(fx->Fill(), 0.0f);  // may end a little below the floor
    EXPECT_GT(fx->Fill(), -2.0f / 60);
}

TEST_F(HpSystemTest, HealCapsEachLayerAtItsLevelledMaximum) {
    HpSystem* hp = MakeHp(engine, "e", 0, 0, 0);
    hp->levelStats = 2;
    hp->shieldMax = {Param::StatName::Shield, 100, 0.1f, 0, ""};  // 100 + 100 * 0.1 * 4 = 140
    hp->armorMax = {Param::StatName::Armor, 50, 0.1f, 0, ""};     // 70
    hp->hullMax = {Param::StatName::Hull, 10, 0.1f, 0, ""};       // 14
    hp->shield = 120;
    hp->armor = 90;  // above its cap already: lowered to it
    hp->hull = 5;
    hp->Heal(30, 0, 4);
    EXPECT_FLOAT_EQ(hp->shield, 140);
    EXPECT_FLOAT_EQ(hp->armor, 70);
    EXPECT_FLOAT_EQ(hp->hull, 9);
    hp->Heal(-200, 0, 0);  // negative amounts have no floor
    EXPECT_FLOAT_EQ(hp->shield, -60);
}

TEST_F(HpSystemTest, RegenerationWaitsFiveQuietSeconds) {
    // Frames of 0.1 s; one tick per second once five seconds have passed since the last hit.
    HpSystem* hp = MakeHp(engine, "e", 100, 100, 100);
    hp->shieldRegen = 1;
    hp->armorRegen = 2;
    hp->hullRegen = 3;
    hp->shield = hp->armor = hp->hull = 10;
    hp->gameObject()->tag = "Player";
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    };
    frames(1);
    hp->Damage(0, DT::Kinetick, false);
    frames(49);  // 4.9 s after the hit
    EXPECT_EQ(hp->shield, 10.0f);
    hp->Damage(0, DT::Kinetick, false);  // pauses it for another five seconds
    frames(49);
    EXPECT_EQ(hp->shield, 10.0f);
    frames(20);
    EXPECT_GT(hp->shield, 10.0f);
    EXPECT_EQ(hp->armor - 10, 2 * (hp->shield - 10));
    EXPECT_EQ(hp->hull - 10, 3 * (hp->shield - 10));
    const float before = hp->shield;
    frames(50);  // five more seconds: five more ticks
    EXPECT_NEAR(hp->shield - before, 5.0f, 1.0f);
    EXPECT_TRUE(report.Silent());
}

TEST_F(HpSystemTest, RegenTickHealsOnlyWhenNotPaused) {
    HpSystem* hp = MakeHp(engine, "e", 100, 100, 100);
    hp->shield = 0;
    hp->shieldRegen = 7;
    hp->regenError = 0.5f;
    hp->RegenTick();
    EXPECT_EQ(hp->shield, 0.0f);
    hp->regenError = 0;
    hp->RegenTick();
    EXPECT_EQ(hp->shield, 7.0f);
}

TEST_F(HpSystemTest, DecalsShowOnArmourAndHullHitsByChance) {
    struct Case {
        float chance, shield, armor;
        bool shown;
    } cases[] = {
        {100, 0, 50, true},     // armour hit, certain
        {100, 500, 50, false},  // shield only: never rolled
        {0, 0, 50, false},      // no chance
    };
    for (const Case& c : cases) {
        HpSystem* hp = MakeHp(engine, "e", c.shield, c.armor, 50);
        GameObject* decal = engine.CreateObject("decal", hp->transform());
        decal->SetActive(false);
        hp->decalEffects = {decal};
        hp->showDecalChance = c.chance;
        hp->Damage(10, DT::Kinetick, false);
        EXPECT_EQ(decal->activeSelf(), c.shown) << c.chance << " " << c.shield;
    }
}

TEST_F(HpSystemTest, DeathExplodesPassesDamageOnAndDestroysAtTheEndOfTheFrame) {
    GameObject* fx = engine.CreateTemplate("boom");
    HpSystem* mother = MakeHp(engine, "mother", 0, 0, 100);
    mother->hullRes = 50;
    HpSystem* drone = MakeHp(engine, "drone", 0, 0, 10);
    drone->transform()->SetPosition({1, 2, 3});
    drone->transform()->SetEulerAngles({0, 90, 0});
    drone->explosionEffect = fx;
    drone->targetSystem = mother;
    drone->deathDamage = 40;
    drone->Damage(100, DT::Electro, false);
    // 40 thermal, halved by the mother's hull resistance, then burned 30 % more: 26.
    EXPECT_FLOAT_EQ(mother->hull, 74);
    GameObject* boom = engine.Find("boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->transform()->GetPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(boom->transform()->GetRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(drone->gameObject()->IsDestroyQueued());
    // Until the frame ends the object is alive, and every further hit dies again.
    drone->Damage(1, DT::Kinetick, false);
    EXPECT_FLOAT_EQ(mother->hull, 48);
    // Nothing was left to book on the drone: it shows a zero (before its hand-off to the mother).
    ASSERT_GE(report.shown.size(), 2u);
    EXPECT_EQ(report.shown[report.shown.size() - 2].target, "drone");
    EXPECT_EQ(report.shown[report.shown.size() - 2].amount, 0.0f);
    EXPECT_EQ(report.statistic[report.statistic.size() - 2], 0);
    Handle<GameObject> gone = drone->gameObject();
    engine.Step(0.02f);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(mother->gameObject()->IsAlive());
}

TEST_F(HpSystemTest, DeathDestroysTheConfiguredTargetInstead) {
    GameObject* wreck = engine.CreateObject("wreck");
    HpSystem* part = MakeHp(engine, "part", 0, 0, 1);
    part->destroyTarget = wreck;
    part->Damage(5, DT::Kinetick, false);
    EXPECT_TRUE(wreck->IsDestroyQueued());
    EXPECT_FALSE(part->gameObject()->IsDestroyQueued());
}

TEST_F(HpSystemTest, ARingOfHandOffsEnds) {
    // Two parts that hand their death damage to each other must not recurse without end.
    HpSystem* a = MakeHp(engine, "a", 0, 0, 1);
    HpSystem* b = MakeHp(engine, "b", 0, 0, 1);
    a->targetSystem = b;
    b->targetSystem = a;
    a->deathDamage = b->deathDamage = 10;
    a->Damage(5, DT::Kinetick, false);
    EXPECT_TRUE(a->gameObject()->IsDestroyQueued());
    EXPECT_TRUE(b->gameObject()->IsDestroyQueued());
    EXPECT_EQ(report.shown.size(), 3u);  // a, b, and b's hand-off back to the dying a
}

TEST_F(HpSystemTest, EveryHitRaisesTheDamageEvent) {
    HpSystem* hp = MakeHp(engine, "e", 0, 0, 100);
    int raised = 0;
    hp->eventDamage.AddListener([&] { ++raised; });
    hp->Damage(1, DT::Kinetick, false);
    hp->Damage(0, DT::Kinetick, false);
    EXPECT_EQ(raised, 2);
    GameObject* copy = engine.Instantiate(*hp->gameObject());
    copy->GetComponent<HpSystem>()->Damage(1, DT::Kinetick, false);  // a copy has no listeners
    EXPECT_EQ(raised, 2);
}

TEST_F(HpSystemTest, ConfigureTakesTheTemplatesDurability) {
    HpStats stats;
    stats.shieldMax.statCount = 30;
    stats.armorMax.statCount = 40;
    stats.hullMax.statCount = 50;
    stats.shieldRegen = 2;
    HpSystem* hp = MakeHp(engine, "e", 0, 0, 0);
    hp->Configure(stats);
    EXPECT_EQ(hp->shield, 30.0f);
    EXPECT_EQ(hp->armor, 40.0f);
    EXPECT_EQ(hp->hull, 50.0f);
    EXPECT_EQ(hp->shieldRegen, 2.0f);
}

}  // namespace
