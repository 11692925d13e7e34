#pragma once
// A projectile in flight: it carries the damage its weapon rolled, hits the first collider of
// another side that enters its trigger (never its owner or anything sharing the owner's tag),
// explodes, lets its trail fly on and disappears; or it expires after its lifetime. Homing
// projectiles fly straight for a moment and then keep turning toward their target.
#include <string>
#include <vector>

#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

class Bullet : public Component {
    NW_COMPONENT(Bullet)
public:
    Handle<Transform> master;
    Handle<Transform> target;
    bool isTraking = false;
    float lifeTime = 2.5f;
    float speed = 0;
    float damage = 0;
    bool isCrit = false;
    Weapon::DamageType damageType = Weapon::DamageType::Kinetick;
    float trakingWait = 0;
    float trakingFreeze = 0.3f;
    bool isIndestruction = false;
    Handle<GameObject> explosion;
    bool lockExplosion = false;
    std::vector<Handle<Transform>> unParentObj;
    std::string ignoreTag;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // The impact effect: attached to `endPosition` (it moves with the hit ship) with lockEffects,
    // otherwise left where the projectile is.
    void ExplosionPos(bool lockEffects, Transform* endPosition);

    Routine Life();
    Routine Tracking();

private:
    TweenHandle TurnToward(const glm::vec3& point);
    TweenHandle turn_;
};
