#pragma once
// Builds the battle's object templates from the content files under "Battle/": enemy ships (AI
// settings, weapons copied from the item catalogue, protection layers, model), asteroids (static
// obstacles on the layer the enemies' feelers see) and the player ships' battle models with their
// camera settings. Each file is read through its field table (unknown fields refused); every
// problem is added to a ContentReport naming the file and the field. --validate-content reads
// every file of the three folders through these same loaders (scenes/ContentKinds).
#include <string>
#include <vector>

class ContentReport;
class Engine;
class GameObject;
class Resources;
struct ContentCatalog;

class BattleTemplates {
public:
    static constexpr const char* kEnemies = "Battle/Enemies";
    static constexpr const char* kAsteroids = "Battle/Asteroids";
    static constexpr const char* kPlayerShips = "Battle/PlayerShips";
    // Obstacles the enemy feelers must see lie on layers 10 to 31.
    static constexpr int kEnemyLayer = 10;
    static constexpr int kAsteroidLayer = 11;

    // The ids of the files in one of the folders above, sorted.
    static std::vector<std::string> Ids(const Resources& resources, const char* folder);

    // An inert template, or nullptr (with the reason in `report`) when the file is missing or bad.
    static GameObject* LoadEnemy(Engine& engine, const std::string& id, const ContentCatalog& catalog,
                                 ContentReport& report);
    // The drop table an enemy file names (empty when none, or when the file does not read).
    static std::string EnemyDropTable(Engine& engine, const std::string& id, const ContentCatalog& catalog);
    static GameObject* LoadAsteroid(Engine& engine, const std::string& id, ContentReport& report);
    // `collisionRadius` receives the radius of the ship's collision volume.
    static GameObject* LoadPlayerShip(Engine& engine, const std::string& id, ContentReport& report,
                                      float* collisionRadius = nullptr);

    // The burst a ship leaves when it is destroyed, about `size` units across: a fireball with
    // its sound, gone by itself after two and a half seconds.
    static GameObject* ShipExplosion(Engine& engine, float size);
};
