#include <gtest/gtest.h>

#include "DamageTestSupport.h"
#include "battle/AreaDamage.h"
#include "battle/HpSystem.h"
#include "battle/ShipCollision.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using DT = Weapon::DamageType;

struct DamageDelivery : ::testing::Test {
    Engine engine;
    RecordingReport report{engine};

    HpSystem* Ship(const std::string& name, glm::vec3 pos, float hull) {
        HpSystem* hp = MakeHp(engine, name, 0, 0, hull);
        hp->transform()->SetPosition(pos);
        hp->gameObject()->AddComponent<SphereCollider>()->SetRadius(1);
        hp->gameObject()->AddComponent<Rigidbody>();
        return hp;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }
};

TEST_F(DamageDelivery, AnAreaHitsEachDamageModelOnceAndLastsHalfASecond) {
    HpSystem* inside = Ship("inside", {1, 0, 0}, 100);
    HpSystem* evading = Ship("evading", {-1, 0, 0}, 100);
    evading->evasion = true;  // evasion only lets projectiles through; a blast still hurts
    HpSystem* outside = Ship("outside", {20, 0, 0}, 100);
    GameObject* rock = engine.CreateObject("rock");  // a collider without a damage model
    rock->AddComponent<SphereCollider>()->SetRadius(1);

    GameObject* blast = engine.CreateObject("blast");
    auto* zone = blast->AddComponent<SphereCollider>();
    zone->SetRadius(3);
    zone->SetTrigger(true);
    auto* area = blast->AddComponent<AreaDamage>();
    area->damagePower = 10;
    area->damageType = DT::Thermo;
    area->isCrit = true;
    Handle<GameObject> alive = blast;
    Steps(10);
    EXPECT_FLOAT_EQ(inside->hull, 87);  // 10 thermal on the hull: +30 %
    EXPECT_FLOAT_EQ(evading->hull, 87);
    EXPECT_FLOAT_EQ(outside->hull, 100);
    ASSERT_EQ(report.shown.size(), 2u);
    EXPECT_TRUE(report.shown[0].isCrit);
    EXPECT_TRUE(alive);
    Steps(17);  // past 0.5 s after it first ran
    EXPECT_FALSE(alive);
    EXPECT_FLOAT_EQ(inside->hull, 87);
}

struct Bump : DamageDelivery {
    HpSystem* player = nullptr;
    Rigidbody* body = nullptr;
    ShipCollision* sc = nullptr;
    LogCapture logs;

    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs.Lines()) n += l.text == text;
        return n;
    }

    void SetUp() override {
        // The flight control's body carries the collision volume on a child; the ship it protects
        // is a separate object.
        player = MakeHp(engine, "playerShip", 0, 0, 1000);
        player->gameObject()->tag = "Player";
        GameObject* flight = engine.CreateObject("flight");
        body = flight->AddComponent<Rigidbody>();
        GameObject* volume = engine.CreateObject("volume", flight->transform());
        volume->AddComponent<SphereCollider>()->SetRadius(1);
        sc = volume->AddComponent<ShipCollision>();
        sc->target = body;
        sc->force = 100;
        sc->playerShip = player;
        GameObject* rock = engine.CreateObject("rock");
        rock->transform()->SetPosition({0, 0, 5});
        rock->AddComponent<BoxCollider>()->SetSize({4, 4, 2});
    }
};

TEST_F(Bump, TouchingAnObstacleStopsPushesAndHurtsThePlayer) {
    body->SetVelocity({0, 0, 40});  // 0.8 per step: touches the rock's face (z = 4) in the 4th step
    int steps = 0;
    while (player->hull == 1000 && steps < 10) {
        Steps(1);
        ++steps;
    }
    ASSERT_LT(steps, 10);
    // force / 50 × speed × 0.25 = 100 / 50 × 40 × 0.25 = 20 kinetic, plus 10 % on the hull.
    EXPECT_FLOAT_EQ(player->hull, 1000 - 22);
    EXPECT_EQ(body->GetVelocity(), glm::vec3(0.0f));
    EXPECT_TRUE(report.Silent());  // the player's own damage is never reported
    EXPECT_EQ(Lines("START WORK"), 1);
    EXPECT_EQ(Lines("COLLISION"), 1);
    // They are developer traces: kept from the console unless a debug level is asked for.
    for (const auto& l : logs.Lines()) {
        if (l.text == "START WORK" || l.text.starts_with("COLLISION")) {
            EXPECT_EQ(l.level, LogLevel::Debug) << l.text;
        }
    }
}

TEST_F(Bump, EvasionDoesNotSpareThePlayerFromCollisions) {
    player->evasion = true;
    body->SetVelocity({0, 0, 40});
    Steps(10);
    EXPECT_LT(player->hull, 1000.0f);
}

TEST_F(Bump, StayingInContactKeepsPushingAway) {
    body->transform()->SetPosition({0, 0, 3.5f});  // already half a unit into the rock
    Steps(1);
    EXPECT_EQ(Lines("COLLISION"), 1);
    EXPECT_EQ(Lines("COLLISION STAY"), 0);
    const float z0 = body->transform()->GetPosition().z;
    Steps(5);
    EXPECT_GT(Lines("COLLISION STAY"), 0);
    // Pushed back along rock -> volume, which points away from the rock (-Z).
    EXPECT_LT(body->transform()->GetPosition().z, z0);
}

}  // namespace
