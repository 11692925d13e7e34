#pragma once
// The desktop and phone back end: an SDL2 window with a GL 3.3 core (or GLES 3.0) context,
// events fed into the engine's Input (keys by name, touches, the mouse, typed text, game
// controllers plugged in and out, the screen size),
// focus loss pausing the audio, quitting, and the SDL2_mixer audio device. Headless runs use
// the offscreen video driver and never open an audio device.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Engine;
class SdlGamepads;

struct PlatformConfig {
    bool headless = false;
    int width = 1280;
    int height = 720;
    bool audio = true;
    std::string title = "Nebula Wardens";
};

class SdlPlatform {
public:
    explicit SdlPlatform(Engine& engine);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window and its GL context; false with the reason when neither GL 3.3 core nor
    // GLES 3.0 is available.
    bool Open(const PlatformConfig& config, std::string* error);
    // Opens the sound device. Without one the game stays silent; this never fails the game.
    bool OpenAudio();

    // Handles pending events (input, resize, focus, quit).
    void PumpEvents();
    void Swap();
    void ToggleFullscreen();
    // Makes the window (or the offscreen surface) this size in window points; a scenario uses it
    // to look at a screen at other shapes.
    void Resize(int width, int height);
    // Seconds since the previous call, for frame timing in a window.
    float FrameSeconds();

    bool gles() const { return gles_; }
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }
    const std::string& audioDriver() const { return audioDriver_; }

private:
    void UpdateSize();
    Engine& engine_;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool videoInit_ = false;
    bool audioOpen_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> the small id the game sees
    int width_ = 0, height_ = 0;
    uint64_t lastCounter_ = 0;
    std::string audioDriver_;
    std::unique_ptr<SdlGamepads> pads_;
};
