#pragma once
// The player's flight control: turns the joystick, swipes on the right half of the screen and the
// W/S/A/D keys into the motion of an invisible physical body. The visible ship follows the body's
// banked, side-stepping model (`actual_model`) through ShipFollowing, and the body flies where the
// visible ship points. Vertical swipes and W/S set the throttle, horizontal swipes and A/D trigger
// the evasive side-step with a barrel roll. One per battle scene (`instance`).
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"  // Joystick holds a handle to one

class CameraFlightFollow;
class Module;

class PlayerFlightControl : public Component {
    NW_COMPONENT(PlayerFlightControl)
public:
    static PlayerFlightControl* instance;

    Handle<GameObject> actual_model;
    Handle<Transform> collisionMesh;
    Handle<Transform> playerShip;
    Handle<CameraFlightFollow> cameraFlight;
    Handle<Joystick> joystick;

    float speed = 20;
    float afterburner_speed = 40;
    float slow_speed = 4;
    float thrust_transition_speed = 5;
    float turnspeed = 15;
    float rollSpeedModifier = 7;
    float roll = 0;
    float pitchYaw_strength = 0.5f;
    bool use_banking = true;
    float bank_angle_clamp = 360;
    float bank_rotation_speed = 3;
    float bank_rotation_multiplier = 1;
    float yaw = 0, pitch = 0;
    bool afterburner_Active = false, slow_Active = false;
    float slowMod = 1;
    float overSpeed = 0;
    float currentMag = 0;
    bool thrust_exists = true;
    bool isTrust = false;
    bool useManeuver = false;
    float maneurPower = 0;
    Handle<Rigidbody> _rigidbody;

    // Used only by fireShot.
    std::vector<Handle<Transform>> weaponPoint;
    int wpNum = 0;
    float fireError = 0;
    Handle<GameObject> bullet;
    Handle<Transform> target;

    // Kept for scene configuration; the battle does not read them.
    float shootRate = 0;
    bool isShooting = false;
    float screen_clamp = 500;
    bool roll_exists = true;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Reads this frame's touches on the right half of the screen.
    void Swipe();
    void updateBanking();
    // One side-step with barrel roll; ignored while another runs.
    Routine Maneuver(bool left);
    // Shakes the camera rig by the module's shake power (module buttons call it).
    void ShakeCam(Module& activeModule);
    void ShakeCam(float shakePower);
    void fireShot();

    float RotateAngle() const { return rotateAngle; }
    // Whether projectiles currently pass the visible ship (the evasive window of a manoeuvre).
    bool IsEvasive() const { return evasive; }

private:
    Routine SwipControl();
    void StartManeuver(bool left);
    void SetEvasion(bool on);

    float rotateAngle = 0;
    bool evasive = false;
};

// The camera rig and the flight control refer to each other.
#include "battle/CameraFlightFollow.h"
