#pragma once
// A battle scene as authored content: where the player and the enemies start, the asteroid
// fields and sky around them, the quiet time before the first wave, the size of a wave, and for
// a boss battle the boss ship placed in the scene. Read from "Scenes/Battle/<name>".
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct BattleScenePose {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
};

struct AsteroidFieldData {
    glm::vec3 center{0.0f};
    float radius = 100;
    int count = 0;
    float minScale = 1, maxScale = 1;
};

// The fight a scene stages when it is loaded without a battle record (started on its own): the
// enemy groups and the run's enemy level, standing for where in a run the scene is met.
struct StandInGroup {
    std::string enemy;
    int count = 0;
};

struct BattleSceneData {
    std::string name;
    float prepareToStart = 0;
    float maxEnemy = 3;
    std::vector<BattleScenePose> playerStartPos;
    std::vector<BattleScenePose> enemyStartPoints;
    std::vector<AsteroidFieldData> asteroidFields;
    std::string sky;
    bool bossBattle = false;
    // The enemy ship template placed as the boss, and where.
    std::string bossEnemy;
    BattleScenePose bossPose;
    std::vector<StandInGroup> standInEnemies;
    int standInLevel = 0;
};

// Parses one battle scene file. On a bad file returns nothing and sets `error` to
// "<source>: <field>: <what was expected>".
std::optional<BattleSceneData> ParseBattleScene(const std::string& text, const std::string& source, std::string& error);
