#pragma once
// A self-contained variant of the flight control for scenes without the touch layout: input axes
// ("Thrust", "Roll") set speed and roll, a joystick turns the ship, and the primary pointer button
// fires a simple projectile through the CustomPointer. Not used by the battle.
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"  // Joystick holds a handle to one

class ShipControl : public Component {
    NW_COMPONENT(ShipControl)
public:
    Handle<GameObject> actual_model;
    Handle<Joystick> joystick;
    Handle<Transform> weapon_hardpoint_1;
    Handle<GameObject> bullet;

    float turnspeed = 15;
    float rollSpeedModifier = 7;
    float pitchYaw_strength = 0.5f;
    bool use_banking = true;
    float speed = 20;
    float afterburner_speed = 40;
    float slow_speed = 4;
    float thrust_transition_speed = 5;
    float bank_angle_clamp = 360;
    float bank_rotation_speed = 3;
    float bank_rotation_multiplier = 1;
    float screen_clamp = 500;

    float yaw = 0, pitch = 0, roll = 0;
    bool afterburner_Active = false, slow_Active = false;
    float currentMag = 0;
    bool thrust_exists = true, roll_exists = true;
    float DZ = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void updateBanking();
    void Fire();
};
