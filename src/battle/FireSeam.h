#pragma once
// The hand-off between the code that decides to shoot or to offer a target (the enemy AI, the
// player's direct shot) and weapon firing and turret targeting, which are built on top of it and
// plug in here. Weapon firing fills in Mount, Aim and Fire (the owner, `lastTargetPos` and
// `target` of the weapon, then its Activate); turret targeting fills in ReportVisibility (its
// NewTarget / DisableTarget and the ship's indicator). Until then a fire order runs the module's
// own Activate and the other calls are dropped. Tests install hooks with FireSeam::Scope to see
// every call.
#include <functional>

#include <glm/vec3.hpp>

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
    // The ship is (or is no longer) on screen and may be locked.
    static void ReportVisibility(Transform& ship, bool onScreen);

    // Replaces the hooks while alive; the previous ones come back at the end.
    class Scope {
    public:
        explicit Scope(Hooks hooks);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Hooks previous_;
    };

private:
    static Hooks& Current();
};
