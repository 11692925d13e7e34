#include <gtest/gtest.h>

#include <string>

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
        {"nebula-wardens replay 2\n", "version 1"},
        {"", "version 1"},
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
