/*
 * Moves the pointer by mouse or stick each frame, pulls it toward the centre if asked, and then
 * clamps it to the screen. Start derives the dead zone rectangle from the screen centre, and
 * Update tests the pointer against it before any pull. The mouse takes precedence when both input
 * methods are enabled.
 */
#include "battle/CustomPointer.h"

#include <algorithm>

#include "battle/BattleLinks.h"
#include "battle/FlightMath.h"
#include "platform/Engine.h"
#include "platform/Log.h"

CustomPointer* CustomPointer::instance = nullptr;

namespace {
glm::vec2 ScreenCentre(const Input& in) {
    return in.ScreenSize() * 0.5f;
}
}  // namespace

void CustomPointer::Awake() {
    pointerPosition = ScreenCentre(*engine().input);
    BattleLinks::Join(BattleLinks::Of(engine()).pointer, instance, this);
}

void CustomPointer::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).pointer, instance, this);
}

void CustomPointer::Start() {
    const glm::vec2 c = ScreenCentre(*engine().input);
    // A radius of 0 leaves a rectangle of one point, so any offset from the centre counts as
    // outside.
    deadzone_rect = {c.x - deadzone_radius, c.y - deadzone_radius, 2 * deadzone_radius, 2 * deadzone_radius};
    if (pointerTexture.empty()) Log::Warning("(FlightControls) Warning: No texture set for the custom pointer!");
    if (!use_mouse_input && !use_gamepad_input)
        Log::Error("(FlightControls) No input method selected for the custom pointer! Enable mouse or gamepad input.");
}

void CustomPointer::Update() {
    const Input& in = *engine().input;
    const float dt = engine().time.deltaTime;
    const float ySign = invert_y_axis ? -1.0f : 1.0f;
    if (use_mouse_input) {
        pointerPosition.x += in.GetAxis("Mouse X") * mouse_sensitivity_modifier;
        pointerPosition.y += ySign * in.GetAxis("Mouse Y") * mouse_sensitivity_modifier;
    } else if (use_gamepad_input) {
        const float h = in.GetAxis("Horizontal"), v = in.GetAxis("Vertical");
        // Cubing softens small deflections and keeps the sign: half stick gives 0.125, full stick
        // 1.
        pointerPosition.x += h * (h * h) * thumbstick_speed_modifier;
        pointerPosition.y += ySign * v * (v * v) * thumbstick_speed_modifier;
    }
    const glm::vec2 c = ScreenCentre(in);
    if (pointer_returns_to_center && !deadzone_rect.Contains(pointerPosition)) {
        if (in.GetAxis("Horizontal") == 0 && in.GetAxis("Vertical") == 0 && instant_snapping) {
            pointerPosition = c;
        } else {
            // Covers a share of the remaining gap: with speed 5 and a 0.02 s frame, 10 percent, so
            // 100 pixels off becomes 90.
            pointerPosition.x = FlightMath::Lerp(pointerPosition.x, c.x, center_speed * dt);
            pointerPosition.y = FlightMath::Lerp(pointerPosition.y, c.y, center_speed * dt);
        }
    }
    pointerPosition.x = std::clamp(pointerPosition.x, 0.0f, in.ScreenWidth());
    pointerPosition.y = std::clamp(pointerPosition.y, 0.0f, in.ScreenHeight());
}

glm::vec2 CustomPointer::DrawPosition() const {
    // The lock affects drawing only; `pointerPosition` keeps moving.
    return center_lock ? ScreenCentre(*engine().input) : pointerPosition;
}
