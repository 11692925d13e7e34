/*
 * Turns button feeds into held, pressed and released sets, keeps the axis values, and maps axes
 * and buttons to names and back. Connect has to come first, since axis and press feeds are dropped
 * without it. EndFrame clears the pressed and released sets but keeps held buttons and axis
 * values.
 */
#include "platform/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace {
// Both tables follow the order of their enum, whose value is the index; the asserts below check
// the length, not the order.
constexpr const char* kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
constexpr const char* kButtonNames[] = {"a",
                                        "b",
                                        "x",
                                        "y",
                                        "back",
                                        "guide",
                                        "start",
                                        "leftstick",
                                        "rightstick",
                                        "leftshoulder",
                                        "rightshoulder",
                                        "dpup",
                                        "dpdown",
                                        "dpleft",
                                        "dpright"};
static_assert(std::size(kAxisNames) == Gamepad::kAxes);
static_assert(std::size(kButtonNames) == Gamepad::kButtons);
}  // namespace

const char* PadAxisName(PadAxis axis) {
    return kAxisNames[static_cast<size_t>(axis)];
}

const char* PadButtonName(PadButton button) {
    return kButtonNames[static_cast<size_t>(button)];
}

std::optional<PadAxis> PadAxisFromName(const std::string& name) {
    for (int i = 0; i < Gamepad::kAxes; ++i)
        if (name == kAxisNames[i]) return static_cast<PadAxis>(i);
    return std::nullopt;
}

std::optional<PadButton> PadButtonFromName(const std::string& name) {
    for (int i = 0; i < Gamepad::kButtons; ++i)
        if (name == kButtonNames[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

void Gamepad::Connect(const std::string& name) {
    connected_ = true;
    name_ = name;
}

void Gamepad::Disconnect() {
    // Has to run before held_ is reset, or these releases would be lost.
    up_ |= held_;
    held_.reset();
    axes_.fill(0.0f);
    connected_ = false;
    name_.clear();
}

void Gamepad::SetAxis(PadAxis a, float value) {
    if (!connected_ || !std::isfinite(value)) return;
    const bool trigger = a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
    // A trigger fed -0.2 is stored as 0, a stick fed -1.3 as -1.
    axes_[static_cast<size_t>(a)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void Gamepad::Press(PadButton b) {
    const auto i = static_cast<size_t>(b);
    // A repeated press of a held button is dropped, so down_ marks only the change from up to
    // down.
    if (!connected_ || held_[i]) return;
    held_[i] = true;
    down_[i] = true;
}

void Gamepad::Release(PadButton b) {
    const auto i = static_cast<size_t>(b);
    // Needs no check for a connection, as Disconnect has already emptied held_.
    if (!held_[i]) return;
    held_[i] = false;
    up_[i] = true;
}

void Gamepad::EndFrame() {
    down_.reset();
    up_.reset();
}
