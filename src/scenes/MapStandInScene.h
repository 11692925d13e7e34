#pragma once
// A plain raid screen until the star map arrives: the route of the raid with its progress, the
// ship's hull and armour, the next battle, leaving for base, abandoning the raid, and the victory
// panel once the Warden has fallen.
#include <string>

class Engine;
class Scene;

void BuildMapStandInScene(Engine& engine, Scene& scene);

// Closes a raid that ended in battle, as the raid's finish window will once it exists: `head`
// shows across the battle for a moment, then the run currency is exchanged for credits (all of
// it after a win, 40% after a loss), a won raid's hold is paid out, the run is deleted, and a won
// raid goes on to the victory panel of the raid screen, a lost one home. Without the game's
// managers (a battle started on its own) nothing happens.
void FinishRaid(Engine& engine, const std::string& head, bool isWin);
