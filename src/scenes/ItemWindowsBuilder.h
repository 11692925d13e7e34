#pragma once
// Builds the item window of a scene: the home window that acts on items, or the read-only one of
// raids and battles, on a canvas above the inventory and below the modal windows.
class ControllerModuleUI;
class Engine;
class InfoModuleUI;
class WindowInfoItem;

namespace ItemWindowsBuilder {
ControllerModuleUI* BuildControllerModuleUI(Engine& engine);
InfoModuleUI* BuildInfoModuleUI(Engine& engine);
}  // namespace ItemWindowsBuilder
