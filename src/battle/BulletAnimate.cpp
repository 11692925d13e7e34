#include "battle/BulletAnimate.h"

#include "platform/Engine.h"

void BulletAnimate::Start() {
    AnimStart();
}

void BulletAnimate::AnimStart() {
    if (animType == AnimType::Vibrate) Vibrate();
}

void BulletAnimate::Vibrate() {
    Transform* t = animTarget.Get();
    // A zero-length shake would re-arm itself endlessly within one frame.
    if (!t || animDuration <= 0) return;
    Handle<Transform> target = animTarget;
    Handle<BulletAnimate> self(this);
    tween_ = engine().tweens.Shake([target] { return target ? target->GetLocalPosition() : glm::vec3(0.0f); },
                                   [target](const glm::vec3& p) {
                                       if (target) target->SetLocalPosition(p);
                                   },
                                   animDuration, glm::vec3(animPower), 10, 90, false);
    // The chain is re-armed from the completion callback; the handle keeps it from touching a
    // component that has gone, and the target binding ends it with the model.
    tween_.SetTarget(t->gameObject()).OnComplete([self] {
        if (self) self->Vibrate();
    });
}

void BulletAnimate::OnDestroy() {
    tween_.Kill(false);
}
