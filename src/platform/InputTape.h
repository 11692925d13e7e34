#pragma once
// A battle's inputs kept for a replay: what the player (or the bot) fed the Input, frame by frame,
// with the seed, the scene and the frame step that make the rest of the run the same. Recording
// hooks the Input's `onFeed`; the controller is kept as the changes of its state between frames.
// Events fed between frames are given back before the frame's step; events fed during a frame (by
// the bot, from its own update) are given back by whoever takes the bot's place, at the same point,
// together with the on-screen stick values the bot set.
//
// The file is text: a version line, `seed`, `scene`, `frame-step`, `bot`, `summary` (the battle's
// summary line, which a replay must print again), then one line per event (`e FRAME B|D KIND ID X
// Y Z TEXT`, TEXT in hex or `-`) and per stick value (`s FRAME X Y`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Gamepad.h"
#include "platform/Input.h"

class InputTape {
public:
    static constexpr int kVersion = 1;
    struct Entry {
        uint64_t frame = 0;
        bool during = false;
        InputEvent event;
    };
    struct StickValue {
        uint64_t frame = 0;
        glm::vec2 value{0.0f};
    };

    uint64_t seed = 0;
    std::string scene;
    float frameStep = 1.0f / 60.0f;
    bool bot = false;
    std::string summary;
    std::vector<Entry> entries;
    std::vector<StickValue> sticks;

    // ---- recording
    void StartRecording(Input& input);
    void StopRecording(Input& input);
    // Around every engine step of a recording: the controller's changes since the last frame are
    // kept as this frame's, and what is fed until AfterStep counts as fed during the frame.
    void BeforeStep(const Input& input);
    void AfterStep();
    void NoteStick(glm::vec2 value);

    // ---- playback
    // Feeds what was fed before this frame's step; call before every engine step.
    void FeedBefore(Input& input);
    // Feeds what was fed during this frame, and the stick value set in it, if any.
    void FeedDuring(Input& input, glm::vec2* stick);
    // Advances playback to the next frame; call after every engine step.
    void NextFrame() { ++frame_; }
    uint64_t frame() const { return frame_; }
    // Everything has been given back.
    bool Finished() const { return before_ >= entries.size() && during_ >= entries.size() && stick_ >= sticks.size(); }

    bool Write(const std::string& path, std::string* error) const;
    static std::optional<InputTape> Read(const std::string& path, std::string* error);
    std::string Text() const;
    static std::optional<InputTape> Parse(const std::string& text, std::string* error);

private:
    uint64_t frame_ = 0;
    bool inStep_ = false;
    Gamepad lastPad_;
    size_t before_ = 0, during_ = 0, stick_ = 0;
};
