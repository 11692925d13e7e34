#pragma once
// Weapons, targets and projectile templates built directly, with flat stats (no level growth)
// so that every figure in a test is the template's own number.
#include <string>
#include <vector>

#include "battle/Bullet.h"
#include "battle/WeaponFiring.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

inline void Flat(Param& p, float value) {
    p.statCount = value;
    p.levelModify = 0;
    p.modCount = 0;
}

// A projectile template: a trigger sphere with a rigid body and a Bullet.
inline GameObject* MakeShotTemplate(Engine& engine, const std::string& name = "Shot") {
    GameObject* shot = engine.CreateTemplate(name);
    shot->AddComponent<Rigidbody>();
    auto* trigger = shot->AddComponent<SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(0.3f);
    shot->AddComponent<Bullet>()->lifeTime = 10;
    return shot;
}

struct WeaponRig {
    GameObject* ship = nullptr;
    Weapon* weapon = nullptr;
    std::vector<Transform*> points;
};

// A ship at `position` facing +Z with a weapon whose spawn points sit at x = 0, 1, 2, ... one
// unit ahead. Damage 10, crit 0, spread 0, one projectile per burst, a case of 5.
inline WeaponRig MakeWeaponRig(Engine& engine, int spawnPoints, glm::vec3 position = glm::vec3(0, 0, 0)) {
    WeaponFire::Install(engine);
    WeaponRig rig;
    rig.ship = engine.CreateObject("Ship");
    rig.ship->tag = "Player";
    rig.ship->transform()->SetPosition(position);
    GameObject* gun = engine.CreateObject("Gun", rig.ship->transform());
    Weapon* w = gun->AddComponent<Weapon>();
    Flat(w->damage, 10);
    Flat(w->critRate, 0);
    Flat(w->critDamage, 50);
    Flat(w->fireError, 0);
    Flat(w->activateRate, 0.5f);
    Flat(w->reloadPause, 3);
    Flat(w->caseMax, 5);
    w->caseAmmo = 5;
    w->bulletForce = 100;
    w->bulletPrefab = MakeShotTemplate(engine);
    w->wpParent = rig.ship->transform();
    for (int i = 0; i < spawnPoints; ++i) {
        GameObject* p = engine.CreateObject("Point" + std::to_string(i), rig.ship->transform());
        p->transform()->SetLocalPosition({static_cast<float>(i), 0, 1});
        w->bulletSpawnPoint.emplace_back(p->transform());
        rig.points.push_back(p->transform());
    }
    rig.weapon = w;
    return rig;
}

// Every projectile now in the scene, oldest first.
inline std::vector<Bullet*> Projectiles(Engine& engine) {
    std::vector<Bullet*> out;
    for (Transform* t : engine.ActiveScene().RootTransforms())
        if (Bullet* b = t->gameObject()->GetComponent<Bullet>()) out.push_back(b);
    return out;
}
