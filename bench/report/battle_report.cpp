// Measures whole battles side by side with the bare physics they need, in one run, and prints the
// figures as Markdown tables:
//   - the standard battle (3 enemies) and the same with 10, 30 and 100 enemies, 60 simulated
//     seconds each: wall time per frame, its ratio to the bare physics work (a Bullet world with
//     the same bodies, stepped as often, casting as many rays, with no game logic), simulated
//     seconds per wall second, projectiles in flight, peak memory;
//   - how the frame cost grows per enemy between the sizes;
//   - the cost of a frame in which 50 projectiles hit, each hit writing the mission file twice.
//
//   nebula_battle_report [--seconds S] [--repeats N] [--enemies a,b,c] [--no-writes] [--out FILE]
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/BarePhysics.h"
#include "support/BenchBattle.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Resets the peak resident size so that each measurement reports its own (Linux only).
void ResetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Pins the process to the processor it runs on: the figures are for one core.
int PinToOneCore() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

struct Row {
    int enemies = 0;
    bool writes = true;
    BattleStats stats;
    double battleWall = 0;  // median over the repeats
    double bareWall = 0;
    long battlePeakKb = 0, barePeakKb = 0;
    int frames = 0, bareSteps = 0;
    double FrameUs() const { return battleWall / frames * 1e6; }
    double BareFrameUs() const { return bareWall / frames * 1e6; }
    double Ratio() const { return bareWall > 0 ? battleWall / bareWall : 0; }
    double SimPerWall(double simSeconds) const { return simSeconds / battleWall; }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Row Measure(int enemies, double simSeconds, int repeats, bool writes) {
    Row row;
    row.enemies = enemies;
    row.writes = writes;
    row.frames = static_cast<int>(simSeconds * 60.0 + 0.5);
    row.bareSteps = static_cast<int>(simSeconds * 50.0 + 0.5);
    std::vector<double> battle, bare;
    for (int r = 0; r < repeats; ++r) {
        BattleSetup setup;
        setup.enemies = enemies;
        setup.missionWrites = writes;
        setup.seed = 1;
        ResetPeak();
        BattleStats stats;
        {
            BenchBattle b(setup);
            const auto t0 = Clock::now();
            for (int f = 0; f < row.frames; ++f) b.Frame();
            battle.push_back(Seconds(t0, Clock::now()));
            stats = b.Stats();
            row.battlePeakKb = std::max(row.battlePeakKb, PeakRssKb());
        }
        row.stats = stats;

        // The bare world of this battle: its bodies, its projectiles in flight, its ray casts.
        BarePhysicsSetup bs;
        bs.enemies = enemies;
        bs.asteroids = setup.asteroids;
        bs.projectiles = static_cast<int>(stats.AvgShotsInFlight() + 0.5);
        bs.raysPerStep = static_cast<int>(stats.RaysPerStep() + 0.5);
        bs.seed = setup.seed;
        ResetPeak();
        const BarePhysicsStats s = RunBarePhysics(bs, row.bareSteps);
        bare.push_back(s.wallSeconds);
        row.barePeakKb = std::max(row.barePeakKb, s.peakRssKb);
    }
    row.battleWall = Median(battle);
    row.bareWall = Median(bare);
    return row;
}

struct VolleyResult {
    double volleyFrameUs = 0;
    double ordinaryFrameUs = 0;
    long long hits = 0;
    long long writes = 0;
};

// The frame in which `count` projectiles land at once, against the ordinary frames before it.
VolleyResult MeasureVolley(int count, bool writes) {
    BattleSetup setup;
    setup.missionWrites = writes;
    BenchBattle b(setup);
    for (int f = 0; f < 300; ++f) b.Frame();
    std::vector<double> ordinary;
    for (int f = 0; f < 60; ++f) {
        const auto t0 = Clock::now();
        b.Frame();
        ordinary.push_back(Seconds(t0, Clock::now()));
    }
    VolleyResult r;
    r.ordinaryFrameUs = Median(ordinary) * 1e6;
    // Wait for a frame with a physics step in it, place the volley, then time frames until it lands.
    b.Volley(count);
    const long long hits0 = b.Stats().hits, writes0 = b.Stats().missionWrites;
    for (int f = 0; f < 4; ++f) {
        const long long before = b.Stats().hits;
        const auto t0 = Clock::now();
        b.Frame();
        const double t = Seconds(t0, Clock::now());
        if (b.Stats().hits - before >= count) {
            r.volleyFrameUs = t * 1e6;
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
}  // namespace

int main(int argc, char** argv) {
    double simSeconds = 60;
    int repeats = 3;
    std::vector<int> sizes = {3, 10, 30, 100};
    bool withoutWrites = true;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--seconds") simSeconds = std::atof(next().c_str());
        else if (a == "--repeats") repeats = std::max(1, std::atoi(next().c_str()));
        else if (a == "--enemies") {
            sizes.clear();
            std::stringstream ss(next());
            for (std::string item; std::getline(ss, item, ',');) sizes.push_back(std::atoi(item.c_str()));
        } else if (a == "--no-writes") withoutWrites = false;
        else if (a == "--out") out = next();
        else {
            std::fprintf(stderr, "unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    Log::SetConsoleLevel(LogLevel::Warning);
    const int cpu = PinToOneCore();

    std::ostringstream md;
    md << "Pinned to core " << cpu << "; " << simSeconds << " simulated seconds per battle (" << simSeconds * 60
       << " frames, " << simSeconds * 50 << " physics steps); median of " << repeats << " runs.\n\n";

    std::vector<Row> rows;
    for (int n : sizes) rows.push_back(Measure(n, simSeconds, repeats, true));
    std::vector<Row> quiet;
    if (withoutWrites)
        for (int n : sizes) quiet.push_back(Measure(n, simSeconds, repeats, false));

    auto table = [&](const std::vector<Row>& rs, const char* title) {
        md << "### " << title << "\n\n"
           << "| enemies | frame µs | bare physics µs/frame | ratio | sim s / wall s | shots in flight | rays/step | "
              "bodies | hits | mission writes | peak MB (battle / bare) |\n"
           << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
        for (const Row& r : rs)
            md << "| " << r.enemies << " | " << Fmt("%.1f", r.FrameUs()) << " | " << Fmt("%.1f", r.BareFrameUs())
               << " | " << Fmt("%.2f", r.Ratio()) << " | " << Fmt("%.0f", r.SimPerWall(simSeconds)) << " | "
               << Fmt("%.1f", r.stats.AvgShotsInFlight()) << " | " << Fmt("%.1f", r.stats.RaysPerStep()) << " | "
               << Fmt("%.0f", r.stats.AvgBodies()) << " | " << r.stats.hits << " | " << r.stats.missionWrites
               << " | " << Fmt("%.1f", r.battlePeakKb / 1024.0) << " / " << Fmt("%.1f", r.barePeakKb / 1024.0)
               << " |\n";
        md << "\n";
        if (rs.size() >= 2) {
            md << "| from → to enemies | frame µs added per enemy | bare µs added per enemy | frame µs per "
                  "projectile in flight |\n|---|---:|---:|---:|\n";
            for (size_t i = 1; i < rs.size(); ++i) {
                const Row& a = rs[i - 1];
                const Row& b = rs[i];
                const double dn = b.enemies - a.enemies;
                const double dp = b.stats.AvgShotsInFlight() - a.stats.AvgShotsInFlight();
                md << "| " << a.enemies << " → " << b.enemies << " | "
                   << Fmt("%.2f", (b.FrameUs() - a.FrameUs()) / dn) << " | "
                   << Fmt("%.2f", (b.BareFrameUs() - a.BareFrameUs()) / dn) << " | "
                   << (dp > 0 ? Fmt("%.2f", (b.FrameUs() - a.FrameUs()) / dp) : std::string("-")) << " |\n";
            }
            md << "\n";
        }
    };
    table(rows, "Battles with the mission writes of every hit");
    if (!quiet.empty()) table(quiet, "The same battles without the mission writes");

    md << "### A frame in which 50 projectiles hit\n\n"
       << "| mission writes | ordinary frame µs | volley frame µs | hits | writes | µs per hit |\n"
       << "|---|---:|---:|---:|---:|---:|\n";
    for (bool w : {true, false}) {
        const VolleyResult v = MeasureVolley(50, w);
        md << "| " << (w ? "two per hit" : "none") << " | " << Fmt("%.1f", v.ordinaryFrameUs) << " | "
           << Fmt("%.1f", v.volleyFrameUs) << " | " << v.hits << " | " << v.writes << " | "
           << Fmt("%.1f", v.hits ? (v.volleyFrameUs - v.ordinaryFrameUs) / static_cast<double>(v.hits) : 0.0)
           << " |\n";
    }
    md << "\n";

    std::fputs(md.str().c_str(), stdout);
    if (!out.empty()) std::ofstream(out) << md.str();
    return 0;
}
