#pragma once
// The module buttons of the battle interface, placed for the right thumb: a block of large
// buttons in the bottom right corner (the joystick owns the bottom left), with the shared
// cooldown banner across the top of the screen. Button i serves active module i; buttons
// beyond the ship's modules are locked.
#include <vector>

#include "battle/ActiveModelButton.h"
#include "battle/CooldownCommonUI.h"
#include "platform/Component.h"
#include "platform/Object.h"

class RectTransform;

class ModuleButtonsUI : public Component {
    NW_COMPONENT(ModuleButtonsUI)
public:
    std::vector<Handle<ActiveModelButton>> buttons;
    Handle<CooldownCommonUI> cooldownCommonUI;

    bool WantsUpdate() const override { return false; }

    // Builds `count` buttons and the banner under `canvas` (a root canvas of 1280 x 720 units).
    static ModuleButtonsUI* Build(Engine& engine, RectTransform* canvas, int count);
    // Binds button i to module i and locks the rest.
    void Init(const std::vector<Handle<Module>>& activeModules);

    // Layout in canvas units.
    static constexpr float kButtonSize = 150;
    static constexpr float kGap = 24;
    static constexpr float kMargin = 36;
    static constexpr int kColumns = 3;
};
