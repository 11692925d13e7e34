#include <gtest/gtest.h>

#include <cmath>

#include "battle/FlightFixture.h"
#include "battle/FlightMath.h"
#include "battle/GameController.h"
#include "battle/PlayerFlightControl.h"
#include "core/LocalizationManager.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "scenes/BattleScene.h"

namespace {
// Degrees a second the body turns about its up axis with the stick held fully sideways, measured
// over the second after the turn has had two seconds to settle.
float SettledYawRate(Engine& e, Transform& body, Joystick& stick) {
    auto run = [&](double seconds) {
        const double end = e.time.time + seconds;
        while (e.time.time < end) {
            stick.SetValue({1, 0});
            e.Step();
        }
    };
    run(2.0);
    const glm::vec3 before = body.Forward();
    const double t0 = e.time.time;
    run(0.5);
    return FlightMath::Angle(before, body.Forward()) / static_cast<float>(e.time.time - t0);
}
}  // namespace

TEST(BattleTurnRate, TheStickTorqueGivesTheAskedTurnRate) {
    for (float rate : {40.0f, 70.0f, 115.0f}) {
        SCOPED_TRACE(rate);
        FlightRig rig;
        rig.rb->angularDrag = 2.0f;
        rig.fc->turnspeed = TurnTorqueFor(rate, *rig.fc);
        EXPECT_NEAR(SettledYawRate(rig.e, *rig.body->transform(), *rig.stick), rate, rate * 0.1f);
    }
    // Without drag the turn never settles: the torque is left as it was.
    FlightRig loose;
    loose.rb->angularDrag = 0;
    loose.fc->turnspeed = 15;
    EXPECT_FLOAT_EQ(TurnTorqueFor(70, *loose.fc), 15);
}

TEST(BattleTurnRate, ABattleSceneTurnsThePlayersShipAtItsOwnRate) {
    LocalizationManager::Reset();
    Engine e;
    RegisterBattleScenes(e, {});
    ASSERT_TRUE(e.scenes.LoadSceneNow("battle_rim"));
    GameController* gc = nullptr;
    for (int i = 0; i < 10 && !(gc && gc->ShipPlayer()); ++i) {
        e.Step();
        if (GameObject* go = e.Find("GameController")) gc = go->GetComponent<GameController>();
    }
    ASSERT_TRUE(gc && gc->ShipPlayer());
    PlayerFlightControl* fc = gc->flightControl.Get();
    ASSERT_TRUE(fc && fc->joystick);
    const float rate = gc->ShipPlayer()->rotate;
    EXPECT_NEAR(SettledYawRate(e, *fc->transform(), *fc->joystick), rate, rate * 0.1f);
    LocalizationManager::Reset();
}
