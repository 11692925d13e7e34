#pragma once
// The sandbox battle: the player's ship, a few enemies and an asteroid field placed directly,
// with the touch layout of a battle (stick bottom left, module buttons bottom right). A person
// flies it with the mouse as touch and the keyboard; with `bot` the FlightBot flies it, and the
// referee ends the fight when one side is gone or after `timeLimit` seconds.
//
// BuildSandbox is the builder for anything that wants such a fight without the scene manager
// (tests, soak runs, benchmarks): it creates the objects in the engine's current scene and hands
// back the pieces. Everything random comes from engine.random, so a seeded engine builds the same
// fight every time.
#include <string>
#include <vector>

class Engine;
class FlightBot;
class GameObject;
class GenerateAsteriodField;
class HpSystem;
class ModuleButtonsUI;
class PlayerFlightControl;
class SandboxReferee;
class Scene;
class SpaceAI;
class TurretLock;
class Weapon;

struct SandboxSettings {
    bool bot = false;
    // Print the summary line on the standard output / quit the game when the fight ends (bot runs).
    bool printSummary = false;
    bool quitAtEnd = false;
    // 0 or less: the referee never calls time (benchmarks stop the run themselves).
    float timeLimit = 90;
    int enemyCount = 3;
    int asteroidCount = 60;
    // Half the side of the cube the asteroids are scattered in, centred ahead of the player.
    float fieldRadius = 260;
    // How far ahead of the player the enemies start, give or take 50 on every axis.
    float enemyDistance = 220;
    std::string playerShipId = "ship_caravel";
    int playerLevel = 3;  // the level of the ship's protection
    // Weapon modules of the item catalogue the player's ship carries, one button each.
    std::vector<std::string> playerWeapons{"wpn_pulse_cannon", "wpn_pulse_cannon", "wpn_autocannon"};
    // The on-screen controls (stick, module buttons); a bot run always has them, since the bot
    // works them as a person would.
    bool hud = true;
};

struct SandboxBattle {
    PlayerFlightControl* flight = nullptr;  // on the player's physical body
    GameObject* playerShip = nullptr;       // the visible ship with the player's damage model
    HpSystem* playerHp = nullptr;
    FlightBot* bot = nullptr;  // only with settings.bot
    SandboxReferee* referee = nullptr;
    TurretLock* turretLock = nullptr;
    ModuleButtonsUI* buttons = nullptr;  // with the on-screen controls only
    GenerateAsteriodField* field = nullptr;
    std::vector<SpaceAI*> enemies;
    std::vector<Weapon*> playerWeapons;
};

SandboxBattle BuildSandbox(Engine& engine, const SandboxSettings& settings);

// The scene-manager entry for "--scene sandbox".
void BuildSandboxScene(Engine& engine, Scene& scene, const SandboxSettings& settings);
