#pragma once
// A battle scene as authored content: where the player and the enemies start, the asteroid
// fields and sky around them, the quiet time before the first wave, the size of a wave, and for
// a boss battle the boss ship placed in the scene. Read from "Scenes/Battle/<name>" through its
// field table; enemies and the sky are ids of other content kinds, checked by
// --validate-content.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/FieldVisitor.h"

class ContentReport;

struct BattleScenePose {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees

    void Fields(FieldVisitor& v);
};

struct AsteroidFieldData {
    glm::vec3 center{0.0f};
    float radius = 100;
    int count = 0;
    float minScale = 1, maxScale = 1;

    void Fields(FieldVisitor& v);
};

// The fight a scene stages when it is loaded without a battle record (started on its own): the
// enemy groups and the run's enemy level, standing for where in a run the scene is met.
struct StandInGroup {
    std::string enemy;
    int count = 0;

    void Fields(FieldVisitor& v);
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

    void Fields(FieldVisitor& v);
};

// Reads one battle scene file (`file` is its name in messages, such as
// "Scenes/Battle/rim.json") through the field table, with the rules that span fields. Nothing
// (and every fault in `report`) when the file is bad. Ids of enemies and skies are only checked
// when `index` is given.
class ContentIndex;
std::optional<BattleSceneData> ReadBattleScene(const std::string& text, const std::string& file, ContentReport& report,
                                               const ContentIndex* index = nullptr);
