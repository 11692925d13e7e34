/*
 * Collects keys, touches, mouse, axes and typed text fed between frames and presents them as the
 * state of one frame. Key, touch, mouse and axis feeds report themselves through Note and update
 * what is held and what changed; EndFrame then drops the changes and moves each touch on to its
 * next phase. Touches live in states_, and RebuildVisible copies them into the list that game code
 * reads. Left mouse button feeds run through the same touch methods, and Apply sends a recorded
 * event back to its feed.
 */
#include "platform/Input.h"

#include <algorithm>

Input::Input() {
    // The key names stand in the order positive, negative, second positive, second negative.
    ConfigureAxis("Horizontal", {AxisConfig::Source::Keys, "D", "A", "Right", "Left", 1});
    ConfigureAxis("Vertical", {AxisConfig::Source::Keys, "W", "S", "Up", "Down", 1});
    ConfigureAxis("Mouse X", {AxisConfig::Source::MouseX, "", "", "", "", 0.1f});
    ConfigureAxis("Mouse Y", {AxisConfig::Source::MouseY, "", "", "", "", 0.1f});
}

void Input::PressKey(const std::string& key) {
    Note({InputEvent::Kind::KeyDown, 0, 0, 0, 0, key});
    // The insert tells whether the key was up: a second press without a release does not count as
    // down again, yet still reaches the text events below.
    if (held_.insert(key).second) down_.insert(key);
    textEvents_.push_back({TextEvent::Kind::Key, key});
}

void Input::TypeText(const std::string& utf8) {
    Note({InputEvent::Kind::Text, 0, 0, 0, 0, utf8});
    typed_ += utf8;
    if (!utf8.empty()) textEvents_.push_back({TextEvent::Kind::Text, utf8});
}

void Input::ReleaseKey(const std::string& key) {
    Note({InputEvent::Kind::KeyUp, 0, 0, 0, 0, key});
    // A key tapped between two frames reads as both down and up in the next one, though GetKey is
    // already false.
    if (held_.erase(key)) up_.insert(key);
}

Input::TouchState* Input::FindState(int fingerId) {
    for (auto& s : states_)
        if (s.touch.fingerId == fingerId) return &s;
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// touches_ is a copy, so a change to states_ shows only after this has run. References taken from
// GetTouch or FindTouch do not outlive it.
void Input::RebuildVisible() {
    touches_.clear();
    for (const auto& s : states_) touches_.push_back(s.touch);
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    Note({InputEvent::Kind::TouchBegin, fingerId, position.x, position.y, 0, {}});
    if (TouchState* s = FindState(fingerId)) {
        // A second "down" for a finger we think is still down: the old contact was lost.
        s->touch.position = position;
        return;
    }
    if (!multiTouch_ && !states_.empty()) {
        ignored_.insert(fingerId);
        return;
    }
    // A mark left from an earlier contact with the same id would make EndTouch swallow this
    // touch's lift.
    ignored_.erase(fingerId);
    TouchState s;
    s.touch.fingerId = fingerId;
    s.touch.phase = Touch::Phase::Began;
    s.touch.position = s.touch.startPosition = position;
    states_.push_back(s);
    RebuildVisible();
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    Note({InputEvent::Kind::TouchMove, fingerId, position.x, position.y, 0, {}});
    TouchState* s = FindState(fingerId);
    if (!s || s->endPending) return;
    // Measured from the last position fed, so moves from x 10 to 14 and then to 20 add up to 4 + 6
    // = 10.
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    // A touch still in its began phase keeps it when it moves; only position and delta change, so
    // the landing is not hidden.
    if (s->touch.phase == Touch::Phase::Stationary) s->touch.phase = Touch::Phase::Moved;
    RebuildVisible();
}

void Input::EndTouch(int fingerId, glm::vec2 position) {
    Note({InputEvent::Kind::TouchEnd, fingerId, position.x, position.y, 0, {}});
    // The lift of an ignored finger only clears its mark, which frees the id for its next landing.
    if (ignored_.erase(fingerId)) return;
    TouchState* s = FindState(fingerId);
    if (!s || s->endPending) return;
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    if (s->touch.phase == Touch::Phase::Began) {
        // Every touch is seen in its began phase for one frame before it ends.
        s->endPending = true;
        s->endPhase = Touch::Phase::Ended;
    } else {
        // Stays visible as ended through the coming frame; the EndFrame after it removes the
        // touch.
        s->touch.phase = Touch::Phase::Ended;
    }
    RebuildVisible();
}

// Takes the same two paths as EndTouch but has no position to apply, so position and delta stay as
// they were.
void Input::CancelTouch(int fingerId) {
    Note({InputEvent::Kind::TouchCancel, fingerId, 0, 0, 0, {}});
    if (ignored_.erase(fingerId)) return;
    TouchState* s = FindState(fingerId);
    if (!s || s->endPending) return;
    if (s->touch.phase == Touch::Phase::Began) {
        s->endPending = true;
        s->endPhase = Touch::Phase::Cancelled;
    } else {
        s->touch.phase = Touch::Phase::Cancelled;
    }
    RebuildVisible();
}

void Input::CancelAllTouches() {
    // The game's own doing, not a feed: a replay does it again at the same point.
    for (auto& s : states_) {
        // A touch that is already ending keeps its end phase, so a lift fed earlier still reads as
        // ended and not as cancelled.
        if (s.endPending || s.touch.phase == Touch::Phase::Ended || s.touch.phase == Touch::Phase::Cancelled) continue;
        if (s.touch.phase == Touch::Phase::Began) {
            s.endPending = true;
            s.endPhase = Touch::Phase::Cancelled;
        } else {
            s.touch.phase = Touch::Phase::Cancelled;
        }
        // Its later moves find no touch; its lift is swallowed.
        ignored_.insert(s.touch.fingerId);
    }
    RebuildVisible();
}

void Input::MouseMove(glm::vec2 position) {
    Note({InputEvent::Kind::MouseMove, 0, position.x, position.y, 0, {}});
    // The delta has to be taken before the stored position is overwritten; several moves in a
    // frame add up.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    if (mouseActsAsTouch && mouseHeld_.count(0)) MoveTouch(kMouseFingerId, position);
}

void Input::MouseDown(int button, glm::vec2 position) {
    Note({InputEvent::Kind::MouseDown, button, position.x, position.y, 0, {}});
    // Runs before the button is marked as held, so the jump to the press point counts as mouse
    // movement but does not drag a touch.
    MouseMove(position);
    if (mouseHeld_.insert(button).second) mouseDown_.insert(button);
    if (mouseActsAsTouch && button == 0) BeginTouch(kMouseFingerId, position);
}

void Input::MouseUp(int button, glm::vec2 position) {
    Note({InputEvent::Kind::MouseUp, button, position.x, position.y, 0, {}});
    // Runs while the button is still held, so the last stretch of a drag reaches the touch before
    // EndTouch ends it.
    MouseMove(position);
    if (mouseHeld_.erase(button)) mouseUp_.insert(button);
    if (mouseActsAsTouch && button == 0) EndTouch(kMouseFingerId, position);
}

void Input::ConfigureAxis(const std::string& name, AxisConfig config) {
    axes_[name] = std::move(config);
}

void Input::RemoveAxis(const std::string& name) {
    axes_.erase(name);
    // Without this, an axis configured again under the same name would start with the old driven
    // value.
    driven_.erase(name);
}

std::optional<float> Input::TryGetAxis(const std::string& name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return std::nullopt;
    // A driven value is returned as it was set, without the sensitivity.
    if (auto d = driven_.find(name); d != driven_.end()) return d->second;
    const AxisConfig& c = it->second;
    switch (c.source) {
        case AxisConfig::Source::MouseX:
            return mouseDelta_.x * c.sensitivity;
        case AxisConfig::Source::MouseY:
            return mouseDelta_.y * c.sensitivity;
        case AxisConfig::Source::Keys:
            break;
    }
    // An empty key name means that the slot is unused.
    auto on = [&](const std::string& k) { return !k.empty() && GetKey(k); };
    float v = 0;
    // Either key of a side counts once: D with Right gives 1, D with A gives 1 - 1 = 0.
    if (on(c.positiveKey) || on(c.altPositiveKey)) v += 1;
    if (on(c.negativeKey) || on(c.altNegativeKey)) v -= 1;
    return v * c.sensitivity;
}

bool Input::SetAxis(const std::string& name, float value) {
    Note({InputEvent::Kind::Axis, 0, value, 0, 0, name});
    if (!axes_.count(name)) return false;
    driven_[name] = value;
    return true;
}

// Goes through the ordinary feeds, so with onFeed set the key, touch, mouse and axis events are
// reported again as they are applied.
void Input::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    const glm::vec2 at(e.x, e.y);
    switch (e.kind) {
        case Kind::KeyDown:
            PressKey(e.text);
            break;
        case Kind::KeyUp:
            ReleaseKey(e.text);
            break;
        case Kind::KeyRepeat:
            RepeatKey(e.text);
            break;
        case Kind::Text:
            TypeText(e.text);
            break;
        case Kind::TouchBegin:
            BeginTouch(e.id, at);
            break;
        case Kind::TouchMove:
            MoveTouch(e.id, at);
            break;
        case Kind::TouchEnd:
            EndTouch(e.id, at);
            break;
        case Kind::TouchCancel:
            CancelTouch(e.id);
            break;
        case Kind::MouseMove:
            MouseMove(at);
            break;
        case Kind::MouseDown:
            MouseDown(e.id, at);
            break;
        case Kind::MouseUp:
            MouseUp(e.id, at);
            break;
        case Kind::Axis:
            SetAxis(e.text, e.x);
            break;
        case Kind::ClearAxis:
            ClearAxis(e.text);
            break;
        case Kind::Screen:
            SetScreenSize(at);
            break;
        case Kind::Acceleration:
            SetAcceleration({e.x, e.y, e.z});
            break;
        case Kind::PadConnect:
            pad_.Connect(e.text);
            break;
        case Kind::PadDisconnect:
            pad_.Disconnect();
            break;
        case Kind::PadAxis:
            // The gamepad uses the id as an array index without a check of its own, so ids outside
            // the enum are dropped here, as for the buttons below.
            if (e.id >= 0 && e.id < Gamepad::kAxes) pad_.SetAxis(static_cast<PadAxis>(e.id), e.x);
            break;
        case Kind::PadPress:
            if (e.id >= 0 && e.id < Gamepad::kButtons) pad_.Press(static_cast<PadButton>(e.id));
            break;
        case Kind::PadRelease:
            if (e.id >= 0 && e.id < Gamepad::kButtons) pad_.Release(static_cast<PadButton>(e.id));
            break;
        case Kind::Step:
        case Kind::Close:
        case Kind::Count:
            break;
    }
}

void Input::EndFrame() {
    down_.clear();
    up_.clear();
    mouseDown_.clear();
    mouseUp_.clear();
    mouseDelta_ = glm::vec2(0.0f);
    typed_.clear();
    textEvents_.clear();
    pad_.EndFrame();
    // Removal has to come before the phases move on. A touch that landed and lifted before frame 1
    // shows as began in frame 1, gets its end phase in the loop below, shows as ended in frame 2
    // and is removed after that.
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [](const TouchState& s) {
                                     return !s.endPending && (s.touch.phase == Touch::Phase::Ended ||
                                                              s.touch.phase == Touch::Phase::Cancelled);
                                 }),
                  states_.end());
    for (auto& s : states_) {
        s.touch.deltaPosition = glm::vec2(0.0f);
        if (s.endPending) {
            s.endPending = false;
            s.touch.phase = s.endPhase;
        } else {
            // A resting finger sends no feed, so each surviving touch falls back to stationary
            // until MoveTouch marks it as moved.
            s.touch.phase = Touch::Phase::Stationary;
        }
    }
    RebuildVisible();
}
