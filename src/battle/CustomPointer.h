#pragma once
// The on-screen aiming pointer of the axis-driven flight variant (ShipControl): moved by the mouse
// or a gamepad stick, optionally drifting back to the screen centre outside a dead zone, always
// kept on screen. Positions are pixels from the bottom-left corner.
#include <string>

#include <glm/vec2.hpp>

#include "platform/Component.h"

class CustomPointer : public Component {
    NW_COMPONENT(CustomPointer)
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    };

    static CustomPointer* instance;
    // Where the pointer is, in screen pixels.
    glm::vec2 pointerPosition{0.0f};

    std::string pointerTexture;  // sprite name; empty draws nothing
    bool use_mouse_input = true;
    bool use_gamepad_input = false;
    bool invert_y_axis = false;
    bool pointer_returns_to_center = false;
    bool instant_snapping = false;
    bool center_lock = false;
    float deadzone_radius = 0;
    float center_speed = 5;
    float thumbstick_speed_modifier = 1;
    float mouse_sensitivity_modifier = 15;
    Rect deadzone_rect;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Where the pointer texture is drawn this frame (the screen centre with `center_lock`).
    glm::vec2 DrawPosition() const;
};
