#pragma once
// Command-line options of the game. Parse reports a bad flag or value as an error text; the
// caller prints it and exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"

struct Options {
    bool headless = false;
    std::string saveDir;
    std::optional<uint64_t> seed;
    int frames = -1;  // quit after this many frames; -1 runs until the game quits
    std::string script;
    std::string scene;       // start in this scene instead of the preload scene
    std::string screenshot;  // write the last frame to this PNG file
    float frameStep = 1.0f / 60.0f;
    bool validateContent = false;        // check every content file and exit
    bool listContent = false;            // print the catalog, one JSON object per line, and exit
    bool bot = false;                    // the sandbox's ship is flown by the bot
    std::string record;                  // keep the battle's inputs in this replay file
    std::string replay;                  // play this replay file
    int enemies = -1;                    // the sandbox's enemy count; -1 keeps its own
    std::string checkSaves;              // check the save files of this folder and exit (1 on a fault)
    bool autoplay = false;               // play the whole game from a first start (headless)
    double hours = 40;                   // the autopilot's limit of simulated hours
    std::string autoplayUntil;           // where the autopilot stops: dungeon, easy, medium, hard
    bool runPilot = false;               // play one dungeon run through the screens, then quit
    std::string mode;                    // the dungeon mode a pilot's run is started in
    int difficulty = -1;                 // 0 easy, 1 medium, 2 hard; -1: easy
    std::string pilotReport;             // the pilot's report as JSON into this file
    int simulate = 0;                    // play this many runs in child processes and report them
    int jobs = 0;                        // children at once; 0: min(4, cores)
    std::string fleet;                   // a save folder or a built-in fleet id the runs start from
    std::string report;                  // the simulator's report files (PATH.md and PATH.json)
    double runTimeLimit = 600;           // wall seconds a child may take before it is stopped
    std::string makeFleet;               // give the save folder's profile this fleet, then quit
    LogLevel logLevel = LogLevel::Info;  // the least level of the lines written to stderr
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult ParseOptions(const std::vector<std::string>& args);

// The files the options name, checked before the game creates or plays anything: the script must
// be a readable file and the screenshot a file that can be written (else exit status 1).
struct StartCheck {
    int exitCode = 0;  // 0: fine
    std::string error;
};
StartCheck CheckStartTargets(const Options& options);
std::string UsageText();
