/*
 * Turns the command line into an Options value, checks the paths a start depends on, and builds
 * the help text. One table of Flag entries drives both parsing and help: ParseOptions looks an
 * argument up there, finds its value and hands it to the entry's apply function, which checks and
 * stores it. Failures travel as text, with an empty string meaning success, and the first bad
 * argument ends the parsing. Combinations of flags are judged once all arguments are stored.
 * CheckStartTargets then works on finished options and is the part that looks at the file system.
 */
#include "platform/Options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {
// One row of the option table. ParseOptions puts the flag's name in front of whatever text apply
// returns, so those texts leave it out.
struct Flag {
    const char* name;
    const char* value;  // nullptr for switches
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;  // error text or empty
    bool hidden = false;  // used by the game itself between its processes; not in --help
};

// Stream formatting drops trailing zeros, so a limit reads "0.25" in a message where
// std::to_string would give "0.250000".
std::string FormatReal(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Returns an error text, or an empty string on success. `out` may already be overwritten when the
// range check fails, so callers use it only after an empty result.
std::string ParseInt(const std::string& v, long long min, long long max, long long& out) {
    const char* b = v.data();
    const char* e = b + v.size();
    auto r = std::from_chars(b, e, out);
    // The end pointer catches trailing text: "12x" parses as 12 but stops at the x. A number too
    // big for long long also ends here, through r.ec, and not in the range message below.
    if (v.empty() || r.ec != std::errc() || r.ptr != e) return "expected a whole number, got '" + v + "'";
    if (out < min || out > max)
        return "expected a number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + v;
    return {};
}

// A plain decimal number in (min, max]: no spaces, no hex, no "inf" or "nan", nothing after it.
std::string ParseReal(const std::string& v, double min, double max, const char* unit, double& out) {
    // Built before parsing because both failures below start with it.
    const std::string expected =
        std::string("expected ") + unit + " in (" + FormatReal(min) + ", " + FormatReal(max) + "]";
    const char* b = v.data();
    const char* e = b + v.size();
    auto r = std::from_chars(b, e, out, std::chars_format::fixed | std::chars_format::scientific);
    if (v.empty() || r.ec != std::errc() || r.ptr != e) return expected + ", got '" + v + "'";
    // Written as a negation so that NaN fails too: each comparison with NaN is false. Infinity
    // fails against max. The lower bound itself is refused, so with min 0 a value of "0" is an
    // error.
    if (!(out > min && out <= max)) return expected + ", got " + v;
    return {};
}

// The table is built on the first call and then kept, so ParseOptions can hold pointers to its
// entries and compare them. The order of the entries is the order of the help text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", nullptr, "run without a window or audio, with a fixed frame step",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--save-dir", "DIR", "keep save files in DIR instead of the user's data folder",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a folder");
             o.saveDir = v;
             return std::string();
         }},
        {"--seed", "N", "seed the random service (same seed, same run)",
         [](Options& o, const std::string& v) {
             // Parsed as unsigned, so a minus sign is an error and values above the signed range
             // still fit. ParseInt works in long long and could not take those.
             unsigned long long n = 0;
             auto r = std::from_chars(v.data(), v.data() + v.size(), n);
             if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
                 return "expected a non-negative whole number, got '" + v + "'";
             o.seed = n;
             return std::string();
         }},
        {"--frames", "N", "quit after N frames",
         [](Options& o, const std::string& v) {
             // Left unset because it is read only when ParseInt reports success, and by then it
             // has been written. The limit of 100000000 fits an int, so the cast below loses
             // nothing.
             long long n;
             std::string err = ParseInt(v, 0, 100000000, n);
             if (err.empty()) o.frames = static_cast<int>(n);
             return err;
         }},
        {"--frame-step", "SECONDS", "seconds per frame in headless runs (default 1/60)",
         [](Options& o, const std::string& v) {
             // Parsed as a double but stored as a float, so the value is checked at both
             // precisions: 1e-60 is above zero for ParseReal yet becomes 0.0f.
             double seconds = 0;
             std::string err = ParseReal(v, 0, 0.25, "seconds", seconds);
             // A step that rounds to zero as a float would stop time.
             if (err.empty() && static_cast<float>(seconds) <= 0.0f) err = "expected seconds in (0, 0.25], got " + v;
             if (err.empty()) o.frameStep = static_cast<float>(seconds);
             return err;
         }},
        {"--script", "FILE", "run a scenario file: exit 0 if it passes, 1 if not",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a file");
             o.script = v;
             return std::string();
         }},
        {"--scene", "NAME", "start in the named scene instead of the preload scene",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a scene name");
             o.scene = v;
             return std::string();
         }},
        {"--validate-content", nullptr, "check every content file, reference and text id, then exit (1 on errors)",
         [](Options& o, const std::string&) {
             o.validateContent = true;
             return std::string();
         }},
        {"--list-content", nullptr, "print the content catalog, one JSON object per line, then exit",
         [](Options& o, const std::string&) {
             o.listContent = true;
             return std::string();
         }},
        {"--screenshot", "FILE", "render the last frame offscreen and write it to FILE as PNG",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a file");
             o.screenshot = v;
             return std::string();
         }},
        {"--bot", nullptr, "let the bot fly the player's ship (sandbox scene)",
         [](Options& o, const std::string&) {
             o.bot = true;
             return std::string();
         }},
        {"--record", "FILE", "keep the play's inputs, seed, starting saves and digests in FILE",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a file");
             o.record = v;
             return std::string();
         }},
        {"--replay", "FILE", "play a recording again; exit 4 if it goes otherwise",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a file");
             o.replay = v;
             return std::string();
         }},
        {"--enemies", "N", "the number of enemies of the sandbox fight (default 3)",
         [](Options& o, const std::string& v) {
             // One message covers bad syntax, overflow and range alike. Zero is allowed, so a
             // fight without enemies can be asked for.
             int n = -1;
             auto r = std::from_chars(v.data(), v.data() + v.size(), n);
             if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > 200)
                 return "expected a whole number from 0 to 200, got '" + v + "'";
             o.enemies = n;
             return std::string();
         }},
        {"--check-saves", "DIR", "check that every file of the save folder DIR is a valid save, then exit (1 if not)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a folder");
             o.checkSaves = v;
             return std::string();
         }},
        {"--autoplay", nullptr, "play the game from a first start as a player would (with --headless)",
         [](Options& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--hours", "H", "the autopilot's limit of simulated hours (default 40)",
         [](Options& o, const std::string& v) {
             // Fractions are fine, such as 0.5 for half an hour; zero is refused because ParseReal
             // leaves out its lower bound.
             double h = 0;
             std::string err = ParseReal(v, 0, 10000, "hours", h);
             if (err.empty()) o.hours = h;
             return err;
         }},
        {"--autoplay-until", "STOP",
         "stop the autopilot with success at: dungeon (the first raid may be entered), easy, medium or hard "
         "(the first raid won on it); the save folder is kept",
         [](Options& o, const std::string& v) {
             // Checked here so that a misspelled stop is reported at once. Whether --autoplay was
             // given too is left to the checks at the end of ParseOptions, as it may come later on
             // the command line.
             if (v != "dungeon" && v != "easy" && v != "medium" && v != "hard")
                 return "expected dungeon, easy, medium or hard, got '" + v + "'";
             o.autoplayUntil = v;
             return std::string();
         }},
        {"--run-pilot", nullptr,
         "play one dungeon run through the screens as a player (the flight bot flies), print its report, quit",
         [](Options& o, const std::string&) {
             o.runPilot = true;
             return std::string();
         }},
        {"--mode", "ID", "the dungeon mode of --run-pilot's run (default dange_frontier)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a mode id");
             o.mode = v;
             return std::string();
         }},
        {"--difficulty", "LEVEL", "easy (default), medium or hard: the difficulty of --run-pilot's run",
         [](Options& o, const std::string& v) {
             // Stored as a number from 0 to 2, while --autoplay-until keeps its level as text.
             if (v == "easy") o.difficulty = 0;
             else if (v == "medium") o.difficulty = 1;
             else if (v == "hard") o.difficulty = 2;
             else return "expected easy, medium or hard, got '" + v + "'";
             return std::string();
         }},
        {"--pilot-report", "FILE", "",
         [](Options& o, const std::string& v) {
             // An empty name must be refused, as with the other text flags: the combination checks
             // read an empty string as "flag not given".
             if (v.empty()) return std::string("expected a file");
             o.pilotReport = v;
             return std::string();
         },
         true},
        {"--simulate", "RUNS",
         "play RUNS dungeon runs with the run pilot, in parallel processes, and write a balance report",
         [](Options& o, const std::string& v) {
             // At least 1, because the combination checks take 0 to mean that --simulate was not
             // given.
             long long n;
             std::string err = ParseInt(v, 1, 100000, n);
             if (err.empty()) o.simulate = static_cast<int>(n);
             return err;
         }},
        {"--jobs", "N", "runs played at once by --simulate (default: 4 or the cores, if fewer)",
         [](Options& o, const std::string& v) {
             // The minimum of 1 also lets a nonzero `jobs` show that the flag was given, which the
             // check for a missing --simulate relies on.
             long long n;
             std::string err = ParseInt(v, 1, 64, n);
             if (err.empty()) o.jobs = static_cast<int>(n);
             return err;
         }},
        {"--fleet", "DIR|ID", "--simulate's runs start from this save folder or built-in fleet (DIFFICULTY_campaign)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a folder or a fleet id");
             o.fleet = v;
             return std::string();
         }},
        {"--report", "PATH", "--simulate writes PATH.md and PATH.json (default simulate-MODE-DIFFICULTY)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a file");
             o.report = v;
             return std::string();
         }},
        {"--run-time-limit", "SECONDS", "--simulate stops a run that takes longer (default 600)",
         [](Options& o, const std::string& v) {
             // Whole seconds only, though stored as a double: "1.5" is turned down by ParseInt.
             long long n;
             std::string err = ParseInt(v, 1, 86400, n);
             if (err.empty()) o.runTimeLimit = static_cast<double>(n);
             return err;
         }},
        {"--make-fleet", "ID", "",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expected a fleet id");
             o.makeFleet = v;
             return std::string();
         },
         true},
        {"--log-level", "LEVEL", "write log lines from LEVEL up to stderr: debug, info (default), warning, error",
         [](Options& o, const std::string& v) {
             // ParseLevel decides which names count, so a new level must be added there and to the
             // message below.
             std::optional<LogLevel> level = Log::ParseLevel(v);
             if (!level) return "expected debug, info, warning or error, got '" + v + "'";
             o.logLevel = *level;
             return std::string();
         }},
        {"--help", nullptr, "show this text",
         [](Options& o, const std::string&) {
             // Only sets a switch; parsing goes on, so a bad option after --help is still reported
             // as an error.
             o.help = true;
             return std::string();
         }},
        {"--version", nullptr, "show the version",
         [](Options& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
    };
    return flags;
}
}  // namespace

// Works in two stages: each argument is matched and applied in order, then the result is checked
// for flags that do not go together. On an error the options hold whatever was applied before it,
// so look at `error` before using them.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult res;
    std::vector<const Flag*> given;
    for (size_t i = 0; i < args.size(); ++i) {
        // A copy, since the part from "=" on is cut off below; the unknown option message still
        // shows the argument as typed.
        std::string arg = args[i];
        std::string inlineValue;
        bool hasInline = false;
        // Splits at the first "=", so the value may contain more of them: "--save-dir=a=b" gives
        // the name "--save-dir" and the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (arg == f.name) flag = &f;
        // There are no positional arguments: a plain word that no flag took as its value ends here
        // as well.
        if (!flag) {
            res.error = "unknown option '" + args[i] + "' (see --help)";
            return res;
        }
        // "--seed 1 ... --seed 2": which one was meant cannot be told, so neither is taken.
        if (flag->value && std::find(given.begin(), given.end(), flag) != given.end()) {
            res.error = std::string(flag->name) + " is given more than once";
            return res;
        }
        // Switches are noted too, but only flags with a value are tested for repeats, so giving
        // --headless twice is harmless.
        given.push_back(flag);
        std::string value;
        if (flag->value) {
            // Tests hasInline and not the text, so "--seed=" passes an empty value to apply, which
            // refuses it, and does not swallow the next argument.
            if (hasInline) {
                value = inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves the loop past the value, so that it is not read as an option in the next
                // round.
                value = args[++i];
            } else {
                res.error = std::string(flag->name) + " needs a value: " + flag->value;
                return res;
            }
            // "--save-dir --headless" forgot the folder: taking the next flag as one would make a
            // folder called "--headless". A name that really starts so is written "./--name".
            if (value.rfind("--", 0) == 0) {
                // This covers the inline form too, so "--save-dir=--x" is refused. A single dash
                // gets through: "--frames -5" reaches ParseInt, which reports the range.
                res.error = std::string(flag->name) + " needs a value: " + flag->value + ", got the option '" + value +
                            "' (write ./" + value + " for a name that starts with --)";
                return res;
            }
        } else if (hasInline) {
            // "--headless=0" might be meant to turn the switch off, so it is an error and not a
            // silent "on".
            res.error = std::string(flag->name) + " takes no value";
            return res;
        }
        // For a switch the value is still empty here, and its apply ignores it.
        if (std::string err = flag->apply(res.options, value); !err.empty()) {
            res.error = std::string(flag->name) + ": " + err;
            return res;
        }
    }
    // These checks wait until every argument is stored, so the order on the command line does not
    // matter. They form one chain and the first match supplies the message. With only "--jobs 4",
    // `simulate` is 0 and `jobs` is 4, so the answer is that --jobs needs --simulate. A new flag
    // that conflicts with others belongs in each branch it affects.
    const Options& o = res.options;
    if (!o.record.empty() &&
        (o.simulate > 0 || !o.makeFleet.empty() || o.validateContent || o.listContent || !o.checkSaves.empty()))
        res.error = "--record: keeps a play; use it without --simulate, --make-fleet and the content and save checks";
    else if (o.autoplay && (!o.headless || !o.script.empty() || !o.scene.empty() || !o.record.empty() ||
                            !o.replay.empty() || o.bot || o.runPilot))
        res.error =
            "--autoplay: needs --headless and none of --script, --scene, --record, --replay, --bot, --run-pilot";
    else if (!o.autoplay && !o.autoplayUntil.empty()) res.error = "--autoplay-until: needs --autoplay";
    else if (o.runPilot && (!o.script.empty() || !o.scene.empty() || !o.replay.empty() || o.bot))
        res.error = "--run-pilot: plays from the start screens; use it without --script, --scene, --replay and --bot";
    else if (o.simulate > 0 && (o.runPilot || !o.script.empty() || !o.scene.empty() || !o.replay.empty() ||
                                !o.makeFleet.empty() || !o.pilotReport.empty()))
        res.error = "--simulate: plays its runs itself; use it without --run-pilot, --script, --scene and --replay";
    else if (o.simulate == 0 && (o.jobs || !o.fleet.empty() || !o.report.empty()))
        res.error = "--jobs, --fleet and --report: need --simulate";
    else if (!o.makeFleet.empty() && (o.runPilot || !o.script.empty() || !o.scene.empty() || !o.replay.empty()))
        res.error = "--make-fleet: only with --save-dir (and --headless)";
    else if (!o.pilotReport.empty() && !o.runPilot) res.error = "--pilot-report: needs --run-pilot";
    else if (!o.replay.empty() && (!o.record.empty() || !o.script.empty() || !o.scene.empty() || o.seed || o.bot))
        res.error =
            "--replay: the replay names its scene and seed; use it without --scene, --seed, --bot, --script "
            "and --record";
    return res;
}

// Checks the script before the screenshot and returns the first problem, with exit status 1. It
// only queries the file system and creates nothing. Options left empty are skipped.
StartCheck CheckStartTargets(const Options& o) {
    namespace fs = std::filesystem;
    // Passed so that the queries do not throw. Its value is not read: a query that fails returns
    // false, which counts as "not a file" or "not a folder".
    std::error_code ec;
    if (!o.script.empty()) {
        // A folder opens as a stream that reads nothing, which would run no step and pass.
        if (!fs::is_regular_file(o.script, ec) || ::access(o.script.c_str(), R_OK) != 0)
            return {1, "--script: '" + o.script + "' is not a readable file"};
    }
    if (!o.screenshot.empty()) {
        const fs::path shot(o.screenshot);
        if (fs::is_directory(shot, ec)) return {1, "--screenshot: cannot write '" + o.screenshot + "': it is a folder"};
        fs::path folder = shot.parent_path();
        // A bare name such as "shot.png" has an empty parent path, which would fail the folder
        // test, so the current folder stands in for it.
        if (folder.empty()) folder = ".";
        // Creating a file needs both write and search permission on its folder, hence the two
        // access bits.
        if (!fs::is_directory(folder, ec) || ::access(folder.c_str(), W_OK | X_OK) != 0)
            return {1, "--screenshot: cannot write into the folder '" + folder.string() + "'"};
        // A missing file is fine, since the folder check above covers creating it; only an
        // existing one must be writable itself.
        if (fs::exists(shot, ec) && ::access(shot.c_str(), W_OK) != 0)
            return {1, "--screenshot: cannot write over '" + o.screenshot + "'"};
    }
    return {};
}

std::string UsageText() {
    std::ostringstream out;
    out << "Usage: nebula-wardens [options]\n\nOptions:\n";
    for (const Flag& f : Flags()) {
        // Hidden flags are left out only here; ParseOptions accepts them like the others.
        if (f.hidden) continue;
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        out << left;
        // Pads the left column to 26 characters, the width of the longest entry shown, "
        // --run-time-limit SECONDS". "  --seed N" has 10 and gets 16 spaces. One more space always
        // follows, so a longer entry would still be parted from its help, though out of line.
        for (size_t n = left.size(); n < 26; ++n) out << ' ';
        out << ' ' << f.help << '\n';
    }
    out << "\nA value never starts with --: write ./--name for a file or folder named so. The scene, the\n"
           "script and the screenshot's folder are checked before anything is created or played.\n"
           "Exit status: 0 done (a script passed), 1 a script failed or cannot be read or the screenshot\n"
           "cannot be written, 2 a bad option or an unknown scene.\n";
    return out.str();
}
