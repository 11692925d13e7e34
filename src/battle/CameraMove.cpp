#include "battle/CameraMove.h"

#include "platform/Engine.h"

void CameraMove::Start() {
    StartCoroutine(MoveProcess());
}

Routine CameraMove::MoveProcess() {
    for (;;) {
        if (Transform* t = target.Get()) {
            Transform* own = transform();
            const glm::vec3 gap = t->GetPosition() - own->GetPosition();
            // The world-space gap is applied along the camera's own axes, which makes the camera
            // swing wide in turns; the trailing shots rely on that look.
            own->Translate(gap * speed * engine().time.deltaTime, false);
            own->SetRotation(t->GetRotation());
        }
        co_await NextFrame{};
    }
}
