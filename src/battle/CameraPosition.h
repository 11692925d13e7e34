#pragma once
// Carried by every player ship template: the battle camera's distance and height for this ship,
// which it hands to the chase camera when it first runs, and the poses the home scene's camera
// takes when the menu or the hangar shows the ship.
#include <glm/vec3.hpp>

#include "battle/CameraFlightFollow.h"
#include "platform/Object.h"
#include "platform/render/Camera.h"

class CameraPosition : public Component {
    NW_COMPONENT(CameraPosition)
public:
    Handle<CameraFlightFollow> cameraFlight;
    float followDistance = 3;
    float cameraElevation = 3;
    glm::vec3 positionCameraMenu{0.0f};
    glm::vec3 rotationCameraMenu{0.0f};
    glm::vec3 rotationCameraHangar{0.0f};

    void Start() override;
    bool WantsUpdate() const override { return false; }

    // Moves the main camera to this ship's menu pose (hangar rotation when `isHangar`) over 1 s.
    void FixCamera(bool isHangar);
    // Adds `delta` to the main camera's Euler angles.
    void MoveCamera(const glm::vec3& delta);

private:
    Handle<Camera> mainCamera;
};
