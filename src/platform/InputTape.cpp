#include "platform/InputTape.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
std::string Hex(const std::string& s) {
    if (s.empty()) return "-";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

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

std::optional<float> ReadFloat(const std::string& w) {
    try {
        size_t used = 0;
        const float v = std::stof(w, &used);
        if (used != w.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<uint64_t> ReadWhole(const std::string& w) {
    if (w.empty() || w.size() > 20 || w.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        return std::stoull(w);
    } catch (...) {
        return std::nullopt;  // past the largest 64-bit value
    }
}
}  // namespace

void InputTape::StartRecording(Input& input) {
    frame_ = 0;
    lastPad_ = Gamepad{};
    input.onFeed = [this](const InputEvent& e) { entries.push_back({frame_, inStep_, e}); };
}

void InputTape::StopRecording(Input& input) {
    input.onFeed = nullptr;
}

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
    if (pad.connected() != lastPad_.connected() || pad.name() != lastPad_.name()) {
        if (lastPad_.connected()) note(Kind::PadDisconnect, 0, 0, {});
        if (pad.connected()) note(Kind::PadConnect, 0, 0, pad.name());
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
    inStep_ = true;
}

void InputTape::AfterStep() {
    inStep_ = false;
    ++frame_;
}

void InputTape::NoteStick(glm::vec2 value) {
    sticks.push_back({frame_, value});
}

void InputTape::FeedBefore(Input& input) {
    // Entries are in the order they were fed; the ones fed during a frame are skipped here.
    while (before_ < entries.size() && entries[before_].frame <= frame_) {
        if (!entries[before_].during) input.Apply(entries[before_].event);
        ++before_;
    }
}

void InputTape::FeedDuring(Input& input, glm::vec2* stick) {
    while (during_ < entries.size() && entries[during_].frame <= frame_) {
        if (entries[during_].during && entries[during_].frame == frame_) input.Apply(entries[during_].event);
        ++during_;
    }
    while (stick_ < sticks.size() && sticks[stick_].frame <= frame_) {
        if (stick && sticks[stick_].frame == frame_) *stick = sticks[stick_].value;
        ++stick_;
    }
}

std::string InputTape::Text() const {
    std::ostringstream out;
    out << "nebula-wardens replay " << kVersion << "\n";
    out << "seed " << seed << "\n";
    out << "scene " << Hex(scene) << "\n";
    out << "frame-step " << Num(frameStep) << "\n";
    out << "bot " << (bot ? 1 : 0) << "\n";
    out << "summary " << Hex(summary) << "\n";
    for (const Entry& e : entries)
        out << "e " << e.frame << (e.during ? " D " : " B ") << static_cast<int>(e.event.kind) << ' ' << e.event.id
            << ' ' << Num(e.event.x) << ' ' << Num(e.event.y) << ' ' << Num(e.event.z) << ' ' << Hex(e.event.text)
            << "\n";
    for (const StickValue& s : sticks) out << "s " << s.frame << ' ' << Num(s.value.x) << ' ' << Num(s.value.y) << "\n";
    return out.str();
}

std::optional<InputTape> InputTape::Parse(const std::string& text, std::string* error) {
    InputTape tape;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputTape> {
        if (error) *error = "line " + std::to_string(n) + ": " + why;
        return std::nullopt;
    };
    if (!std::getline(in, line) || line != "nebula-wardens replay " + std::to_string(kVersion)) {
        if (error) *error = "not a replay of version " + std::to_string(kVersion);
        return std::nullopt;
    }
    n = 1;
    uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        if (w.size() == 2 && w[0] == "seed") {
            auto v = ReadWhole(w[1]);
            if (!v) return fail("seed expected");
            tape.seed = *v;
        } else if (w.size() == 2 && (w[0] == "scene" || w[0] == "summary")) {
            auto v = Unhex(w[1]);
            if (!v) return fail("text expected");
            (w[0] == "scene" ? tape.scene : tape.summary) = *v;
        } else if (w.size() == 2 && w[0] == "frame-step") {
            auto v = ReadFloat(w[1]);
            if (!v || !(*v > 0) || *v > 1) return fail("frame step expected");
            tape.frameStep = *v;
        } else if (w.size() == 2 && w[0] == "bot") {
            tape.bot = w[1] == "1";
        } else if (w.size() == 9 && w[0] == "e") {
            Entry e;
            auto frame = ReadWhole(w[1]);
            auto kind = ReadWhole(w[3]);
            auto x = ReadFloat(w[5]), y = ReadFloat(w[6]), z = ReadFloat(w[7]);
            auto t = Unhex(w[8]);
            int id = 0;
            try {
                id = std::stoi(w[4]);
            } catch (...) {
                return fail("event id expected");
            }
            if (!frame || (w[2] != "B" && w[2] != "D") || !kind ||
                *kind >= static_cast<uint64_t>(InputEvent::Kind::Count) || !x || !y || !z || !t)
                return fail("event expected: e FRAME B|D KIND ID X Y Z TEXT");
            if (*frame < lastFrame) return fail("events out of frame order");
            lastFrame = *frame;
            e.frame = *frame;
            e.during = w[2] == "D";
            e.event.kind = static_cast<InputEvent::Kind>(*kind);
            e.event.id = id;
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
        } else {
            return fail("unknown line '" + line.substr(0, 40) + "'");
        }
    }
    return tape;
}

bool InputTape::Write(const std::string& path, std::string* error) const {
    const std::string tmp = path + ".tmp";
    {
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
