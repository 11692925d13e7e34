#pragma once
// Builds the hangar screen on its own canvas below the inventory, hidden until opened.
class Engine;
class Hangar;
class InventoryUI;

namespace HangarBuilder {
Hangar* Build(Engine& engine, InventoryUI* inventory);
}  // namespace HangarBuilder
