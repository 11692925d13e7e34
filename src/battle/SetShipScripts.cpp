/*
 * Equips a bare ship model with its battle components, as an enemy through AddAIScripts or as the
 * player's ship through AddPlayerScripts. Both share the collider and the damage model. Components
 * already present are reused, but the values assigned here replace theirs.
 */
#include "battle/SetShipScripts.h"

#include <utility>
#include <vector>

#include "battle/CameraPosition.h"
#include "battle/DeathCheck.h"
#include "battle/DropReward.h"
#include "battle/HpSystem.h"
#include "battle/ShieldSystem.h"
#include "battle/SpaceAI.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace {
Param LayerParam(Param::StatName name, float base) {
    return Param{name, base, 0.1f, 0, ""};
}
}  // namespace

// The points are the vertices of the object's own mesh; without a renderer or a known mesh the
// collider receives an empty set.
void SetShipScripts::AddConvexCollider() {
    // A model that already has a collision volume keeps it.
    if (gameObject()->GetComponent<Collider>()) return;
    auto* collider = gameObject()->AddComponent<MeshCollider>();
    std::vector<glm::vec3> points;
    if (auto* mr = gameObject()->GetComponent<MeshRenderer>())
        if (auto mesh = MeshLibrary::Get(mr->mesh))
            for (const auto& v : mesh->vertices) points.push_back(v.position);
    collider->SetPoints(std::move(points));
}

HpSystem* SetShipScripts::AddHpSystem() {
    GameObject* go = gameObject();
    HpSystem* hp = go->GetComponent<HpSystem>();
    if (!hp) hp = go->AddComponent<HpSystem>();
    hp->shieldMax = LayerParam(Param::StatName::Shield, shield);
    hp->armorMax = LayerParam(Param::StatName::Armor, armor);
    hp->hullMax = LayerParam(Param::StatName::Hull, hull);
    // Current values start equal to the base of their maximums.
    hp->shield = shield;
    hp->armor = armor;
    hp->hull = hull;
    // The shield effect is an instance parented to the ship, so it moves along with it.
    if (shieldPrefab) {
        GameObject* bubble = engine().Instantiate(*shieldPrefab, go->transform());
        hp->shieldEffect = bubble->GetComponent<ShieldSystem>();
    }
    hp->explosionEffect = explosionEffect;
    return hp;
}

void SetShipScripts::AddAIScripts() {
    GameObject* go = gameObject();
    if (!go->GetComponent<Rigidbody>()) go->AddComponent<Rigidbody>();
    AddConvexCollider();
    SpaceAI* ai = go->GetComponent<SpaceAI>();
    if (!ai) ai = go->AddComponent<SpaceAI>();
    HpSystem* hp = AddHpSystem();
    (void)hp;
    DropReward* drop = go->GetComponent<DropReward>();
    if (!drop) drop = go->AddComponent<DropReward>();
    DeathCheck* death = go->GetComponent<DeathCheck>();
    if (!death) death = go->AddComponent<DeathCheck>();

    // The list is rebuilt from scratch, and empty entries are skipped, so positions in it may
    // differ from those in weapons.
    ai->weaponPoint.clear();
    for (const Handle<Weapon>& w : weapons) {
        if (!w) continue;
        // The ship gets its own copy, which leaves the listed weapon untouched and free to arm
        // other ships.
        GameObject* copy = engine().Instantiate(*w->gameObject(), go->transform());
        ai->weaponPoint.emplace_back(copy->GetComponent<Weapon>());
    }
    ai->rotationTime = 0.5f;
    ai->pathChangeRate = 3;
    ai->enemySpawnEffect = shipSpawn;
    ai->actualDistance = 70;
    ai->speed = 35;
    ai->detectionDistance = 25;
    ai->rayCastOffset = 2.5f;

    death->isKillCount = true;
    // Links the drop component found or added above, which therefore has to exist by now.
    death->reward = drop;
}

void SetShipScripts::AddPlayerScripts() {
    GameObject* go = gameObject();
    AddConvexCollider();
    HpSystem* hp = AddHpSystem();
    auto* camera = go->GetComponent<CameraPosition>();
    if (!camera) camera = go->AddComponent<CameraPosition>();
    Ship* ship = go->GetComponent<Ship>();
    if (!ship) ship = go->AddComponent<Ship>();
    // Ship holds these as plain Component handles, so the concrete types are wrapped here.
    ship->hpSystem = Handle<Component>(hp);
    ship->cameraPosition = Handle<Component>(camera);
    ship->countBlueprintToOpenShip = 75;
    ship->speed = 15;
    ship->rotate = 160;
    ship->countPassiveSlots = 2;
    ship->countHoldSlots = 3;
}
