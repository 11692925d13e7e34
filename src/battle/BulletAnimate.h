#pragma once
// Makes a projectile's model jitter in flight (a plasma bolt that shivers around its path). Only
// the vibrating kind moves anything; the other kinds are kept for content that names them.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

class BulletAnimate : public Component {
    NW_COMPONENT(BulletAnimate)
public:
    enum class AnimType { Vibrate = 0, LeftRight = 1, TopDown = 2 };

    AnimType animType = AnimType::Vibrate;
    Handle<Transform> animTarget;
    float animPower = 0.1f;
    float animDuration = 0.5f;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Entry point for animation events; starts the same animation as the first run.
    void AnimStart();
    // One shake of animTarget's position; it restarts itself when it completes, for ever.
    void Vibrate();
    void LeftRight() {}
    void TopDown() {}

    const TweenHandle& CurrentTween() const { return tween_; }

private:
    TweenHandle tween_;
};
