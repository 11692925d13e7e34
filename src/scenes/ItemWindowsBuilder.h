#pragma once
// Builds the item window of a scene: the home window that acts on items, or the read-only one of
// raids and battles, on a canvas above the inventory: the home window below the modal windows
// (its upgrades open them), the read-only one above them (currency cards in them open it).
class ControllerModuleUI;
class Engine;
class InfoModuleUI;
class WindowInfoItem;

namespace ItemWindowsBuilder {
ControllerModuleUI* BuildControllerModuleUI(Engine& engine);
InfoModuleUI* BuildInfoModuleUI(Engine& engine, const char* name = "ItemWindow");
// Taps on currency cards open `window` with the card's item: every card of the active scene, and
// the card templates of the modal windows and of the item windows, so the cards made from them
// later open it too.
void WireCurrencyCards(Engine& engine, InfoModuleUI& window);
}  // namespace ItemWindowsBuilder
