// The bare physics cost of a battle, through the same back end the game uses.
#include "support/BarePhysics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/bullet/BulletWorld.h"

namespace {
constexpr float kStep = 0.02f;
// Each layer becomes one bit in a body's ray groups. The feelers' mask has bits 10 to 31 set, so
// they see asteroids but pass through ships on 8 and shots on 9.
constexpr int kAsteroidLayer = 10;
constexpr int kShipLayer = 8;
constexpr int kShotLayer = 9;

// Points lie on the surface, not inside, so a hull built from them reaches no further than `radii`
// along each axis.
std::vector<glm::vec3> Ellipsoid(Random& rnd, glm::vec3 radii, int n) {
    std::vector<glm::vec3> pts;
    for (int i = 0; i < n; ++i) pts.push_back(rnd.OnUnitSphere() * radii);
    return pts;
}
}  // namespace

struct BarePhysicsBattle::Impl {
    struct Ship {
        int id;
        glm::vec3 pos;
        glm::quat rot;
        glm::vec3 goal{0.0f};  // the point it steers for: around the player, as chase and flee pick
        // Steps left before a new goal is drawn; 0 makes the first step draw one.
        int goalLife = 0;
    };
    struct Shot {
        // The world's id for the body, or -1 before the first Fire, which then has nothing to
        // remove.
        int id = -1;
        int life = 0;
    };
    BarePhysicsSetup setup;
    Random rnd;
    BulletWorld world;
    // Gains an entry for every body ever added, respawned shots included, because contacts and
    // sweeps report user values that index it.
    std::vector<int> layerOf;  // by body user value
    Ship player{};
    float playerAngle = 0;
    std::vector<Ship> enemies;
    std::vector<Shot> shots;
    std::vector<glm::vec3> shipHull;
    BulletWorld::Shape shotShape;
    std::vector<BulletWorld::Manifold> manifolds;
    std::vector<int> swept;
    std::vector<char> hit;
    BarePhysicsStats stats;

    explicit Impl(const BarePhysicsSetup& s) : setup(s), rnd(s.seed) {
        // Negative settings ask for a derived load: 3 enemies give 6 * 4 = 24 shots and (90 + 4) /
        // 5 = 18 rays per step.
        if (setup.projectiles < 0) setup.projectiles = 6 * (setup.enemies + 1);
        if (setup.raysPerStep < 0) setup.raysPerStep = (setup.enemies * 5 * 6 + 4) / 5;
        shipHull = Ellipsoid(rnd, {2, 0.8f, 3.5f}, 24);
        shotShape.kind = BulletWorld::Shape::Kind::Sphere;
        shotShape.radius = 0.3f;

        // Measured bodies replace the generated hulls with spheres and override the counts. They
        // are read only during construction.
        const BattleBodies* real = setup.bodies;
        if (real) {
            setup.enemies = real->ships;
            setup.asteroids = real->rocks;
            shotShape.radius = real->shotRadius;
        }
        auto sphere = [](float r) {
            BulletWorld::Shape shape;
            shape.kind = BulletWorld::Shape::Kind::Sphere;
            shape.radius = r;
            return shape;
        };
        auto hull = [](std::vector<glm::vec3> pts) {
            BulletWorld::Shape shape;
            shape.kind = BulletWorld::Shape::Kind::Hull;
            shape.points = std::move(pts);
            return shape;
        };

        BulletWorld::Body p;
        p.shape = real ? sphere(real->playerRadius) : hull(shipHull);
        p.kind = BulletWorld::Kind::Kinematic;
        // The position matches angle 0 of the circle flown in Step; the body itself is placed
        // there by the first SetPose.
        player = {Add(p, kShipLayer), glm::vec3(50, 0, 0), glm::quat(1, 0, 0, 0)};

        for (int i = 0; i < setup.asteroids; ++i) {
            BulletWorld::Body a;
            if (real) {
                const float* r = real->rock[i];
                a.shape = sphere(r[3]);
                a.position = glm::vec3(r[0], r[1], r[2]);
            } else {
                a.shape = hull(Ellipsoid(rnd, glm::vec3(rnd.Range(3.0f, 12.0f)), 20));
                a.position = rnd.InsideUnitSphere() * 400.0f;
            }
            a.kind = BulletWorld::Kind::Static;
            // The added 0.1 keeps the quaternion's length above zero even if the draws are all 0,
            // so it can be normalized.
            a.rotation = glm::normalize(glm::quat(rnd.Value(), rnd.Value(), rnd.Value(), rnd.Value() + 0.1f));
            Add(a, kAsteroidLayer);
        }
        for (int i = 0; i < setup.enemies; ++i) {
            BulletWorld::Body e;
            e.shape = real ? sphere(real->shipRadius[i]) : hull(shipHull);
            e.kind = BulletWorld::Kind::Dynamic;
            e.mass = 10;
            e.position = rnd.InsideUnitSphere() * 200.0f;
            enemies.push_back({Add(e, kShipLayer), e.position, glm::quat(1, 0, 0, 0)});
        }
        // Shots come last because Fire picks its shooter and target from the player and enemies.
        shots.resize(static_cast<size_t>(setup.projectiles));
        for (size_t i = 0; i < shots.size(); ++i) {
            Fire(shots[i]);
            shots[i].life = static_cast<int>(i % 100);  // staggered, as in a running fight
        }
    }

    // Returns the world's id, which pose, velocity and removal calls take. It is separate from the
    // user value, which must equal the body's index in layerOf.
    int Add(BulletWorld::Body b, int layer) {
        // User values are handed out in order and never reused, like the game's entry slots.
        b.user = static_cast<int>(layerOf.size());
        b.rayGroups = 1u << layer;
        layerOf.push_back(layer);
        return world.Add(b);
    }

    // Reuses the slot for a new shot, removing the old body first so the number of bodies stays
    // constant. The first launch is not counted as a respawn.
    void Fire(Shot& s) {
        if (s.id >= 0) {
            world.Remove(s.id);
            ++stats.respawns;
        }
        // One draw among all ships: with 3 enemies, 0 out of 0 to 3 means the player fires.
        // Without enemies the player always fires, and the empty list is never indexed.
        const bool fromPlayer = enemies.empty() || rnd.Range(0, static_cast<int>(enemies.size()) + 1) == 0;
        const Ship& from =
            fromPlayer ? player : enemies[static_cast<size_t>(rnd.Range(0, static_cast<int>(enemies.size())))];
        glm::vec3 to = fromPlayer && !enemies.empty() ? enemies[0].pos : player.pos;
        glm::vec3 dir = to - from.pos;
        // With no enemies the player is both shooter and target, so the distance is zero and a
        // fixed direction is needed.
        dir = glm::length(dir) > 1e-3f ? glm::normalize(dir) : glm::vec3(0, 0, 1);
        BulletWorld::Body b;
        b.shape = shotShape;
        b.kind = BulletWorld::Kind::Dynamic;
        b.trigger = true;
        b.mass = 0.1f;
        // A generated hull extends at most 3.5 units from its centre, so a 0.3 sphere starts clear
        // of the ship that fired it.
        b.position = from.pos + dir * 5.0f;
        s.id = Add(b, kShotLayer);
        world.SetVelocities(s.id, dir * 140.0f, glm::vec3(0.0f));
        // Spent once the count falls below 0, on the 101st step: about 2 seconds and 280 units of
        // flight.
        s.life = 100;
    }

    void Step() {
        // The player circles; enemies fly nose-first toward points around the player, picking a new
        // one every three seconds, as their chase and flee do.
        playerAngle += 0.3f * kStep;
        player.pos = glm::vec3(std::cos(playerAngle), 0.1f * std::sin(3 * playerAngle), std::sin(playerAngle)) * 50.0f;
        // Tangent of the circle, leaving out the vertical bob, so the nose stays level.
        player.rot = LookRotation(glm::vec3(-std::sin(playerAngle), 0, std::cos(playerAngle)));
        world.SetPose(player.id, player.pos, player.rot);
        for (Ship& e : enemies) {
            glm::vec3 pos;
            glm::quat rot;
            world.GetPose(e.id, pos, rot);
            e.pos = pos;
            if (--e.goalLife <= 0) {
                e.goal = rnd.OnUnitSphere() * rnd.Range(30.0f, 120.0f);
                e.goalLife = 150;
            }
            // The goal is an offset from the player, so the point moves along with it. An enemy
            // that has reached it keeps its last heading.
            glm::vec3 d = player.pos + e.goal - pos;
            if (glm::length(d) > 1e-3f) e.rot = LookRotation(glm::normalize(d));
            world.SetPose(e.id, pos, e.rot);
            // Velocity is reset every step, so collisions and spin from the previous step do not
            // carry over; 35 along the nose is 0.7 units a step.
            world.SetVelocities(e.id, e.rot * glm::vec3(0, 0, 35), glm::vec3(0.0f));
        }

        // Ray casts: feelers against layers 10-31, lines of fire against everything.
        const uint32_t feelerMask = static_cast<uint32_t>(-1024);
        BulletWorld::RayHit rh;
        for (int r = 0; r < setup.raysPerStep && !enemies.empty(); ++r) {
            // Five consecutive rays belong to one enemy, then the next, wrapping round. With 3
            // enemies and 18 rays, rays 15 to 17 go to the first enemy again.
            const Ship& e = enemies[static_cast<size_t>(r / 5) % enemies.size()];
            const glm::vec3 fwd = e.rot * glm::vec3(0, 0, 1);
            const int kind = r % 5;
            if (kind < 4) {
                static const glm::vec3 offs[4] = {{-2.5f, 0, 0}, {2.5f, 0, 0}, {0, 2.5f, 0}, {0, -2.5f, 0}};
                const glm::vec3 o = e.pos + e.rot * offs[kind];
                world.RayCast(o, o + fwd * 25.0f, feelerMask, true, rh);
            } else {
                // The line of fire: from the gun at the nose toward the player, as far as it goes.
                const glm::vec3 gun = e.pos + fwd * 2.5f;
                const glm::vec3 to = player.pos - gun;
                const glm::vec3 dir = glm::length(to) > 1e-3f ? glm::normalize(to) : fwd;
                world.RayCast(gun, gun + dir * 1.0e5f, ~0u, true, rh);
            }
            ++stats.rays;
        }

        world.Step(kStep);

        // Contacts and the sweeps of fast shots, as the game's physics layer does every step.
        manifolds.clear();
        world.CollectContacts(manifolds, 0.01f);
        stats.contacts += static_cast<long long>(manifolds.size());
        // Sized by layerOf so that any user value handed out so far is a valid index.
        hit.assign(layerOf.size(), 0);
        for (const auto& m : manifolds) {
            hit[static_cast<size_t>(m.userA)] = 1;
            hit[static_cast<size_t>(m.userB)] = 1;
        }
        for (Shot& s : shots) {
            glm::vec3 pos, lin, ang;
            glm::quat rot;
            world.GetPose(s.id, pos, rot);
            world.GetVelocities(s.id, lin, ang);
            swept.clear();
            // Stepping back by one step's travel, 2.8 units at speed 140, covers the path just
            // flown, where a fast shot could have skipped over a body.
            world.SweepAll(s.id, pos - lin * kStep, swept);
            // A shot that met anything but another shot is spent; so is one whose life ran out.
            bool spent = --s.life < 0;
            for (int u : swept) spent = spent || layerOf[static_cast<size_t>(u)] != kShotLayer;
            // Respawning inside the loop leaves the other slots alone; the new shot is first swept
            // after the next world step.
            if (spent) Fire(s);
        }
        ++stats.steps;
    }
};

BarePhysicsBattle::BarePhysicsBattle(const BarePhysicsSetup& setup) : impl_(std::make_unique<Impl>(setup)) {}
// Defined here, where Impl is complete, as unique_ptr needs in order to delete it.
BarePhysicsBattle::~BarePhysicsBattle() = default;
void BarePhysicsBattle::Step() {
    impl_->Step();
}
int BarePhysicsBattle::Bodies() const {
    return impl_->world.Count();
}
const BarePhysicsStats& BarePhysicsBattle::Stats() const {
    return impl_->stats;
}

BarePhysicsStats RunBarePhysics(const BarePhysicsSetup& setup, int steps) {
    BarePhysicsBattle battle(setup);
    // The clock starts after construction, so building the world is not part of wallSeconds.
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) battle.Step();
    BarePhysicsStats s = battle.Stats();
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    s.peakRssKb = PeakRssKb();
    return s;
}

// The high-water mark of the whole process, so it includes memory used before the measured work.
// Returns 0 if the status file cannot be opened or has no such line.
long PeakRssKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kb;
}
