#pragma once
// The sandbox's own read-outs: the player's shield, armour and hull as bars in the top left
// corner, the enemies still flying in the top right, and the verdict across the middle of the
// screen when the referee ends the fight.
#include <vector>

#include "battle/HpSystem.h"
#include "battle/SandboxReferee.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RectTransform;

class SandboxHud : public Component {
    NW_COMPONENT(SandboxHud)
public:
    Handle<HpSystem> player;
    Handle<SandboxReferee> referee;
    Handle<Image> bars[3];  // shield, armour, hull
    Handle<Text> enemies;
    Handle<Text> verdict;
    Handle<GameObject> banner;  // the verdict's strip, shown at the end

    // Builds the read-outs under `canvas` (a root canvas of 1280 x 720 units).
    static SandboxHud* Build(Engine& engine, RectTransform* canvas);
    void Update() override;

    // The text id of a verdict ("Win", "Lose", "Draw").
    static const char* VerdictTextId(const std::string& outcome);

private:
    bool shown_ = false;
};
