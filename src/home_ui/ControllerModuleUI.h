#pragma once
// The home scene's item window: it also acts on the item tapped in the inventory (fit it into the
// ship, take it off, upgrade it, open a box, scrap it), keeping the grid and the saves in step.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/WindowInfoItem.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"

class DragAndDropItem;
class DropArea;
class InventoryUI;

class ControllerModuleUI : public WindowInfoItem {
    NW_COMPONENT(ControllerModuleUI)
public:
    static inline ControllerModuleUI* instance = nullptr;

    Handle<DragAndDropItem> dropItem;
    Handle<Button> buttonOpen, buttonUpdate, buttonPutInShip, buttonTakeOffFromShip, buttonDelete;
    // The inventory screen of the scene; its static instance when not set.
    Handle<InventoryUI> inventory;
    // One module upgrade for the missions; wired by the missions once they exist.
    Hook<void(int progress)> addItemUpgradeProgress{"ControllerModuleUI::addItemUpgradeProgress"};
    // The home scene has a home storage to take modules off into (the hold otherwise).
    bool isHomeScene = true;

    ControllerModuleUI() = default;
    // Out of line: the grid's types are complete only there.
    ControllerModuleUI(const ControllerModuleUI& o);

    void Awake() override;
    void OnDestroy() override;
    using WindowInfoItem::OpenInfo;
    void OpenInfo(DragAndDropItem& item);
    void InitButtons() override;

    void PutItem();
    void TakeOffItem();
    void OpenItem();
    void UpdateModule();
    void DeleteModule();
    bool CheakInventory(DropArea* dropArea, const std::string& description);
    void UpdateModuleInfo(const std::vector<ItemRef>& items);
    void DeleteModuleAndSave();

private:
    InventoryUI* Inventory() const;
};
