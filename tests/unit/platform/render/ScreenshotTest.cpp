// Runs the game binary the way a player or CI does and looks at what comes out: the showcase
// screenshot, its draw-call report, and windowed start-up with and without a sound device.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "platform/render/Bitmap.h"

namespace {
struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + NW_GAME_BINARY + " " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) r.output += buf.data();
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("nw_render_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

TEST(Screenshot, ShowcaseWithoutADisplayIsAFullColourfulPicture) {
    const std::string dir = TempDir("shot");
    const std::string png = dir + "/out.png";
    // No display and no sound card: DISPLAY unset, the offscreen driver, dummy audio.
    GameRun r = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy",
                        "--headless --scene showcase --frames 90 --seed 3 --save-dir " + dir + " --screenshot " + png);
    ASSERT_EQ(r.status, 0) << r.output;

    Bitmap img;
    std::string err;
    ASSERT_TRUE(Bitmap::LoadPng(png, img, &err)) << err;
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);

    // Not blank: many distinct colours, dark space and bright glows both present, and detail in
    // every quarter of the frame.
    std::set<int> colours;
    int dark = 0, bright = 0;
    int quarterColours[4] = {0, 0, 0, 0};
    std::set<int> perQuarter[4];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            int key = (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
            colours.insert(key);
            perQuarter[(y * 2 / img.height) * 2 + x * 2 / img.width].insert(key);
            int lum = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
            dark += lum < 40;
            bright += lum > 200;
        }
    for (int q = 0; q < 4; ++q) quarterColours[q] = static_cast<int>(perQuarter[q].size());
    EXPECT_GT(colours.size(), 3000u);
    EXPECT_GT(dark, img.width * img.height / 5);  // mostly space
    EXPECT_GT(bright, 500);                       // glows, explosion, text
    for (int q = 0; q < 4; ++q) EXPECT_GT(quarterColours[q], 300) << "quarter " << q;

    // The draw-call report, and the budget a battle frame must keep.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, std::regex(R"((\d+) draw calls \((\d+) for the world\))"))) << r.output;
    const int calls = std::stoi(m[1]), world = std::stoi(m[2]);
    EXPECT_GT(world, 5);
    EXPECT_LT(calls, 100);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, PhoneShadersBuildAndDrawOnAGlesContext) {
    const std::string dir = TempDir("gles");
    const std::string png = dir + "/es.png";
    GameRun r = RunGame("env -u DISPLAY NW_GLES=1",
                        "--headless --scene showcase --frames 3 --save-dir " + dir + " --screenshot " + png);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("OpenGL ES 3"), std::string::npos) << r.output;
    Bitmap img;
    ASSERT_TRUE(Bitmap::LoadPng(png, img));
    std::set<int> colours;
    for (size_t i = 0; i < img.pixels.size(); i += 4)
        colours.insert(img.pixels[i] << 16 | img.pixels[i + 1] << 8 | img.pixels[i + 2]);
    EXPECT_GT(colours.size(), 3000u);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, UnwritableTargetFailsWithAMessage) {
    const std::string dir = TempDir("bad");
    GameRun r = RunGame("env -u DISPLAY", "--headless --scene showcase --frames 2 --save-dir " + dir +
                                              " --screenshot " + dir + "/no/such/folder/out.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("cannot write"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, WindowedGameRunsWithDummyOrMissingAudio) {
    // A window on the offscreen driver stands in for a desktop; the audio driver is either the
    // dummy one or one that does not exist (no device at all). Both must run silently.
    for (const char* audio : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(audio);
        const std::string dir = TempDir(std::string("audio_") + (audio[0] == 'd' ? "dummy" : "none"));
        GameRun r = RunGame(std::string("env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=") + audio,
                            "--scene showcase --frames 5 --seed 1 --save-dir " + dir);
        EXPECT_EQ(r.status, 0) << r.output;
        std::filesystem::remove_all(dir);
    }
}
