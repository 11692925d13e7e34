#pragma once
// A path marker that names the next marker of its path. It carries data only: ships set to fly
// waypoints keep their heading, and nothing in the battle walks the path yet.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Waypoint : public Component {
    NW_COMPONENT(Waypoint)
public:
    Handle<Transform> nextTarget;

    bool WantsUpdate() const override { return false; }
};
