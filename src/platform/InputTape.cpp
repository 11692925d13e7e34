/*
 * Records what a game is fed, frame by frame, then feeds it back and checks that the state comes
 * out the same. While recording, the onFeed hook, the Note methods and BeforeStep append to lists
 * stamped with frame_, and inStep_ separates input fed during a frame from input fed before it.
 * While playing, cursors walk those lists forward, so they must stay in frame order. For each step
 * the engine calls StepBegins, FeedersDone, FrameEnds and StepEnds, in that order; the last moves
 * to the next frame. Text and Parse convert the tape to text and back.
 */
#include "platform/InputTape.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// Keeps any text as one word without spaces, since Parse splits its lines at whitespace. An empty
// string becomes "-" so that the line keeps its word count.
std::string Hex(const std::string& s) {
    if (s.empty()) return "-";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a byte above 127 read as a signed char would give a negative
    // index into kDigits. The byte 106 gives 6 and 10, so "6a".
    for (unsigned char c : s) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// The reverse of Hex. An odd length or a character outside 0-9 and a-f gives nullopt; capital
// digits are refused too, as Hex never writes them.
std::optional<std::string> Unhex(const std::string& s) {
    if (s == "-") return std::string();
    if (s.size() % 2) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < s.size(); i += 2) {
        const int hi = digit(s[i]), lo = digit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Nine significant digits read back as the same float.
std::string Num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
    return b;
}

// stof throws on text that is no number or is out of range, and the catch turns both into nullopt.
std::optional<float> ReadFloat(const std::string& w) {
    try {
        size_t used = 0;
        const float v = std::stof(w, &used);
        // stof stops at the first character it cannot use: "1.5x" gives 1.5 with used at 3 of 4,
        // which is refused here.
        if (used != w.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<uint64_t> ReadWhole(const std::string& w) {
    // stoull alone would take a leading sign or spaces, so only digits pass. The largest 64-bit
    // value has 20 digits; a 20-digit number above it still gets here and makes stoull throw.
    if (w.empty() || w.size() > 20 || w.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        return std::stoull(w);
    } catch (...) {
        return std::nullopt;  // past the largest 64-bit value
    }
}

// Reads the sign apart from the digits, since ReadWhole takes digits only. Both directions stop at
// the size of INT64_MAX, so INT64_MIN itself is refused and the negation cannot overflow.
std::optional<int64_t> ReadSigned(const std::string& w) {
    if (!w.empty() && w[0] == '-') {
        auto v = ReadWhole(w.substr(1));
        if (!v || *v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return -static_cast<int64_t>(*v);
    }
    auto v = ReadWhole(w);
    if (!v || *v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(*v);
}

std::optional<uint64_t> ReadDigest(const std::string& w) {
    // Exactly 16 lowercase digits, the form HexDigest writes. They always fit in 64 bits, so the
    // stoull below needs no catch.
    if (w.size() != 16 || w.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return std::stoull(w, nullptr, 16);
}

// FNV-1a: cheap, and the same on every machine.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // The length is mixed in after the bytes, so that neighbouring texts cannot run together: "ab"
    // then "c" hashes differently from "a" then "bc".
    void Text(const std::string& s) {
        Bytes(s.data(), s.size());
        Whole(s.size());
    }
    void Whole(uint64_t v) { Bytes(&v, sizeof v); }
    void Real(float f) {
        if (f == 0) f = 0;  // -0 and 0 are the same place
        uint32_t bits = 0;
        // Hashes the exact bits of the float, with no tolerance: the smallest drift in a position
        // changes the digest.
        std::memcpy(&bits, &f, sizeof bits);
        Whole(bits);
    }
};

// Mixes in an object and then its children, depth first, so the order of siblings counts. A dead
// object is left out with its whole subtree, while an inactive one is still hashed, with 0 for its
// flag.
void DigestTree(const Transform& t, Fnv& fnv) {
    const GameObject* go = t.gameObject();
    if (!go || !go->IsAlive()) return;
    fnv.Text(go->name);
    fnv.Whole(go->activeSelf() ? 1 : 0);
    const glm::vec3 p = t.GetPosition();
    fnv.Real(p.x);
    fnv.Real(p.y);
    fnv.Real(p.z);
    for (const Transform* c : t.Children()) DigestTree(*c, fnv);
}

// A save file's name from a recording: a plain name in the folder itself.
bool PlainName(const std::string& name) {
    // WriteSaves joins this name to the save folder, so "..", or a separator, would lead out of
    // it. The explicit length 3 keeps the zero byte in the set of refused characters; without it
    // the string would end before that byte.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
}  // namespace

// Hooks into the input so that each event it reports is kept with the current frame_ and inStep_.
// The hook holds a pointer to this tape, so the tape must not be moved or destroyed before
// StopRecording.
void InputTape::StartRecording(Input& input) {
    frame_ = 0;
    // Starting from a blank pad makes a controller that is already connected show up as a change
    // in the first BeforeStep.
    lastPad_ = Gamepad{};
    input.onFeed = [this](const InputEvent& e) { entries.push_back({frame_, inStep_, e}); };
}

void InputTape::StopRecording(Input& input) {
    input.onFeed = nullptr;
}

// Compares the pad with its state at the last step and notes only the differences, as events fed
// before the frame. A button pressed and released again between two steps therefore leaves no
// entry.
void InputTape::BeforeStep(const Input& input) {
    using Kind = InputEvent::Kind;
    const Gamepad& pad = input.gamepad();
    auto note = [this](Kind kind, int id, float x, const std::string& text) {
        InputEvent e;
        e.kind = kind;
        e.id = id;
        e.x = x;
        e.text = text;
        entries.push_back({frame_, false, e});
    };
    // A different name counts as another controller, even if the pad was connected both times: a
    // disconnect is noted, then a connect.
    if (pad.connected() != lastPad_.connected() || pad.name() != lastPad_.name()) {
        if (lastPad_.connected()) note(Kind::PadDisconnect, 0, 0, {});
        if (pad.connected()) note(Kind::PadConnect, 0, 0, pad.name());
        // After a change of pad the axes and buttons below are compared with a newly connected
        // one, so whatever is held on the new pad is noted again after its connect event.
        lastPad_ = Gamepad{};
        if (pad.connected()) lastPad_.Connect(pad.name());
    }
    for (int i = 0; i < Gamepad::kAxes; ++i) {
        const auto a = static_cast<PadAxis>(i);
        if (pad.GetAxis(a) != lastPad_.GetAxis(a)) note(Kind::PadAxis, i, pad.GetAxis(a), {});
    }
    for (int i = 0; i < Gamepad::kButtons; ++i) {
        const auto b = static_cast<PadButton>(i);
        if (pad.GetButton(b) != lastPad_.GetButton(b))
            note(pad.GetButton(b) ? Kind::PadPress : Kind::PadRelease, i, 0, {});
    }
    lastPad_ = pad;
    // From here on the hook marks events as fed during the frame. StepBegins takes this back until
    // FeedersDone is called.
    inStep_ = true;
}

// Input fed after this belongs to the next frame: an event that arrives once frame 4 is over is
// kept as frame 5, fed before it.
void InputTape::AfterStep() {
    inStep_ = false;
    ++frame_;
}

void InputTape::NoteStick(glm::vec2 value) {
    sticks.push_back({frame_, value});
}

// Kept in the same list as the input events, so playback runs the step at its exact place among
// them.
void InputTape::NoteStep(const std::string& line) {
    InputEvent e;
    e.kind = InputEvent::Kind::Step;
    e.text = line;
    entries.push_back({frame_, false, e});
}

void InputTape::NoteClose() {
    InputEvent e;
    e.kind = InputEvent::Kind::Close;
    entries.push_back({frame_, inStep_, e});
}

// Gives back this frame's entries that were fed before the step. before_ and during_ walk the same
// list separately, each passing over the entries that belong to the other.
void InputTape::FeedBefore(Input& input) {
    // Entries are in the order they were fed; the ones fed during a frame are skipped here.
    while (before_ < entries.size() && entries[before_].frame <= frame_) {
        const Entry& e = entries[before_++];
        if (e.during) continue;
        if (e.event.kind == InputEvent::Kind::Close) {
            // engine_ is set only between Play and Stop; without it a recorded close is passed
            // over.
            if (engine_) engine_->RequestClose();
        } else if (e.event.kind != InputEvent::Kind::Step) {
            input.Apply(e.event);
        } else if (runStep) {
            runStep(e.event.text);
        } else Log::Error("replay: the recording ran the step '" + e.event.text + "', but nothing runs steps here");
    }
}

// Gives back this frame's entries that were fed during it, and drops older ones unfed. Entries
// passed here are used up, so when a bot has already called this in the frame, the call from
// FrameEnds feeds only what is left.
void InputTape::FeedDuring(Input& input, glm::vec2* stick) {
    while (during_ < entries.size() && entries[during_].frame <= frame_) {
        if (entries[during_].during && entries[during_].frame == frame_) {
            if (entries[during_].event.kind == InputEvent::Kind::Close) {
                if (engine_) engine_->RequestClose();
            } else {
                input.Apply(entries[during_].event);
            }
        }
        ++during_;
    }
    while (stick_ < sticks.size() && sticks[stick_].frame <= frame_) {
        // With several values in one frame the last one wins; with none, the caller's value stays
        // untouched. A null stick still uses the values up.
        if (stick && sticks[stick_].frame == frame_) *stick = sticks[stick_].value;
        ++stick_;
    }
}

// The engine keeps a pointer to this tape until Stop, so the tape must outlive the recording.
void InputTape::Record(Engine& engine) {
    StartRecording(*engine.input);
    mode_ = Mode::Recording;
    engine.SetTape(this);
    // The window's size as the play starts: a replay without a window lays the screens out alike.
    InputEvent screen;
    screen.kind = InputEvent::Kind::Screen;
    screen.x = engine.input->ScreenWidth();
    screen.y = engine.input->ScreenHeight();
    // Added directly rather than through the input, so the hook does not see it.
    entries.push_back({0, false, screen});
}

// Rewinds the frame and every cursor but leaves the recorded lists alone, so the same tape can be
// played again from the start.
void InputTape::Play(Engine& engine) {
    frame_ = 0;
    before_ = during_ = stick_ = bot_ = check_ = 0;
    divergence_.clear();
    mode_ = Mode::Playing;
    engine_ = &engine;
    engine.SetTape(this);
    // The screen the play began on, before the first scene is laid out.
    for (const Entry& e : entries)
        if (e.frame == 0 && e.event.kind == InputEvent::Kind::Screen) {
            // The entry stays in the list, so FeedBefore applies it once more at the first step.
            engine.input->Apply(e.event);
            break;
        }
}

// Ends either mode. For a recording the order matters: the hook comes off first, then the length
// is fixed, the lists are trimmed to it and the digest is taken.
void InputTape::Stop(Engine& engine) {
    if (mode_ == Mode::Recording) {
        StopRecording(*engine.input);
        // AfterStep has already moved frame_ past the last step, so it equals the number of steps:
        // after 120 steps the last one was frame 119. Anything stamped 120 or later is removed,
        // since Parse refuses entries at or past the length.
        frames = frame_;
        // Fed after the last step (the program closing): never played, so not kept.
        auto after = [this](const auto& x) { return x.frame >= frame_; };
        entries.erase(std::remove_if(entries.begin(), entries.end(), after), entries.end());
        sticks.erase(std::remove_if(sticks.begin(), sticks.end(), after), sticks.end());
        bots.erase(std::remove_if(bots.begin(), bots.end(), after), bots.end());
        digest = PlayDigest(engine);
    }
    mode_ = Mode::Idle;
    engine_ = nullptr;
    // Another tape may have been set on the engine since; only this one's own link is cleared.
    if (engine.Tape() == this) engine.SetTape(nullptr);
}

// Must run before anything reads the frame's input: recording takes the controller's changes here,
// and playback feeds what came before the step.
void InputTape::StepBegins(Engine& engine) {
    if (mode_ == Mode::Recording) {
        BeforeStep(*engine.input);
        inStep_ = false;  // the input feeders' part of the frame still counts as before it
    } else if (mode_ == Mode::Playing) {
        FeedBefore(*engine.input);
        // Stops at the first mark made during a frame, which FrameEnds handles. Marks of frames
        // already past are skipped without attaching a bot.
        while (bot_ < bots.size() && bots[bot_].frame <= frame_ && !bots[bot_].during) {
            if (bots[bot_].frame == frame_) {
                if (attachBot) attachBot();
                else Log::Error("replay: the recording attached the flight bot, but nothing attaches it here");
            }
            ++bot_;
        }
    }
}

void InputTape::FeedersDone() {
    // Until AfterStep, events, closes and bot marks now count as made during the frame.
    if (mode_ == Mode::Recording) inStep_ = true;
}

void InputTape::FrameEnds(Engine& engine) {
    if (mode_ != Mode::Playing) return;
    // What no bot gave back at its point of the frame.
    FeedDuring(*engine.input, nullptr);
    // The bot attached during a frame starts in the next one, as it did when recorded.
    while (bot_ < bots.size() && bots[bot_].frame <= frame_) {
        if (bots[bot_].frame == frame_) {
            if (attachBot) attachBot();
            else Log::Error("replay: the recording attached the flight bot, but nothing attaches it here");
        }
        ++bot_;
    }
}

// Closes the frame. The digest is taken or compared before frame_ moves on, so a checkpoint
// carries the number of the step that has just run.
void InputTape::StepEnds(Engine& engine) {
    if (mode_ == Mode::Recording) {
        // With kCheckEvery at 60 the checkpoints fall on frames 59, 119, 179 and so on, so a play
        // of 130 frames has two.
        if ((frame_ + 1) % kCheckEvery == 0) checkpoints.push_back({frame_, StateDigest(engine)});
        AfterStep();
    } else if (mode_ == Mode::Playing) {
        while (check_ < checkpoints.size() && checkpoints[check_].frame < frame_) ++check_;
        // Only the first difference is kept. Once divergence_ is set, no further state digests are
        // computed during playback.
        if (check_ < checkpoints.size() && checkpoints[check_].frame == frame_ && divergence_.empty()) {
            const uint64_t now = StateDigest(engine);
            if (now != checkpoints[check_].digest) {
                char at[64];
                std::snprintf(at, sizeof at, "%.2f", engine.time.unscaledTime);
                divergence_ = "at frame " + std::to_string(frame_) + " (" + at + " s, scene " +
                              engine.ActiveScene().Name() + "): state " + HexDigest(now) + ", recorded " +
                              HexDigest(checkpoints[check_].digest);
            }
        }
        NextFrame();
    }
}

// The order of the parts is fixed: changing it, or what is mixed in, makes the digests of existing
// recordings differ from those of a replay.
uint64_t InputTape::StateDigest(Engine& engine) {
    Fnv fnv;
    fnv.Text(engine.ActiveScene().Name());
    fnv.Whole(engine.time.frameCount);
    double t = engine.time.unscaledTime;
    // The raw bytes of the time are hashed, so any difference in rounding counts.
    fnv.Bytes(&t, sizeof t);
    fnv.Whole(engine.random.StateHash());
    for (const Transform* root : engine.ActiveScene().RootTransforms())
        if (root) DigestTree(*root, fnv);
    return fnv.h;
}

// A missing folder gives the same digest as an empty one. When the folder cannot be read, the
// error text is hashed in place of the files.
uint64_t InputTape::FolderDigest(const std::string& folder) {
    Fnv fnv;
    std::string error;
    auto files = ReadFolder(folder, &error);
    if (!files) {
        fnv.Text(error);
        return fnv.h;
    }
    for (const SaveFile& f : *files) {
        fnv.Text(f.name);
        fnv.Text(f.content);
    }
    return fnv.h;
}

// Mixes in the checkpoints as well as the final state, so two plays that end alike but differed on
// the way get different digests. The save folder counts only when one is configured.
uint64_t InputTape::PlayDigest(Engine& engine) const {
    Fnv fnv;
    fnv.Whole(StateDigest(engine));
    for (const Checkpoint& c : checkpoints) {
        fnv.Whole(c.frame);
        fnv.Whole(c.digest);
    }
    if (!engine.Config().saveDir.empty()) fnv.Whole(FolderDigest(engine.Config().saveDir));
    return fnv.h;
}

// A missing folder is an empty list, not an error; nullopt means that listing or reading failed.
// Subfolders are not entered.
std::optional<std::vector<InputTape::SaveFile>> InputTape::ReadFolder(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::vector<SaveFile> files;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // The file stream fails here when the file could not be opened. An empty file sets the
        // failure on ss instead, so it passes and is kept with empty content.
        if (!in && !in.eof()) {
            if (error) *error = "cannot read '" + it->path().string() + "'";
            return std::nullopt;
        }
        files.push_back({it->path().filename().string(), ss.str()});
    }
    if (ec) {
        if (error) *error = "cannot list '" + folder + "': " + ec.message();
        return std::nullopt;
    }
    // Directory order is unspecified, so sorting by name is what keeps FolderDigest the same for
    // the same files.
    std::sort(files.begin(), files.end(), [](const SaveFile& a, const SaveFile& b) { return a.name < b.name; });
    return files;
}

// Fills the folder before a replay. A failure partway returns false and leaves the files written
// so far.
bool InputTape::WriteSaves(const std::string& folder, std::string* error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_empty(folder, ec)) {
        if (error) *error = "the save folder '" + folder + "' is not empty: a replay starts from the saves it keeps";
        return false;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot make the save folder '" + folder + "': " + ec.message();
        return false;
    }
    for (const SaveFile& f : saves) {
        std::ofstream out(fs::path(folder) / f.name, std::ios::binary | std::ios::trunc);
        out << f.content;
        // Flushing brings out write errors, such as a full disk, that would otherwise stay hidden
        // in the buffer.
        if (!out.flush()) {
            if (error) *error = "cannot write '" + (fs::path(folder) / f.name).string() + "'";
            return false;
        }
    }
    return true;
}

std::string InputTape::HexDigest(uint64_t d) {
    // Sixteen digits and the closing zero. Padding keeps the width fixed, as ReadDigest requires:
    // 255 becomes 00000000000000ff.
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(d));
    return b;
}

// Writes the lines that Parse reads. A version 1 tape leaves out the version 2 lines, because
// Parse rejects them under a version 1 heading.
std::string InputTape::Text() const {
    std::ostringstream out;
    out << "nebula-wardens replay " << version << "\n";
    out << "seed " << seed << "\n";
    out << "scene " << Hex(scene) << "\n";
    out << "frame-step " << Num(frameStep) << "\n";
    out << "bot " << (bot ? 1 : 0) << "\n";
    out << "summary " << Hex(summary) << "\n";
    if (version >= 2) {
        out << "enemies " << enemies << "\n";
        out << "quit-at-end " << (quitAtEnd ? 1 : 0) << "\n";
        out << "clock " << clockStart << "\n";
        out << "language " << language << "\n";
        out << "frames " << frames << "\n";
        out << "digest " << HexDigest(digest) << "\n";
        for (const SaveFile& f : saves) out << "f " << Hex(f.name) << ' ' << Hex(f.content) << "\n";
    }
    for (const Entry& e : entries)
        out << "e " << e.frame << (e.during ? " D " : " B ") << static_cast<int>(e.event.kind) << ' ' << e.event.id
            << ' ' << Num(e.event.x) << ' ' << Num(e.event.y) << ' ' << Num(e.event.z) << ' ' << Hex(e.event.text)
            << "\n";
    for (const StickValue& s : sticks) out << "s " << s.frame << ' ' << Num(s.value.x) << ' ' << Num(s.value.y) << "\n";
    if (version >= 2) {
        for (const BotMark& b : bots) out << "b " << b.frame << (b.during ? " D" : " B") << "\n";
        for (const Checkpoint& c : checkpoints) out << "c " << c.frame << ' ' << HexDigest(c.digest) << "\n";
        // Lets Parse tell a complete file from one that was cut off between two lines.
        out << "end\n";
    }
    return out.str();
}

// Chooses a branch by a line's first word and its number of words, so a known word with too few or
// too many values ends as an unknown line. Header lines may come in any order, and a repeated one
// replaces the earlier value. The first fault stops the reading.
std::optional<InputTape> InputTape::Parse(const std::string& text, std::string* error) {
    InputTape tape;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputTape> {
        if (error) *error = "line " + std::to_string(n) + ": " + why;
        return std::nullopt;
    };
    if (!std::getline(in, line) || (line != "nebula-wardens replay 1" && line != "nebula-wardens replay 2")) {
        if (error) *error = "not a replay of version 1 or " + std::to_string(kVersion);
        return std::nullopt;
    }
    tape.version = line.back() - '0';
    const bool v2 = tape.version >= 2;
    n = 1;
    uint64_t lastFrame = 0;
    bool sawFrames = false, sawEnd = false;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        if (sawEnd) return fail("more after the end");
        if (v2 && w.size() == 1 && w[0] == "end") {
            sawEnd = true;
        } else if (w.size() == 2 && w[0] == "seed") {
            auto v = ReadWhole(w[1]);
            if (!v) return fail("seed expected");
            tape.seed = *v;
        } else if (w.size() == 2 && (w[0] == "scene" || w[0] == "summary")) {
            auto v = Unhex(w[1]);
            if (!v) return fail("text expected");
            (w[0] == "scene" ? tape.scene : tape.summary) = *v;
        } else if (w.size() == 2 && w[0] == "frame-step") {
            auto v = ReadFloat(w[1]);
            // Written as !(*v > 0) so that a NaN is refused too; a test for *v <= 0 would let it
            // through.
            if (!v || !(*v > 0) || *v > 1) return fail("frame step expected");
            tape.frameStep = *v;
        } else if (w.size() == 2 && (w[0] == "bot" || (v2 && w[0] == "quit-at-end"))) {
            if (w[1] != "0" && w[1] != "1") return fail(w[0] + " expected: 0 or 1");
            (w[0] == "bot" ? tape.bot : tape.quitAtEnd) = w[1] == "1";
        } else if (v2 && w.size() == 2 && w[0] == "enemies") {
            auto v = ReadSigned(w[1]);
            if (!v || *v < -1 || *v > 1000) return fail("enemy count expected: -1 to 1000");
            tape.enemies = static_cast<int>(*v);
        } else if (v2 && w.size() == 2 && w[0] == "clock") {
            auto v = ReadSigned(w[1]);
            if (!v) return fail("clock expected: seconds");
            tape.clockStart = *v;
        } else if (v2 && w.size() == 2 && w[0] == "language") {
            auto v = ReadWhole(w[1]);
            if (!v || *v > 4) return fail("language expected: 0 to 4");
            tape.language = static_cast<int>(*v);
        } else if (v2 && w.size() == 2 && w[0] == "frames") {
            auto v = ReadWhole(w[1]);
            if (!v) return fail("frame count expected");
            tape.frames = *v;
            sawFrames = true;
        } else if (v2 && w.size() == 2 && w[0] == "digest") {
            auto v = ReadDigest(w[1]);
            if (!v) return fail("digest expected: 16 hex digits");
            tape.digest = *v;
        } else if (v2 && w.size() == 3 && w[0] == "f") {
            auto name = Unhex(w[1]);
            auto content = Unhex(w[2]);
            if (!name || !content || !PlainName(*name)) return fail("save file expected: f NAME CONTENT");
            // A second file of the same name would overwrite the first in WriteSaves.
            for (const SaveFile& f : tape.saves)
                if (f.name == *name) return fail("save file '" + *name + "' twice");
            tape.saves.push_back({*name, *content});
        } else if (w.size() == 9 && w[0] == "e") {
            Entry e;
            auto frame = ReadWhole(w[1]);
            auto kind = ReadWhole(w[3]);
            auto x = ReadFloat(w[5]), y = ReadFloat(w[6]), z = ReadFloat(w[7]);
            auto t = Unhex(w[8]);
            auto id = ReadSigned(w[4]);
            if (!id || *id < INT32_MIN || *id > INT32_MAX) return fail("event id expected");
            if (!frame || (w[2] != "B" && w[2] != "D") || !kind ||
                *kind >= static_cast<uint64_t>(InputEvent::Kind::Count) || !x || !y || !z || !t)
                return fail("event expected: e FRAME B|D KIND ID X Y Z TEXT");
            // Equal frames are fine, but a step back is not: the playback cursors stop at the
            // first later frame, so an earlier one behind it would be fed late or dropped.
            if (*frame < lastFrame) return fail("events out of frame order");
            lastFrame = *frame;
            e.frame = *frame;
            e.during = w[2] == "D";
            e.event.kind = static_cast<InputEvent::Kind>(*kind);
            e.event.id = static_cast<int>(*id);
            e.event.x = *x;
            e.event.y = *y;
            e.event.z = *z;
            e.event.text = *t;
            tape.entries.push_back(e);
        } else if (w.size() == 4 && w[0] == "s") {
            auto frame = ReadWhole(w[1]);
            auto x = ReadFloat(w[2]), y = ReadFloat(w[3]);
            if (!frame || !x || !y) return fail("stick value expected: s FRAME X Y");
            if (!tape.sticks.empty() && *frame < tape.sticks.back().frame) return fail("stick values out of order");
            tape.sticks.push_back({*frame, {*x, *y}});
        } else if (v2 && w.size() == 3 && w[0] == "b") {
            auto frame = ReadWhole(w[1]);
            if (!frame || (w[2] != "B" && w[2] != "D")) return fail("bot expected: b FRAME B|D");
            if (!tape.bots.empty() && *frame < tape.bots.back().frame) return fail("bots out of order");
            tape.bots.push_back({*frame, w[2] == "D"});
        } else if (v2 && w.size() == 3 && w[0] == "c") {
            auto frame = ReadWhole(w[1]);
            auto d = ReadDigest(w[2]);
            if (!frame || !d) return fail("checkpoint expected: c FRAME DIGEST");
            // Stricter than the other lists: a frame may have only one checkpoint, because
            // StepEnds compares just one per frame.
            if (!tape.checkpoints.empty() && *frame <= tape.checkpoints.back().frame)
                return fail("checkpoints out of order");
            tape.checkpoints.push_back({*frame, *d});
        } else {
            return fail("unknown line '" + line.substr(0, 40) + "'");
        }
    }
    if (v2) {
        // A file cut short loses its tail: the length and digest come first, so what is left
        // must fit inside the recorded play.
        if (!sawEnd) {
            if (error) *error = "cut short: no end line";
            return std::nullopt;
        }
        if (!sawFrames) {
            if (error) *error = "no frame count: not a whole recording";
            return std::nullopt;
        }
        // Frames count from 0, so with a length of 120 the last valid one is 119. Each list is in
        // order, so checking its last element covers the whole list.
        auto past = [&](uint64_t frame) { return frame >= tape.frames; };
        bool outside = (!tape.entries.empty() && past(tape.entries.back().frame)) ||
                       (!tape.sticks.empty() && past(tape.sticks.back().frame)) ||
                       (!tape.bots.empty() && past(tape.bots.back().frame)) ||
                       (!tape.checkpoints.empty() && past(tape.checkpoints.back().frame));
        if (outside) {
            if (error) *error = "inputs past the recording's " + std::to_string(tape.frames) + " frames";
            return std::nullopt;
        }
        // StepEnds adds one checkpoint per full kCheckEvery frames, so the count follows from the
        // length: 130 / 60 gives 2. Any other number means that lines are missing or extra.
        if (tape.checkpoints.size() != tape.frames / kCheckEvery) {
            if (error)
                *error = "cut short: " + std::to_string(tape.checkpoints.size()) + " of " +
                         std::to_string(tape.frames / kCheckEvery) + " checkpoints";
            return std::nullopt;
        }
    }
    return tape;
}

// Writes a temporary file beside the target and then renames it, so a failed write leaves an
// earlier recording at that path as it was.
bool InputTape::Write(const std::string& path, std::string* error) const {
    const std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the finished file is moved with
        // nothing left in the buffer.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << Text();
        if (!out.flush()) {
            if (error) *error = "cannot write '" + tmp + "'";
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot write '" + path + "'";
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Puts the path in front of Parse's reason, so the message names both the file and the line. On
// success error is left unchanged.
std::optional<InputTape> InputTape::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read replay '" + path + "'";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto tape = Parse(ss.str(), &why);
    if (!tape && error) *error = path + ": " + why;
    return tape;
}
