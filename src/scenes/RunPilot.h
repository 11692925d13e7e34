#pragma once
// Plays one dungeon run through the real screens, tapping them as a player would: from the home
// screen (naming the pilot on a first start, the raid's mode and difficulty on the mode selection,
// or Continue for a run in progress) over the star map's stars and events and their battles, flown
// by the flight bot, to the finish window and home again. It reads only what the screens show a
// player (open stars and their kinds, hull and armour, the answers offered) and taps widgets by
// their stable names with a finger of its own, as the scenario steps do, so a run played by it
// goes through the same code a person's taps reach.
//
// Policy, in order, on the star map:
//   1. the trading post, while it sells something the rules below want and the scrap pays for;
//   2. the boss as soon as its button opens;
//   3. hull below `lowHull` or armour below `lowArmor`: an event star if one is open (events are
//      where a run heals), else a battle;
//   4. otherwise a battle star, else an event star; among stars of a kind the oldest (lowest k).
// An event is answered by the offered answer whose drawable outcomes are worth most on average:
// hull and armour healed (weighed `healWeight` times more while low), items gained, less the run
// currency a reset would take; ties go to the first answer. Rewards are all taken into the hold;
// the finish window is closed without a video.
// At the trading post, one purchase at a time, in this order: a hull repair while the hull is below
// `repairHull`, an armour patch while the armour is below `repairArmor`, then goods (modules,
// boxes) with scrap to spare: what is left after the price still pays for every repair not yet
// bought, so a later low hull can be mended. Nothing wanted or affordable: the post is left.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/GameController.h"
#include "core/ShopOfferInfo.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/StarInMap.h"
#include "dungeon/StructureDange.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class Engine;

struct RunPilotPolicy {
    // Where to start from the home screen: the dungeon mode and difficulty (0 easy, 1 medium,
    // 2 hard) picked on the mode selection. An empty mode continues the run in progress.
    std::string mode = "dange_frontier";
    int difficulty = 0;
    std::string pilotName = "Pilot";  // typed at the name entry of a first start
    float lowHull = 0.5f;
    float lowArmor = 0.25f;
    float healWeight = 3.0f;
    // The trading post mends the hull below this and the armour below that.
    float repairHull = 0.75f;
    float repairArmor = 0.5f;
    bool buyGoods = true;  // spare scrap buys the post's goods
    // Seconds a widget is shown before it is tapped (a player takes in the screen first).
    float settleSeconds = 0.6f;
    // Unscaled seconds an event is read before it is answered.
    float readSeconds = 6.0f;
    // The run is given up (Result::TimedOut) after this much unscaled game time, or when nothing
    // could be tapped for `stuckSeconds` outside a battle.
    double timeLimitSeconds = 4 * 3600.0;
    double stuckSeconds = 120.0;
    // A battle still on after this much unscaled time (an enemy the bot never finds) ends the run
    // as TimedOut: a person would give up too.
    double battleLimitSeconds = 600.0;
    int finger = 31;  // the touch id of the pilot's taps (the flight bot uses 7 and up)
};

struct RunPilotReport {
    enum class Result { Running, Won, Lost, NotStarted, TimedOut, Stuck };
    Result result = Result::Running;
    std::string why;     // for NotStarted / Stuck: what the pilot could not do
    std::string layout;  // the run's map layout id
    int starsCompleted = 0;
    int battlesWon = 0;
    int eventsAnswered = 0;
    int shopVisits = 0;     // times the trading post was opened
    int shopPurchases = 0;  // offers bought there
    // Where a lost run ended: the star's record index k (Star_k; -1 the boss), its template index
    // in the layout, the battle scene, and each enemy of the battle as "id@level". `killer` is the
    // enemy nearest the ship when it was destroyed.
    int lostStar = -2;  // -2: not lost in a battle
    int lostStarTemplate = -1;
    std::string lostScene;
    std::vector<std::string> lostEnemies;
    std::string killer;
    int runCurrency = 0;  // run currency the finish window converted
    int credits = 0;      // common currency it paid
    double seconds = 0;   // unscaled game time from the pilot's start to the end of the run
    double battleSeconds = 0;
    std::vector<double> battleTimes;  // each battle's length, in the order fought

    bool Finished() const { return result != Result::Running; }
    static const char* ResultName(Result r);
    // One line: "runpilot: result=won layout=… stars=… …".
    std::string Line() const;
    std::string Json() const;
};

class RunPilot : public Component {
    NW_COMPONENT(RunPilot)
public:
    // Puts a pilot into the persistent scene, where it lives across scene loads until the run is
    // over; `onDone` is told the report once, in the frame the pilot is back home (or gives up).
    // The engine must be running the game's scenes (preload, home, map, battles).
    static RunPilot* Start(Engine& engine, RunPilotPolicy policy,
                           std::function<void(const RunPilotReport&)> onDone = nullptr);

    RunPilotPolicy policy;
    std::function<void(const RunPilotReport&)> onDone;

    const RunPilotReport& report() const { return report_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The answer the policy takes among those a star offers at this hull and armour (the index k
    // of Answer_k among the offered ones), or -1 when none is offered.
    static int ChooseAnswer(const StarInMapEvent& star, float hull, float armor, int runCurrency,
                            const RunPilotPolicy& policy);
    // The trading post's offer the policy buys next (its index among `offers`), or -1 to leave.
    // `records` are the run's records of the post's stock (sold ones, the goods drawn).
    static int ChooseOffer(const std::vector<MapShopOffer>& offers, const std::vector<ShopOfferInfo>& records,
                           float hull, float armor, int runCurrency, const RunPilotPolicy& policy);

private:
    bool Act();
    bool ActHome();
    bool ActMap();
    bool ActShop(GameInfoManager& run);
    // The open trading post's star (its record index) and its offers, or -1 / null.
    int ShopStar(const DangeInfo& info, const StarInMapShop** shop) const;
    void WatchBattle(GameController& controller);
    bool TapWhenSettled(const std::string& path);
    bool Shown(const std::string& path, bool needInteractable = true) const;
    void Finish(RunPilotReport::Result result, const std::string& why = {});

    // Feeds the pilot's finger and typing before the frame's other systems, as the platform feeds a
    // player's: a finger put down one frame lifts the next, so the widgets see a whole tap.
    struct Feeder : EngineSystem {
        Input* input = nullptr;
        int finger = 0;
        bool down = false, up = false;
        glm::vec2 at{0.0f};
        std::string text;
        void BeginFrame() override;
        bool Busy() const { return down || up || !text.empty(); }
    };
    Feeder feeder_;
    RunPilotReport report_;
    double startedAt_ = 0;
    double lastActionAt_ = 0;
    // The widget waited on and since when it has been shown.
    std::string settling_;
    double settlingSince_ = 0;
    // Home: what has been done toward starting the run.
    bool runStarted_ = false;
    bool typedName_ = false;
    bool typedText_ = false;
    int messagesOk_ = 0;
    bool pickedMode_ = false;
    bool pickedDifficulty_ = false;
    // Map: the star picked last, for its event's answer and the battle's report.
    int pickedStar_ = -2;
    int pickedTemplate_ = -1;
    double eventOpenedAt_ = -1;
    bool leaving_ = false;  // a tap loads another scene: nothing more is tapped until it is there
    std::string lastScene_;
    // Battle: the controller watched and what it has reported.
    Handle<GameController> battle_;
    bool lastBattleWon_ = false;
    double battleStartedAt_ = 0;
    bool battleOver_ = false;
    bool tookAll_ = false;
    bool finishSeen_ = false;
    bool finishing_ = false;
    bool reported_ = false;
    static constexpr int kMaxRepeats = 30;
    std::string lastTapped_;
    int repeats_ = 0;
};
