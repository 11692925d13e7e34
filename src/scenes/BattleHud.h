#pragma once
// The on-screen interface of a fight, shared by the sandbox and the battle scenes: the enemies'
// markers and the damage numbers under everything, the round stick bottom left, the framed
// module buttons bottom right, the player's segmented health bars top left, the locked enemy's
// panel top centre, the speed bottom centre, the enemy count and the verdict banner, and the
// pause button with its screen and the controls overlay (F1, Back, the ? button) on top.
#include <vector>

#include "platform/Object.h"

class BlockPause;
class DamageNumbers;
class Engine;
class FightHud;
class HpSystem;
class Joystick;
class Module;
class ControlsHelp;
class ModuleButtonsUI;
class PlayerFlightControl;
class RectTransform;
class SceneDamageReport;
class ShipUI;
class TargetIndicators;
class TurretLock;

namespace BattleHud {
struct Parts {
    TargetIndicators* indicators = nullptr;  // "<canvas>/TargetIndicators"
    DamageNumbers* numbers = nullptr;        // "<canvas>/DamageNumbers"
    Joystick* stick = nullptr;               // "<canvas>/Joystick"
    ModuleButtonsUI* buttons = nullptr;      // "<canvas>/ModuleButtons/ModuleButton<i>"
    ShipUI* ship = nullptr;                  // "<canvas>/PlayerHealth", "<canvas>/EnemyPanel", "<canvas>/Speed"
    FightHud* readouts = nullptr;            // "<canvas>/Readouts"; its sources are the scene's to set
    BlockPause* pause = nullptr;             // "<canvas>/Pause/PauseButton", "<canvas>/Pause/Screen"
    // "<canvas>/ControlsHelp": the help button "HelpButton" and the hidden panel "Panel" listing the
    // keyboard, mouse and touch, and controller controls; the controller's Start opens the pause.
    ControlsHelp* help = nullptr;
};

// Builds everything under `canvas` (a root canvas of 1280 x 720 units) with `buttonCount` buttons.
Parts Build(Engine& engine, RectTransform* canvas, int buttonCount);
// Points the turret lock at the interface: the markers learn what is on screen and what is
// locked, the enemy panel follows the lock.
void WireLock(TurretLock& lock, const Parts& parts);
// Hands the ship's modules to the buttons, one each in order, the rest locked, and its damage
// model to the health bars. A weapon without an icon of its own shows its damage type's.
void BindShip(ShipUI& ui, const std::vector<Handle<Module>>& modules, HpSystem& hp, PlayerFlightControl& flight);
// The scene's damage report shows its numbers on the interface.
void WireNumbers(SceneDamageReport& report, const Parts& parts);
// Leaving through the pause screen: the menu's music, then the home scene.
void WireExit(BlockPause& pause, Engine& engine);
}  // namespace BattleHud
