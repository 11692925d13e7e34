#pragma once
// The hangar: a carousel over the player's ships (wrapping at both ends), ships not yet opened
// shown dark with their unlock price in blueprints, level-ups with grade steps, choosing the ship
// to fly, the three rating bars and the stat list; the fitting opens the inventory for the ship.
#include <string>
#include <vector>

#include "core/ShipInfo.h"
#include "items/Ship.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class InventoryUI;

class Hangar : public Component {
    NW_COMPONENT(Hangar)
public:
    std::vector<ShipInfo> shipsShow;
    int indexCurrentShip = 0;
    Handle<Ship> currentShip;
    Handle<InventoryUI> inventory;
    Handle<GameObject> ui;
    Handle<Text> nameShip, descriptionShip, rangText, levelText, statsText, lockText;
    Handle<Button> buttonUpShip, buttonChangeShip, buttonInventary;
    Handle<Text> captionUpShip, captionChangeShip;
    // Survival, firepower, manoeuvrability, in that order.
    std::vector<Handle<Image>> ratingBars;
    std::vector<Handle<Text>> ratingValues;
    // The ship's picture, dark while it is not opened.
    Handle<Image> shipImage;

    Hangar() = default;
    // Out of line: the inventory's type is complete only there.
    Hangar(const Hangar& o);
    bool WantsUpdate() const override { return false; }
    // Follows every credit and payment of the store while it lives, and leaves with it.
    void Start() override;
    void OnDestroy() override;

    // The carousel's next index: past either end it wraps; an empty list stays at 0.
    static int Wrap(int index, int count);
    // Every level up to grade x 20 is a level; at that cap the next step is a grade.
    static bool IsComplete(const ShipInfo& ship);

    void OpenHangar();
    void CloseHangar();
    void NextShip();
    void PreviousShip();
    void ShowIndex(int index);
    void UpdateInfoShip();
    // Bound to the upgrade button: the level-up price, or the unlock price of a closed ship.
    void PressUpShip();
    void LevelUpShip();
    void OpenShip();
    void ChangeShip();
    // Bound to the fitting button: the inventory for this ship, back here when it closes.
    void OpenInventary();

private:
    std::vector<ItemRef> Price();
    int listener_ = 0;
};
