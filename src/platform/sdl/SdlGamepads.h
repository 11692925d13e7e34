#pragma once
// Game controllers through SDL: the first controller plugged in feeds the engine's Input gamepad
// (sticks, triggers, buttons); unplugging it lets go of everything it held and hands over to the
// next one still attached, so controllers can come and go while the game runs.
#include <cstdint>

#include "platform/Gamepad.h"

union SDL_Event;
class Input;

class SdlGamepads {
public:
    explicit SdlGamepads(Input& input) : input_(input) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts SDL's controller support and takes a controller that is already attached. False
    // (the game plays on without controllers) when SDL cannot start it.
    bool Start();
    // Handles one event if it is a controller's; true when it was.
    bool Handle(const SDL_Event& event);
    // Polls SDL's events and handles the controllers' only; for runs without a window.
    void Pump();

    bool open() const { return controller_ != nullptr; }

private:
    void OpenFirst();
    void Close();
    Input& input_;
    void* controller_ = nullptr;
    int32_t instance_ = -1;
    bool started_ = false;
};

// A controller made in software (SDL's virtual joystick), for tests and for trying the controls
// without a device: it appears to the game as a plugged-in controller until destroyed.
class SdlVirtualPad {
public:
    SdlVirtualPad();
    ~SdlVirtualPad();
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;
    bool attached() const { return joystick_ != nullptr; }
    void SetAxis(PadAxis axis, float value);
    void SetButton(PadButton button, bool down);

private:
    int deviceIndex_ = -1;
    int32_t instance_ = -1;
    void* joystick_ = nullptr;
};
