#pragma once
// Content building: turns a bare ship model into an enemy or a player ship template by adding
// the battle components and giving them their template defaults. Nothing in a running battle
// calls it; the content loaders do, once per template.
#include <vector>

#include "items/Weapon.h"
#include "platform/GameObject.h"

class SetShipScripts : public Component {
    NW_COMPONENT(SetShipScripts)
public:
    // Base values of the three protection layers.
    float shield = 0, armor = 0, hull = 0;
    // The shield bubble model; it carries a ShieldSystem.
    Handle<GameObject> shieldPrefab;
    // An enemy's weapons, mounted in this order.
    std::vector<Handle<Weapon>> weapons;
    Handle<GameObject> explosionEffect;
    // The effect spawned where an enemy enters the battle.
    Handle<GameObject> shipSpawn;

    bool WantsUpdate() const override { return false; }

    // Rigid body, convex collider, SpaceAI, HpSystem, DropReward and DeathCheck, the shield
    // bubble and the weapons as children.
    void AddAIScripts();
    // Convex collider, HpSystem, CameraPosition and Ship with their defaults, the shield bubble.
    void AddPlayerScripts();

private:
    class HpSystem* AddHpSystem();
    void AddConvexCollider();
};
