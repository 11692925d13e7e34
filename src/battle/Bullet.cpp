#include "battle/Bullet.h"

#include "battle/HpSystem.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void Bullet::Start() {
    StartCoroutine(Life());
    if (isTraking) StartCoroutine(Tracking());
}

void Bullet::OnDestroy() {
    turn_.Kill(false);
}

void Bullet::OnTriggerEnter(Collider& other) {
    // Projectiles meet solid hulls and rocks only: other projectiles and effect zones are
    // triggers too, and a burst leaving one muzzle must not shoot itself down.
    if (other.IsTrigger()) return;
    // A projectile whose ship is gone is its own owner, so it still never hits its own kind twice.
    if (!master) master = transform();
    GameObject* hit = other.gameObject();
    if (hit->tag == master->gameObject()->tag || hit->transform() == master.Get()) return;

    HpSystem* hp = hit->GetComponent<HpSystem>();
    if (hp && !hp->evasion) hp->Damage(damage, damageType, isCrit);
    if (explosion) {
        if (!lockExplosion || !hp) {
            ExplosionPos(false, transform());
        } else if (!hp->evasion) {
            if (hp->lockEffects) ExplosionPos(true, hit->transform());
            else ExplosionPos(false, transform());
        }
    }
    for (const Handle<Transform>& child : unParentObj)
        if (child) child->SetParent(nullptr, true);
    if (!isIndestruction) engine().Destroy(gameObject());
}

void Bullet::ExplosionPos(bool lockEffects, Transform* endPosition) {
    if (isIndestruction || !explosion) return;
    Random& random = engine().random;
    const float a = static_cast<float>(random.Range(-1, 1));
    const float b = static_cast<float>(random.Range(-1, 1));
    const float c = random.Range(-0.5f, 0.5f);
    const glm::vec3 offset(a, b, c);
    if (lockEffects && endPosition) {
        engine().Instantiate(*explosion, endPosition->GetPosition() + offset, endPosition->GetRotation(), endPosition);
    } else {
        Transform* self = transform();
        engine().Instantiate(*explosion, self->GetPosition() + offset, self->GetRotation());
    }
}

Routine Bullet::Life() {
    for (;;) {
        lifeTime -= engine().time.deltaTime;
        if (lifeTime < 0) {
            if (explosion) engine().Instantiate(*explosion, transform()->GetPosition(), glm::quat(1, 0, 0, 0));
            engine().Destroy(gameObject());
            co_return;
        }
        co_await NextFrame{};
    }
}

TweenHandle Bullet::TurnToward(const glm::vec3& point) {
    Handle<Transform> self(transform());
    const glm::vec3 dir = point - self->GetPosition();
    const glm::quat end = glm::dot(dir, dir) > 0 ? LookRotation(dir) : self->GetRotation();
    return engine()
        .tweens
        .To<glm::quat>([self] { return self ? self->GetRotation() : glm::quat(1, 0, 0, 0); },
                       [self](const glm::quat& q) {
                           if (self) self->SetRotation(q);
                       },
                       end, trakingFreeze)
        .SetTarget(gameObject());
}

Routine Bullet::Tracking() {
    co_await WaitSeconds{trakingWait};
    // The first turn aims at the world point whose coordinates equal the current heading. With a
    // target the chase below replaces it at once; without one it is the only turn, and the
    // projectile keeps its launch velocity while its model swings round.
    turn_ = TurnToward(transform()->Forward());
    if (!target) co_return;
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    for (;;) {
        if (target) {
            turn_.Kill(false);
            turn_ = TurnToward(target->GetPosition());
        }
        if (body) body->SetVelocity(transform()->Forward() * speed * engine().time.fixedDeltaTime);
        co_await WaitFixed{};
    }
}
