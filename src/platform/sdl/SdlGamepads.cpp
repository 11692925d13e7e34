/*
 * Feeds one physical controller at a time into the engine's gamepad, and can also make a software
 * controller that SDL reports like a real one. Start brings up SDL's controller support and takes
 * the first usable device; after that Handle, called by an event loop or by Pump, translates
 * events from that device alone. SDL's instance id decides which events belong to it, so removing
 * it closes the pad and looks for another. Two index tables translate axes and buttons in both
 * directions, which keeps the real and the virtual path in agreement.
 */
#include "platform/sdl/SdlGamepads.h"

#include <algorithm>

#include <SDL.h>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/DriverAllocations.h"

namespace {
SDL_GameController* Pad(void* p) {
    return static_cast<SDL_GameController*>(p);
}

// Our axes and buttons in SDL's terms, index by index.
constexpr SDL_GameControllerAxis kSdlAxes[] = {SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
                                               SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
                                               SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
// The position in this table is the PadButton value, so a reordering here or in that enum must be
// made in both places. The asserts below compare lengths only and would not notice two swapped
// entries.
constexpr SDL_GameControllerButton kSdlButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                    SDL_CONTROLLER_BUTTON_B,
                                                    SDL_CONTROLLER_BUTTON_X,
                                                    SDL_CONTROLLER_BUTTON_Y,
                                                    SDL_CONTROLLER_BUTTON_BACK,
                                                    SDL_CONTROLLER_BUTTON_GUIDE,
                                                    SDL_CONTROLLER_BUTTON_START,
                                                    SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
static_assert(std::size(kSdlAxes) == Gamepad::kAxes);
static_assert(std::size(kSdlButtons) == Gamepad::kButtons);

// Searches the table backwards, from SDL's number to our index. An axis that is not listed gives
// nullopt, and Handle then drops its motion.
std::optional<PadAxis> FromSdl(Uint8 axis) {
    for (int i = 0; i < Gamepad::kAxes; ++i)
        if (kSdlAxes[i] == axis) return static_cast<PadAxis>(i);
    return std::nullopt;
}

// Buttons SDL knows but the table leaves out, such as paddles or a touchpad click, give nullopt
// and never reach the gamepad.
std::optional<PadButton> ButtonFromSdl(Uint8 button) {
    for (int i = 0; i < Gamepad::kButtons; ++i)
        if (kSdlButtons[i] == button) return static_cast<PadButton>(i);
    return std::nullopt;
}

float AxisValue(PadAxis axis, Sint16 raw) {
    // A Sint16 reaches one step further down than up: -32768 / 32767 is about -1.00003, which the
    // max brings back to -1. The top end, 32767, gives exactly 1.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    // SDL's stick y grows toward the player; ours grows away from them.
    return axis == PadAxis::LeftY || axis == PadAxis::RightY ? -v : v;
}
}  // namespace

// The controller has to be closed while its subsystem is still running, so Close comes before the
// quit. The quit is skipped if Start never succeeded, which keeps SDL's count of subsystem users
// balanced.
SdlGamepads::~SdlGamepads() {
    DriverAllocations driver;
    Close();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Start() {
    // A second call must not initialise again: SDL counts each init, and the destructor gives back
    // just one.
    if (started_) return true;
    DriverAllocations driver;  // the joystick drivers keep theirs for the life of the process
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("game controllers unavailable: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    OpenFirst();
    return true;
}

void SdlGamepads::OpenFirst() {
    // A controller in use is never replaced by a newly plugged one. This also absorbs the "added"
    // events SDL queues for devices that Start has already found.
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // The loop counts all joysticks; those without a controller mapping have no standard axes
        // and buttons, so they are passed over.
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) continue;
        controller_ = pad;
        // The loop's i is only a position in the current device list and can shift. The instance
        // id stays with the device while it is attached, and later events carry it.
        instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        const char* name = SDL_GameControllerName(pad);
        input_.gamepad().Connect(name ? name : "controller");
        Log::Info("game controller connected: " + input_.gamepad().name());
        return;
    }
}

void SdlGamepads::Close() {
    if (!controller_) return;
    // Logged first, while the gamepad still has the name it was connected under.
    Log::Info("game controller disconnected: " + input_.gamepad().name());
    SDL_GameControllerClose(Pad(controller_));
    controller_ = nullptr;
    // No SDL device has the id -1, so motion and button events still queued for the closed
    // controller match nothing in Handle.
    instance_ = -1;
    input_.gamepad().Disconnect();
}

bool SdlGamepads::Handle(const SDL_Event& e) {
    if (!started_) return false;
    Gamepad& pad = input_.gamepad();
    switch (e.type) {
        // For this event SDL's "which" is a device index, not an instance id, so it is not
        // compared with instance_; OpenFirst scans the list afresh.
        case SDL_CONTROLLERDEVICEADDED:
            OpenFirst();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Another controller's removal changes nothing here. When it is ours, Close must come
            // first, because OpenFirst returns at once while controller_ is set.
            if (e.cdevice.which == instance_) {
                Close();
                OpenFirst();
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Motion of other controllers still counts as handled, but does not touch the gamepad.
            if (e.caxis.which == instance_)
                if (auto axis = FromSdl(e.caxis.axis)) pad.SetAxis(*axis, AxisValue(*axis, e.caxis.value));
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which == instance_)
                if (auto button = ButtonFromSdl(e.cbutton.button)) {
                    if (e.type == SDL_CONTROLLERBUTTONDOWN) pad.Press(*button);
                    else pad.Release(*button);
                }
            return true;
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

// Takes only the controller range of event types off SDL's queue; window, key and other events
// stay there for whoever polls next.
void SdlGamepads::Pump() {
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) Handle(e);
}

SdlVirtualPad::SdlVirtualPad() {
    DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Sized by SDL's own controller enums, so the SDL constants in the two tables serve directly
    // as raw axis and button indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual controller";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) {
        Log::Warning(std::string("no virtual controller: ") + SDL_GetError());
        // Gives back the init here, because the destructor returns early when deviceIndex_ is
        // negative.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return;
    }
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    instance_ = joystick_ ? SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(joystick_)) : -1;
    // Triggers rest at their lowest value, not in the middle.
    if (joystick_) {
        SetAxis(PadAxis::TriggerLeft, 0.0f);
        SetAxis(PadAxis::TriggerRight, 0.0f);
    }
}

SdlVirtualPad::~SdlVirtualPad() {
    if (deviceIndex_ < 0) return;
    DriverAllocations driver;
    if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    // Device indices shift as other devices come and go; the instance id stays.
    int index = deviceIndex_;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (instance_ >= 0 && SDL_JoystickGetDeviceInstanceID(i) == instance_) index = i;
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlVirtualPad::SetAxis(PadAxis axis, float value) {
    if (!joystick_) return;
    // Takes our convention, -1 to 1 with y away from the player, and undoes what AxisValue does,
    // so a stick value set here comes back with the same sign.
    float v = std::clamp(value, -1.0f, 1.0f);
    if (axis == PadAxis::LeftY || axis == PadAxis::RightY) v = -v;
    // A trigger's travel spans the whole range of a raw axis.
    if (axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight) v = v * 2.0f - 1.0f;
    // With the trigger mapping above, 0 becomes -1 and is sent as -32767, 0.5 becomes 0, and 1 is
    // sent as 32767. SDL applies the value at its next joystick update, so a reader sees it only
    // after events are pumped.
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick_), kSdlAxes[static_cast<size_t>(axis)],
                               static_cast<Sint16>(v * 32767.0f));
}

void SdlVirtualPad::SetButton(PadButton button, bool down) {
    if (!joystick_) return;
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), kSdlButtons[static_cast<size_t>(button)],
                                 down ? SDL_PRESSED : SDL_RELEASED);
}
