#pragma once
// The solid bodies a battle starts with, as spheres: its rocks where they lie, the size of every
// ship and of a projectile. A bare physics world built from them has the same bodies as the battle.
// Plain data, so that it can be handed between processes.
struct BattleBodies {
    static constexpr int kMaxRocks = 1024;
    static constexpr int kMaxShips = 256;
    int rocks = 0;
    float rock[kMaxRocks][4] = {};  // x, y, z, radius
    int ships = 0;                  // enemies
    float shipRadius[kMaxShips] = {};
    float playerRadius = 2.5f;
    float shotRadius = 0.3f;
};
