#pragma once
// The pieces every flown battle starts from: the keys of the throttle and roll axes, the sun, and
// the player's flight rig (the physical body with the flight control, its banked model and the
// collision volume riding on the model).
class Engine;
class GameObject;
class PlayerFlightControl;
class Rigidbody;

namespace FlightRig {

// "Thrust" on E/Q and "Roll" on X/Z; the stick and the swipes drive the rest.
void ConfigureAxes(Engine& engine);

// The battle's directional light.
GameObject* AddSun(Engine& engine);

struct PlayerRig {
    GameObject* body = nullptr;  // tagged "Player", with the rigidbody and the flight control
    Rigidbody* rigidbody = nullptr;
    PlayerFlightControl* control = nullptr;
    GameObject* model = nullptr;      // child of the body; banks and side-steps
    GameObject* collision = nullptr;  // child of the model, tagged "Player", with a sphere collider
};

// Builds the rig and points the flight control at its model and collision volume.
PlayerRig BuildPlayer(Engine& engine, float angularDrag, float collisionRadius);

}  // namespace FlightRig
