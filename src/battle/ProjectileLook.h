#pragma once
// How a weapon's projectiles look and sound, and where its muzzles sit when it is mounted on an
// enemy hull: the file "Projectiles/<weapon id>". How they fly (homing, lifetime, piercing) is
// the weapon's own projectile record.
#include <array>
#include <string>
#include <vector>

#include "core/FieldVisitor.h"

struct ProjectileLook {
    struct Muzzle {
        std::array<float, 3> position{0, 0, 1};
        void Fields(FieldVisitor& v) { v.Floats("position", position, -100.0f, 100.0f); }
    };

    std::string mesh = "Projectiles/Bolt";
    std::array<float, 4> color{1.0f, 0.7f, 0.2f, 1.0f};
    float scale = 1;
    // Radius of the trigger sphere that meets hulls.
    float radius = 0.5f;
    // A trail left behind in flight (0 seconds: none); it is let go on impact to fade on its own.
    float trailTime = 0.15f;
    float trailWidth = 0.25f;
    // The model shivers around its path.
    bool vibrate = false;
    float animPower = 0.08f;
    float animDuration = 0.25f;
    // The impact flash: particles, their size and life, and whether it may stick to the hull hit.
    bool lockExplosion = true;
    int explosionBurst = 24;
    float explosionSize = 0.6f;
    float explosionLife = 0.5f;
    float explosionSpeed = 6;
    std::string explosionSound = "Sounds/Hit/0";
    // Empty: the shot sound of the weapon's damage type.
    std::string shotSound;
    float shotVolume = 0.5f;
    bool stopPlay = false;
    bool noDubPlay = false;
    std::vector<Muzzle> muzzles;

    void Fields(FieldVisitor& v) {
        v.String("mesh", mesh);
        v.Floats("color", color, 0.0f, 1.0f);
        v.Float("scale", scale, 0.01f, 100.0f);
        v.Float("radius", radius, 0.01f, 50.0f);
        v.Float("trailTime", trailTime, 0.0f, 10.0f);
        v.Float("trailWidth", trailWidth, 0.0f, 10.0f);
        v.Bool("vibrate", vibrate);
        v.Float("animPower", animPower, 0.0f, 10.0f);
        v.Float("animDuration", animDuration, 0.01f, 10.0f);
        v.Bool("lockExplosion", lockExplosion);
        v.Int("explosionBurst", explosionBurst, 0, 400);
        v.Float("explosionSize", explosionSize, 0.0f, 50.0f);
        v.Float("explosionLife", explosionLife, 0.05f, 10.0f);
        v.Float("explosionSpeed", explosionSpeed, 0.0f, 200.0f);
        v.String("explosionSound", explosionSound);
        v.String("shotSound", shotSound);
        v.Float("shotVolume", shotVolume, 0.0f, 1.0f);
        v.Bool("stopPlay", stopPlay);
        v.Bool("noDubPlay", noDubPlay);
        v.List("muzzles", muzzles);
    }
};
