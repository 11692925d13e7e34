#pragma once
// The panel of the locked enemy: its name and level and three fill bars (shield, armour, hull).
// The lock re-opens it every few frames, so one follower swaps its ship instead of stacking up;
// it closes by itself once the ship is gone.
#include <string>

#include "battle/HpSystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class HpSystemEnemyUI : public Component {
    NW_COMPONENT(HpSystemEnemyUI)
public:
    Handle<GameObject> ui;
    Handle<Image> fillHP, fillShield, fillArmor;
    Handle<Text> nameEnemy;
    // The lock that opens the panel; once it is gone (with the player's ship) the panel closes.
    Handle<Component> opener;

    void InitSystem(HpSystem& hpSystem, const std::string& name);
    void CloseSystem();
    // While the panel is shown: the bars follow the ship, every frame.
    void Update() override;

    // A layer's share of its maximum, within [0, 1]; 0 for a maximum of 0 or a value that is not
    // a number.
    static float Share(float value, float max);
    HpSystem* Target() const { return target_.Get(); }

    // Builds the panel at the top centre of `canvas`, hidden.
    static HpSystemEnemyUI* Build(Engine& engine, RectTransform* canvas);

private:
    Handle<HpSystem> target_;
    bool openerSeen_ = false;
};
