#pragma once
// A pilot for the player's ship in scenarios, soak runs and benchmarks. It works the controls a
// person would: it steers the on-screen stick toward the nearest enemy, keeps the throttle near
// cruise with vertical swipes on the right half of the screen, swipes sideways to side-step an
// obstacle or a ship about to hit it, and keeps a finger on every module button while an enemy
// sits in its sights or the turret lock holds one (the lock aims the guns). All its choices come from the scene's
// state, so a seeded run repeats exactly.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "items/Weapon.h"
#include "platform/Object.h"

class FlightBot : public Component {
    NW_COMPONENT(FlightBot)
public:
    Handle<PlayerFlightControl> control;
    std::vector<Handle<SpaceAI>> enemies;
    Handle<ModuleButtonsUI> buttons;
    Handle<TurretLock> lock;  // optional: its lock counts as "in the sights"
    Handle<HpSystem> health;  // the ship's damage model: a hit makes the bot side-step
    float fireCone = 25;      // degrees off the nose: the weapons turn to the target themselves
    float turnCost = 1.5f;    // distance units a degree of turning is worth when picking a target
    float fireRange = 220;
    float dodgeDistance = 45;  // obstacles nearer than this ahead trigger a side-step
    float cruiseShare = 0.8f;  // of the flight control's top speed
    float standOff = 30;       // nearer than this the bot turns aside from its target
    float threatTime = 1.5f;   // seconds ahead the bot looks for a ship about to hit it
    float threatMiss = 7;      // ... passing nearer than this
    float gunnerRange = 250;   // when hit, the side-step goes away from an enemy this near ...
    float gunnerCone = 180;    // ... pointing within this many degrees of the bot
    int finger = 7;            // the touch id the bot's swipes use; the buttons take the next ones

    void Update() override;
    void OnDestroy() override;

    // Frames in which the bot held the buttons.
    int fireOrders() const { return fireOrders_; }
    int dodges() const { return dodges_; }
    SpaceAI* CurrentTarget() const { return current_.Get(); }
    bool Firing() const { return firing_; }

    // The stick position that turns `body` toward `direction` (world): full deflection at 45
    // degrees off, hard over the nearer way when the direction is behind.
    static glm::vec2 StickToward(const Transform& body, const glm::vec3& direction);

private:
    struct Gesture {
        int framesDone = 0;
        glm::vec2 from{0.0f}, delta{0.0f};
        bool active = false;
    };
    void StartSwipe(glm::vec2 delta);
    void StepGesture();
    void HoldButtons(bool hold);
    SpaceAI* PickTarget(const glm::vec3& nose);
    SpaceAI* Gunner(const glm::vec3& here) const;
    SpaceAI* Threat(const glm::vec3& here, const glm::vec3& velocity, glm::vec3& missPoint) const;

    Gesture gesture_;
    Handle<SpaceAI> current_;
    int fireOrders_ = 0;
    int dodges_ = 0;
    bool firing_ = false;
    float lastHealth_ = 0;
    bool struck_ = false;
    struct Hold {
        int finger = -1;  // none
        glm::vec2 at{0.0f};
    };
    std::vector<Hold> held_;  // one per button
};
