/*
 * Turns touches, keys and a controller into the flight of the player's ship. Swipe and Update
 * adjust the throttle slow_speed, and Update also limits it and derives slowMod, the divisor that
 * dulls turning. FixedUpdate then reads the steering, applies torque to the body and sets its
 * velocity along the visible ship's forward direction. Side-steps run in the Maneuver coroutine,
 * which animates the model and sets rotateAngle for Update to apply. Firing and camera shake stand
 * apart from this loop and act when called.
 */
#include "battle/PlayerFlightControl.h"

#include "battle/BattleLinks.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFlightFollow.h"
#include "battle/FlightControls.h"
#include "battle/FlightInputs.h"
#include "battle/FlightMath.h"
#include "battle/HpSystem.h"
#include "items/Module.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Joystick.h"

PlayerFlightControl* PlayerFlightControl::instance = nullptr;

void PlayerFlightControl::Start() {
    _rigidbody = gameObject()->GetComponent<Rigidbody>();
    BattleLinks::Join(BattleLinks::Of(engine()).flightControl, instance, this);
    StartCoroutine(SwipControl());
    roll = 0;
    FlightControls::CheckAxes(*engine().input, thrust_exists, roll_exists);
}

void PlayerFlightControl::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).flightControl, instance, this);
}

Routine PlayerFlightControl::SwipControl() {
    for (;;) {
        Swipe();
        co_await NextFrame{};
    }
}

void PlayerFlightControl::Swipe() {
    const Input& in = *engine().input;
    const int half = static_cast<int>(in.ScreenWidth()) / 2;
    for (const Touch& t : in.Touches()) {
        // Touches on the left half of the screen are ignored here.
        if (!(t.position.x > static_cast<float>(half))) continue;
        if (t.phase != Touch::Phase::Moved) continue;
        const float dx = t.deltaPosition.x, dy = t.deltaPosition.y;
        // A mostly vertical drag changes the throttle, by 1 for every 100 units of travel.
        if (std::abs(dx) < std::abs(dy)) slow_speed += dy / 100.0f;
        // Sideways travel adds up over frames: more than 200 units net to the right takes the sum
        // past 100, where Update starts a side-step.
        maneurPower += dx * 0.5f;
    }
}

void PlayerFlightControl::StartManeuver(bool left) {
    StartCoroutine(Maneuver(left));
}

void PlayerFlightControl::Update() {
    const Input& in = *engine().input;
    const float dt = engine().time.deltaTime;
    if (in.GetKey("W")) slow_speed += dt * 15.0f;
    if (in.GetKey("S")) slow_speed -= dt * 15.0f;
    // Reacts to the release, so holding the key does not ask for a side-step on every frame.
    if (in.GetKeyUp("A")) StartManeuver(true);
    if (in.GetKeyUp("D")) StartManeuver(false);
    // The controller: triggers move the throttle as W and S do, the d-pad side-steps.
    slow_speed += dt * 15.0f * FlightInputs::PadThrottle(in.gamepad());
    if (const int side = FlightInputs::PadSideStep(in.gamepad())) StartManeuver(side < 0);
    if (maneurPower > 100.0f) {
        // Cleared first, or the same swipe would trigger again on the next frame. The charge is
        // spent even if a running manoeuvre makes the request come to nothing.
        maneurPower = 0;
        StartManeuver(false);
    }
    if (maneurPower < -100.0f) {
        maneurPower = 0;
        StartManeuver(true);
    }
    if (slow_speed < 0) slow_speed = 0;
    if (slow_speed > speed) {
        // Overspeed sinks back, faster the further above the top speed, and dulls the turning.
        afterburner_Active = slow_Active = true;
        overSpeed = slow_speed - speed;
        // With speed 10, slow_speed 14 and a frame of 0.1 s, overSpeed is 4, the throttle drops by
        // 0.5 to 13.5, and slowMod becomes 5, leaving a fifth of the turning torque. However hard
        // the input pushes, the result stays within one and a half times the top speed.
        slow_speed = std::min(slow_speed - dt * (overSpeed + 1.0f), 1.5f * speed);
        slowMod = overSpeed + 1.0f;
    } else {
        afterburner_Active = slow_Active = false;
        slowMod = 1;
    }
    if (Transform* ship = playerShip.Get()) {
        glm::vec3 e = ship->GetEulerAngles();
        // Despite its name, rotateAngle is a rate in degrees per second, which Maneuver raises and
        // brings back to zero.
        e.z += rotateAngle * dt;
        ship->SetEulerAngles(e);
    }
}

void PlayerFlightControl::FixedUpdate() {
    const float dt = engine().time.deltaTime;
    float h = 0, v = 0;
    if (Joystick* js = joystick.Get()) {
        h = js->Horizontal();
        v = js->Vertical();
    }
    // A controller's stick or the arrow keys steer as well; the one pushed further wins.
    if (const glm::vec2 other = FlightInputs::Steer(*engine().input);
        other.x * other.x + other.y * other.y > h * h + v * v) {
        h = other.x;
        v = other.y;
    }
    pitch = v * pitchYaw_strength * -0.5f;
    yaw = h * pitchYaw_strength;

    Rigidbody* body = _rigidbody.Get();
    // Starts from the body's real speed, so after a collision the ship picks up again gradually
    // instead of jumping back to its throttle setting.
    currentMag = body ? body->GetSpeed() : 0.0f;
    if (thrust_exists) {
        float goal;
        if (isTrust) {
            goal = afterburner_speed;
            afterburner_Active = true;
            slow_Active = false;
        } else {
            goal = slow_speed;
            afterburner_Active = false;
            slow_Active = true;
        }
        currentMag = FlightMath::Lerp(currentMag, goal, thrust_transition_speed * dt);
    }
    if (body) {
        const glm::vec3 torque(pitch * turnspeed / slowMod * dt, yaw * turnspeed / slowMod * dt,
                               dt * roll * turnspeed / slowMod * (rollSpeedModifier * 0.5f));
        body->AddRelativeTorque(torque, Rigidbody::ForceMode::Acceleration);
        // Replaces the whole velocity, so sideways drift does not survive a step. Without a
        // visible ship the body keeps the velocity it has.
        if (Transform* ship = playerShip.Get()) body->SetVelocity(ship->Forward() * currentMag);
    }
    // Banking uses the yaw worked out above, so it has to follow the steering.
    if (use_banking) updateBanking();
}

void PlayerFlightControl::updateBanking() {
    GameObject* model = actual_model.Get();
    if (!model) return;
    FlightControls::Bank(*transform(), *model->transform(), yaw, turnspeed, engine().time.deltaTime,
                         {bank_rotation_multiplier, bank_angle_clamp, bank_rotation_speed});
}

void PlayerFlightControl::SetEvasion(bool on) {
    evasive = on;
    // Projectiles pass the ship's damage model: on the visible ship, or on the collision volume
    // when the volume carries it.
    HpSystem* hp = nullptr;
    if (Transform* ship = playerShip.Get()) hp = ship->gameObject()->GetComponent<HpSystem>();
    // The volume is consulted only when the visible ship has no damage model, so at most one model
    // gets the flag.
    if (!hp)
        if (Transform* volume = collisionMesh.Get()) hp = volume->gameObject()->GetComponent<HpSystem>();
    if (hp) hp->evasion = on;
}

// One side-step lasts 3.5 s: the spin builds up for 0.75 s, dies away for 0.75 s while hits are
// evaded, and the remaining 2 s cover the slide back and a pause. Requests made meanwhile are
// dropped, not queued.
Routine PlayerFlightControl::Maneuver(bool left) {
    if (useManeuver) co_return;
    GameObject* model = actual_model.Get();
    if (!model) co_return;
    useManeuver = true;
    Engine& e = engine();
    Transform* mt = model->transform();
    auto getX = [mt] { return mt->GetLocalPosition().x; };
    auto setX = [mt](float x) {
        glm::vec3 p = mt->GetLocalPosition();
        p.x = x;
        mt->SetLocalPosition(p);
    };
    auto getRoll = [this] { return rotateAngle; };
    auto setRoll = [this](float a) { rotateAngle = a; };

    // The slide out takes 1.5 s, the length of the two waits before the slide back, so the two
    // tweens do not compete for the same coordinate.
    e.tweens.To(getX, setX, left ? -5.0f : 5.0f, 1.5f).SetTarget(model);
    e.tweens.To(getRoll, setRoll, left ? 400.0f : -400.0f, 0.75f).SetTarget(this);
    co_await WaitSeconds{0.75};

    // Starts as the first spin tween reaches its end and brings the rate back to zero, so Update
    // stops turning the ship.
    e.tweens.To(getRoll, setRoll, 0.0f, 0.75f).SetTarget(this);
    SetEvasion(true);
    co_await WaitSeconds{0.75};

    // The model may have been destroyed during the waits, and the lambdas hold a plain pointer to
    // its transform, so the handle is checked again.
    if (actual_model) e.tweens.To(getX, setX, 0.0f, 1.0f).SetTarget(model);
    SetEvasion(false);
    co_await WaitSeconds{2.0};
    useManeuver = false;
}

void PlayerFlightControl::ShakeCam(Module& activeModule) {
    ShakeCam(activeModule.shakePower);
}

// Gives one kick of up to p degrees either way on each axis, added to the camera's present angles.
// Without a follow camera it does nothing.
void PlayerFlightControl::ShakeCam(float p) {
    CameraFlightFollow* cam = cameraFlight.Get();
    if (!cam) return;
    Random& rnd = engine().random;
    glm::vec3 offset;
    for (int i = 0; i < 3; ++i) offset[i] = rnd.Range(-p, p);
    Transform* t = cam->transform();
    t->SetEulerAngles(t->GetEulerAngles() + offset);
}

void PlayerFlightControl::fireShot() {
    GameObject* tpl = bullet.Get();
    if (!tpl) {
        Log::Error("(FlightControls) Trying to fire, but no bullet template is set up!");
        return;
    }
    Engine& e = engine();
    if (!Camera::Main(e)) {
        Log::Error("(FlightControls) Trying to fire, but the scene has no main camera!");
        return;
    }
    if (weaponPoint.empty()) {
        Log::Error("(FlightControls) Trying to fire, but no weapon point is set up!");
        return;
    }
    // Brings the index back into range if the list of weapon points has become shorter since the
    // last shot.
    if (wpNum < 0 || wpNum >= static_cast<int>(weaponPoint.size())) wpNum = 0;
    Transform* point = weaponPoint[static_cast<size_t>(wpNum)].Get();
    // Moves on before the point is checked, so a missing point costs one shot but does not hold up
    // the rotation.
    wpNum = (wpNum + 1) % static_cast<int>(weaponPoint.size());
    if (!point) return;
    GameObject* shot = e.Instantiate(*tpl, point->GetPosition(), point->GetRotation());

    const glm::vec3 origin = transform()->GetPosition();
    glm::vec3 dir = transform()->Forward();
    if (Transform* t = target.Get()) {
        const glm::vec3 to = t->GetPosition() - origin;
        // Normalizing a zero vector would give NaN, so a target at the ship's own position leaves
        // the aim straight ahead.
        if (glm::length(to) > 1e-6f) dir = glm::normalize(to);
    }
    glm::vec3 error;
    // The spread is added to the force, not to an angle: an error of 90 across a push of 9000
    // turns the shot by about half a degree.
    for (int i = 0; i < 3; ++i) error[i] = e.random.Range(-fireError, fireError);

    RaycastHit hit;
    glm::vec3 force;
    if (e.physics().Raycast(origin, dir, hit)) {
        // The ray starts at the ship while the shot starts at its weapon point, so the shot is
        // turned towards the point hit, and fire from different weapon points converges there.
        shot->transform()->LookAt(hit.point);
        force = error + shot->transform()->Forward() * 9000.0f;
    } else {
        // With nothing hit, the shot keeps the weapon point's rotation and just the push follows
        // the aim.
        force = error + dir * 9000.0f;
    }
    if (Rigidbody* rb = shot->GetComponent<Rigidbody>()) rb->AddForce(force);
}
