#pragma once
// Builds the inventory grid's templates (a cell, an item visual), its areas and the inventory
// screen, and wires the screen to the windows of the scene it is built in.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "items/Module.h"

class DragAndDropItem;
class Button;
class DropArea;
class DropCell;
class Engine;
class InventoryUI;
class RectTransform;
class WindowsReward;

namespace InventoryBuilder {
// Inert templates, copied by the areas.
DropCell* CellTemplate(Engine& engine);
DragAndDropItem* ItemTemplate(Engine& engine);

struct AreaLook {
    std::string name;
    glm::vec2 anchor{0.5f}, at{0.0f};
    int columns = 6;
    // Cells made now (fixed areas); growing areas make theirs when filled.
    int cells = 0;
    Module::TypeModules kind = Module::TypeModules::Any;
    bool isCellShip = false, isBattleLockCell = false, isScale = false;
    float scale = 0.7f;
};
// An area with a caption (text id) above its cells, under `parent`.
DropArea* BuildArea(Engine& engine, RectTransform* parent, const AreaLook& look, const std::string& captionId,
                    DropCell* cellTemplate, DragAndDropItem* itemTemplate);

struct Settings {
    // Dungeon and battle scenes: the ship's slots cannot change.
    bool battleLockShip = false;
    // The home scene: taps open the window that acts on items, modules come off into the storage.
    bool home = false;
};
// The screen on its own canvas, hidden until opened. Taps on items open the item windows of the
// scene when they exist; the reward warning goes through the message window.
InventoryUI* Build(Engine& engine, const Settings& settings);
// The raid's own screens: the inventory in Map mode behind `button`, and the reward window of a
// map reward handing its shown items to the reward inventory; `afterReward` runs each time that
// reward inventory closes.
void WireRaid(Engine& engine, InventoryUI& inventory, Button* button, WindowsReward* rewardWindow,
              std::function<void()> afterReward = nullptr);
}  // namespace InventoryBuilder
