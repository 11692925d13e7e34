/*
 * Creates the objects a flown battle needs and wires them together. BuildPlayer chains three
 * objects by transform, body to model to collision, so turning the body carries the other two,
 * while moving the model leaves the rigidbody where it is.
 */
#include "scenes/FlightRig.h"

#include "battle/PlayerFlightControl.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"

namespace FlightRig {

void ConfigureAxes(Engine& engine) {
    AxisConfig thrust;
    thrust.positiveKey = "E";
    thrust.negativeKey = "Q";
    engine.input->ConfigureAxis("Thrust", thrust);
    AxisConfig roll;
    roll.positiveKey = "X";
    roll.negativeKey = "Z";
    engine.input->ConfigureAxis("Roll", roll);
}

GameObject* AddSun(Engine& engine) {
    GameObject* sun = engine.CreateObject("Sun");
    // A directional light is aimed by its rotation alone, so no position is set.
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    return sun;
}

PlayerRig BuildPlayer(Engine& engine, float angularDrag, float collisionRadius) {
    PlayerRig rig;
    rig.body = engine.CreateObject("PlayerFlight");
    rig.body->tag = "Player";
    rig.rigidbody = rig.body->AddComponent<Rigidbody>();
    rig.rigidbody->angularDrag = angularDrag;
    rig.control = rig.body->AddComponent<PlayerFlightControl>();
    rig.model = engine.CreateObject("Model", rig.body->transform());
    // The collision volume rides on the model, so a side-step carries it out of the way.
    rig.collision = engine.CreateObject("Collision", rig.model->transform());
    rig.collision->tag = "Player";
    rig.collision->AddComponent<SphereCollider>()->SetRadius(collisionRadius);
    // The control is added before the model and the collision volume exist, so its references to
    // them are filled in here, before the rig is returned.
    rig.control->actual_model = rig.model;
    rig.control->collisionMesh = rig.collision->transform();
    return rig;
}

}  // namespace FlightRig
