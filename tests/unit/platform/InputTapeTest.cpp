#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputTape.h"

namespace {
// Everything a frame can hold, fed the way the back end and the bot feed it.
void FeedFrame(Input& in, InputTape& tape, int frame) {
    in.PressKey("Left Shift");  // a key name with a space
    in.TypeText("é \n");
    in.BeginTouch(10 + frame, {100.25f, 200.125f});
    in.gamepad().SetAxis(PadAxis::LeftX, 0.1f * static_cast<float>(frame) + 0.3f);
    if (frame == 1) in.gamepad().Press(PadButton::A);
    tape.BeforeStep(in);
    // During the frame (the bot).
    in.MoveTouch(10 + frame, {101.0f / 3.0f, 7.0f});
    tape.NoteStick({1.0f / 3.0f, -0.7f});
    in.EndFrame();
    tape.AfterStep();
}
}  // namespace

TEST(InputTape, ARecordingReadsBackAndFeedsTheSameInputsAtTheSamePoints) {
    Input rec;
    rec.gamepad().Connect("Pad One");
    InputTape tape;
    tape.seed = 18446744073709551615ull;
    tape.scene = "battle_warden_lair";
    tape.frameStep = 1.0f / 60.0f;
    tape.bot = true;
    tape.summary = "battle: outcome=win time=12.5";
    tape.StartRecording(rec);
    for (int f = 0; f < 3; ++f) FeedFrame(rec, tape, f);
    tape.StopRecording(rec);
    tape.frames = 3;
    rec.PressKey("X");  // after the recording: not kept

    std::string error;
    auto back = InputTape::Parse(tape.Text(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Text(), tape.Text());
    EXPECT_EQ(back->seed, tape.seed);
    EXPECT_EQ(back->scene, tape.scene);
    EXPECT_EQ(back->summary, tape.summary);
    EXPECT_EQ(back->frameStep, tape.frameStep);
    EXPECT_TRUE(back->bot);

    // Played back: before the step the keys, text, touch landing and controller; during it the
    // bot's touch move and stick, exactly as fed.
    Input play;
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        back->FeedBefore(play);
        EXPECT_TRUE(play.GetKey("Left Shift"));
        EXPECT_EQ(play.inputString(), "é \n");
        ASSERT_TRUE(play.gamepad().connected());
        EXPECT_EQ(play.gamepad().name(), "Pad One");
        EXPECT_FLOAT_EQ(play.gamepad().GetAxis(PadAxis::LeftX), 0.1f * static_cast<float>(f) + 0.3f);
        EXPECT_EQ(play.gamepad().GetButtonDown(PadButton::A), f == 1);
        EXPECT_EQ(play.gamepad().GetButton(PadButton::A), f >= 1);
        const Touch* t = play.FindTouch(10 + f);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->position, glm::vec2(100.25f, 200.125f)) << "the bot's move waits for its point in the frame";
        glm::vec2 stick(-9.0f);
        back->FeedDuring(play, &stick);
        EXPECT_EQ(play.FindTouch(10 + f)->position, glm::vec2(101.0f / 3.0f, 7.0f)) << "bit for bit";
        EXPECT_EQ(stick, glm::vec2(1.0f / 3.0f, -0.7f));
        play.EndFrame();
        back->NextFrame();
    }
    EXPECT_TRUE(back->Finished());
    back->FeedBefore(play);
    EXPECT_FALSE(play.GetKeyDown("X"));
}

TEST(InputTape, DamagedFilesAreRefusedWithTheirLine) {
    const std::string head = "nebula-wardens replay 1\nseed 1\n";
    struct Case {
        std::string text, error;
    } cases[] = {
        {"nebula-wardens replay 3\n", "version 1 or 2"},
        {"", "version 1 or 2"},
        {head + "seed -1\n", "line 3: seed expected"},
        {head + "frame-step 0\n", "frame step"},
        {head + "scene 6g\n", "text expected"},
        {head + "e 1 B 99 0 0 0 0 -\n", "event expected"},
        {head + "e 1 X 0 0 0 0 0 -\n", "event expected"},
        {head + "e 5 B 0 0 0 0 0 -\ne 4 B 0 0 0 0 0 -\n", "line 4: events out of frame order"},
        {head + "s 1 nan-ish 0\n", "stick value expected"},
        {head + "whatever\n", "unknown line"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputTape::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_TRUE(InputTape::Parse(head + "e 1 B 0 0 0 0 0 41\n", &error)) << error;
}

namespace {
// Moves its object by what the input holds this frame: the replay's digest follows the input.
class InputMover : public Component {
    NW_COMPONENT(InputMover)
public:
    void Update() override {
        const Input& in = *engine().input;
        glm::vec3 p = transform()->GetPosition();
        if (in.GetKey("D")) p.x += 1;
        for (const Touch& t : in.Touches()) p.y += t.position.y * 0.001f;
        p.z += engine().random.Range(0.0f, 1.0f);
        transform()->SetPosition(p);
    }
};

// A pilot's finger: lands every 10th frame and lifts the next, from the start of the frame.
struct FingerFeeder : EngineSystem {
    Engine* engine = nullptr;
    void BeginFrame() override {
        const uint64_t f = engine->time.frameCount;
        if (f % 10 == 0) engine->input->BeginTouch(31, {10.0f, static_cast<float>(f)});
        if (f % 10 == 1) engine->input->EndTouch(31, {10.0f, static_cast<float>(f)});
    }
};

// Plays 150 frames stepped by three hands: a loop that feeds a key between frames, a finger fed
// as each frame begins, and a scenario-like burst of steps inside one "step". Returns the tape
// (recording) or the replay's divergence (playing).
struct Played {
    InputTape tape;
    std::string divergence;
    uint64_t digest = 0;
    std::vector<uint64_t> closedAt;  // the frames the quit question opened in
};
Played Play(InputTape* replay) {
    Played out;
    EngineConfig cfg;
    cfg.seed = 9;
    Engine e(cfg);
    e.CreateObject("Mover")->AddComponent<InputMover>();
    FingerFeeder feeder;
    feeder.engine = &e;
    InputTape& tape = replay ? *replay : out.tape;
    if (replay) tape.Play(e);
    else tape.Record(e);
    if (!replay) e.AddInputFeeder(&feeder);
    e.onCloseRequested = [&] { out.closedAt.push_back(e.time.frameCount); };
    for (int f = 0; f < 100; ++f) {
        if (!replay && f % 7 == 0) e.input->PressKey("D");
        if (!replay && f % 7 == 3) e.input->ReleaseKey("D");
        if (!replay && f == 40) e.RequestClose();  // the window's close button
        e.Step();
    }
    // A scenario step that runs frames itself.
    if (!replay) e.input->BeginTouch(5, {300.0f, 400.0f});
    e.RunFrames(25);
    if (!replay) e.input->EndTouch(5, {300.0f, 400.0f});
    e.RunFrames(25);
    if (!replay) e.RemoveSystem(&feeder);
    tape.Stop(e);
    out.divergence = tape.divergence();
    out.digest = tape.PlayDigest(e);
    return out;
}
}  // namespace

TEST(InputTape, WhateverStepsTheEngineIsRecordedAndGivenBackToTheSameDigest) {
    Played rec = Play(nullptr);
    EXPECT_EQ(rec.tape.frames, 150u);
    EXPECT_EQ(rec.tape.checkpoints.size(), 150u / InputTape::kCheckEvery);
    std::string error;
    auto back = InputTape::Parse(rec.tape.Text(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Text(), rec.tape.Text());
    Played again = Play(&*back);
    EXPECT_EQ(again.divergence, "");
    EXPECT_EQ(again.digest, rec.tape.digest);
    EXPECT_EQ(rec.closedAt, std::vector<uint64_t>{40});
    EXPECT_EQ(again.closedAt, rec.closedAt);

    // One key press fewer: the replay says at which checkpoint it went otherwise.
    auto changed = InputTape::Parse(rec.tape.Text(), &error);
    ASSERT_TRUE(changed);
    for (auto it = changed->entries.begin(); it != changed->entries.end(); ++it)
        if (it->frame == 70 && it->event.kind == InputEvent::Kind::KeyDown) {
            changed->entries.erase(it);
            break;
        }
    Played other = Play(&*changed);
    EXPECT_NE(other.divergence.find("at frame 119 "), std::string::npos) << other.divergence;
}

TEST(InputTape, ACutOrGarbledRecordingIsRefusedNeverPlayed) {
    InputTape tape;
    tape.seed = 3;
    tape.frames = 130;
    tape.saves = {{"Player", std::string("\x01\x02{\"level\":3}\n", 15)}, {"Company", "abc"}};
    tape.entries.push_back({0, false, {InputEvent::Kind::TouchBegin, 31, 10, 20, 0, {}}});
    tape.entries.push_back({12, true, {InputEvent::Kind::KeyDown, 0, 0, 0, 0, "Space"}});
    tape.sticks.push_back({12, {0.5f, -0.25f}});
    tape.bots.push_back({11, true});
    tape.checkpoints = {{59, 0x0123456789abcdefull}, {119, 42}};
    const std::string whole = tape.Text();
    std::string error;
    auto back = InputTape::Parse(whole, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Text(), whole);
    ASSERT_EQ(back->saves.size(), 2u);
    EXPECT_EQ(back->saves[0].content, tape.saves[0].content);
    ASSERT_EQ(back->bots.size(), 1u);
    EXPECT_TRUE(back->bots[0].during);
    // Cut anywhere before its end line, the file is refused with a reason.
    for (size_t n = 0; n + 4 < whole.size(); ++n) {
        std::string why;
        EXPECT_FALSE(InputTape::Parse(whole.substr(0, n), &why)) << "cut at " << n;
        EXPECT_FALSE(why.empty());
    }
    const std::string head = "nebula-wardens replay 2\nseed 1\nframes 10\n";
    struct Case {
        std::string text, error;
    } cases[] = {
        {head + "f 2f6574632f706173737764 00\nend\n", "save file expected"},  // "/etc/passwd"
        {head + "f 2e2e 00\nend\n", "save file expected"},                    // ".."
        {head + "f 41 00\nf 41 01\nend\n", "twice"},
        {head + "c 9 123\nend\n", "checkpoint expected"},
        {head + "b 3 X\nend\n", "bot expected"},
        {head + "e 10 B 0 0 0 0 0 -\nend\n", "past the recording"},
        {head + "end\nseed 2\n", "more after the end"},
        {head + "enemies many\nend\n", "enemy count"},
        {head + "language 9\nend\n", "language"},
        {"nebula-wardens replay 2\nseed 1\nend\n", "no frame count"},
        {"nebula-wardens replay 1\nseed 1\nb 1 B\n", "unknown line"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(InputTape::Parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.error), std::string::npos) << c.text << " -> " << why;
    }
    // Bytes of every value, none of them a recording.
    uint32_t x = 7;
    for (int round = 0; round < 200; ++round) {
        std::string junk = round % 2 ? head : std::string();
        for (int i = 0; i < 64; ++i) {
            x = x * 1664525u + 1013904223u;
            junk += static_cast<char>(x >> 24);
        }
        std::string why;
        EXPECT_FALSE(InputTape::Parse(junk, &why));
    }
}
