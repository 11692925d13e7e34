/*
 * Boils a list of finished runs down to one summary and writes that summary as Markdown or JSON.
 * SimulationSummary::Of passes over the runs once, counting how each ended and collecting values,
 * then reduces them with Wilson, Median and PersonMinutes. The two writers only format what Of
 * stored, so Of has to come first. Won and lost runs feed the overall medians and means; the other
 * endings count only in the totals and the win rate.
 */
#include "scenes/SimulateReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

const char* SimulatedRun::EndName(End e) {
    switch (e) {
        case End::Won:
            return "won";
        case End::Lost:
            return "lost";
        case End::Unfinished:
            return "unfinished";
        case End::Crashed:
            return "crashed";
        case End::Hung:
            return "hung";
    }
    return "?";
}

namespace SimulateMath {
// Computes the centre and half width separately, then clips the ends to 0..1. With 5 wins in 10
// runs the centre is 0.5 and the half width about 0.263, so roughly 0.237 to 0.763. With 0 wins in
// 10 the upper end is still about 0.278.
Interval Wilson(int wins, int runs, double z) {
    if (runs <= 0) return {};
    const double n = runs;
    // Keeps p * (1 - p) from going negative under the square root should wins lie outside 0..runs.
    const double p = std::clamp(wins / n, 0.0, 1.0);
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 5 values mid is 2, the middle one; for 4 it is also 2, and the middle pair sits at 1 and
    // 2.
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Only battle time is stretched; each screen costs fixed seconds. For 600 s of battle, 5 battles,
// 2 events and 2 purchases at slowdown 3 and otherwise default pace: 1800 + 150 + 60 + 30 + 60 =
// 2100 s, so 35 minutes. At slowdown 2 it is 25.
double PersonMinutes(double botBattleSeconds, int battles, int events, int purchases, const PersonPace& pace) {
    const double seconds = botBattleSeconds * pace.slowdown + battles * pace.perBattle + events * pace.perEvent +
                           purchases * pace.perPurchase + pace.perRun;
    return seconds / 60;
}
}  // namespace SimulateMath

SimulationSummary SimulationSummary::Of(const std::vector<SimulatedRun>& runs, std::string mode, std::string difficulty,
                                        std::string fleet) {
    SimulationSummary s;
    s.mode = std::move(mode);
    s.difficulty = std::move(difficulty);
    s.fleet = std::move(fleet);
    // The copy keeps the caller's order, which Markdown relies on when it prints the first and
    // last seed.
    s.runsList = runs;
    s.runs = static_cast<int>(runs.size());
    std::vector<double> minutes, wonMinutes, stars, wonBattles, wonEvents, wonPurchases, wonBattleSeconds;
    std::vector<double> slow, quick;
    SimulateMath::PersonPace slowPace, quickPace;
    slowPace.slowdown = 3;
    quickPace.slowdown = 2;
    double currency = 0, credits = 0;
    for (const SimulatedRun& r : runs) {
        // In the cases below, break leaves just the switch and reaches the shared lines after it,
        // while continue goes to the next run and skips them. That keeps runs without a win or a
        // loss out of the overall medians and currency sums.
        switch (r.end) {
            case SimulatedRun::End::Won:
                ++s.won;
                wonMinutes.push_back(r.seconds / 60);
                wonBattles.push_back(r.battles);
                wonEvents.push_back(r.events);
                wonPurchases.push_back(r.shopPurchases);
                wonBattleSeconds.push_back(r.battleSeconds);
                slow.push_back(
                    SimulateMath::PersonMinutes(r.battleSeconds, r.battles, r.events, r.shopPurchases, slowPace));
                quick.push_back(
                    SimulateMath::PersonMinutes(r.battleSeconds, r.battles, r.events, r.shopPurchases, quickPace));
                break;
            case SimulatedRun::End::Lost: {
                ++s.lost;
                ++s.lostAtStar[r.lostStar == -1 ? "boss" : "star " + std::to_string(r.lostStar)];
                ++s.lostInScene[r.lostScene.empty() ? "-" : r.lostScene];
                // Drops the level so that one enemy met at several levels is counted together:
                // "raider@3" and "raider@5" both become "raider". Without an '@', find gives npos
                // and substr keeps the whole text.
                const std::string killer = r.killer.substr(0, r.killer.find('@'));
                ++s.lostToEnemy[killer.empty() ? "-" : killer];
                break;
            }
            case SimulatedRun::End::Unfinished:
                ++s.unfinished;
                continue;
            case SimulatedRun::End::Crashed:
                ++s.crashed;
                continue;
            case SimulatedRun::End::Hung:
                ++s.hung;
                continue;
        }
        minutes.push_back(r.seconds / 60);
        stars.push_back(r.stars);
        currency += r.runCurrency;
        credits += r.credits;
    }
    // Every run counts in the rate: one that crashed, hung or did not end is no win.
    s.winRate = s.runs ? static_cast<double>(s.won) / s.runs : 0;
    // Takes all runs as trials, so the interval belongs to the win rate printed beside it.
    s.interval = SimulateMath::Wilson(s.won, s.runs);
    s.medianMinutes = SimulateMath::Median(minutes);
    s.medianWonMinutes = SimulateMath::Median(wonMinutes);
    s.medianStars = SimulateMath::Median(stars);
    s.wonBattles = SimulateMath::Median(wonBattles);
    s.wonEvents = SimulateMath::Median(wonEvents);
    s.wonPurchases = SimulateMath::Median(wonPurchases);
    s.wonBattleSeconds = SimulateMath::Median(wonBattleSeconds);
    s.personMinutesSlow = SimulateMath::Median(slow);
    s.personMinutesQuick = SimulateMath::Median(quick);
    // The currency sums took in won and lost runs only, so the divisor has to be the same set:
    // with 6 won, 2 lost and 2 crashed it is 8, not 10.
    const double ended = static_cast<double>(s.won + s.lost);
    s.meanRunCurrency = ended > 0 ? currency / ended : 0;
    s.meanCredits = ended > 0 ? credits / ended : 0;
    return s;
}

namespace {
std::string Pct(double f) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f %%", f * 100);
    return b;
}
std::string Num(double v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}
// Most frequent first, then by name.
std::vector<std::pair<std::string, int>> Ranked(const std::map<std::string, int>& m) {
    std::vector<std::pair<std::string, int>> v(m.begin(), m.end());
    // The map hands over its entries sorted by key, and a stable sort keeps that order among equal
    // counts. Counts of boss 2, star 1 5 and star 3 2 come out as star 1, boss, star 3; a plain
    // std::sort could swap the ties.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return v;
}
}  // namespace

std::string SimulationSummary::Markdown() const {
    std::ostringstream o;
    o << "# Simulated runs: " << mode << ", " << difficulty << "\n\n";
    o << "Fleet: `" << fleet << "`. Runs: " << runs << " (seeds " << (runsList.empty() ? 0 : runsList.front().seed)
      << " to " << (runsList.empty() ? 0 : runsList.back().seed) << ").\n\n";
    o << "| Won | Lost | Unfinished | Crashed | Hung | Win rate | 95 % interval |\n|---|---|---|---|---|---|---|\n";
    o << "| " << won << " | " << lost << " | " << unfinished << " | " << crashed << " | " << hung << " | "
      << Pct(winRate) << " | " << Pct(interval.low) << " – " << Pct(interval.high) << " |\n\n";
    o << "| Median run | Median won run | Median stars | Run currency per run | Credits per run |\n"
         "|---|---|---|---|---|\n";
    o << "| " << Num(medianMinutes) << " min | " << Num(medianWonMinutes) << " min | " << Num(medianStars, 0) << " | "
      << Num(meanRunCurrency, 0) << " | " << Num(meanCredits, 0) << " |\n\n";
    o << "A won run (medians): " << Num(wonBattles, 0) << " battles, " << Num(wonEvents, 0) << " events, "
      << Num(wonPurchases, 0) << " purchases at the trading post, " << Num(wonBattleSeconds / 60) << " min in battle "
      << "for the bot; for a person about " << Num(personMinutesQuick, 0) << "–" << Num(personMinutesSlow, 0)
      << " min (battles flown 2–3 times slower, and the screens between them read).\n\n";
    // Writes nothing for an empty map, so a set without losses gets no bare table heads.
    auto table = [&o](const char* head, const std::map<std::string, int>& m) {
        if (m.empty()) return;
        o << "| " << head << " | Lost runs |\n|---|---|\n";
        for (const auto& [k, n] : Ranked(m)) o << "| " << k << " | " << n << " |\n";
        o << "\n";
    };
    table("Lost at", lostAtStar);
    table("Lost in scene", lostInScene);
    table("Nearest enemy at the loss", lostToEnemy);
    // Holds the heading back until the first such run turns up.
    bool any = false;
    for (const SimulatedRun& r : runsList) {
        if (r.end == SimulatedRun::End::Won || r.end == SimulatedRun::End::Lost) continue;
        if (!any) o << "Runs that did not end in a win or a loss:\n\n";
        any = true;
        o << "- run " << r.index << " (seed " << r.seed << "): " << SimulatedRun::EndName(r.end)
          << (r.detail.empty() ? "" : ": " + r.detail) << "\n";
    }
    return o.str();
}

std::string SimulationSummary::Json() const {
    nlohmann::json j;
    j["mode"] = mode;
    j["difficulty"] = difficulty;
    j["fleet"] = fleet;
    j["runs"] = runs;
    j["won"] = won;
    j["lost"] = lost;
    j["unfinished"] = unfinished;
    j["crashed"] = crashed;
    j["hung"] = hung;
    j["winRate"] = winRate;
    j["interval95"] = {interval.low, interval.high};
    j["medianMinutes"] = medianMinutes;
    j["medianWonMinutes"] = medianWonMinutes;
    j["medianStars"] = medianStars;
    // Braces whose entries are all pairs starting with a string become a JSON object;
    // personMinutes holds two plain numbers and so becomes an array, quick pace first.
    j["wonRun"] = {{"battles", wonBattles},
                   {"events", wonEvents},
                   {"shopPurchases", wonPurchases},
                   {"battleSeconds", wonBattleSeconds},
                   {"personMinutes", {personMinutesQuick, personMinutesSlow}}};
    j["runCurrencyPerRun"] = meanRunCurrency;
    j["creditsPerRun"] = meanCredits;
    j["lostAt"] = lostAtStar;
    j["lostInScene"] = lostInScene;
    j["lostToEnemy"] = lostToEnemy;
    // Starting from an explicit array gives [] for no runs, where a default json value would be
    // written as null.
    nlohmann::json list = nlohmann::json::array();
    for (const SimulatedRun& r : runsList)
        list.push_back({{"index", r.index},
                        {"seed", r.seed},
                        {"end", SimulatedRun::EndName(r.end)},
                        {"detail", r.detail},
                        {"stars", r.stars},
                        {"battlesWon", r.battlesWon},
                        {"events", r.events},
                        {"battles", r.battles},
                        {"shopPurchases", r.shopPurchases},
                        {"battleSeconds", r.battleSeconds},
                        {"lostStar", r.lostStar},
                        {"lostScene", r.lostScene},
                        {"killer", r.killer},
                        {"runCurrency", r.runCurrency},
                        {"credits", r.credits},
                        {"seconds", r.seconds}});
    j["runList"] = list;
    return j.dump(2) + "\n";
}
