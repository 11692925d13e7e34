#pragma once
// Weapon firing in battle: a burst walks the weapon's spawn-point cursor, leads the target, spreads,
// rolls crits and plays the shot sound. The weapon module (items/Weapon) holds the stats and the
// firing state; Weapon::Activate reaches this code through its world's ModuleActions, which
// Install wires (the scene builders call it).
#include <glm/vec3.hpp>

class Engine;
class Transform;
class Weapon;

namespace WeaponFire {

void Install(Engine& engine);

// Fires a burst unless reloading; 0 while the case holds ammunition, else the reload pause.
float Activate(Weapon& weapon);
// Advances the spawn-point cursor (wrapping to 0) and returns that point; none without points.
Transform* NextSpawnPoint(Weapon& weapon);
// The point a spawn point faces to lead a target at `targetPos` heading along `targetForward`
// at `targetSpeed`, `distance` away: its position advanced by its speed times the flight time
// of a projectile launched at `bulletForce`.
glm::vec3 LeadPoint(const glm::vec3& targetPos, const glm::vec3& targetForward, float bulletForce, float distance,
                    float targetSpeed);

}  // namespace WeaponFire
