/*
 * These tests run an authoring component on a model template and check what it builds from its few
 * fields. One call turns the template into an enemy, the other into a player ship, and each test
 * starts from a new fixture with its own engine. Both ship kinds must end with the same three
 * hit-point layers, so one helper checks them for both tests. The expected numbers are the
 * defaults the set-up writes, so changing a default means changing it here too.
 */
#include <gtest/gtest.h>

#include "battle/CameraPosition.h"
#include "battle/DeathCheck.h"
#include "battle/DropReward.h"
#include "battle/HpSystem.h"
#include "battle/SetShipScripts.h"
#include "battle/ShieldSystem.h"
#include "battle/SpaceAI.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
struct Authoring {
    Engine e;
    GameObject* model = nullptr;
    SetShipScripts* set = nullptr;
    GameObject* bubble = nullptr;
    Authoring() {
        // The bubble is a template of its own, which lets ExpectLayers check that the ship ends up
        // with a shield effect parented to it.
        bubble = e.CreateTemplate("Bubble");
        bubble->AddComponent<ShieldSystem>();
        model = e.CreateTemplate("Model");
        set = model->AddComponent<SetShipScripts>();
        set->shield = 30;
        set->armor = 40;
        set->hull = 50;
        set->shieldPrefab = bubble;
    }
};

// The three layers start at their base values, as levelled stats that grow 10 % a level.
void ExpectLayers(HpSystem& hp) {
    // Three different base values (30, 40, 50) make a mix-up between layers show, since a swapped
    // pair would fail on both the base and the current value.
    const struct {
        Param& p;
        float value;
        Param::StatName name;
        float base;
    } rows[] = {{hp.shieldMax, hp.shield, Param::StatName::Shield, 30},
                {hp.armorMax, hp.armor, Param::StatName::Armor, 40},
                {hp.hullMax, hp.hull, Param::StatName::Hull, 50}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.p.statName, r.name);
        EXPECT_FLOAT_EQ(r.p.statCount, r.base);
        EXPECT_FLOAT_EQ(r.p.levelModify, 0.1f);
        EXPECT_FLOAT_EQ(r.value, r.base);
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(hp.shieldEffect);
    EXPECT_EQ(hp.shieldEffect->transform()->GetParent(), hp.transform());
}
}  // namespace

TEST(SetShipScripts, AnEnemyTemplateGetsItsBattleComponentsWeaponsAndDefaults) {
    Authoring a;
    GameObject* gun = a.e.CreateTemplate("Gun");
    gun->AddComponent<Weapon>();
    GameObject* spawn = a.e.CreateTemplate("SpawnFx");
    // The same gun is listed twice on purpose: two entries must give two weapon points, not one
    // shared weapon.
    a.set->weapons = {gun->GetComponent<Weapon>(), gun->GetComponent<Weapon>()};
    a.set->shipSpawn = spawn;
    a.set->AddAIScripts();

    GameObject* m = a.model;
    EXPECT_TRUE(m->GetComponent<Rigidbody>());
    EXPECT_TRUE(m->GetComponent<MeshCollider>());
    auto* ai = m->GetComponent<SpaceAI>();
    ASSERT_TRUE(ai);
    ASSERT_EQ(ai->weaponPoint.size(), 2u);
    for (const auto& w : ai->weaponPoint) {
        ASSERT_TRUE(w);
        EXPECT_NE(w.Get(), gun->GetComponent<Weapon>());  // copies, children of the ship
        EXPECT_EQ(w->transform()->GetParent(), m->transform());
    }
    EXPECT_FLOAT_EQ(ai->rotationTime, 0.5f);
    EXPECT_FLOAT_EQ(ai->pathChangeRate, 3);
    EXPECT_FLOAT_EQ(ai->actualDistance, 70);
    EXPECT_FLOAT_EQ(ai->speed, 35);
    EXPECT_FLOAT_EQ(ai->detectionDistance, 25);
    EXPECT_FLOAT_EQ(ai->rayCastOffset, 2.5f);
    EXPECT_EQ(ai->enemySpawnEffect.Get(), spawn);
    ExpectLayers(*m->GetComponent<HpSystem>());
    auto* death = m->GetComponent<DeathCheck>();
    ASSERT_TRUE(death);
    EXPECT_TRUE(death->isKillCount);
    EXPECT_EQ(death->reward.Get(), m->GetComponent<DropReward>());
}

TEST(SetShipScripts, APlayerTemplateGetsItsDamageModelCameraAndShipDefaults) {
    Authoring a;
    a.set->AddPlayerScripts();
    GameObject* m = a.model;
    // A player ship must get neither the body nor the AI that the enemy set-up adds.
    EXPECT_FALSE(m->GetComponent<Rigidbody>());
    EXPECT_FALSE(m->GetComponent<SpaceAI>());
    auto* ship = m->GetComponent<Ship>();
    ASSERT_TRUE(ship);
    // The ship's links must point at the components on this same model.
    EXPECT_EQ(ship->hpSystem.Get(), m->GetComponent<HpSystem>());
    EXPECT_EQ(ship->cameraPosition.Get(), m->GetComponent<CameraPosition>());
    EXPECT_EQ(ship->countBlueprintToOpenShip, 75);
    EXPECT_FLOAT_EQ(ship->speed, 15);
    EXPECT_FLOAT_EQ(ship->rotate, 160);
    EXPECT_EQ(ship->countPassiveSlots, 2);
    EXPECT_EQ(ship->countHoldSlots, 3);
    ExpectLayers(*m->GetComponent<HpSystem>());
}
