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
    // Gives a catalogue ship its battle body once; returns the radius of its collision volume.
    float PreparePlayerShip(Ship& definition);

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
    std::map<const Ship*, float> shipRadius_;
};
