/*
 * Flies a ship from the joystick and input axes, and shoots where the pointer aims. Each physics
 * step reads the controls into pitch, yaw and roll, eases currentMag toward the wanted speed, then
 * applies torque and velocity to the rigid body; banking comes last and works on the visible model
 * with the same yaw. Firing is separate: Update watches the button and Fire sends one projectile.
 */
#include "battle/ShipControl.h"

#include <algorithm>

#include "battle/BattleLinks.h"
#include "battle/CustomPointer.h"
#include "battle/FlightControls.h"
#include "battle/FlightMath.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Joystick.h"

void ShipControl::Start() {
    if (CustomPointer* p = BattleLinks::Of(engine()).pointer.Get()) DZ = p->deadzone_radius;
    FlightControls::CheckAxes(*engine().input, thrust_exists, roll_exists);
}

void ShipControl::FixedUpdate() {
    if (!actual_model) {
        Log::Error("(FlightControls) Ship model is missing! Set actual_model on the ship control.");
        return;
    }
    const Input& in = *engine().input;
    const float dt = engine().time.deltaTime;
    // Without a joystick, pitch and yaw keep their last values rather than returning to zero.
    if (Joystick* js = joystick.Get()) {
        pitch = js->Vertical();
        yaw = js->Horizontal();
    }
    if (roll_exists) roll = -(in.GetAxis("Roll") * rollSpeedModifier);

    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    currentMag = body ? body->GetSpeed() : 0.0f;
    if (thrust_exists) {
        const float thrust = in.GetAxis("Thrust");
        float goal = speed;
        afterburner_Active = thrust > 0;
        slow_Active = thrust < 0;
        if (thrust > 0) goal = afterburner_speed;
        else if (thrust < 0) goal = slow_speed;
        // Only the sign of the axis picks the goal. At speed 20 with the afterburner goal 40, a
        // 0.02 s step covers 5 * 0.02 = 0.1 of the gap and gives 22.
        currentMag = FlightMath::Lerp(currentMag, goal, thrust_transition_speed * dt);
    }
    if (body) {
        const glm::vec3 torque(pitch * turnspeed * dt, yaw * turnspeed * dt,
                               dt * roll * turnspeed * rollSpeedModifier * 0.5f);
        body->AddRelativeTorque(torque, Rigidbody::ForceMode::Acceleration);
        // Overwrites the whole velocity, so sideways drift is dropped and the ship goes where its
        // nose points.
        body->SetVelocity(transform()->Forward() * currentMag);
    }
    if (use_banking) updateBanking();
}

void ShipControl::updateBanking() {
    GameObject* model = actual_model.Get();
    if (!model) return;
    FlightControls::Bank(*transform(), *model->transform(), yaw, turnspeed, engine().time.deltaTime,
                         {bank_rotation_multiplier, bank_angle_clamp, bank_rotation_speed});
}

void ShipControl::Update() {
    if (engine().input->GetMouseButtonDown(0)) Fire();
}

void ShipControl::Fire() {
    Transform* hardpoint = weapon_hardpoint_1.Get();
    if (!hardpoint) {
        Log::Error("(FlightControls) Trying to fire weapon, but no hardpoint set up!");
        return;
    }
    GameObject* tpl = bullet.Get();
    if (!tpl) {
        Log::Error("(FlightControls) Trying to fire weapon, but no bullet set up!");
        return;
    }
    Engine& e = engine();
    Camera* cam = Camera::Main(e);
    if (!cam) {
        Log::Error("(FlightControls) Trying to fire weapon, but no main camera found!");
        return;
    }
    // Created only after the hardpoint, bullet and camera checks, so a failed attempt leaves no
    // stray object.
    GameObject* shot = e.Instantiate(*tpl, hardpoint->GetPosition(), hardpoint->GetRotation());
    const CustomPointer* pointer = BattleLinks::Of(e).pointer.Get();
    glm::vec2 aim = pointer ? pointer->pointerPosition : e.input->ScreenSize() * 0.5f;
    if (pointer && pointer->center_lock) aim = e.input->ScreenSize() * 0.5f;
    const Ray ray = cam->ScreenPointToRay(glm::vec3(aim, 0.0f));
    RaycastHit hit;
    glm::vec3 force;
    if (e.physics().Raycast(ray.origin, ray.direction, hit)) {
        // The ray starts at the camera but the shot at the hardpoint, so the shot is turned to
        // meet the hit point; with no hit it is pushed parallel to the ray instead.
        shot->transform()->LookAt(hit.point);
        force = shot->transform()->Forward() * 9000.0f;
    } else {
        force = ray.direction * 9000.0f;
    }
    if (Rigidbody* rb = shot->GetComponent<Rigidbody>()) rb->AddForce(force);
}
