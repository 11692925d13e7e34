// Measures whole battles side by side with the bare physics they need, in one run, and prints the
// figures as Markdown tables:
//   - the standard battle (3 enemies) and the same with 10, 30 and 100 enemies, 60 simulated
//     seconds each: wall time per frame, its ratio to the bare physics work (a Bullet world with
//     the same bodies, stepped as often, casting as many rays, with no game logic), simulated
//     seconds per wall second, projectiles in flight, peak memory;
//   - how the frame cost grows per enemy between the sizes;
//   - the cost of a frame in which 50 projectiles hit, each hit reporting twice to the missions,
//     which write the mission file once at the end of the frame.
//
//   nebula_battle_report [--seconds S] [--repeats N] [--enemies a,b,c] [--writes-only] [--out FILE]
//                        [--reference FILE] [--write-reference FILE]
//   nebula_battle_report --profile ENEMIES [--seconds S] [--no-writes] [--no-numbers]
//                        (only the battle, for a profiler)
//   nebula_battle_report --profile-volleys N   (N frames in which 50 projectiles hit, for a profiler)
//   nebula_battle_report --volleys-only   (only the frame in which 50 projectiles hit)
//
// With --reference, every battle measured is checked against the line of its size and length in
// FILE (how the seeded fight went: hits, kills, a digest of the player's flight); a battle that
// played differently, or a run in which no battle has a line, makes the exit status 1.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "platform/bullet/BulletWorld.h"
#include "support/BarePhysics.h"
#include "support/BenchBattle.h"

// Every allocation the game makes through operator new is counted (Bullet's own go through its
// allocator and are not), so that a frame can be checked for allocations.
namespace {
long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Runs `fn` in a child process and hands back what it returns, so that every measurement starts
// from the same fresh process and reports its own peak memory.
template <class T, class Fn>
T InChild(Fn fn) {
    static_assert(std::is_trivially_copyable_v<T>);
    int fds[2];
    if (pipe(fds) != 0) return fn();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const T r = fn();
        const char* p = reinterpret_cast<const char*>(&r);
        for (size_t done = 0; done < sizeof r;) {
            const ssize_t n = write(fds[1], p + done, sizeof r - done);
            if (n <= 0) _exit(1);
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    T r{};
    char* p = reinterpret_cast<char*>(&r);
    size_t done = 0;
    while (done < sizeof r) {
        const ssize_t n = read(fds[0], p + done, sizeof r - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (done != sizeof r) {
        std::fprintf(stderr, "a measurement failed (child status %d)\n", status);
        std::exit(1);
    }
    return r;
}

struct Timing {
    double wall = 0, cpu = 0, backEnd = 0;  // seconds
    long peakKb = 0;
};

struct BattleRun {
    Timing t;
    BattleStats stats;
    BattleBodies bodies;
};

// `timeBackEnd`: also time every call into Bullet in place (the clock reads cost the battle a few
// per cent, so the ratio's runs leave it off and the back end is timed in a run of its own).
BattleRun RunBattle(const BattleSetup& setup, int frames, bool timeBackEnd) {
    BattleRun r;
    BenchBattle b(setup);
    r.bodies = b.Bodies();
    BulletWorld::timing = timeBackEnd;
    BulletWorld::timedSeconds = 0;
    const double c0 = CpuSeconds();
    const auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) b.Frame();
    r.t.wall = Seconds(t0, Clock::now());
    r.t.cpu = CpuSeconds() - c0;
    r.t.backEnd = BulletWorld::timedSeconds;
    r.t.peakKb = PeakRssKb();
    r.stats = b.Stats();
    return r;
}

Timing RunBare(const BarePhysicsSetup& setup, int steps) {
    Timing t;
    BarePhysicsBattle bare(setup);
    BulletWorld::timing = true;
    BulletWorld::timedSeconds = 0;
    const double c0 = CpuSeconds();
    const auto t0 = Clock::now();
    for (int i = 0; i < steps; ++i) bare.Step();
    t.wall = Seconds(t0, Clock::now());
    t.cpu = CpuSeconds() - c0;
    t.backEnd = BulletWorld::timedSeconds;
    t.peakKb = PeakRssKb();
    return t;
}

struct Row {
    int enemies = 0;
    BattleStats stats;
    Timing battle, bare;  // medians over the repeats (by CPU time)
    int frames = 0;
    double minRatio = 1e9, maxRatio = 0;  // of each repeat's battle to the median bare world
    double Us(double seconds) const { return seconds / frames * 1e6; }
    double Ratio() const { return bare.cpu > 0 ? battle.cpu / bare.cpu : 0; }
    double WallRatio() const { return bare.wall > 0 ? battle.wall / bare.wall : 0; }
};

template <class T>
T MedianBy(std::vector<T> v, double T::*key) {
    std::sort(v.begin(), v.end(), [key](const T& a, const T& b) { return a.*key < b.*key; });
    return v[v.size() / 2];
}

Row Measure(int enemies, double simSeconds, int repeats, bool writes, bool numbers = true) {
    // The back end's own share, timed in place in a run that is not one of the ratio's.
    const auto backEnd = [&] {
        BattleSetup setup;
        setup.enemies = enemies;
        setup.missionWrites = writes;
        setup.interface = numbers;
        setup.seed = 1;
        return InChild<BattleRun>([&] { return RunBattle(setup, static_cast<int>(simSeconds * 60.0 + 0.5), true); })
            .t.backEnd;
    };
    Row row;
    row.enemies = enemies;
    row.frames = static_cast<int>(simSeconds * 60.0 + 0.5);
    const int steps = static_cast<int>(simSeconds * 50.0 + 0.5);
    std::vector<Timing> battle, bare;
    for (int r = 0; r < repeats; ++r) {
        BattleSetup setup;
        setup.enemies = enemies;
        setup.missionWrites = writes;
        setup.interface = numbers;
        setup.seed = 1;
        const BattleRun run = InChild<BattleRun>([&] { return RunBattle(setup, row.frames, false); });
        battle.push_back(run.t);
        row.stats = run.stats;

        // The bare world of this battle: its bodies, its projectiles in flight, its ray casts.
        BarePhysicsSetup bs;
        bs.bodies = &run.bodies;
        bs.projectiles = static_cast<int>(run.stats.AvgShotsInFlight() + 0.5);
        bs.raysPerStep = static_cast<int>(run.stats.RaysPerStep() + 0.5);
        bs.seed = setup.seed;
        bare.push_back(InChild<Timing>([&] { return RunBare(bs, steps); }));
    }
    row.battle = MedianBy(battle, &Timing::cpu);
    row.bare = MedianBy(bare, &Timing::cpu);
    for (const Timing& t : battle) {
        row.minRatio = std::min(row.minRatio, t.cpu / row.bare.cpu);
        row.maxRatio = std::max(row.maxRatio, t.cpu / row.bare.cpu);
    }
    row.battle.backEnd = backEnd();
    return row;
}

struct VolleyResult {
    double volleyFrameUs = 0;
    double ordinaryFrameUs = 0;
    long long hits = 0;
    long long writes = 0;
    long long allocations = 0;          // in the volley frame
    long long ordinaryAllocations = 0;  // median of the ordinary frames
};

// The frame in which `count` projectiles land at once, against the ordinary frames before it.
// With `warm`, a first volley lands four seconds earlier, so that the shots, flashes and trails of
// that many hits have gone back to their pools, as in a fight that has seen such a volley before.
VolleyResult MeasureVolley(int count, bool writes, bool warm) {
    BattleSetup setup;
    setup.missionWrites = writes;
    BenchBattle b(setup);
    for (int f = 0; f < 300; ++f) b.Frame();
    if (warm) {
        b.Volley(count);
        for (int f = 0; f < 240; ++f) b.Frame();
    }
    std::vector<double> ordinary;
    std::vector<long long> ordinaryAllocations;
    for (int f = 0; f < 60; ++f) {
        const long long a0 = allocations;
        const auto t0 = Clock::now();
        b.Frame();
        ordinary.push_back(Seconds(t0, Clock::now()));
        ordinaryAllocations.push_back(allocations - a0);
    }
    std::sort(ordinary.begin(), ordinary.end());
    std::sort(ordinaryAllocations.begin(), ordinaryAllocations.end());
    VolleyResult r;
    r.ordinaryFrameUs = ordinary[ordinary.size() / 2] * 1e6;
    r.ordinaryAllocations = ordinaryAllocations[ordinaryAllocations.size() / 2];
    b.Volley(count);
    const long long hits0 = b.Stats().hits, writes0 = b.Stats().missionWrites;
    // The volley lands at the next physics step, which may be a frame later.
    for (int f = 0; f < 4; ++f) {
        const long long before = b.Stats().hits;
        const long long a0 = allocations;
        const auto t0 = Clock::now();
        b.Frame();
        const double t = Seconds(t0, Clock::now());
        if (b.Stats().hits - before >= count) {
            r.volleyFrameUs = t * 1e6;
            r.allocations = allocations - a0;
            break;
        }
    }
    r.hits = b.Stats().hits - hits0;
    r.writes = b.Stats().missionWrites - writes0;
    return r;
}

std::string Fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// One line of the reference file: "enemies=3 seconds=60 hits=165 player_hits=265 kills=6 digest=...".
struct Reference {
    int enemies = 0;
    double seconds = 0;
    long long hits = 0, playerHits = 0, kills = 0;
    unsigned long long digest = 0;
    bool met = false;
};

std::string ReferenceLine(int enemies, double seconds, const BattleStats& s) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "enemies=%d seconds=%g hits=%lld player_hits=%lld kills=%lld digest=%016llx",
                  enemies, seconds, s.hits, s.playerHits, s.kills, static_cast<unsigned long long>(s.digest));
    return buf;
}

std::vector<Reference> ReadReferences(const std::string& path, bool& ok) {
    std::vector<Reference> out;
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        Reference r;
        if (std::sscanf(line.c_str(), "enemies=%d seconds=%lf hits=%lld player_hits=%lld kills=%lld digest=%llx",
                        &r.enemies, &r.seconds, &r.hits, &r.playerHits, &r.kills, &r.digest) != 6) {
            std::fprintf(stderr, "%s: unreadable line '%s'\n", path.c_str(), line.c_str());
            ok = false;
            continue;
        }
        out.push_back(r);
    }
    return out;
}

// False (with the reason on stderr) when the battle played differently from its reference line.
bool CheckReference(std::vector<Reference>& refs, int enemies, double seconds, const BattleStats& s, const char* what) {
    for (Reference& r : refs) {
        if (r.enemies != enemies || r.seconds != seconds) continue;
        r.met = true;
        if (r.hits == s.hits && r.playerHits == s.playerHits && r.kills == s.kills && r.digest == s.digest) return true;
        std::fprintf(stderr,
                     "the seeded battle played differently (%s):\n  reference hits=%lld player_hits=%lld kills=%lld "
                     "digest=%016llx\n  this run  %s\n",
                     what, r.hits, r.playerHits, r.kills, r.digest, ReferenceLine(enemies, seconds, s).c_str());
        return false;
    }
    return true;
}

// The two frames after a volley, in which it lands: apart, for a profiler to collect only them
// (callgrind --toggle-collect='(anonymous namespace)::LandingFrame(BenchBattle&)').
[[gnu::noinline]] void LandingFrame(BenchBattle& b) {
    b.Frame();
}

int Threads() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    double simSeconds = 60;
    int repeats = 3;
    std::vector<int> sizes = {3, 10, 30, 100, 300};
    bool withoutWrites = true;
    std::string out;
    int profile = -1;
    int profileVolleys = 0;
    bool profileWrites = true;
    bool profileNumbers = true;
    std::string referencePath, writeReference;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--seconds") simSeconds = std::atof(next().c_str());
        else if (a == "--repeats") repeats = std::max(1, std::atoi(next().c_str()));
        else if (a == "--enemies") {
            sizes.clear();
            std::stringstream ss(next());
            for (std::string item; std::getline(ss, item, ',');) sizes.push_back(std::atoi(item.c_str()));
        } else if (a == "--writes-only") withoutWrites = false;
        else if (a == "--profile") profile = std::atoi(next().c_str());
        else if (a == "--profile-volleys") profileVolleys = std::max(1, std::atoi(next().c_str()));
        else if (a == "--no-writes") profileWrites = false;
        else if (a == "--no-numbers") profileNumbers = false;
        else if (a == "--volleys-only") sizes.clear();
        else if (a == "--out") out = next();
        else if (a == "--reference") referencePath = next();
        else if (a == "--write-reference") writeReference = next();
        else {
            std::fprintf(stderr, "unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    Log::SetConsoleLevel(LogLevel::Warning);
    if (profile >= 0) {
        BattleSetup setup;
        setup.enemies = profile;
        setup.missionWrites = profileWrites;
        setup.interface = profileNumbers;
        const BattleRun r = RunBattle(setup, static_cast<int>(simSeconds * 60), true);
        std::printf("%d enemies: %.1f us per frame (CPU %.1f, back end %.1f)\n", profile,
                    r.t.wall / r.stats.frames * 1e6, r.t.cpu / r.stats.frames * 1e6,
                    r.t.backEnd / r.stats.frames * 1e6);
        return 0;
    }

    if (profileVolleys > 0) {
        // One battle, a volley every tenth frame: the hit frames dominate the profile.
        BattleSetup setup;
        setup.missionWrites = false;
        BenchBattle b(setup);
        for (int f = 0; f < 300; ++f) b.Frame();
        double volleyUs = 0;
        for (int v = 0; v < profileVolleys; ++v) {
            b.Volley(50);
            for (int f = 0; f < 10; ++f) {
                const long long before = b.Stats().hits;
                const auto t0 = Clock::now();
                if (f < 2) LandingFrame(b);
                else b.Frame();
                if (b.Stats().hits - before >= 50) volleyUs += Seconds(t0, Clock::now()) * 1e6;
            }
        }
        std::printf("%d volleys: %.1f us per volley frame\n", profileVolleys, volleyUs / profileVolleys);
        return 0;
    }

    std::ostringstream md;
    md << simSeconds << " simulated seconds per battle (" << simSeconds * 60 << " frames, " << simSeconds * 50
       << " physics steps), one thread (" << Threads() << " in the process); each battle and each bare world "
       << "in a fresh child process, median of " << repeats << " runs by CPU time.\n\n";

    std::vector<Row> rows;
    for (int n : sizes) rows.push_back(Measure(n, simSeconds, repeats, true));
    std::vector<Row> quiet;
    if (withoutWrites)
        for (int n : sizes) quiet.push_back(Measure(n, simSeconds, repeats, false));
    // The interface's share: the standard battle again without the damage numbers.
    std::vector<Row> plain;
    if (withoutWrites && std::find(sizes.begin(), sizes.end(), 3) != sizes.end())
        plain.push_back(Measure(3, simSeconds, repeats, false, false));

    auto table = [&](const std::vector<Row>& rs, const char* title) {
        md << "### " << title << "\n\n"
           << "| enemies | frame µs wall | frame µs CPU | bare µs/frame CPU | ratio CPU (range) | ratio wall | back "
              "end in battle µs/frame | sim s / wall s | sim s / CPU s | peak MB battle / bare |\n"
           << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
        for (const Row& r : rs)
            md << "| " << r.enemies << " | " << Fmt("%.1f", r.Us(r.battle.wall)) << " | "
               << Fmt("%.1f", r.Us(r.battle.cpu)) << " | " << Fmt("%.1f", r.Us(r.bare.cpu)) << " | "
               << Fmt("%.2f", r.Ratio()) << " (" << Fmt("%.2f", r.minRatio) << "–" << Fmt("%.2f", r.maxRatio) << ") | "
               << Fmt("%.2f", r.WallRatio()) << " | " << Fmt("%.1f", r.Us(r.battle.backEnd)) << " | "
               << Fmt("%.0f", simSeconds / r.battle.wall) << " | " << Fmt("%.0f", simSeconds / r.battle.cpu) << " | "
               << Fmt("%.1f", r.battle.peakKb / 1024.0) << " / " << Fmt("%.1f", r.bare.peakKb / 1024.0) << " |\n";
        md << "\n| enemies | projectiles in flight | rays / step | bodies | hits on enemies | hits on player | "
              "kills | mission writes |\n|---:|---:|---:|---:|---:|---:|---:|---:|\n";
        for (const Row& r : rs)
            md << "| " << r.enemies << " | " << Fmt("%.1f", r.stats.AvgShotsInFlight()) << " | "
               << Fmt("%.1f", r.stats.RaysPerStep()) << " | " << Fmt("%.0f", r.stats.AvgBodies()) << " | "
               << r.stats.hits << " | " << r.stats.playerHits << " | " << r.stats.kills << " | "
               << r.stats.missionWrites << " |\n";
        md << "\n";
        if (rs.size() >= 2) {
            md << "| enemies from → to | CPU µs per frame added per enemy | of it outside Bullet | bare µs added "
                  "per enemy | µs added per projectile in flight |\n|---|---:|---:|---:|---:|\n";
            for (size_t i = 1; i < rs.size(); ++i) {
                const Row& a = rs[i - 1];
                const Row& b = rs[i];
                const double dn = b.enemies - a.enemies;
                const double dp = b.stats.AvgShotsInFlight() - a.stats.AvgShotsInFlight();
                const double d = b.Us(b.battle.cpu) - a.Us(a.battle.cpu);
                const double own =
                    (b.Us(b.battle.cpu) - b.Us(b.battle.backEnd)) - (a.Us(a.battle.cpu) - a.Us(a.battle.backEnd));
                md << "| " << a.enemies << " → " << b.enemies << " | " << Fmt("%.2f", d / dn) << " | "
                   << Fmt("%.2f", own / dn) << " | " << Fmt("%.2f", (b.Us(b.bare.cpu) - a.Us(a.bare.cpu)) / dn) << " | "
                   << (dp > 0 ? Fmt("%.2f", d / dp) : std::string("-")) << " |\n";
            }
            md << "\n";
        }
    };
    if (!rows.empty())
        table(rows, "Battles, every hit reported twice to the missions (the file written once per frame)");
    if (!quiet.empty()) table(quiet, "The same battles without mission progress");
    if (!plain.empty()) table(plain, "The standard battle without mission progress and without the damage numbers");

    md << "### A frame in which 50 projectiles hit\n\n"
       << "| mission writes | pools | ordinary frame µs | volley frame µs | hits | writes | µs per hit | "
          "allocations ordinary / volley frame |\n"
       << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (bool w : {true, false})
        for (bool warm : {false, true}) {
            const VolleyResult v = InChild<VolleyResult>([&] { return MeasureVolley(50, w, warm); });
            md << "| " << (w ? "two reports per hit" : "none") << " | "
               << (warm ? "after an earlier volley" : "first volley of the fight") << " | "
               << Fmt("%.1f", v.ordinaryFrameUs) << " | " << Fmt("%.1f", v.volleyFrameUs) << " | " << v.hits << " | "
               << v.writes << " | "
               << Fmt("%.1f", v.hits ? (v.volleyFrameUs - v.ordinaryFrameUs) / static_cast<double>(v.hits) : 0.0)
               << " | " << v.ordinaryAllocations << " / " << v.allocations << " |\n";
        }
    md << "\n";

    std::fputs(md.str().c_str(), stdout);
    if (!out.empty()) std::ofstream(out) << md.str();

    if (!writeReference.empty()) {
        std::ofstream ref(writeReference, std::ios::app);
        for (const Row& r : rows) ref << ReferenceLine(r.enemies, simSeconds, r.stats) << "\n";
    }
    int status = 0;
    if (!referencePath.empty()) {
        bool readable = false;
        std::vector<Reference> refs = ReadReferences(referencePath, readable);
        if (!readable) {
            std::fprintf(stderr, "cannot read the reference lines in %s\n", referencePath.c_str());
            return 1;
        }
        for (const Row& r : rows)
            if (!CheckReference(refs, r.enemies, simSeconds, r.stats, "with the mission writes")) status = 1;
        // The mission writes only count; the fight must not notice them.
        for (const Row& r : quiet)
            if (!CheckReference(refs, r.enemies, simSeconds, r.stats, "without the mission writes")) status = 1;
        // Nor the damage numbers.
        for (const Row& r : plain)
            if (!CheckReference(refs, r.enemies, simSeconds, r.stats, "without the damage numbers")) status = 1;
        bool anyMet = false;
        for (const Reference& r : refs) anyMet = anyMet || r.met;
        if (!anyMet) {
            std::fprintf(stderr, "no battle of this run has a reference line in %s\n", referencePath.c_str());
            status = 1;
        }
        if (status == 0) std::fprintf(stderr, "every battle played as its reference line\n");
    }
    return status;
}
