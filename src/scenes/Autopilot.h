#pragma once
// The autopilot: plays the game from a first start as a player would, tapping the real screens by
// their object names through the same steps the scenarios use (never calling the managers behind
// the screens). It names the pilot, flies the campaign with the flight bot, fits and upgrades what
// it owns, opens boxes, claims missions and enters the raids once they open: easy, then medium,
// then hard. It reads the game's state only to decide what to tap next.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Engine;
class ScenarioRunner;

struct AutopilotSettings {
    // Simulated hours of play before it gives up (frames x frame step).
    double hours = 40;
    // Where to stop with success: "" (a raid won on every difficulty), "dungeon" (the first raid
    // is open and the pilot may enter it: nothing of the raid is played), "easy" or "medium"
    // (the first win on that difficulty).
    std::string until;
    std::string pilotName = "Autopilot";
};

class Autopilot {
public:
    Autopilot(Engine& engine, AutopilotSettings settings);
    ~Autopilot();

    // Plays until the goal, the hours limit or a fault, writing a progress line per milestone and
    // the summary line to `out`. Returns the exit code: 0 on reaching the goal, 3 when the hours
    // ran out first, 1 on a fault (the reason on stderr).
    int Run(std::FILE* out);
    const std::string& summary() const { return summary_; }
    const std::string& failure() const { return failure_; }

    // The stop points `until` accepts.
    static bool KnownStop(const std::string& until);

private:
    struct Tally {
        int won = 0, lost = 0;
    };
    struct Flow {
        long long earned = 0, spent = 0;
    };

    bool Do(const std::string& line);
    bool Holds(const std::string& assertion) const;
    bool WaitFor(const std::function<bool()>& until, double seconds, const std::string& what);
    bool WaitShown(const std::string& path, double seconds);
    bool ScrollIntoView(const std::string& viewport, const std::string& item, const std::string& cover);
    void Milestone(const std::string& text);
    void Sample();
    double Hours() const;
    bool Fail(const std::string& why);

    bool NameEntry();
    bool GoHome();
    bool Housekeeping();
    bool FittingPass();
    int BuyBoxes();
    std::string NextCampaign() const;
    bool ClaimMissions();
    bool OpenInventory();
    bool CloseInventory();
    bool OpenBoxes();
    bool FitBest();
    bool ScrapSurplus();
    bool Upgrade();
    bool UpgradeShip();
    bool PlayCampaign();
    bool PlayRaid(int difficulty);
    bool CloseRewardWindow();

    // What the game shows now, read to choose the next tap.
    int PlayerLevel() const;
    int RaidStage() const;
    std::string RaidId() const;

    Engine& engine_;
    AutopilotSettings settings_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::string failure_, summary_;
    std::FILE* out_ = nullptr;
    std::map<std::string, long long> lastBalance_;
    std::map<std::string, Flow> flow_;
    Tally campaign_;
    Tally raids_[3];
    std::map<std::string, int> lostInARow_;
    int lastLevel_ = 0;
    int upgrades_ = 0, boxes_ = 0, boxesBought_ = 0, scrapped_ = 0, claims_ = 0, fits_ = 0;
    bool campaignFirst_ = false;
};
