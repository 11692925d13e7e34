#pragma once
// A plain press-and-hold trigger for one weapon: while the button is held the weapon is
// activated every frame (it fires whenever it is not reloading).
#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/PointerEvents.h"

class WeaponActivator : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
    NW_COMPONENT(WeaponActivator)
public:
    Handle<Weapon> currWeapon;
    bool isPressed = false;

    void OnPointerDown(PointerEventData& e) override { isPressed = true; }
    void OnPointerUp(PointerEventData& e) override { isPressed = false; }
    void OnPointerClick(PointerEventData& e) override {}
    void Update() override;
};
