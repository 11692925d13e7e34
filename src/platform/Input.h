#pragma once
// What the player does with the device, as game code reads it frame by frame: keys (held, pressed
// this frame, released this frame) by name ("W", "Space", "Escape", "F"), touches with their phase,
// position and movement this frame, the mouse (which also acts as a touch on desktop), named input
// axes, the device's acceleration and typed text. The platform back end and scenarios feed it
// between frames; the engine calls EndFrame after every frame.
//
// Screen positions are pixels with the origin at the bottom-left corner and y growing upward.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Gamepad.h"

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
    int fingerId = 0;
    Phase phase = Phase::Began;
    glm::vec2 position{0.0f};
    // Where it landed: a touch may move on within the frame it began in.
    glm::vec2 startPosition{0.0f};
    // Movement since the previous frame, in pixels.
    glm::vec2 deltaPosition{0.0f};
};

// How a named axis gets its value. Key axes read -1, 0 or 1 from their keys; mouse axes read
// the pointer's movement this frame times the sensitivity; any axis can be driven from outside
// (a gamepad, a scenario) with SetAxis, which wins over its keys until ClearAxis.
struct AxisConfig {
    enum class Source { Keys, MouseX, MouseY };
    Source source = Source::Keys;
    std::string positiveKey, negativeKey, altPositiveKey, altNegativeKey;
    float sensitivity = 1;
};

// One thing fed to the Input from outside, as a replay keeps it (see InputTape).
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        KeyRepeat,
        Text,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Axis,
        ClearAxis,
        Screen,
        Acceleration,
        PadConnect,
        PadDisconnect,
        PadAxis,
        PadPress,
        PadRelease,
        // A scenario step that set the game's state itself rather than through the input (a scene
        // load, a battle's setup): a replay runs it again at the same point. The Input ignores it.
        Step,
        // The player closed the window (or the system asked the game to end): a replay asks the
        // engine to close at the same point. The Input ignores it.
        Close,
        Count
    };
    Kind kind = Kind::KeyDown;
    int id = 0;  // finger, mouse button, controller axis or button
    float x = 0, y = 0, z = 0;
    std::string text;  // key name, typed text, axis name, controller name
};

class Input {
public:
    // The finger id the mouse's left button uses when it acts as a touch.
    static constexpr int kMouseFingerId = -1;

    Input();
    virtual ~Input() = default;

    // ---- keys
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    bool anyKey() const { return !held_.empty(); }
    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);

    // ---- touches
    // Touches that count this frame, in the order their fingers went down. With multi-touch off
    // only the first finger counts; a finger that lands while another is down is ignored for its
    // whole life.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Feeding (back end, scenarios, tests), between frames: a finger lands, moves, lifts or is
    // taken away by the system. Several moves before a frame add up into one movement. A finger
    // that lands and lifts before any frame is still seen in its began phase for one frame and
    // ends in the next.
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId, glm::vec2 position);
    void CancelTouch(int fingerId);
    // Takes every finger that is down away, as the system does with a lost contact: each ends
    // cancelled (nothing it pressed is clicked) and is ignored until it lifts. A screen that
    // hides the controls under those fingers calls it, so a finger left resting on them does not
    // keep the next screen from its taps while multi-touch is off.
    void CancelAllTouches();

    // ---- mouse
    glm::vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return mouseHeld_.count(button) > 0; }
    bool GetMouseButtonDown(int button) const { return mouseDown_.count(button) > 0; }
    bool GetMouseButtonUp(int button) const { return mouseUp_.count(button) > 0; }
    // On by default: the left button (0) drives the touch kMouseFingerId.
    bool mouseActsAsTouch = true;
    // Feeding: the pointer moved / a button went down or up (0 left, 1 right, 2 middle).
    void MouseMove(glm::vec2 position);
    void MouseDown(int button, glm::vec2 position);
    void MouseUp(int button, glm::vec2 position);

    // ---- axes
    // Defaults: "Horizontal" (D/A, Right/Left), "Vertical" (W/S, Up/Down), "Mouse X", "Mouse Y".
    // "Thrust" and "Roll" exist only when a scene configures them.
    void ConfigureAxis(const std::string& name, AxisConfig config);
    void RemoveAxis(const std::string& name);
    bool AxisExists(const std::string& name) const { return axes_.count(name) > 0; }
    // The axis value, or nothing when no such axis is configured.
    std::optional<float> TryGetAxis(const std::string& name) const;
    // 0 for an axis that is not configured; callers that care ask AxisExists first.
    float GetAxis(const std::string& name) const { return TryGetAxis(name).value_or(0.0f); }
    // Drives a configured axis from outside; ignored (false) for an unknown axis.
    bool SetAxis(const std::string& name, float value);
    void ClearAxis(const std::string& name) {
        driven_.erase(name);
        Note({InputEvent::Kind::ClearAxis, 0, 0, 0, 0, name});
    }

    // ---- game controller
    // The one controller the game listens to (the first one plugged in); `connected()` is false
    // while there is none. The back end, scenarios and tests feed it through the mutable form.
    const Gamepad& gamepad() const { return pad_; }
    Gamepad& gamepad() { return pad_; }

    // ---- device
    // The device's acceleration in g; (0, 0, 0) where the device has no sensor.
    glm::vec3 acceleration() const { return acceleration_; }
    void SetAcceleration(glm::vec3 a) {
        acceleration_ = a;
        Note({InputEvent::Kind::Acceleration, 0, a.x, a.y, a.z, {}});
    }

    glm::vec2 ScreenSize() const { return screen_; }
    float ScreenWidth() const { return screen_.x; }
    float ScreenHeight() const { return screen_.y; }
    void SetScreenSize(glm::vec2 size) {
        screen_ = size;
        Note({InputEvent::Kind::Screen, 0, size.x, size.y, 0, {}});
    }

    // ---- text entry
    // Characters typed since the previous frame (UTF-8), for the focused text field.
    const std::string& inputString() const { return typed_; }
    void TypeText(const std::string& utf8);
    // Everything a text field needs from this frame, in the order it happened: typed text and every
    // key press, including the ones that GetKeyDown folds into one (a key pressed several times
    // within one frame) and the system's auto-repeat of a held key.
    struct TextEvent {
        enum class Kind { Text, Key } kind = Kind::Text;
        std::string value;  // the UTF-8 text, or the key's name
    };
    const std::vector<TextEvent>& textEvents() const { return textEvents_; }
    // The system repeats a held key: only text fields see it.
    void RepeatKey(const std::string& key) {
        textEvents_.push_back({TextEvent::Kind::Key, key});
        Note({InputEvent::Kind::KeyRepeat, 0, 0, 0, 0, key});
    }

    // Told of every key, touch, mouse, axis, screen and acceleration feed as it happens (a
    // recording replay); the controller is read from `gamepad()` instead.
    std::function<void(const InputEvent&)> onFeed;
    // Feeds one event as it was recorded.
    void Apply(const InputEvent& event);

    // Forgets this frame's transitions; called by the engine at the end of every frame.
    virtual void EndFrame();

private:
    void Note(const InputEvent& e) {
        if (onFeed) onFeed(e);
    }
    struct TouchState {
        Touch touch;
        bool endPending = false;  // lifted in the frame it landed: ends in the next frame
        Touch::Phase endPhase = Touch::Phase::Ended;
    };
    TouchState* FindState(int fingerId);
    void RebuildVisible();

    std::set<std::string> held_, down_, up_;
    std::vector<TouchState> states_;
    std::set<int> ignored_;
    std::vector<Touch> touches_;
    bool multiTouch_ = true;

    glm::vec2 mousePosition_{0.0f}, mouseDelta_{0.0f};
    std::set<int> mouseHeld_, mouseDown_, mouseUp_;

    std::map<std::string, AxisConfig> axes_;
    std::map<std::string, float> driven_;
    Gamepad pad_;
    glm::vec3 acceleration_{0.0f};
    glm::vec2 screen_{1280.0f, 720.0f};
    std::string typed_;
    std::vector<TextEvent> textEvents_;
};
