/*
 * Start stops physics from rotating the object, so that Update can set its angles from the mouse:
 * pitch is accumulated in rotY, while yaw is read back from the transform each time.
 */
#include "battle/LookCamera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"

void LookCamera::Start() {
    if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>()) rb->freezeRotation = true;
}

void LookCamera::Update() {
    const Input& in = *engine().input;
    Transform* t = transform();
    if (in.GetMouseButton(1)) {
        rotY = std::clamp(rotY + in.GetAxis("Mouse Y") * mouseSensitivityY, -89.5f, 89.5f);
        const float yawNow = t->GetLocalEulerAngles().y;
        // Roll is written as zero on every turn, so no tilt can build up.
        t->SetLocalEulerAngles(glm::vec3(-rotY, yawNow + in.GetAxis("Mouse X") * mouseSensitivityX, 0.0f));
    }
    if (in.GetKey("U")) t->SetLocalPosition(glm::vec3(0.0f, 3500.0f, 0.0f));
}
