// Where the game keeps its saves when none is given on the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"

namespace {
struct GameRun {
    int status = -1;
    std::string output;
};

// Runs the game in `folder` with HOME and XDG_DATA_HOME removed from its environment.
GameRun RunWithoutHome(const std::filesystem::path& folder, const std::string& args) {
    const std::string cmd =
        "cd '" + folder.string() + "' && env -u HOME -u XDG_DATA_HOME '" + NW_GAME_BINARY + "' " + args + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) run.output += buf.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

size_t FilesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder); it != decltype(it)(); ++it) ++n;
    return n;
}
}  // namespace

// Without a user folder the saves used to land silently in the working folder.
TEST(SaveFolder, WithoutHomeTheGameStopsAndNamesTheSaveDirOption) {
    TempFolder cwd;
    GameRun run = RunWithoutHome(cwd.path(), "--headless --frames 1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--save-dir"), std::string::npos) << run.output;
    EXPECT_EQ(FilesIn(cwd.path()), 0u) << "nothing is written to the working folder";

    TempFolder saves;
    run = RunWithoutHome(cwd.path(), "--headless --frames 1 --save-dir '" + saves.str() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(saves.path() / "Player"));
    EXPECT_EQ(FilesIn(cwd.path()), 0u);
}

// A save folder that cannot be made or takes no files: a game still starts (and tells the player,
// on screen and on stderr), while a tool whose whole point is the files it leaves says it failed.
TEST(SaveFolder, AnUnusableFolderStartsTheGameButFailsTheToolsThatLeaveSaves) {
    TempFolder cwd;
    const std::string plain = (cwd.path() / "plain").string();
    std::ofstream(plain) << "a file, not a folder";
    TempFolder good;
    const struct {
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"--headless --frames 30 --save-dir '" + plain + "'", 0, "playing without saving"},
        {"--headless --make-fleet easy_campaign --save-dir '" + plain + "'", 2, "cannot use save folder"},
        {"--headless --make-fleet easy_campaign --save-dir /proc/self/fdinfo", 1, "could not be saved"},
        {"--headless --make-fleet easy_campaign --save-dir '" + good.str() + "'", 0, ""},
    };
    for (const auto& c : cases) {
        GameRun run = RunWithoutHome(cwd.path(), c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
    std::ifstream in(plain);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a file, not a folder");
    EXPECT_TRUE(std::filesystem::exists(good.path() / "Player"));
}
