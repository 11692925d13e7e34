/*
 * Drives projectiles through their whole life: the rules at a hit, the placing of explosions,
 * expiry, homing, and real shots flying through the physics world. The early tests call the
 * projectile's own methods on a hand-made shot, while the last two fire a Weapon and let the
 * colliders meet. The fixture supplies the engine, a damage recorder, a shooter tagged "Player"
 * and an explosion template. Results are read from hull values, from objects counted by name, and
 * from handles that turn false once their object is destroyed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "DamageTestSupport.h"
#include "WeaponTestSupport.h"
#include "battle/ShipCollision.h"
#include "platform/physics/BoxCollider.h"

namespace {

using DT = Weapon::DamageType;

struct Projectile : ::testing::Test {
    Engine engine;
    // Built from the engine, so it has to stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    RecordingReport report{engine};

    GameObject* shooter = nullptr;
    GameObject* boom = nullptr;  // the explosion template

    void SetUp() override {
        shooter = engine.CreateObject("Shooter");
        // The tag is what marks a side: a hit on another "Player" object does no damage, one on an
        // "Enemy" does.
        shooter->tag = "Player";
        boom = engine.CreateTemplate("Boom");
    }

    // A live projectile owned by the shooter, 20 damage of thermal, with a trail child.
    Bullet* Shot(glm::vec3 pos = {0, 0, 0}) {
        // The explosion and the trail are set on the template before Instantiate, so the live copy
        // carries them; owner and damage are set on the copy alone. The hit test expects the
        // copy's own trail to be let go, so the copied list must point at the copy's child and not
        // at the template's.
        GameObject* t = MakeShotTemplate(engine);
        engine.CreateTemplate("Trail", t->transform());
        Bullet* tb = t->GetComponent<Bullet>();
        tb->explosion = boom;
        tb->unParentObj.emplace_back(t->transform()->Find("Trail"));
        GameObject* live = engine.Instantiate(*t, pos, glm::quat(1, 0, 0, 0));
        Bullet* b = live->GetComponent<Bullet>();
        b->master = shooter->transform();
        b->damage = 20;
        b->damageType = DT::Thermo;
        return b;
    }
    // Roots named "Boom" (explosions left in the world) and those under `parent`.
    int FreeBooms() {
        // The explosion template has the same name but is not among the scene's roots: the expiry
        // test expects 0 here before anything has exploded.
        int n = 0;
        for (Transform* t : engine.ActiveScene().RootTransforms()) n += t->gameObject()->name == "Boom";
        return n;
    }
    static int AttachedBooms(Transform* parent) {
        // Looks at direct children only; an explosion further down the hierarchy would not be
        // counted.
        int n = 0;
        for (Transform* c : parent->Children()) n += c->gameObject()->name == "Boom";
        return n;
    }
};

// Each row sets up one target and one projectile, calls the trigger handler directly and compares
// four results: damage, explosion, removal and the fate of the trail. Physics takes no part, so a
// failure points at the rules and not at the flight.
TEST_F(Projectile, HitRulesByOwnerTagEvasionAndExplosionKind) {
    enum class Boom { None, Free, Attached };
    struct Case {
        const char* what;
        const char* tag;
        bool isShooter, hasHp, evasion, lockExplosion, lockEffects, indestructible, ownerGone;
        bool wantDamage;
        Boom wantBoom;
        bool wantGone;
    } cases[] = {
        {"enemy hull", "Enemy", false, true, false, true, true, false, false, true, Boom::Attached, true},
        {"enemy that takes no effects", "Enemy", false, true, false, true, false, false, false, true, Boom::Free, true},
        {"explosion not lockable", "Enemy", false, true, false, false, true, false, false, true, Boom::Free, true},
        {"same tag as the owner", "Player", false, true, false, true, true, false, false, false, Boom::None, false},
        {"the owner itself", "", true, true, false, true, true, false, false, false, Boom::None, false},
        {"evading, lockable explosion", "Enemy", false, true, true, true, true, false, false, false, Boom::None, true},
        {"evading, free explosion", "Enemy", false, true, true, false, true, false, false, false, Boom::Free, true},
        {"a rock without damage model", "Asteroid", false, false, false, true, true, false, false, false, Boom::Free,
         true},
        {"piercing", "Enemy", false, true, false, true, true, true, false, true, Boom::None, false},
        // With the owner gone the projectile is its own owner (untagged here).
        {"owner gone, tagged ship", "Enemy", false, true, false, false, true, false, true, true, Boom::Free, true},
        {"owner gone, untagged ship", "", false, true, false, false, true, false, true, false, Boom::None, false},
    };
    // The rows share one engine, so each must leave it as it found it, or the next one meets
    // leftover objects.
    for (const Case& c : cases) {
        Engine& e = engine;
        Bullet* b = Shot();
        b->lockExplosion = c.lockExplosion;
        b->isIndestruction = c.indestructible;
        // Handles rather than pointers, because the projectile may be destroyed by the hit and is
        // still asked about afterwards.
        Handle<GameObject> alive = b->gameObject();
        Handle<Transform> trail = b->transform()->Find("Trail");
        e.RunFrames(1);

        // For the owner's row the shooter itself is the target and keeps its "Player" tag; the
        // empty tag in that row is never applied.
        GameObject* other = c.isShooter ? shooter : e.CreateObject(std::string("Other ") + c.what);
        if (!c.isShooter) other->tag = c.tag;
        other->transform()->SetPosition({0, 0, 40});  // out of the projectile's way
        HpSystem* hp = nullptr;
        if (c.hasHp) {
            hp = other->GetComponent<HpSystem>();
            if (!hp) hp = other->AddComponent<HpSystem>();
            // Only the hull is given a value, so the expected loss can be worked out on the hull
            // alone.
            hp->hullMax.statCount = 100;
            hp->hull = 100;
            hp->evasion = c.evasion;
            hp->lockEffects = c.lockEffects;
        }
        Collider* collider = other->GetComponent<Collider>();
        if (!collider) collider = other->AddComponent<SphereCollider>();
        if (c.ownerGone) {
            b->master.Reset();
            b->gameObject()->tag = "";
        }
        // Explosions from earlier rows may still be in the scene, so the test compares the change
        // in the counts and not the totals.
        const int freeBefore = FreeBooms();
        const int attachedBefore = AttachedBooms(other->transform());

        b->OnTriggerEnter(*collider);
        // A removal asked for in the handler needs this frame to take effect before the handles
        // are read.
        e.RunFrames(1);

        if (hp) {
            EXPECT_EQ(hp->hull < 100, c.wantDamage) << c.what;
        }
        if (hp && c.wantDamage) {
            // 20 × 1.3 = 26, which leaves 74 of the 100.
            EXPECT_FLOAT_EQ(hp->hull, 100 - 26) << c.what << ": 20 thermal, +30 % on the hull";
        }
        EXPECT_EQ(FreeBooms() - freeBefore, c.wantBoom == Boom::Free ? 1 : 0) << c.what;
        EXPECT_EQ(AttachedBooms(other->transform()) - attachedBefore, c.wantBoom == Boom::Attached ? 1 : 0) << c.what;
        EXPECT_EQ(!alive, c.wantGone) << c.what;
        // Any one result counts as a reaction. The evading ship with a lockable explosion takes no
        // damage and shows no explosion, yet the projectile is gone, so its trail must be free; a
        // piercing shot lives on but has lost its trail too.
        const bool reacted = c.wantDamage || c.wantBoom != Boom::None || c.wantGone;
        // The trail has to outlive its projectile. The check stops the test here because the next
        // line goes through the handle.
        ASSERT_TRUE(trail) << c.what;
        EXPECT_EQ(trail->GetParent() == nullptr, reacted) << c.what << ": the trail is let go on every reaction";
        if (alive) e.Destroy(alive.Get());
        // A trail that was let go is no longer a child, so destroying the projectile would not
        // remove it.
        if (trail) e.Destroy(trail->gameObject());
        if (hp) hp->evasion = false;
        // The shooter stays, since the next Shot() makes it the owner again.
        if (other != shooter) e.Destroy(other);
        e.RunFrames(1);
    }
}

TEST_F(Projectile, ExplosionOffsetAndAttachment) {
    EngineConfig cfg;
    // A fixed seed makes the random offsets the same on every run.
    cfg.seed = 5;
    Engine e(cfg);
    GameObject* fx = e.CreateTemplate("Fx");
    GameObject* ship = e.CreateObject("Ship");
    ship->transform()->SetPosition({10, 0, 0});
    // Turned away from the unrotated projectile, so that an explosion facing +x can only have
    // taken the ship's rotation.
    ship->transform()->SetForward({1, 0, 0});
    GameObject* t = MakeShotTemplate(e);
    t->GetComponent<Bullet>()->explosion = fx;
    Bullet* b = e.Instantiate(*t, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0))->GetComponent<Bullet>();
    // Even turns ask for an explosion attached to the ship, odd ones for a free one: 30 of each.
    for (int i = 0; i < 60; ++i) {
        b->ExplosionPos(i % 2 == 0, ship->transform());
    }
    int attached = 0, free = 0;
    bool sawMinusOne = false, sawZero = false;
    for (Transform* c : ship->transform()->Children()) {
        ++attached;
        const glm::vec3 off = c->GetPosition() - glm::vec3(10, 0, 0);
        // Whole offsets of -1 or 0 on x and y, a real one within half a unit on z.
        for (float v : {off.x, off.y}) {
            EXPECT_TRUE(std::abs(v + 1) < 1e-4f || std::abs(v) < 1e-4f) << v;
            // Without seeing both values, an offset stuck at 0 or at -1 would pass the range check
            // above.
            sawMinusOne = sawMinusOne || std::abs(v + 1) < 1e-4f;
            sawZero = sawZero || std::abs(v) < 1e-4f;
        }
        EXPECT_LE(std::abs(off.z), 0.5f + 1e-4f);
        EXPECT_GT(glm::dot(c->Forward(), glm::vec3(1, 0, 0)), 0.9999f) << "the hit ship's rotation";
    }
    for (Transform* r : e.ActiveScene().RootTransforms()) {
        if (r->gameObject()->name != "Fx") continue;
        ++free;
        // The bound is the length of the offset (-1, -1, 0.5): 1 + 1 + 0.25 = 2.25, whose root is
        // 1.5 units from the projectile.
        EXPECT_LE(glm::distance(r->GetPosition(), glm::vec3(0, 5, 0)), std::sqrt(2.25f) + 1e-3f);
    }
    EXPECT_EQ(attached, 30);
    EXPECT_EQ(free, 30);
    EXPECT_TRUE(sawMinusOne && sawZero);

    b->isIndestruction = true;
    b->ExplosionPos(false, nullptr);
    int after = 0;
    for (Transform* r : e.ActiveScene().RootTransforms()) after += r->gameObject()->name == "Fx";
    // Another explosion would be a free one and raise the count to 31.
    EXPECT_EQ(after, 30) << "a piercing projectile never explodes";
}

TEST_F(Projectile, ExpiresAfterItsLifetimeWithAnExplosionWhereItIs) {
    Bullet* b = Shot({3, 4, 5});
    b->lifeTime = 0.5f;
    Handle<GameObject> alive = b->gameObject();
    // The two runs bracket the lifetime of 0.5 s: still there at 0.45 s, gone by 0.55 s. The test
    // gives the shot no velocity, so the explosion must sit exactly at the spawn point.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(alive);
    EXPECT_EQ(FreeBooms(), 0);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(alive);
    ASSERT_EQ(FreeBooms(), 1);
    for (Transform* r : engine.ActiveScene().RootTransforms())
        if (r->gameObject()->name == "Boom") {
            EXPECT_EQ(r->GetPosition(), glm::vec3(3, 4, 5));
        }
}

TEST_F(Projectile, HomingFliesStraightThenTurnsAndKeepsItsSpeedWithoutTarget) {
    GameObject* enemy = engine.CreateObject("Enemy");
    enemy->tag = "Enemy";
    // At 45 degrees to the launch direction: flying straight on gives a dot product near 0.71 and
    // fails the 0.95 asked for below, which allows about 18 degrees.
    enemy->transform()->SetPosition({60, 0, 60});
    Bullet* b = Shot();
    b->isTraking = true;
    b->target = enemy->transform();
    b->trakingWait = 0.3f;
    b->trakingFreeze = 0.1f;
    b->speed = 2500;  // 2500 × 0.02 = 50 units per second
    b->lifeTime = 20;
    auto* body = b->gameObject()->GetComponent<Rigidbody>();
    // The launch speed of 30 differs from the homing speed of 50, so the velocity shows which
    // phase the projectile is in.
    body->SetVelocity({0, 0, 30});
    engine.RunSeconds(0.25f);
    EXPECT_EQ(body->GetVelocity(), glm::vec3(0, 0, 30)) << "straight at launch velocity while waiting";
    // Now 0.85 s into the flight. Even at 50 units per second that is at most 42.5 units, and the
    // enemy is about 85 away, so the shot is still flying.
    engine.RunSeconds(0.6f);
    const glm::vec3 toEnemy = glm::normalize(enemy->transform()->GetPosition() - b->transform()->GetPosition());
    EXPECT_GT(glm::dot(b->transform()->Forward(), toEnemy), 0.95f) << "turned toward the target";
    EXPECT_NEAR(glm::length(body->GetVelocity()), 50, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(body->GetVelocity()), toEnemy), 0.95f);

    // The target is destroyed: the projectile flies on along its nose at the homing speed.
    engine.Destroy(enemy);
    engine.RunFrames(2);
    // Taken after two frames, when the destruction has gone through, so that no last turn toward
    // the enemy is mixed into the comparison.
    const glm::vec3 heading = b->transform()->Forward();
    engine.RunSeconds(0.5f);
    EXPECT_GT(glm::dot(b->transform()->Forward(), heading), 0.9999f);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 50, 1e-3f);
}

TEST_F(Projectile, ShotsThroughThePhysicsWorldHitEnemiesNotTheirOwnSide) {
    WeaponRig rig = MakeWeaponRig(engine, 1);
    rig.weapon->bulletForce = 60;
    rig.weapon->dubBullet = 1;
    // A wingman of the same side stands in the line of fire, the enemy behind it.
    HpSystem* wingman = MakeHp(engine, "Wingman", 0, 0, 100);
    wingman->gameObject()->tag = "Player";
    wingman->transform()->SetPosition({0, 0, 8});
    wingman->gameObject()->AddComponent<SphereCollider>()->SetRadius(1.5f);
    HpSystem* enemy = MakeHp(engine, "Enemy", 0, 0, 100);
    enemy->gameObject()->tag = "Enemy";
    enemy->transform()->SetPosition({0, 0, 20});
    enemy->gameObject()->AddComponent<SphereCollider>()->SetRadius(1.5f);
    rig.weapon->Activate();
    engine.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(wingman->hull, 100);
    // 10 × 1.1 = 11 leaves 89; a second hit would leave 78.
    EXPECT_FLOAT_EQ(enemy->hull, 100 - 11) << "10 kinetic, +10 % on the hull, once";
    EXPECT_TRUE(Projectiles(engine).empty());
    // Only one damage entry may exist, so the wingman caused none. The check stops the test before
    // an empty list is indexed.
    ASSERT_EQ(report.shown.size(), 1u);
    EXPECT_EQ(report.shown[0].target, "Enemy");
}

TEST_F(Projectile, EvasionLetsProjectilesThroughWhileCollisionsStillHurt) {
    // An enemy gun fires at the evading player's ship.
    GameObject* gunShip = engine.CreateObject("Raider");
    gunShip->tag = "Enemy";
    gunShip->transform()->SetPosition({0, 0, 30});
    gunShip->transform()->SetForward({0, 0, -1});
    GameObject* gun = engine.CreateObject("Gun", gunShip->transform());
    Weapon* w = gun->AddComponent<Weapon>();
    Flat(w->damage, 10);
    Flat(w->fireError, 0);
    Flat(w->critRate, 0);
    w->caseAmmo = 5;
    w->bulletForce = 80;
    w->wpParent = gunShip->transform();
    w->bulletSpawnPoint.emplace_back(gun->transform());
    GameObject* t = MakeShotTemplate(engine);
    t->GetComponent<Bullet>()->explosion = boom;
    // The row "evading, lockable explosion" of the hit table: with false here a free explosion
    // would appear and the count below would be 1.
    t->GetComponent<Bullet>()->lockExplosion = true;
    w->bulletPrefab = t;

    HpSystem* player = MakeHp(engine, "PlayerShip", 0, 0, 1000);
    player->gameObject()->tag = "Player";
    player->evasion = true;
    player->gameObject()->AddComponent<SphereCollider>()->SetRadius(1.5f);
    auto* flight = player->gameObject()->AddComponent<Rigidbody>();

    w->Activate();
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->hull, 1000) << "the projectile passes harmlessly";
    EXPECT_TRUE(Projectiles(engine).empty()) << "but it is still spent";
    EXPECT_EQ(FreeBooms() + AttachedBooms(player->transform()), 0) << "and does not explode on an evading ship";

    // Still evading, the ship rams a rock: the collision hurts.
    auto* sc = player->gameObject()->AddComponent<ShipCollision>();
    // Added only after the shooting, so the first half of the test deals with projectiles alone.
    sc->target = flight;
    sc->force = 100;
    sc->playerShip = player;
    GameObject* rock = engine.CreateObject("Rock");
    rock->transform()->SetPosition({0, 0, -6});
    rock->AddComponent<BoxCollider>()->SetSize({4, 4, 2});
    // The ship's sphere reaches 1.5 toward the rock, whose face is at about z = -5. The gap of 3.5
    // takes about 0.09 s at 40 units per second, well inside the 0.4 s run.
    flight->SetVelocity({0, 0, -40});
    engine.RunSeconds(0.4f);
    EXPECT_LT(player->hull, 1000.0f);
}

}  // namespace
