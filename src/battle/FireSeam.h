#pragma once
// The hand-off between the code that decides to shoot or to offer a target (the enemy AI, the
// bot, the battle controller) and weapon firing and turret targeting. Mount readies a weapon on
// its ship through the projectile library (owner, spawn points, shot sound, projectile); Aim sets
// the weapon's `lastTargetPos`; Fire sets its `target` and activates it; ReportVisibility adds the
// ship to (or removes it from) the candidates of the battle's turret lock. Tests install hooks
// with FireSeam::Scope to see every call of one world instead.
#include <functional>

#include <glm/vec3.hpp>

class Engine;
class Transform;
class Weapon;

class FireSeam {
public:
    struct Hooks {
        std::function<void(Weapon&, Transform* owner)> mount;
        std::function<void(Weapon&, const glm::vec3& lastTargetPos)> aim;
        std::function<void(Weapon&, Transform* target)> fire;
        std::function<void(Transform& ship, bool onScreen)> visibility;
    };

    // The weapon belongs to `owner`: its projectiles carry the owner's tag.
    static void Mount(Weapon& weapon, Transform* owner);
    // The target's position as last seen; the zero vector means none.
    static void Aim(Weapon& weapon, const glm::vec3& lastTargetPos);
    // The line of fire meets the target: take it as the weapon's target and activate the weapon
    // (which fires unless it is reloading).
    static void Fire(Weapon& weapon, Transform* target);
    // Whether a Fire now could shoot: false while the weapon reloads or is empty, so the caller may
    // skip the line-of-fire test it would make for nothing. Always true while a fire hook is
    // installed (the hook sees every call).
    static bool Ready(Weapon& weapon);
    // The ship is (or is no longer) on screen and may be locked.
    static void ReportVisibility(Transform& ship, bool onScreen);

    // Replaces the hooks of `engine`'s world while alive; the previous ones come back at the end.
    class Scope {
    public:
        Scope(Engine& engine, Hooks hooks);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Engine& engine_;
        Hooks previous_;
    };

    // The hooks of one world (an engine service).
    struct Installed {
        explicit Installed(Engine&) {}
        Hooks hooks;
    };

private:
    static Hooks& Current(Engine& engine);
};
