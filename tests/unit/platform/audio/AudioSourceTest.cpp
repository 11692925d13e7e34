/*
 * Checks the audio model: how long voices last, when they are replaced or dropped, and what
 * reaches the back end. Sources start voices in the engine's AudioSystem, and stepping the engine
 * moves them forward in real time. Most tests look only at the source and the voice list; the
 * master volume test installs a recording back end and reads its log. Clips are silent, since only
 * their length and name matter.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace {
// Records what the audio model asks of its back end.
class RecordingBackend : public AudioBackend {
public:
    struct Log {
        std::vector<std::string> calls;
        float master = -1;
    };
    // The log is borrowed, not owned, and is written to until the back end is gone.
    explicit RecordingBackend(Log* log) : log_(log) {}
    int Play(const AudioClipPtr& clip, float volume, bool loop, float from) override {
        // Calls are kept as text so that a test can compare their order in one go. Voice numbers
        // count up from 0 and are never reused.
        log_->calls.push_back("play " + clip->name() + (loop ? " loop" : ""));
        return next_++;
    }
    void Stop(int voice) override { log_->calls.push_back("stop " + std::to_string(voice)); }
    void SetVolume(int, float) override {}
    void SetMasterVolume(float v) override { log_->master = v; }
    void SetPaused(bool p) override { log_->calls.push_back(p ? "pause" : "resume"); }
    const char* Name() const override { return "recording"; }

private:
    Log* log_;
    int next_ = 0;
};

AudioClipPtr Silent(const std::string& name, float seconds) {
    // The length is given in sample frames: 0.5 s at 44100 per second makes 22050. No synth
    // function is passed.
    return std::make_shared<AudioClip>(name, static_cast<int64_t>(seconds * AudioClip::kFrequency), nullptr);
}

struct AudioFixture : ::testing::Test {
    RecordingBackend::Log log;  // outlives the engine, whose teardown still stops voices
    Engine engine;
    AudioSource* source = nullptr;
    void SetUp() override { source = engine.CreateObject("Speaker")->AddComponent<AudioSource>(); }
};
}  // namespace

TEST_F(AudioFixture, PlaysForTheClipLengthInRealTime) {
    source->clip = Silent("Shot", 0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine.time.timeScale = 0;  // a paused game does not stop sound
    // 20 frames are 0.33 s of the 0.5 s clip; the 12 further ones below bring it to 0.53 s, after
    // which the time reads 0 again.
    for (int i = 0; i < 20; ++i) engine.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 20.0f / 60.0f, 1e-3f);
    for (int i = 0; i < 12; ++i) engine.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioFixture, LoopStopReplaceAndDestroy) {
    source->clip = Silent("Menu", 0.25f);
    source->loop = true;
    source->Play();
    // One second is four rounds of the 0.25 s clip, so the time must wrap to stay below the clip's
    // length.
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // Playing again replaces what was playing: one voice per source.
    source->Play();
    source->clip = Silent("Battle", 2.0f);
    source->loop = false;
    source->Play();
    auto& voices = AudioSystem::For(engine).Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name(), "Battle");

    source->clip = nullptr;
    source->Play();  // nothing to play: stops
    EXPECT_FALSE(source->isPlaying());

    source->clip = Silent("Hum", 5.0f);
    source->Play();
    engine.Destroy(source->gameObject());
    engine.Step();
    engine.Step();
    EXPECT_TRUE(AudioSystem::For(engine).Voices().empty());
}

TEST_F(AudioFixture, OneShotsLayerOverTheClip) {
    source->clip = Silent("Engine", 3.0f);
    source->Play();
    // A one-shot gets a voice of its own instead of replacing the source's clip. After 10 frames,
    // about 0.17 s, the 0.1 s click has ended and only the clip's voice is left.
    source->PlayOneShot(Silent("Click", 0.1f));
    EXPECT_EQ(AudioSystem::For(engine).Voices().size(), 2u);
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(AudioSystem::For(engine).Voices().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioFixture, MasterVolumeClampedAndPassedToBackend) {
    AudioSystem& audio = AudioSystem::For(engine);
    source->clip = Silent("Theme", 10.0f);
    source->Play();
    // The audio system takes ownership of the back end, so the test can follow it only through the
    // log.
    audio.SetBackend(std::make_unique<RecordingBackend>(&log));
    // A sound already playing moves to the new back end.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"resume", "play Theme"}));
    // Values outside 0 to 1 are clamped, and NaN becomes full volume. NaN compares false with
    // everything, so a clamp made of plain comparisons may let it through.
    for (auto [in, out] : {std::pair{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 1.0f}}) {
        audio.SetMasterVolume(in);
        EXPECT_FLOAT_EQ(audio.masterVolume(), out);
        EXPECT_FLOAT_EQ(log.master, out);
    }
    // No frame has run since Play, so the time is still 0 and has to stay there for the 30 paused
    // frames.
    audio.SetPaused(true);
    for (int i = 0; i < 30; ++i) engine.Step();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);  // focus lost: nothing advances
    audio.SetPaused(false);
    engine.Step();
    EXPECT_GT(source->time(), 0.0f);
    // Entries 0 and 1 are the "resume" and "play Theme" from installing the back end; changing the
    // master volume adds no entry.
    EXPECT_EQ(log.calls[2], "pause");
}

// The length is known before any samples exist. The first Data call runs the synth and later calls
// reuse the result, so the count stays at 1.
TEST(AudioClip, SynthesisedOnFirstUseWithPromisedLength) {
    int calls = 0;
    AudioClip clip("Tone", 100, [&](std::vector<int16_t>& d) {
        ++calls;
        d.assign(10, 5);  // a synth that writes too little is padded to the promised length
    });
    EXPECT_FALSE(clip.IsLoaded());
    EXPECT_NEAR(clip.length(), 100.0f / 44100.0f, 1e-7f);
    // 100 sample frames hold 200 values, two per frame. The synth wrote 10 of them, so the last is
    // padding with value 0.
    EXPECT_EQ(clip.Data().size(), 200u);
    EXPECT_EQ(clip.Data()[0], 5);
    EXPECT_EQ(clip.Data()[199], 0);
    EXPECT_EQ(calls, 1);
}
