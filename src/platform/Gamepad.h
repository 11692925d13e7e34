#pragma once
// A game controller as the game reads it, whatever drives it (the SDL back end, a scenario, a
// test): whether one is connected, its sticks and triggers, and its buttons (held, pressed this
// frame, released this frame). Stick values run from -1 to 1 with y growing upward (away from the
// player), trigger values from 0 (released) to 1 (pulled fully).
#include <array>
#include <bitset>
#include <optional>
#include <string>

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// Names as scenarios and logs write them: "leftx", "lefttrigger", "a", "start", "dpleft" ...
const char* PadAxisName(PadAxis axis);
const char* PadButtonName(PadButton button);
std::optional<PadAxis> PadAxisFromName(const std::string& name);
std::optional<PadButton> PadButtonFromName(const std::string& name);

class Gamepad {
public:
    static constexpr int kAxes = static_cast<int>(PadAxis::Count);
    static constexpr int kButtons = static_cast<int>(PadButton::Count);

    bool connected() const { return connected_; }
    const std::string& name() const { return name_; }
    float GetAxis(PadAxis a) const { return axes_[static_cast<size_t>(a)]; }
    bool GetButton(PadButton b) const { return held_[static_cast<size_t>(b)]; }
    bool GetButtonDown(PadButton b) const { return down_[static_cast<size_t>(b)]; }
    bool GetButtonUp(PadButton b) const { return up_[static_cast<size_t>(b)]; }

    // Feeding, between frames. A controller that goes away lets go of everything it held (its
    // buttons read released this frame, its axes rest), so nothing stays pressed after unplugging.
    void Connect(const std::string& name);
    void Disconnect();
    // Clamped to the axis's range; ignored while no controller is connected.
    void SetAxis(PadAxis a, float value);
    void Press(PadButton b);
    void Release(PadButton b);
    void EndFrame();

private:
    bool connected_ = false;
    std::string name_;
    std::array<float, kAxes> axes_{};
    std::bitset<kButtons> held_, down_, up_;
};
