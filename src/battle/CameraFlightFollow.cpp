#include "battle/CameraFlightFollow.h"

#include "battle/BattleLinks.h"
#include "battle/FlightMath.h"
#include "battle/PlayerFlightControl.h"
#include "platform/Engine.h"
#include "platform/Log.h"

CameraFlightFollow* CameraFlightFollow::instance = nullptr;

void CameraFlightFollow::Awake() {
    BattleLinks::Join(BattleLinks::Of(engine()).camera, instance, this);
}

void CameraFlightFollow::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).camera, instance, this);
}

glm::vec3 CameraFlightFollow::GoalPosition() const {
    const Transform* t = target.Get();
    const PlayerFlightControl* c = control.Get();
    if (!t || !c) return transform()->GetPosition();
    return t->TransformPoint(glm::vec3(yawMultiplier * c->yaw, camera_elevation, -follow_distance));
}

void CameraFlightFollow::FixedUpdate() {
    Transform* t = target.Get();
    if (!t) {
        missing_.Error("target", "(Flight Controls) Camera target is null!");
        return;
    }
    missing_.Clear("target");
    PlayerFlightControl* c = control.Get();
    if (!c) {
        missing_.Error("control", "(Flight Controls) Flight controller is null on camera!");
        return;
    }
    missing_.Clear("control");
    Engine& e = engine();
    const float dt = e.time.deltaTime;
    Transform* own = transform();
    const glm::vec3 goal = GoalPosition();
    glm::vec3 look = t->GetPosition() - own->GetPosition();
    own->SetPosition(FlightMath::Lerp(own->GetPosition(), goal, dt * follow_tightness));
    if (c->afterburner_Active && shake_on_afterburn) {
        for (int i = 0; i < 3; ++i) look[i] += e.random.Range(-afterburner_Shake_Amount, afterburner_Shake_Amount);
    }
    own->SetRotation(FlightMath::Slerp(own->GetRotation(), LookRotation(look, t->Up()), dt * rotation_tightness));
}
