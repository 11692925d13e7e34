#pragma once
// A pilot for the player's ship in scenarios, soak runs and benchmarks. It works the controls a
// person would: it steers the on-screen stick toward the nearest enemy, keeps the throttle near
// cruise with vertical swipes on the right half of the screen, swipes sideways to side-step an
// obstacle ahead, and holds fire on every weapon while an enemy sits in its sights. All its
// choices come from the scene's state, so a seeded run repeats exactly.
#include <vector>

#include <glm/vec2.hpp>

#include "battle/PlayerFlightControl.h"
#include "battle/SpaceAI.h"
#include "items/Weapon.h"
#include "platform/Object.h"

class FlightBot : public Component {
    NW_COMPONENT(FlightBot)
public:
    Handle<PlayerFlightControl> control;
    std::vector<Handle<SpaceAI>> enemies;
    std::vector<Handle<Weapon>> weapons;
    float fireCone = 12;        // degrees off the nose
    float fireRange = 220;
    float dodgeDistance = 45;   // obstacles nearer than this ahead trigger a side-step
    float cruiseShare = 0.8f;   // of the flight control's top speed
    int finger = 7;             // the touch id the bot's swipes use

    void Update() override;

    int fireOrders() const { return fireOrders_; }
    int dodges() const { return dodges_; }
    SpaceAI* CurrentTarget() const { return current_.Get(); }

private:
    struct Gesture {
        int framesDone = 0;
        glm::vec2 from{0.0f}, delta{0.0f};
        bool active = false;
    };
    void StartSwipe(glm::vec2 delta);
    void StepGesture();
    SpaceAI* PickTarget();

    Gesture gesture_;
    Handle<SpaceAI> current_;
    int fireOrders_ = 0;
    int dodges_ = 0;
};
