#pragma once
// The battle's object templates, loaded once per engine and kept for its whole life: enemy ships
// completed with their drop table and kill counting, asteroids, the shield bubble, and the battle
// body of every catalogue ship (model, damage model, shield, module cells) so that a ship copied
// from the item database can fly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/ContentCatalog.h"
#include "items/ContentReport.h"

class Engine;
class GameObject;
class Ship;

class BattleContent {
public:
    explicit BattleContent(Engine& engine);

    // The enemy ship template of that id, or nullptr (reported in `report`).
    GameObject* Enemy(const std::string& id);
    std::vector<GameObject*> Asteroids();
    // A shield bubble of radius 1 carrying a ShieldSystem.
    GameObject* ShieldBubble();
    // A ship's explosion `size` across, with the shimmer it leaves: a bubble that dims from
    // bright to nothing (DistortionFade).
    static GameObject* Explosion(Engine& engine, float size);
    // Gives a ship copied from the item store its battle body: the model, the shield bubble and
    // two module cells on the ship, and its damage model (from its durability) on the flight
    // rig's collision volume. A ship that already carries a damage model is left as it is.
    void FitBattleBody(Ship& ship, GameObject& collisionVolume);

    const ContentCatalog& catalog() const { return catalog_; }
    ContentReport& report() { return report_; }

private:
    Engine& engine_;
    ContentReport report_;
    ContentCatalog catalog_;
    std::map<std::string, GameObject*> enemies_;
    std::vector<GameObject*> asteroids_;
    bool asteroidsLoaded_ = false;
    GameObject* shield_ = nullptr;
    struct Model {
        GameObject* object = nullptr;
        float radius = 2.5f;
    };
    // The battle model of a player ship and its collision radius, loaded once per id.
    GameObject* PlayerModel(const std::string& id, float& radius);
    std::map<std::string, Model> models_;
};
