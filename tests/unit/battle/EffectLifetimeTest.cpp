/*
 * Checks that short-lived battle effects run for their time and leave nothing behind. AutoDestroy
 * is watched through a Handle that turns false once its object is gone. The BulletAnimate tests
 * share MakeBolt, which puts a model under a root, and they judge the animation by the model's
 * local offset and by the current tween.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/AutoDestroy.h"
#include "battle/BulletAnimate.h"
#include "platform/Engine.h"

TEST(AutoDestroy, RemovesItsObjectAfterItsLifetime) {
    Engine e;
    GameObject* fx = e.CreateObject("Flash");
    fx->AddComponent<AutoDestroy>()->lifeTime = 0.5f;
    Handle<GameObject> h(fx);
    e.RunSeconds(0.45f);
    EXPECT_TRUE(h) << "still alive before its lifetime";
    e.RunSeconds(0.1f);
    EXPECT_FALSE(h);
}

namespace {
struct Bolt {
    Handle<GameObject> root;
    Handle<Transform> model;
    // A plain pointer, unlike the two handles: it must not be used once root has been destroyed.
    BulletAnimate* anim = nullptr;
};
Bolt MakeBolt(Engine& e, BulletAnimate::AnimType type) {
    Bolt b;
    GameObject* root = e.CreateObject("Bolt");
    GameObject* model = e.CreateObject("Model", root->transform());
    // A rest position away from the origin shows whether the shake is centred on where the model
    // stood or on zero.
    model->transform()->SetLocalPosition({0, 0, 1});
    b.root = root;
    b.model = model->transform();
    b.anim = root->AddComponent<BulletAnimate>();
    b.anim->animType = type;
    b.anim->animTarget = model->transform();
    b.anim->animPower = 0.3f;
    b.anim->animDuration = 0.2f;
    return b;
}
}  // namespace

TEST(BulletAnimate, VibrationKeepsRestartingAroundTheRestPosition) {
    EngineConfig cfg;
    cfg.seed = 3;
    Engine e(cfg);
    Bolt b = MakeBolt(e, BulletAnimate::AnimType::Vibrate);
    float maxOff = 0;
    int movedFramesAfterFirstShake = 0;
    for (int f = 0; f < 60; ++f) {  // five shakes of 0.2 s
        e.Step();
        float off = glm::length(b.model->GetLocalPosition() - glm::vec3(0, 0, 1));
        maxOff = std::max(maxOff, off);
        // A 0.2 s shake takes 12 frames at 1/60 s, so frames from 21 on lie past the first one.
        // That leaves 39 frames, of which more than 20 must be displaced.
        if (f > 20 && off > 1e-4f) ++movedFramesAfterFirstShake;
    }
    EXPECT_GT(maxOff, 0.05f);
    // Each axis may be off by up to 0.3, so the longest offset is the diagonal, 0.3 x 1.732, about
    // 0.52.
    EXPECT_LE(maxOff, 0.3f * std::sqrt(3.0f) + 1e-4f) << "never beyond the configured strength";
    EXPECT_GT(movedFramesAfterFirstShake, 20) << "the shake restarts after each completion";
}

TEST(BulletAnimate, OtherKindsLeaveTheModelStill) {
    Engine e;
    Bolt b = MakeBolt(e, BulletAnimate::AnimType::LeftRight);
    e.RunFrames(30);
    EXPECT_EQ(b.model->GetLocalPosition(), glm::vec3(0, 0, 1));
    EXPECT_FALSE(b.anim->CurrentTween().IsActive());
}

TEST(BulletAnimate, EndsWithTheProjectile) {
    Engine e;
    Bolt b = MakeBolt(e, BulletAnimate::AnimType::Vibrate);
    e.RunFrames(5);
    // The tween handle is taken before the root goes, because b.anim cannot be asked for it
    // afterwards.
    TweenHandle t = b.anim->CurrentTween();
    ASSERT_TRUE(t.IsActive());
    e.Destroy(b.root.Get());
    e.RunFrames(30);  // a dangling re-arm would touch freed memory here (asan run)
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(e.tweens.ActiveCount(), 0u);
}
