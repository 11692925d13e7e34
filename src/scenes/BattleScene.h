#pragma once
// Builds a battle scene from its data ("Scenes/Battle/<name>"): the player's flight rig and chase
// camera, the touch controls, targeting, the battle controller with its start points, the modal
// windows, the asteroid fields and sky, and for a boss battle the boss. The battle itself comes
// from the run state's battle record; a scene loaded without one fights a stand-in dungeon battle.
#include <functional>
#include <string>
#include <vector>

#include "scenes/BattleSceneData.h"

class Engine;
class FlightBot;
class GameController;
class PlayerFlightControl;
class Scene;

struct BattleSceneSettings {
    // The player's ship is flown by the bot.
    bool bot = false;
    // Quit the program with the battle's outcome when a run ends (bot runs without a script).
    bool quitAtEnd = false;
    // Told the battle's summary line when the battle ends the program.
    std::function<void(const std::string&)> onSummary;
};

struct BattleSceneParts {
    GameController* controller = nullptr;
    PlayerFlightControl* flight = nullptr;
    FlightBot* bot = nullptr;
};

// Build indices of battle scenes start after home (1) and the star map (2).
constexpr int kFirstBattleSceneIndex = 3;

BattleSceneParts BuildBattleScene(Engine& engine, const BattleSceneData& data, const BattleSceneSettings& settings);
// Wires the controller's reward window to the reward window of its world (built by
// ModalWindowsBuilder::BuildAll before the call); without one the next step runs at once.
void WireRewardWindow(GameController& controller);
// The message window of this world for the battle's own messages (a lost campaign battle).
void WireMessageWindow(GameController& controller);
// The stick torque (`turnspeed`) with which the flight rig turns at `degreesPerSecond` at full
// sideways stick, once the body's angular drag has settled the turn: the ship's own turn rate.
// Pitch, at half the stick strength, turns half as fast.
float TurnTorqueFor(float degreesPerSecond, const PlayerFlightControl& flight);
// Lets the bot fly the player's ship of this battle, hunting its spawned enemies and the boss
// with every weapon of the ship.
FlightBot* AttachBattleBot(GameController& controller);
// Every battle scene file, sorted by name, as scene "battle_<name>" with build index 3, 4, ...
// Returns the names registered.
std::vector<std::string> RegisterBattleScenes(Engine& engine, const BattleSceneSettings& settings);
