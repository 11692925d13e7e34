#pragma once
// A bare physics world shaped like a battle: the player, enemy ships, an asteroid field and the
// projectiles in flight, stepped at the fixed step with a given number of ray casts per step and
// no game logic. A battle benchmark runs it side by side with the real battle to see how much of
// a frame is the physics the rules need.
#include <cstdint>
#include <memory>

#include "support/BattleBodies.h"

struct BarePhysicsSetup {
    int enemies = 3;
    int asteroids = 150;
    // The bodies of a real battle (rocks, ship and shot sizes); without, hull-shaped ships and
    // rocks of a typical field.
    const BattleBodies* bodies = nullptr;
    int projectiles = -1;  // in flight at any time; -1: six per ship
    int raysPerStep = -1;  // -1: four feelers and one line of fire per enemy, 60 frames to 50 steps
    uint64_t seed = 1;
};

struct BarePhysicsStats {
    int steps = 0;
    long long rays = 0;
    long long contacts = 0;  // touching pairs seen, summed over the steps
    long long respawns = 0;  // projectiles removed and added again (hits and expiries)
    double wallSeconds = 0;
    long peakRssKb = 0;
    double SecondsPerStep() const { return steps ? wallSeconds / steps : 0; }
};

class BarePhysicsBattle {
public:
    explicit BarePhysicsBattle(const BarePhysicsSetup& setup);
    ~BarePhysicsBattle();
    BarePhysicsBattle(const BarePhysicsBattle&) = delete;
    BarePhysicsBattle& operator=(const BarePhysicsBattle&) = delete;

    // One 0.02 s step: moves, ray casts, contacts, fast-shot sweeps, projectile turnover.
    void Step();
    int Bodies() const;
    const BarePhysicsStats& Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Builds the world and steps it `steps` times (3000 steps: 60 simulated seconds).
BarePhysicsStats RunBarePhysics(const BarePhysicsSetup& setup, int steps);

// The process's peak resident memory so far, in kilobytes (0 where unknown).
long PeakRssKb();
