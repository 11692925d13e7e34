#pragma once
// The inventory screen: joins the ship's slots, the home storage, the run's hold and the reward
// tray to the saved records. It opens in a mode that says which areas it fills, mirrors payments
// and rewards into the home storage while open, and writes the areas back at fixed moments.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "home_ui/DropArea.h"
#include "items/ItemRef.h"
#include "items/Ship.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include "items/ItemDatabase.h"

class InventoryUI : public Component {
    NW_COMPONENT(InventoryUI)
public:
    enum class TypeInventary { Reward = 0, Shop = 1, Home = 2, Empty = 3, Hangar = 4, Map = 5 };

    static inline InventoryUI* instance = nullptr;
    // The most home storage cells built; a larger capacity read from a file stays in the record.
    static constexpr int kMaxHomeCells = 200;

    TypeInventary typeInventary = TypeInventary::Empty;
    Handle<Ship> currentShip;
    std::function<void()> action;
    Handle<DropArea> activeArea, passiveArea, holdArea, homeArea, rewardUI;
    Handle<GameObject> ui;
    Handle<GameObject> blockBattleCells;
    Handle<Button> buttonContinuos, buttonBack;
    Handle<Image> shipIcon;
    // The store the screen reads and writes; the game's own when not set.
    Handle<ItemDatabase> itemDatabase;
    // The warning about rewards left in the tray; wired to the message window where the screen is
    // built (head, description, what confirming does).
    Hook<void(const std::string&, const std::string&, std::function<void()>)> openMessage{"InventoryUI::openMessage"};
    // Called after every opening and every change of the areas, so that screens beside the
    // inventory (the ship's stats) can follow.
    std::function<void()> onChanged;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // `items`: the reward tray's contents (Reward mode); none leaves the tray as it is. The tray
    // shows copies; the caller's items stay the caller's.
    void OpenInventary(TypeInventary typeInventary, Ship* shipPlayer, const std::vector<ItemRef>* items,
                       std::function<void()> action);
    void OpenMapInvantary();
    void CheakRewardAndCloseInventory();
    void CloseInventory();
    void GetAllReward();
    void SaveInventary();
    void AddItems(const std::vector<ItemRef>& items, bool isReward);
    void SetBlockBattleCell();
    void RemoveBlockBattleCell();

    // The active slots open for the ship: its mount points once it is built for battle, else the
    // number its content gives.
    static int ActiveSlots(const Ship& ship);
    // How a row of ship slots fits more cells than the screen was built with, in the space the
    // screen gave it (`columns` cells across at `scale`, one row): the cells shrink, in up to
    // three rows, whichever keeps them largest.
    struct SlotGrid {
        int columns = 1, rows = 1;
        float scale = 1;
    };
    static SlotGrid FitSlotGrid(int cells, int columns, float scale);
    bool IsOpen() const;
    // The home storage was rebuilt in this scene (only then does a save write it).
    bool homeBuilt() const { return homeBuilt_; }

private:
    ItemDatabase* Db() const;
    static std::vector<ItemInfo> Records(const DropArea* area);
    static std::vector<ItemInfo> Records(const std::vector<ItemRef>& items);
    // The cell index of each record Records(area) gives, in the same order.
    static std::vector<int> CellsOf(const DropArea* area);
    void Changed();
    void DiscardLive(const ItemRef& item);
    // Gives the slot row `area` at least `open` cells (a ship with more slots than the screen's
    // cells), hides the cells grown for a bigger ship, and fits the row into its space.
    void FitSlotCells(DropArea* area, int open);
    struct SlotRow {
        size_t cells = 0;
        int columns = 0;
        float scale = 1;
    };
    // What the screen built each slot row with, taken when it is first filled.
    std::map<const DropArea*, SlotRow> slotRows_;
    // Records that the areas could not show; the next save writes them back where they were.
    std::vector<ItemInfo> keptActive_, keptPassive_, keptHold_, keptHome_;
    bool homeBuilt_ = false;
};
