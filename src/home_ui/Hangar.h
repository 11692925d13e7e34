#pragma once
// The hangar: a carousel over the player's ships (wrapping at both ends), ships not yet opened
// shown dark with their unlock price in blueprints, level-ups with grade steps, choosing the ship
// to fly, the three rating bars and the stat list; the fitting opens the inventory for the ship.
// The ship on show is a show body of the selected record (its model rocking slowly), from which
// the panel reads its figures; the viewing mode puts it in the middle of the screen to be turned
// by dragging, until a tap brings the hangar back.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "core/ShipInfo.h"

#include "battle/ShipBody.h"
#include "items/Ship.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

class InventoryUI;

class Hangar : public Component {
    NW_COMPONENT(Hangar)
public:
    std::vector<ShipInfo> shipsShow;
    int indexCurrentShip = 0;
    Handle<Ship> currentShip;
    Handle<InventoryUI> inventory;
    Handle<GameObject> ui;
    Handle<Text> nameShip, descriptionShip, rangText, levelText, lockText;
    // The stat list in two columns: durability, then firepower, slots and handling.
    Handle<Text> statsText, statsMoreText;
    static constexpr int kDurabilityLines = 10;
    Handle<Button> buttonUpShip, buttonChangeShip, buttonInventary;
    Handle<Text> captionUpShip, captionChangeShip;
    // Survival, firepower, manoeuvrability, in that order.
    std::vector<Handle<Image>> ratingBars;
    std::vector<Handle<Text>> ratingValues;
    // Where the ship on show stands in the hangar, and in the viewing mode (world position,
    // Euler angles in degrees). With `showWindow` and a camera, the hangar's point is moved onto
    // the middle of that window at the same distance, whatever the screen's shape.
    glm::vec3 pointShipPosition{-6.25f, 0.2f, 13.0f}, pointShipRotation{14, 215, 0};
    glm::vec3 pointShowShipPosition{0.0f, -0.2f, 10.0f}, pointShowShipRotation{10, 200, 0};
    Handle<RectTransform> showWindow;
    // The rocking roll's peak rate for the ship on show, degrees per second.
    float rotatePower = 6;
    // Shown instead of `ui` in the viewing mode: takes the touches so nothing under it reacts.
    Handle<GameObject> viewingUi;
    Handle<Button> buttonShowShip;
    // The ship the player flies changed (the main menu shows it); wired where the scene is built.
    Hook<void()> onChangeShip{"Hangar::onChangeShip"};
    // A touch that ends within this many pixels of where it began is a tap, not a turn.
    static constexpr float kTapSlop = 10;
    // Keys (and the controller's pad) turn the ship at this rate, degrees per second.
    static constexpr float kKeyTurnRate = 90;

    Hangar() = default;
    // Out of line: the inventory's type is complete only there.
    Hangar(const Hangar& o);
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
    // The viewing mode: in, and back to the hangar.
    void ShowShip();
    void EndShowShip();
    bool IsViewing() const { return viewing_; }
    // The figures the panel shows, read from the ship on show.
    ShipBody::Figures Figures() const;
    // The viewing mode's turn for a drag of `delta` pixels from the Euler angles `euler`: a mostly
    // sideways drag turns the ship about its vertical axis, a mostly upright one rolls it.
    static glm::vec3 TurnTarget(const glm::vec3& euler, glm::vec2 delta);
    void Update() override;
    // Bound to the fitting button: the inventory for this ship, back here when it closes.
    void OpenInventary();

private:
    std::vector<ItemRef> Price();
    // Mirrors the current price into the inventory on screen before the store is paid.
    void MirrorPayment();
    // Makes the ship on show for `record` (replacing the one shown) and puts it at the hangar's
    // or the viewing mode's point.
    void MakeShipOnShow(const ShipInfo& record);
    void RefitShown();
    void PlaceShip(bool show);
    void TurnTo(const glm::vec3& euler);
    void ViewingInput();
    int listener_ = 0;
    bool viewing_ = false;
    // The touch the viewing mode follows: it began there, and moved at most `farthest_` away.
    int fingerId_ = 0;
    bool following_ = false;
    glm::vec2 touchStart_{0.0f};
    float farthest_ = 0;
    uint64_t viewingSince_ = 0;
    glm::vec3 turnTarget_{0.0f};
    glm::vec2 placedFor_{0.0f};
    UiRect placedIn_;
};
