#pragma once
// A player's flight rig as a battle scene sets it up: the physical body with the flight control,
// its banked model, the visible ship following the model, an on-screen stick and a chase camera.
#include "battle/CameraFlightFollow.h"
#include "battle/PlayerFlightControl.h"
#include "battle/ShipFollowing.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"

struct FlightRig {
    Engine e;
    GameObject* body = nullptr;
    Rigidbody* rb = nullptr;
    PlayerFlightControl* fc = nullptr;
    GameObject* model = nullptr;
    GameObject* ship = nullptr;
    Joystick* stick = nullptr;
    CameraFlightFollow* cam = nullptr;

    explicit FlightRig(bool withThrustAxis = true) {
        if (withThrustAxis) {
            AxisConfig thrust;
            thrust.positiveKey = "Space";
            e.input->ConfigureAxis("Thrust", thrust);
        }
        body = e.CreateObject("Flight");
        body->tag = "Player";
        rb = body->AddComponent<Rigidbody>();
        model = e.CreateObject("Model", body->transform());
        ship = e.CreateObject("Ship");
        auto* follow = ship->AddComponent<ShipFollowing>();
        follow->masterFollow = model->transform();
        follow->rotationSpeed = 160;
        stick = e.CreateObject("Stick")->AddComponent<Joystick>();
        GameObject* camObj = e.CreateObject("Camera");
        cam = camObj->AddComponent<CameraFlightFollow>();
        cam->target = body->transform();

        fc = body->AddComponent<PlayerFlightControl>();
        fc->actual_model = model;
        fc->playerShip = ship->transform();
        fc->joystick = stick;
        fc->cameraFlight = cam;
        cam->control = fc;
    }

    // One frame with a finger that already rests at `from` moving by `delta`.
    void Swipe(int finger, glm::vec2 from, glm::vec2 delta) {
        e.input->BeginTouch(finger, from);
        e.Step();
        e.input->MoveTouch(finger, from + delta);
        e.Step();
        e.input->EndTouch(finger, from + delta);
        e.Step();
    }
};
