// Nebula Wardens: parse the command line, build the game, run it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <iostream>

#include "platform/Options.h"
#include "scenes/ContentTool.h"
#include "scenes/GameApp.h"
#include "scenes/SaveCheck.h"
#include "scenes/Simulator.h"

// The first matching request wins, in the order written: a bad command line beats help, help beats
// version, and the game starts only when no other mode was asked for. A bad command line exits
// with 2.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nebula-wardens: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("nebula-wardens %s\n", NW_VERSION);
        return 0;
    }
    if (parsed.options.validateContent) return ContentTool::Validate(std::cout, std::cerr);
    if (parsed.options.listContent) return ContentTool::List(std::cout, std::cerr);
    if (!parsed.options.checkSaves.empty()) {
        SaveCheckResult check = CheckSaveFolder(parsed.options.checkSaves);
        // Faults go to stderr, one per line, and the summary to stdout, so a script can separate
        // them; the exit code is 1 when the check fails.
        for (const std::string& fault : check.faults) std::fprintf(stderr, "nebula-wardens: save %s\n", fault.c_str());
        if (check.ok()) std::printf("saves: %d files, all valid\n", check.files);
        return check.ok() ? 0 : 1;
    }
    if (parsed.options.simulate > 0) {
        // The children are this very program, started again.
        std::error_code ec;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        // Where the /proc link cannot be read, the path comes from argv[0], resolved against the
        // working directory.
        if (ec) self = std::filesystem::absolute(argv[0], ec);
        return Simulator::Run(parsed.options, self.string());
    }
    return RunGame(parsed.options);
}
