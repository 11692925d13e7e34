#pragma once
// Watches a sandbox fight and ends it: a win when every enemy is gone (a fight without enemies is
// never won), a loss when the player's ship is gone, otherwise a draw when the time runs out. At
// the end it stops the player's ship as a battle's end does, writes one summary line (outcome, time, enemies left,
// damage dealt and taken, the pilot's fire and side-steps and a digest of the final poses) and, when asked, quits the
// game.
#include <string>
#include <vector>

#include "battle/ControlTally.h"
#include "battle/PlayerFlightControl.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class SandboxReferee : public Component {
    NW_COMPONENT(SandboxReferee)
public:
    std::vector<Handle<GameObject>> enemies;
    Handle<GameObject> playerShip;   // the object with the player's damage model
    Handle<GameObject> playerModel;  // the visible ship, removed when the player loses
    Handle<PlayerFlightControl> flight;
    // The pilot's fire and side-steps, counted from the controls whoever flies.
    ControlTally controls;
    float timeLimit = 90;       // 0 or less: no time limit
    bool printSummary = false;  // the summary also goes to the standard output
    bool quitAtEnd = false;

    void Start() override;
    void Update() override;

    bool finished() const { return finished_; }
    const std::string& outcome() const { return outcome_; }
    const std::string& summary() const { return summary_; }
    float damageDealt() const;
    int EnemiesLeft() const;
    float damageTaken() const { return taken_.lost; }

private:
    // What a damage model has lost so far; a destroyed one counts as fully lost.
    struct Tracked {
        Handle<GameObject> object;
        float full = 0, lost = 0;
    };
    static void Refresh(Tracked& t);
    void Finish(const std::string& outcome);
    std::string Digest() const;

    std::vector<Tracked> tracked_;
    Tracked taken_;
    bool finished_ = false;
    std::string outcome_, summary_;
    double startTime_ = 0;
};
