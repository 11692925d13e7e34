#pragma once
// A whole battle run headless for measurement: the sandbox fight (the player's ship flown by the
// flight bot, enemy ships with their AI and weapons, an asteroid field, every projectile fired),
// with the damage model and the mission writes every hit makes. Killed enemies are replaced by
// fresh ones of the same kind so that a run keeps its number of enemies, and the player's ship is
// made tough enough to last the run.
#include <cstdint>
#include <memory>
#include <string>

#include "support/BattleBodies.h"

class Engine;

struct BattleSetup {
    int enemies = 3;
    int asteroids = 150;
    uint64_t seed = 1;
    // Each hit on anything but the player writes the mission file twice, as mission progress
    // does; off, the hits only count.
    bool missionWrites = true;
    // The damage numbers of the battle interface shown for every hit (the rest of the interface,
    // which the bot flies through, is always there).
    bool interface = true;
    // Folder for the mission file; a fresh temporary one when empty.
    std::string saveDir;
};

struct BattleStats {
    long long frames = 0;
    long long steps = 0;
    long long raycasts = 0;
    long long hits = 0;        // projectile hits on enemies
    long long playerHits = 0;  // projectile hits on the player's ship
    long long kills = 0;
    long long missionWrites = 0;
    long long shotsInFlight = 0;  // bodies beyond the ships and rocks (projectiles, blasts), summed over the frames
    long long bodies = 0;         // physics bodies, summed over the frames
    // How the fight went: the player's ship's pose every frame (its flight answers everything that
    // happens around it), bit for bit, folded into one hash; a seeded run that plays differently
    // ends with another value.
    uint64_t digest = 1469598103934665603ull;
    double AvgShotsInFlight() const { return frames ? static_cast<double>(shotsInFlight) / frames : 0; }
    double AvgBodies() const { return frames ? static_cast<double>(bodies) / frames : 0; }
    double RaysPerStep() const { return steps ? static_cast<double>(raycasts) / steps : 0; }
};

class BenchBattle {
public:
    explicit BenchBattle(const BattleSetup& setup);
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    // One frame at the headless frame step (1/60 s).
    void Frame();
    // Places `count` projectiles of the player's on an enemy, each hitting it on the next step.
    // The enemy is made durable so that all of them land on it. False when no enemy is there.
    bool Volley(int count);

    // The battle's rocks, ships and projectiles as they are now, for a bare world of the same bodies.
    BattleBodies Bodies() const;

    Engine& engine();
    const BattleStats& Stats() const;
    int LiveEnemies() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
