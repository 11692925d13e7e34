#pragma once
// The read-outs of a fight: the enemies still to beat in the top right corner, and the verdict
// across the middle of the screen once the fight is decided. What the enemy count and the verdict
// come from is up to the scene: the sandbox asks its referee, a battle scene its battle controller.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RectTransform;

class FightHud : public Component {
    NW_COMPONENT(FightHud)
public:
    struct Tally {
        int left = 0;   // enemies flying or still to come
        int total = 0;  // all the fight has had so far
    };

    std::function<Tally()> enemyTally;
    // The text id of the verdict once the fight is decided, empty while it goes on. Without it
    // the banner is never shown.
    std::function<std::string()> verdictId;
    Handle<Text> enemies;
    Handle<Text> verdict;
    Handle<GameObject> banner;  // the verdict's strip, shown at the end

    // Builds the read-outs under `canvas` (a root canvas of 1280 x 720 units).
    static FightHud* Build(Engine& engine, RectTransform* canvas);
    void Update() override;

    // The text id of a sandbox verdict ("win", "lose", "draw").
    static const char* VerdictTextId(const std::string& outcome);
    // The count as shown: "left / total", the total never going down (a queue may report fewer
    // once its ships are gone).
    std::string CountText(const Tally& tally);

private:
    bool shown_ = false;
    int total_ = 0;
};
