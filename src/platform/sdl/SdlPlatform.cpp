/*
 * Owns the SDL window, its GL context and the controllers, and carries SDL's events into the
 * engine. Open must come first: it starts video and controllers and makes the context, after which
 * PumpEvents and Swap serve each frame. The drawable size kept by UpdateSize is the base for
 * turning mouse and finger positions into game coordinates. Audio is opened separately and may
 * fail without affecting the rest. The destructor undoes whatever was reached, in reverse order of
 * dependence.
 */
#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdl/DriverAllocations.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlMixerBackend.h"

namespace {

SDL_Window* Win(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Only buttons that menus use have a name. For the others nullptr tells PumpEvents to send no key,
// so they reach the gamepad model alone.
const char* PadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Gamepad A";
        case SDL_CONTROLLER_BUTTON_B:
            return "Gamepad B";
        case SDL_CONTROLLER_BUTTON_START:
            return "Gamepad Start";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Gamepad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Gamepad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Gamepad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Gamepad Right";
        default:
            return nullptr;
    }
}

std::string KeyName(SDL_Keycode key) {
    const char* n = SDL_GetKeyName(key);
    return n ? n : "";
}
}  // namespace

SdlPlatform::SdlPlatform(Engine& engine) : engine_(engine) {}

// Each step tests its own flag or pointer, so this also cleans up after an Open that failed
// halfway, for example with video started but no window.
SdlPlatform::~SdlPlatform() {
    DriverAllocations driver;
    pads_.reset();  // before SDL goes
    if (audioOpen_) {
        // Hand the voices back to the silent back end before the device goes.
        AudioSystem::For(engine_).SetBackend(nullptr);
        SdlMixerBackend::CloseDevice();
    }
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(Win(window_));
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool SdlPlatform::Open(const PlatformConfig& config, std::string* error) {
    DriverAllocations driver;
    // SDL reads the video driver hint while video starts, so it has to be set before the init
    // below.
    if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A touch screen produces touches; the mouse is turned into touches by us, not by SDL.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // Set as soon as video runs, so that the destructor shuts it down even if no context can be
    // made later.
    videoInit_ = true;
    pads_ = std::make_unique<SdlGamepads>(*engine_.input);
    pads_->Start();

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (config.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    struct Try {
        int profile, major, minor;
        bool gles;
    };
    // Only the variable's presence counts: NW_GLES=0 also puts GLES first. The other kind of
    // context is still tried if the preferred one fails.
    const bool preferGles = std::getenv("NW_GLES") != nullptr;
    const Try core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true};
    const Try order[2] = {preferGles ? es : core, preferGles ? core : es};
    std::string lastError;
    for (const Try& t : order) {
        // Attributes affect windows created after they are set, so each attempt sets them afresh
        // and makes a new window instead of reusing the failed one.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own targets
        SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         config.width, config.height, flags);
        if (!w) {
            lastError = SDL_GetError();
            continue;
        }
        SDL_GLContext ctx = SDL_GL_CreateContext(w);
        if (!ctx) {
            lastError = SDL_GetError();
            SDL_DestroyWindow(w);
            continue;
        }
        // The members are filled only once both window and context exist; a failed attempt has
        // already destroyed its own window and leaves nothing behind.
        window_ = w;
        context_ = ctx;
        gles_ = t.gles;
        break;
    }
    if (!context_) {
        if (error) *error = "no OpenGL 3.3 core or GLES 3.0 context: " + lastError;
        return false;
    }
    // In a window, Swap waits for the display's refresh; a headless run has no display to wait for
    // and goes at full speed.
    SDL_GL_SetSwapInterval(config.headless ? 0 : 1);
    UpdateSize();
    // Starts the clock here, so the first FrameSeconds does not measure from zero.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlPlatform::OpenAudio() {
    std::string driver;
    {
        // The inner scope ends before the back end is created, so the leak checker ignores the
        // driver's allocations but still watches ours.
        DriverAllocations quiet;
        if (!SdlMixerBackend::OpenDevice(&driver)) return false;
    }
    // Recorded only after the device has opened; the destructor relies on it to decide whether
    // there is a device to close.
    audioOpen_ = true;
    audioDriver_ = driver;
    AudioSystem::For(engine_).SetBackend(std::make_unique<SdlMixerBackend>());
    return true;
}

// The size is in drawable pixels, not window points. Both sides are kept at 1 or more, so code
// that divides by the screen size never meets a zero.
void SdlPlatform::UpdateSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    engine_.input->SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
}

void SdlPlatform::ToggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(Win(window_)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Desktop fullscreen covers the screen at its present resolution without switching the display
    // mode. The drawable size changes with it, so it is read again at once.
    SDL_SetWindowFullscreen(Win(window_), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateSize();
}

void SdlPlatform::Resize(int width, int height) {
    if (!window_) return;
    // SDL applies a window size to the windowed state, so fullscreen is left first.
    if (SDL_GetWindowFlags(Win(window_)) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(Win(window_), 0);
    SDL_SetWindowSize(Win(window_), width, height);
    UpdateSize();
}

// Divides elapsed ticks by ticks per second: 16,000,000 ticks at 1 GHz give 0.016. The division is
// done in double because the counts can exceed what a float holds exactly. Each call moves the
// starting point, so a second caller would shorten the first one's frames.
float SdlPlatform::FrameSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return static_cast<float>(dt);
}

void SdlPlatform::PumpEvents() {
    SDL_Event e;
    Input& in = *engine_.input;
    // Window points and drawable pixels differ on high-density screens; the game's screen has its
    // origin at the bottom-left.
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(Win(window_), &ww, &wh);
    // A 1280x720 window with a 2560x1440 drawable gives 2 for both factors. A click at (100, 50)
    // from the top-left then becomes (200, 1340) from the bottom-left.
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, wh));
    auto mouse = [&](int x, int y) { return glm::vec2(x * sx, static_cast<float>(height_) - y * sy); };
    // SDL gives finger positions as fractions of the window, so they are scaled by the drawable
    // size directly: y 0.25 from the top of a 1440-pixel screen becomes 1080.
    auto finger = [&](const SDL_TouchFingerEvent& f) {
        return glm::vec2(f.x * static_cast<float>(width_), (1.0f - f.y) * static_cast<float>(height_));
    };
    // SDL numbers left, middle and right 1, 2, 3, while the game uses 0 for left and 1 for right.
    // Middle and any side buttons all arrive as 2.
    auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The game asks before it goes, as its own quit button does.
                engine_.RequestClose();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateSize();
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AudioSystem::For(engine_).SetPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AudioSystem::For(engine_).SetPaused(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                AudioSystem::For(engine_).SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                AudioSystem::For(engine_).SetPaused(false);
                break;
            case SDL_KEYDOWN:
                // A held key's auto-repeat reaches text fields (a held Backspace keeps deleting).
                if (e.key.repeat) {
                    // Kept apart from PressKey, so a held key counts as one press and not as a
                    // series of them.
                    in.RepeatKey(KeyName(e.key.keysym.sym));
                    break;
                }
                // These shortcuts belong to the window and are not passed on as a key press. The
                // repeat check above keeps a held F11 from flipping back and forth.
                if (e.key.keysym.sym == SDLK_F11 ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                    ToggleFullscreen();
                    break;
                }
                in.PressKey(KeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                in.ReleaseKey(KeyName(e.key.keysym.sym));
                break;
            // Pad buttons reach the gamepad model, and the ones that menus use also arrive as keys
            // named "Gamepad <button>", so screens read them like keys.
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (pads_) pads_->Handle(e);
                if (const char* name = PadButtonName(e.cbutton.button)) {
                    if (e.type == SDL_CONTROLLERBUTTONDOWN) in.PressKey(name);
                    else in.ReleaseKey(name);
                }
                break;
            // Text comes separately from key presses, because keyboard layout and input methods
            // decide which characters a key produces.
            case SDL_TEXTINPUT:
                in.TypeText(e.text.text);
                break;
            // Mouse events that SDL made up from touches are skipped: the touches arrive themselves.
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) in.MouseMove(mouse(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    in.MouseDown(button(e.button.button), mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    in.MouseUp(button(e.button.button), mouse(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN: {
                // Finds the smallest id not in use, since SDL's finger ids can be any number. With
                // fingers 0 and 1 down, lifting 0 makes the next touch 0 again while the other
                // stays 1.
                int id = 0;
                while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second == id; })) ++id;
                fingers_[static_cast<int64_t>(e.tfinger.fingerId)] = id;
                in.BeginTouch(id, finger(e.tfinger));
                break;
            }
            case SDL_FINGERMOTION: {
                auto it = fingers_.find(static_cast<int64_t>(e.tfinger.fingerId));
                // A finger whose start was not recorded has no id for the game, so its motion is
                // ignored; the same holds when it lifts.
                if (it != fingers_.end()) in.MoveTouch(it->second, finger(e.tfinger));
                break;
            }
            case SDL_FINGERUP: {
                auto it = fingers_.find(static_cast<int64_t>(e.tfinger.fingerId));
                if (it != fingers_.end()) {
                    in.EndTouch(it->second, finger(e.tfinger));
                    // Erased only after EndTouch has used the id; from here the next finger may
                    // take it.
                    fingers_.erase(it);
                }
                break;
            }
            default:
                // Stick motion and controllers coming and going arrive here. Handle ignores every
                // event that is not a controller's.
                if (pads_) pads_->Handle(e);
                break;
        }
    }
}

void SdlPlatform::Swap() {
    if (window_) SDL_GL_SwapWindow(Win(window_));
}
