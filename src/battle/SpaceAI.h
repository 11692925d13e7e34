#pragma once
// The brain of a computer-controlled ship. On entering the battle it raises its level, scales its
// protection and weapon damage to it and takes the player as its target; then independent frame
// routines decide between chasing the player and fleeing to random points around it (5-second
// flights whenever it comes closer than `actualDistance`), steer toward the chosen point while
// four forward feelers look for obstacles on layers 10 to 31, fire every weapon whose line of fire
// meets the player, and report whether the ship is on screen. Each physics step moves the ship
// along its nose at `speed`, or holds it still while it turns away from an obstacle.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "items/Weapon.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Random;

class SpaceAI : public Component {
    NW_COMPONENT(SpaceAI)
public:
    enum class ShipType { Enemy = 0, Ally = 1, Neytral = 2 };
    enum class PathType { Generate = 0, Waypoint = 1, Forward = 2 };
    // How the battle raises an enemy's level.
    enum class BattleKind { Dange = 0, Company = 1 };

    // The feelers see layers 10 to 31 only.
    static constexpr int feelerLayerMask = -1024;

    ShipType shipType = ShipType::Enemy;
    int shipLevel = 1;
    Handle<Transform> target;
    std::string enemyName;
    float actualDistance = 70;
    float speed = 35;
    float rotationTime = 0.5f;
    bool isRunAway = false;
    float runAwayTimer = 0;
    float pathChangeRate = 3;
    float pathChangeTimer = 0;
    glm::vec3 flyPos{0.0f};
    PathType pathType = PathType::Generate;
    std::vector<Handle<Weapon>> weaponPoint;
    Handle<GameObject> enemySpawnEffect;
    bool isVisible = false;
    float detectionDistance = 25;
    float rayCastOffset = 2.5f;
    bool isRotate = false;
    float stayTimer = 0;
    bool findNewWay = false;
    glm::vec3 fixedRotation{0.0f};

    void Start() override;
    void FixedUpdate() override;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
    bool WantsVisibility() const override { return true; }

    void SetLevelStats();
    std::string GetName() const;
    void Turn();

    // The level an enemy of template level `shipLevel` enters a battle with: a campaign battle
    // adds its enemy level and -2..1, a dungeon battle the run's enemy level, its completed
    // stars and -2..5.
    static int RaisedLevel(int shipLevel, BattleKind kind, int battleEnemyLevel, int runLevelEnemy, int completedStars,
                           Random& random);
    // The distance remembered at the last chase-or-flee check.
    float CheckedDistance() const { return distance; }

private:
    Routine Pathfinding();
    Routine CheckDistance();
    Routine FireCheck();
    Routine PathGenerate();
    Routine VisibleCheck();

    float distance = 0;
};
