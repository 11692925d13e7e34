/*
 * A coroutine sends the roll rate to alternating peaks by tween, while Update adds that rate times
 * the frame time to the z angle.
 */
#include "home_ui/ShipRotateAnimation.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

void ShipRotateAnimation::Start() {
    StartCoroutine(Rocking());
}

void ShipRotateAnimation::Update() {
    Transform* t = transform();
    glm::vec3 e = t->GetLocalEulerAngles();
    e.z += rotateAngle * engine().time.deltaTime;
    t->SetLocalEulerAngles(e);
}

void ShipRotateAnimation::OnDestroy() {
    // The tweens are registered with this component as target, which is how they are found here.
    engine().tweens.Kill(this);
}

Routine ShipRotateAnimation::Rocking() {
    Handle<ShipRotateAnimation> self(this);
    for (float sign = 1;; sign = -sign) {
        engine()
            .tweens
            .To<float>([self] { return self ? self->rotateAngle : 0.0f; },
                       [self](const float& v) {
                           if (self) self->rotateAngle = v;
                       },
                       sign * rotatePower, 4.0f)
            .SetTarget(this);
        // Matches the tween's length, so one swing ends before the next begins.
        co_await WaitSeconds{4.0f};
    }
}
