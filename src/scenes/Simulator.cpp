/*
 * Plays the requested number of runs as child processes and turns their outcomes into two report
 * files and a summary line. Run prepares a temporary work folder and a fleet, then loops: it fills
 * free slots through Spawn, sleeps briefly and polls the running children. A child that exits by
 * itself is judged by its exit status together with the JSON report it wrote, and the outcome goes
 * into the slot of its index. Once every run is settled, SimulationSummary does the arithmetic.
 * One thread does all of this, so nothing is locked.
 */
#include "scenes/Simulator.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Options.h"
#include "scenes/Fleet.h"
#include "scenes/SimulateReport.h"

namespace fs = std::filesystem;

namespace {
const char* const kDifficulties[] = {"easy", "medium", "hard"};

// Starts `args` with stdout and stderr into `log`; the child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& log) {
    // The pointers refer to the strings in args, which the child still has after fork because it
    // gets its own copy of the memory. execv needs the null pointer as the end mark.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    // execv returns only if it failed. _exit then ends the child without running exit handlers or
    // flushing stdio buffers inherited from the parent, which could print text twice. The parent
    // sees 127, which matches none of the statuses it accepts.
    execv(argv[0], argv.data());
    _exit(127);
}

std::string Tail(const fs::path& file, size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::string out;
    // Compares before subtracting because size_t cannot go below 0. With 5 lines in the file and 3
    // wanted, it starts at index 2.
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        out += (out.empty() ? "" : " | ") + all[i];
    return out;
}

// Reads the pilot's JSON report into the run.
bool ReadPilotReport(const fs::path& file, SimulatedRun& run) {
    std::ifstream in(file);
    if (!in) return false;
    // With exceptions turned off, broken or half-written JSON yields a discarded value instead of
    // a throw.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    const std::string result = j.value("result", "");
    run.end = result == "won"    ? SimulatedRun::End::Won
              : result == "lost" ? SimulatedRun::End::Lost
                                 : SimulatedRun::End::Unfinished;
    if (run.end == SimulatedRun::End::Unfinished) run.detail = result + ": " + j.value("why", "");
    run.stars = j.value("stars", 0);
    run.battlesWon = j.value("battlesWon", 0);
    run.events = j.value("events", 0);
    run.shopPurchases = j.value("shopPurchases", 0);
    run.battleSeconds = j.value("battleSeconds", 0.0);
    if (const auto times = j.find("battleTimes"); times != j.end() && times->is_array())
        run.battles = static_cast<int>(times->size());
    run.lostStar = j.value("lostStar", -2);
    run.lostScene = j.value("lostScene", "");
    run.killer = j.value("killer", "");
    run.runCurrency = j.value("runCurrency", 0);
    run.credits = j.value("credits", 0);
    run.seconds = j.value("seconds", 0.0);
    return true;
}

struct Child {
    int index = 0;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
    fs::path folder;
};

// On a terminal the carriage return draws over the same line until the last run is done; 25 of 100
// fills 25 * 40 / 100 = 10 of the 40 cells. Elsewhere each call writes a line of its own.
void Progress(bool tty, int done, int total, int won, int running) {
    if (tty) {
        constexpr int kWidth = 40;
        const int filled = total ? done * kWidth / total : kWidth;
        std::fprintf(stderr, "\r[%s%s] %d/%d runs, %d won, %d running ", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, '.').c_str(), done, total, won, running);
        if (done == total) std::fputc('\n', stderr);
    } else {
        std::fprintf(stderr, "simulate: %d/%d runs done, %d won\n", done, total, won);
    }
    std::fflush(stderr);
}
}  // namespace

namespace Simulator {

int Run(const Options& options, const std::string& self) {
    const int runs = options.simulate;
    const int difficulty = options.difficulty >= 0 ? options.difficulty : 0;
    const std::string mode = options.mode.empty() ? "dange_frontier" : options.mode;
    // hardware_concurrency may return 0 when the count is unknown, so at least 1 is taken. The
    // default number of jobs is then capped at 4.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::min(4u, cores));
    const uint64_t firstSeed = options.seed ? *options.seed : 1;
    std::string reportBase =
        options.report.empty() ? "simulate-" + mode + "-" + kDifficulties[difficulty] : options.report;
    // A name given as out.md or out.json is cut to out, since both files are named from the same
    // base.
    if (reportBase.ends_with(".md") || reportBase.ends_with(".json"))
        reportBase = reportBase.substr(0, reportBase.rfind('.'));

    std::error_code ec;
    // The process id keeps two simulators running at once out of each other's folder. Remains of
    // an earlier process with the same id are removed first, because create_directories returns
    // false for a folder that already exists.
    const fs::path work = fs::temp_directory_path(ec) / ("nw-simulate-" + std::to_string(getpid()));
    fs::remove_all(work, ec);
    if (!fs::create_directories(work, ec)) {
        std::fprintf(stderr, "nebula-wardens: --simulate: cannot make the folder %s\n", work.c_str());
        return 2;
    }
    // The destructor removes the work folder on every return below, the early ones included.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code e;
            fs::remove_all(dir, e);
        }
    } cleanup{work};

    // The fleet: a save folder given, or a built-in fleet given to a fresh profile.
    // Each difficulty has the fleet of the campaign that leads to it.
    const std::string fleetName =
        options.fleet.empty() ? std::string(kDifficulties[difficulty]) + "_campaign" : options.fleet;
    fs::path fleetDir;
    // An existing folder wins over a built-in fleet of the same name.
    if (fs::is_directory(fleetName, ec)) {
        fleetDir = fleetName;
    } else {
        fleetDir = work / "fleet";
        const fs::path log = work / "fleet.log";
        const pid_t pid = Spawn({self, "--headless", "--make-fleet", fleetName, "--save-dir", fleetDir.string()}, log);
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "nebula-wardens: --simulate: no fleet '%s': %s\n", fleetName.c_str(),
                         Tail(log, 5).c_str());
            return 2;
        }
    }
    if (!fs::exists(fleetDir / "Player", ec)) {
        std::fprintf(stderr, "nebula-wardens: --simulate: the fleet folder %s holds no profile (Player)\n",
                     fleetDir.c_str());
        return 2;
    }

    // One slot per run, sized up front: children finish in any order, yet each result lands at its
    // own index and references into the vector stay valid.
    std::vector<SimulatedRun> results(static_cast<size_t>(runs));
    std::vector<Child> running;
    int next = 0, done = 0, won = 0;
    const bool tty = isatty(STDERR_FILENO);
    const auto limit = std::chrono::duration<double>(options.runTimeLimit);
    Progress(tty, 0, runs, 0, 0);
    while (done < runs) {
        while (next < runs && static_cast<int>(running.size()) < jobs) {
            SimulatedRun& r = results[static_cast<size_t>(next)];
            r.index = next;
            r.seed = firstSeed + static_cast<uint64_t>(next);
            Child c;
            c.index = next;
            c.folder = work / ("run_" + std::to_string(next));
            fs::create_directories(c.folder / "save", ec);
            // Each run gets its own copy, so the children do not share a save folder or play on
            // the fleet folder itself.
            fs::copy(fleetDir, c.folder / "save", fs::copy_options::recursive, ec);
            if (ec) {
                r.end = SimulatedRun::End::Crashed;
                r.detail = "could not copy the fleet: " + ec.message();
                // A run that could not be started still counts as done; otherwise the outer loop
                // would never end.
                ++done;
                ++next;
                continue;
            }
            c.pid = Spawn({self, "--headless", "--run-pilot", "--seed", std::to_string(r.seed), "--mode", mode,
                           "--difficulty", kDifficulties[difficulty], "--save-dir", (c.folder / "save").string(),
                           "--pilot-report", (c.folder / "report.json").string(), "--log-level", "warning"},
                          c.folder / "log.txt");
            c.started = std::chrono::steady_clock::now();
            if (c.pid < 0) {
                r.end = SimulatedRun::End::Crashed;
                r.detail = "could not start the game";
                ++done;
            } else {
                running.push_back(c);
            }
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto it = running.begin(); it != running.end();) {
            SimulatedRun& r = results[static_cast<size_t>(it->index)];
            int status = 0;
            // WNOHANG makes waitpid return 0 at once while the child is still running, so a slow
            // child does not hold up the others.
            pid_t w = waitpid(it->pid, &status, WNOHANG);
            if (w == 0 && std::chrono::steady_clock::now() - it->started > limit) {
                kill(it->pid, SIGKILL);
                // A killed child stays a zombie until it is waited for, so this call blocks until
                // it is collected.
                waitpid(it->pid, &status, 0);
                r.end = SimulatedRun::End::Hung;
                r.detail = "stopped after " + std::to_string(static_cast<int>(options.runTimeLimit)) + " s";
            } else if (w == 0) {
                ++it;
                continue;
            } else if (WIFSIGNALED(status)) {
                r.end = SimulatedRun::End::Crashed;
                r.detail = "signal " + std::to_string(WTERMSIG(status)) + ": " + Tail(it->folder / "log.txt", 3);
            } else {
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                const bool read = ReadPilotReport(it->folder / "report.json", r);
                // A report that says won or lost must come with the matching exit status.
                const bool consistent = read && ((r.end == SimulatedRun::End::Won && code == 0) ||
                                                 (r.end == SimulatedRun::End::Lost && code == 3) ||
                                                 (r.end == SimulatedRun::End::Unfinished && code == 5));
                if (!consistent) {
                    // Overrides the end taken from the report. A child that wrote "won" but exited
                    // with 1 becomes crashed, with "exit 1: " and its last log lines as the
                    // detail.
                    r.end = SimulatedRun::End::Crashed;
                    r.detail = "exit " + std::to_string(code) + (read ? "" : ", no report") + ": " +
                               Tail(it->folder / "log.txt", 3);
                }
            }
            if (r.end == SimulatedRun::End::Won) ++won;
            ++done;
            // Has to come after the log and report are read, since both lie in this folder.
            fs::remove_all(it->folder, ec);
            it = running.erase(it);
            Progress(tty, done, runs, won, static_cast<int>(running.size()));
        }
    }

    SimulationSummary summary = SimulationSummary::Of(results, mode, kDifficulties[difficulty], fleetName);
    const std::string md = reportBase + ".md", json = reportBase + ".json";
    std::ofstream(md) << summary.Markdown();
    std::ofstream(json) << summary.Json();
    char line[512];
    std::snprintf(line, sizeof line,
                  "simulate: %s %s: %d/%d won (%.1f %%, 95 %% %.1f–%.1f %%), median %.1f min (a person %.0f–%.0f min), "
                  "%d unfinished, %d crashed, %d hung; report %s and %s",
                  mode.c_str(), kDifficulties[difficulty], summary.won, summary.runs, summary.winRate * 100,
                  summary.interval.low * 100, summary.interval.high * 100, summary.medianMinutes,
                  summary.personMinutesQuick, summary.personMinutesSlow, summary.unfinished, summary.crashed,
                  summary.hung, md.c_str(), json.c_str());
    // The result goes to stdout and the progress to stderr, so a caller can capture one without
    // the other.
    std::printf("%s\n", line);
    return summary.unfinished + summary.crashed + summary.hung == 0 ? 0 : 1;
}

}  // namespace Simulator
