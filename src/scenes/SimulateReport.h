#pragma once
// The balance simulator's figures: how each run ended, and what a set of runs adds up to (win
// rate with its 95 % Wilson interval, median run length, where runs were lost, currencies per
// run), written as Markdown and as JSON. Kept apart from the processes that play the runs, so the
// arithmetic is tested on its own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SimulatedRun {
    enum class End { Won, Lost, Unfinished, Crashed, Hung };
    int index = 0;
    uint64_t seed = 0;
    End end = End::Unfinished;
    std::string detail;  // why a run did not end in a win or a loss (exit status, signal, pilot's why)
    int stars = 0;
    int battlesWon = 0;
    int events = 0;
    int battles = 0;  // fought, the lost one included
    int shopPurchases = 0;
    double battleSeconds = 0;  // the flight bot's time in battle
    int lostStar = -2;         // -1 the boss
    std::string lostScene;
    std::string killer;  // "id@level"
    int runCurrency = 0;
    int credits = 0;
    double seconds = 0;

    static const char* EndName(End e);
};

namespace SimulateMath {
struct Interval {
    double low = 0, high = 0;
};
// The 95 % Wilson score interval of `wins` successes in `runs` trials; [0, 0] for no trials.
Interval Wilson(int wins, int runs, double z = 1.959964);
// The median (the mean of the middle two for an even count); 0 for none.
double Median(std::vector<double> values);

// How long a person would take over a run of this shape. The bot's battle time is stretched by
// `slowdown` (a person aims and steers slower than the bot, which always knows where its target
// is), and every screen between the battles gets a person's reading and tapping time. The times
// per screen are the ones stated in docs/balance.md ("How long a run takes a person").
struct PersonPace {
    double slowdown = 2.5;
    double perBattle = 30;  // the star picked, the loading overlay both ways, reward window and tray
    double perEvent = 30;   // reading the event, its answers and its result
    double perPurchase = 15;
    double perRun = 60;  // mode selection, the first look at the map, the finish window
};
double PersonMinutes(double botBattleSeconds, int battles, int events, int purchases, const PersonPace& pace);
}  // namespace SimulateMath

struct SimulationSummary {
    std::string mode, difficulty, fleet;
    int runs = 0, won = 0, lost = 0, unfinished = 0, crashed = 0, hung = 0;
    double winRate = 0;
    SimulateMath::Interval interval;
    double medianMinutes = 0;     // over runs that ended in a win or a loss
    double medianWonMinutes = 0;  // over won runs
    double meanRunCurrency = 0;   // per run that ended
    double meanCredits = 0;
    double medianStars = 0;
    // The shape of a won run (medians over won runs): battles fought, events answered, purchases at
    // the trading post, the bot's seconds in battle; and what it comes to for a person at a slow
    // and at a quick pace (PersonPace with slowdown 3 and 2).
    double wonBattles = 0, wonEvents = 0, wonPurchases = 0, wonBattleSeconds = 0;
    double personMinutesSlow = 0, personMinutesQuick = 0;
    // Lost runs by where: "star k" / "boss", by scene, by killer's id (level dropped).
    std::map<std::string, int> lostAtStar, lostInScene, lostToEnemy;
    std::vector<SimulatedRun> runsList;

    static SimulationSummary Of(const std::vector<SimulatedRun>& runs, std::string mode, std::string difficulty,
                                std::string fleet);
    std::string Markdown() const;
    std::string Json() const;
};
