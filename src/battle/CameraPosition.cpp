/*
 * Copies this ship's distance and height into the chase camera once, at start, and later glides or
 * turns the main camera on request. The camera is held through a handle that FixCamera and
 * MoveCamera look up again when it is empty, so neither depends on Start having found it. With no
 * main camera, each of these methods returns without effect.
 */
#include "battle/CameraPosition.h"

#include "battle/CameraFlightFollow.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"

void CameraPosition::Start() {
    mainCamera = Camera::Main(engine());
    Camera* cam = mainCamera.Get();
    if (!cam) return;
    cameraFlight = cam->gameObject()->GetComponent<CameraFlightFollow>();
    if (CameraFlightFollow* f = cameraFlight.Get()) {
        f->follow_distance = followDistance;
        f->camera_elevation = cameraElevation;
    }
}

void CameraPosition::FixCamera(bool isHangar) {
    if (!mainCamera) mainCamera = Camera::Main(engine());
    Camera* cam = mainCamera.Get();
    if (!cam) return;
    Transform* t = cam->transform();
    Engine& e = engine();
    e.tweens
        .To<glm::vec3>([t] { return t->GetPosition(); }, [t](const glm::vec3& p) { t->SetPosition(p); },
                       positionCameraMenu, 1.0f)
        .SetTarget(cam->gameObject());
    // Menu and hangar share one position; only the rotation differs.
    const glm::quat goal = EulerToQuat(isHangar ? rotationCameraHangar : rotationCameraMenu);
    e.tweens.To<glm::quat>([t] { return t->GetRotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, goal, 1.0f)
        .SetTarget(cam->gameObject());
}

void CameraPosition::MoveCamera(const glm::vec3& delta) {
    if (!mainCamera) mainCamera = Camera::Main(engine());
    if (Camera* cam = mainCamera.Get()) {
        Transform* t = cam->transform();
        t->SetEulerAngles(t->GetEulerAngles() + delta);
    }
}
