/*
 * Runs a computer-controlled ship as several coroutines that cooperate through member fields.
 * CheckDistance sets isRunAway, PathGenerate turns that into flyPos, Pathfinding steers toward
 * flyPos or away from obstacles and sets isRotate, and FixedUpdate turns isRotate into velocity.
 * FireCheck and VisibleCheck run beside them and do not affect the steering. Start scales the
 * stats to shipLevel before it launches the routines, so the level must be final by then.
 */
#include "battle/SpaceAI.h"

#include <algorithm>

#include "battle/FireSeam.h"
#include "battle/FlightMath.h"
#include "items/IHpSystem.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Every layer but "ignore ray cast" (2): what an unmasked ray cast sees.
constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);

IHpSystem* FindHpSystem(GameObject& go) {
    for (auto& c : go.Components())
        if (auto* hp = dynamic_cast<IHpSystem*>(c.get())) return hp;
    return nullptr;
}
}  // namespace

int SpaceAI::RaisedLevel(int level, BattleKind kind, int battleEnemyLevel, int runLevelEnemy, int completedStars,
                         Random& random) {
    // The upper bound is exclusive: template level 3 with battle level 4 gives 5 to 8. The sum can
    // fall below 1, which SetLevelStats lifts to 1.
    if (kind == BattleKind::Company) return level + battleEnemyLevel + random.Range(-2, 2);
    return level + runLevelEnemy + completedStars + random.Range(-2, 6);
}

void SpaceAI::Start() {
    // Battles fought from a run or a campaign raise the level here; a scene run on its own (the
    // sandbox, tests) keeps the template's level.
    SetLevelStats();
    Transform* own = transform();
    for (auto& w : weaponPoint)
        if (Weapon* weapon = w.Get()) FireSeam::Mount(*weapon, own);

    // Turn is called from Pathfinding, so ships of the other path types are not steered here:
    // isRotate stays false and they fly straight ahead.
    if (pathType == PathType::Generate) StartCoroutine(Pathfinding());
    StartCoroutine(CheckDistance());
    StartCoroutine(FireCheck());
    StartCoroutine(PathGenerate());
    StartCoroutine(VisibleCheck());

    if (GameObject* fx = enemySpawnEffect.Get()) engine().Instantiate(*fx, own->GetPosition(), own->GetRotation());
}

void SpaceAI::SetLevelStats() {
    if (shipLevel < 1) shipLevel = 1;
    if (IHpSystem* hp = FindHpSystem(*gameObject())) {
        hp->LevelStats() = shipLevel;
        hp->HullValue() = hp->HullMax().GetStat(shipLevel);
        hp->ArmorValue() = hp->ArmorMax().GetStat(shipLevel);
        hp->ShieldValue() = hp->ShieldMax().GetStat(shipLevel);
    }
    for (auto& w : weaponPoint)
        if (Weapon* weapon = w.Get()) weapon->damage.statCount *= 0.12f * static_cast<float>(shipLevel);
}

std::string SpaceAI::GetName() const {
    return enemyName + " Lvl " + std::to_string(shipLevel);
}

void SpaceAI::Turn() {
    Transform* own = transform();
    const glm::quat goal = LookRotation(flyPos - own->GetPosition());
    // Covers a share of the remaining angle, not a fixed angle: 0.5 * 0.02 s = 1% per frame, so
    // the turn slows as the nose nears the goal.
    own->SetRotation(FlightMath::Slerp(own->GetRotation(), goal, rotationTime * engine().time.deltaTime));
}

void SpaceAI::FixedUpdate() {
    if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>())
        rb->SetVelocity(isRotate ? glm::vec3(0.0f) : transform()->Forward() * speed);
}

Routine SpaceAI::Pathfinding() {
    for (;;) {
        co_await NextFrame{};
        Transform* own = transform();
        const float dt = engine().time.deltaTime;
        const glm::vec3 pos = own->GetPosition(), fwd = own->Forward();
        const glm::vec3 side = own->Right() * rayCastOffset, up = own->Up() * rayCastOffset;

        // Left, right, top and bottom, cast together: they start a few units apart, so the
        // colliders near them are looked up once for all four.
        const glm::vec3 origins[4] = {pos - side, pos + side, pos + up, pos - up};
        bool feels[4];
        engine().physics().RaycastEach(origins, 4, fwd, detectionDistance, feelerLayerMask, feels);
        glm::vec3 v(0.0f);
        // Each opposite pair contributes one direction at most, so left and right both blocked
        // give +1 on x instead of cancelling. v is therefore zero only when no feeler sees
        // anything.
        if (feels[0]) v += glm::vec3(1, 0, 0);
        else if (feels[1]) v -= glm::vec3(1, 0, 0);
        if (feels[2]) v -= glm::vec3(0, 1, 0);
        else if (feels[3]) v += glm::vec3(0, 1, 0);

        // stayTimer counts up while the ship dodges and, once past 2 seconds, is counted down
        // again here with the turn held fixed, whatever the feelers report. Only when it runs out
        // are the feelers obeyed again.
        if (findNewWay) {
            own->Rotate(fixedRotation * 25.0f * dt);
            isRotate = true;
            stayTimer -= dt;
            if (stayTimer <= 0) findNewWay = false;
        } else if (v == glm::vec3(0.0f)) {
            isRotate = false;
            Turn();
            stayTimer = 0;
        } else if (stayTimer <= 2.0f) {
            own->Rotate(v * 15.0f * dt);
            isRotate = true;
            fixedRotation = v;
            stayTimer += dt;
        } else {
            // Blocked too long: commit to the last turn for as long as the block lasted.
            findNewWay = true;
        }
    }
}

Routine SpaceAI::CheckDistance() {
    distance = 0;
    co_await WaitSeconds{1.0};
    for (;;) {
        if (Transform* t = target.Get()) distance = glm::distance(transform()->GetPosition(), t->GetPosition());
        if (pathType == PathType::Generate) {
            if (isRunAway) {
                if (runAwayTimer <= 0) isRunAway = false;
            } else if (distance < actualDistance) {
                // This pass already takes one off, leaving 4; the fifth check after this one finds
                // 0 and ends the flight, 5 seconds on. Zeroing pathChangeTimer makes PathGenerate
                // pick an escape point at once.
                runAwayTimer = 5;
                isRunAway = true;
                pathChangeTimer = 0;
            }
            runAwayTimer -= 1;
        }
        co_await WaitSeconds{1.0};
    }
}

Routine SpaceAI::PathGenerate() {
    for (;;) {
        if (pathType == PathType::Generate) {
            Transform* t = target.Get();
            if (isRunAway) {
                if (pathChangeTimer <= 0) {
                    if (t) {
                        Random& rnd = engine().random;
                        const float d = actualDistance;
                        glm::vec3 offset;
                        // With d = 70 the point lies within 70 to either side on x and z, and from
                        // 35 below to 140 above the target. It does not move along with the target
                        // until the next pick.
                        offset.x = rnd.Range(-d, d);
                        offset.y = rnd.Range(-0.5f * d, 2.0f * d);
                        offset.z = rnd.Range(-d, d);
                        flyPos = t->GetPosition() + offset;
                    }
                    pathChangeTimer = pathChangeRate;
                } else {
                    pathChangeTimer -= engine().time.deltaTime;
                }
            } else if (t) {
                flyPos = t->GetPosition();
            }
        }
        co_await NextFrame{};
    }
}

Routine SpaceAI::FireCheck() {
    for (;;) {
        Transform* t = target.Get();
        if (t && shipType != ShipType::Ally) {
            Physics& physics = engine().physics();
            for (auto& w : weaponPoint) {
                Weapon* weapon = w.Get();
                if (!weapon) continue;
                FireSeam::Aim(*weapon, t->GetPosition());
                Transform* wt = weapon->transform();
                wt->LookAt(*t);
                // The line of fire is tested only when the weapon could act on it: a reloading
                // gun ignores Fire, and this ray is the dearest the AI casts.
                if (!FireSeam::Ready(*weapon)) continue;
                RaycastHit hit;
                if (!physics.Raycast(wt->GetPosition(), wt->Forward(), hit, std::numeric_limits<float>::infinity(),
                                     kDefaultRaycastLayers))
                    continue;
                Transform* hitT = hit.transform.Get();
                if (!hitT) continue;
                // Enemies accept whatever carries the Player tag, neutral ships just their own
                // target. Something else hit first blocks the shot.
                const bool onTarget =
                    shipType == ShipType::Enemy ? hitT->gameObject()->CompareTag("Player") : hitT == t;
                if (onTarget) FireSeam::Fire(*weapon, t);
            }
        }
        co_await NextFrame{};
    }
}

Routine SpaceAI::VisibleCheck() {
    co_await NextFrame{};
    for (;;) {
        // Repeats the current state instead of reporting changes only, so the receiver must
        // tolerate duplicates.
        FireSeam::ReportVisibility(*transform(), isVisible);
        co_await WaitSeconds{0.1};
    }
}
