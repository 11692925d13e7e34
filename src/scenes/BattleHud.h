#pragma once
// The on-screen interface of a fight, shared by the sandbox and the battle scenes: the round
// stick bottom left, the framed module buttons bottom right, and the read-outs (the player's
// layers top left, the enemies left top right, the verdict banner), and the controls overlay.
#include <vector>

#include "platform/Object.h"

class Engine;
class FightHud;
class GameObject;
class Joystick;
class Module;
class ControlsHelp;
class ModuleButtonsUI;
class RectTransform;
class TurretLock;

namespace BattleHud {
struct Parts {
    Joystick* stick = nullptr;           // "<canvas>/Joystick"
    ModuleButtonsUI* buttons = nullptr;  // "<canvas>/ModuleButtons/ModuleButton<i>"
    FightHud* readouts = nullptr;        // "<canvas>/Readouts"; its sources are the scene's to set
    // "<canvas>/ControlsHelp": the help button "HelpButton" and the hidden panel "Panel" listing the
    // keyboard, mouse and touch, and controller controls; its `onPause` is the scene's to wire.
    ControlsHelp* help = nullptr;
};

// Builds everything under `canvas` (a root canvas of 1280 x 720 units) with `buttonCount` buttons.
Parts Build(Engine& engine, RectTransform* canvas, int buttonCount);
// Hands the ship's modules to the buttons, one each in order, the rest locked. A weapon without
// an icon of its own shows its damage type's.
void BindModules(ModuleButtonsUI& buttons, const std::vector<Handle<Module>>& modules);
// The lock's mark: a ring over the enemy the guns are locked on, hidden while nothing is locked.
GameObject* AddLockMark(Engine& engine, TurretLock& lock);
}  // namespace BattleHud
