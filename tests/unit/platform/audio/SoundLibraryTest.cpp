/*
 * Checks the sound library's clips group by group: each path prefix must list at least two clips
 * whose length, loudness and peak stay in range and whose samples differ from the group's first
 * clip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SoundLibrary.h"

namespace {
struct Level {
    double rms = 0;
    int peak = 0;
};
Level Measure(const std::vector<int16_t>& d) {
    Level l;
    double sum = 0;
    for (int16_t s : d) {
        sum += double(s) * s;
        // Taking the absolute value in int lets -32768 give 32768, which int16_t cannot hold.
        l.peak = std::max(l.peak, std::abs(int(s)));
    }
    // rms is a fraction of full scale while peak stays in raw sample units, so the 0.02 floor
    // below means about 655 raw. Empty data gives 0 instead of dividing by zero.
    l.rms = d.empty() ? 0 : std::sqrt(sum / double(d.size())) / 32768.0;
    return l;
}
}  // namespace

TEST(SoundLibrary, EveryKindHasVariantsThatSoundAndDoNotClip) {
    struct Kind {
        const char* prefix;
        float minSeconds, maxSeconds;
    };
    const Kind kinds[] = {
        {"Sounds/Shot/Kinetick/", 0.1f, 1.0f}, {"Sounds/Shot/Thermo/", 0.1f, 1.0f},
        {"Sounds/Shot/Electro/", 0.1f, 1.0f},  {"Sounds/Hit/", 0.05f, 1.0f},
        {"Sounds/ShieldHit/", 0.05f, 1.0f},    {"Sounds/Explosion/", 0.5f, 4.0f},
        {"Sounds/UI/Click/", 0.03f, 0.5f},     {"Music/Menu/", 60.0f, 180.0f},
        {"Music/Battle/", 60.0f, 180.0f},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.prefix);
        auto clips = SoundLibrary::All(k.prefix);
        ASSERT_GE(clips.size(), 2u);
        std::vector<int16_t> first;
        for (const AudioClipPtr& c : clips) {
            EXPECT_GE(c->length(), k.minSeconds);
            EXPECT_LE(c->length(), k.maxSeconds);
            const auto& d = c->Data();
            // Data holds two values per counted sample.
            ASSERT_EQ(d.size(), static_cast<size_t>(c->samples()) * 2);
            Level l = Measure(d);
            EXPECT_GT(l.rms, 0.02) << c->name();    // audible
            EXPECT_LT(l.peak, 30000) << c->name();  // soft-limited below full scale
            if (first.empty()) first = d;
            else EXPECT_NE(first, d) << "variants must differ";
        }
    }
    EXPECT_EQ(SoundLibrary::Get("Sounds/None"), nullptr);
    // Compares pointers, so lookup by name must return the same clip object that the listing puts
    // first.
    EXPECT_EQ(SoundLibrary::Get("Music/Menu/0"), SoundLibrary::All("Music/Menu/").front());
}
