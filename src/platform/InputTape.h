#pragma once
// What a play was fed, kept for a replay: a single battle or a whole run (home, the star map, its
// events and reward windows, every battle, the boss, the finish window, home again). The engine
// tells the tape about each step it runs, whoever runs it (the main loop, a scenario, the run
// pilot), so what is fed to the Input is kept with the frame it was fed for, marked as fed between
// frames or during one. The controller is kept as the changes of its state between frames. What a
// pilot's finger feeds as the frame begins counts as fed between frames: nothing reads the input
// before it.
//
// Played back, the engine gives back the between-frame part as each step begins. The flight bot,
// wherever it was attached, leaves the piloting to the tape: at its own point of the frame it gives
// back what it fed during the frame and the stick values it set; what was fed during a frame with
// no bot to give it back is given back as the frame ends. Where the recording attached the bot the
// tape attaches it again (`attachBot`, wired where the scenes are built).
//
// A recording of version 2 also keeps the save folder it started from (its files' contents), the
// local date it started at, the options that shape the play, its length in frames, a digest of the
// game's state every `kCheckEvery` frames and one of the whole play (the state at its end, every
// checkpoint and the save folder's files). A replay must reach the same digests; the first
// checkpoint that differs says where it went otherwise.
//
// The file is text: a version line, then header lines (`seed`, `scene`, `frame-step`, `bot`,
// `summary`; version 2 adds `enemies`, `quit-at-end`, `clock`, `language`, `frames`, `digest`),
// then one line per save file (`f NAME CONTENT`, both in hex), per event (`e FRAME B|D KIND ID X Y Z
// TEXT`, TEXT in hex or `-`), per stick value (`s FRAME X Y`), per bot attached (`b FRAME B|D`) and
// per checkpoint (`c FRAME DIGEST`, 16 hex digits). Version 1 files (a battle alone, no save folder
// or digests) are still read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Gamepad.h"
#include "platform/Input.h"

class Engine;

class InputTape {
public:
    static constexpr int kVersion = 2;
    // Frames between two state digests: a second at the default frame step.
    static constexpr uint64_t kCheckEvery = 60;
    struct Entry {
        uint64_t frame = 0;
        bool during = false;
        InputEvent event;
    };
    struct StickValue {
        uint64_t frame = 0;
        glm::vec2 value{0.0f};
    };
    struct BotMark {
        uint64_t frame = 0;
        bool during = false;
    };
    struct Checkpoint {
        uint64_t frame = 0;
        uint64_t digest = 0;
    };
    struct SaveFile {
        std::string name, content;
    };

    int version = kVersion;
    uint64_t seed = 0;
    std::string scene;
    float frameStep = 1.0f / 60.0f;
    bool bot = false;
    std::string summary;
    // ---- version 2
    int enemies = -1;
    bool quitAtEnd = false;
    int64_t clockStart = 0;  // the local date the play began at, in seconds (DateTime)
    int language = 0;        // the system language the texts were chosen by (SystemLanguage)
    uint64_t frames = 0;     // steps played
    uint64_t digest = 0;
    std::vector<SaveFile> saves;
    std::vector<Entry> entries;
    std::vector<StickValue> sticks;
    std::vector<BotMark> bots;
    std::vector<Checkpoint> checkpoints;

    // ---- recording
    void StartRecording(Input& input);
    void StopRecording(Input& input);
    // Around every engine step of a recording: the controller's changes since the last frame are
    // kept as this frame's, and what is fed until AfterStep counts as fed during the frame.
    void BeforeStep(const Input& input);
    void AfterStep();
    void NoteStick(glm::vec2 value);
    void NoteBotAttached() { bots.push_back({frame_, inStep_}); }
    // A scenario step (its whole line) that acts on the game directly, run between frames.
    void NoteStep(const std::string& line);
    // The engine was asked to close (the window's close button).
    void NoteClose();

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

    // ---- the engine's side: recording or playing whatever steps the engine
    // Recording: keeps the input from here on, with the screen size it starts at.
    void Record(Engine& engine);
    // Playing: gives the input back from the next step on.
    void Play(Engine& engine);
    // Stops either; a recording's length and its digest of the whole play are set.
    void Stop(Engine& engine);
    bool recording() const { return mode_ == Mode::Recording; }
    bool playing() const { return mode_ == Mode::Playing; }
    // Called by Engine::Step: as it begins, once the input feeders have fed, before the frame's
    // input transitions are cleared, and once it is over.
    void StepBegins(Engine& engine);
    void FeedersDone();
    void FrameEnds(Engine& engine);
    void StepEnds(Engine& engine);
    // Attaches the flight bot to the battle on screen (playback), as the recording's pilot did.
    std::function<void()> attachBot;
    // Runs a recorded scenario step again (playback), at its point between frames.
    std::function<void(const std::string& line)> runStep;
    // Playback: where the replay first went otherwise (empty while it has not).
    const std::string& divergence() const { return divergence_; }

    // The game's state as a number: the scene, the time, the random draws made and every object
    // of the active scene (name, active, world position).
    static uint64_t StateDigest(Engine& engine);
    // The names and contents of the files in a folder.
    static uint64_t FolderDigest(const std::string& folder);
    // The digest of a whole play: the state at its end, every checkpoint and the save folder.
    uint64_t PlayDigest(Engine& engine) const;
    // The files of a save folder (regular files only), read to be kept in the recording.
    static std::optional<std::vector<SaveFile>> ReadFolder(const std::string& folder, std::string* error);
    // Writes the kept files into `folder`, which must be empty or absent: a replay never writes
    // over saves it did not make.
    bool WriteSaves(const std::string& folder, std::string* error) const;
    static std::string HexDigest(uint64_t d);

    bool Write(const std::string& path, std::string* error) const;
    static std::optional<InputTape> Read(const std::string& path, std::string* error);
    std::string Text() const;
    static std::optional<InputTape> Parse(const std::string& text, std::string* error);

private:
    enum class Mode { Idle, Recording, Playing };
    Mode mode_ = Mode::Idle;
    uint64_t frame_ = 0;
    bool inStep_ = false;
    Gamepad lastPad_;
    size_t before_ = 0, during_ = 0, stick_ = 0, bot_ = 0, check_ = 0;
    std::string divergence_;
    Engine* engine_ = nullptr;  // while playing
};
