/*
 * Checks the tween system by animating plain floats and a vector through getter and setter
 * functions while the engine steps frames. Covered are easing, delays, sequences, killing, loops,
 * targets, unscaled time, shaking and waiting from a routine. Apart from the delay test, frames
 * last 1/60 s, so run lengths are chosen to stop clearly before or after a tween's end.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestComponents.h"

namespace {
struct Box {
    float v = 0;
};
// The start value is not passed in but read through the getter. Both functions hold a reference to
// the box, so it must live as long as the tween can still run.
TweenHandle FloatTween(Engine& e, Box& b, float end, float duration) {
    return e.tweens.To([&b] { return b.v; }, [&b](float x) { b.v = x; }, end, duration);
}
}  // namespace

TEST(Tweens, EveryEaseStartsAndEndsExactlyFromANonZeroStart) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Engine e;
        Box b{0.1f};
        float seenFirst = -1;
        FloatTween(e, b, 0.7f, 0.5f).SetEase(static_cast<Ease>(i)).OnStart([&] { seenFirst = b.v; });
        e.Step();
        EXPECT_EQ(seenFirst, 0.1f) << "ease " << i;
        // 40 frames are about 0.67 s, past the 0.5 s duration. The comparison is exact because
        // start + (end - start) can miss the end by a rounding error.
        e.RunFrames(40);
        EXPECT_EQ(b.v, 0.7f) << "ease " << i;
        EXPECT_EQ(EaseValue(static_cast<Ease>(i), 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(i), 1.0f), 1.0f);
    }
}

TEST(Tweens, DefaultEaseIsOutQuadAndDelayHoldsTheStart) {
    EngineConfig cfg;
    cfg.frameStep = 0.1f;
    Engine e(cfg);
    // Raised above the 0.1 s frame step so that the cap cannot shorten a frame and upset the
    // timing below.
    e.time.maximumDeltaTime = 1;
    Box b{2};
    FloatTween(e, b, 4, 1.0f).SetDelay(0.5f);
    e.RunFrames(5);  // t = 0.5: still waiting
    EXPECT_FLOAT_EQ(b.v, 2);
    e.RunFrames(5);  // half way through: out-quad gives 0.75
    // Ten frames make 1.0 s, less 0.5 s of delay, so the tween is at 0.5. Out-quad gives 1 - (1 -
    // 0.5)^2 = 0.75, hence 2 + 2 * 0.75 = 3.5.
    EXPECT_NEAR(b.v, 2 + 2 * 0.75f, 1e-4f);
}

TEST(Tweens, SequenceCompletesOnceAfterItsLastTween) {
    Engine e;
    Box a{0}, b{0}, c{0};
    int completions = 0;
    bool lastDoneAtCompletion = false;
    SequenceHandle s = e.tweens.Sequence();
    s.Append(FloatTween(e, a, 1, 0.5f))
        .Join(FloatTween(e, b, 1, 0.25f))
        .AppendInterval(0.25f)
        .Append(FloatTween(e, c, 1, 0.5f));
    s.OnComplete([&] {
        ++completions;
        lastDoneAtCompletion = c.v == 1.0f;
    });
    // 0.5 + 0.25 + 0.5 = 1.25; the joined tween is shorter than the one it runs beside and adds
    // nothing. The last tween therefore starts at 0.75 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    e.RunSeconds(0.5f);
    EXPECT_EQ(b.v, 1.0f) << "joined tween ran alongside the first";
    EXPECT_EQ(c.v, 0.0f) << "the last tween waits for the interval";
    e.RunSeconds(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lastDoneAtCompletion);
    EXPECT_FALSE(s.IsActive());
}

TEST(Tweens, KillWithAndWithoutCompletion) {
    Engine e;
    Box a{0}, b{0};
    int doneA = 0, doneB = 0;
    TweenHandle ta = FloatTween(e, a, 5, 1).OnComplete([&] { ++doneA; });
    TweenHandle tb = FloatTween(e, b, 5, 1).OnComplete([&] { ++doneB; });
    e.RunFrames(10);
    // A plain Kill leaves the value where it is and skips OnComplete, while Kill(true) moves it to
    // the end and calls OnComplete once.
    ta.Kill();
    tb.Kill(true);
    e.RunFrames(100);
    EXPECT_EQ(doneA, 0);
    EXPECT_LT(a.v, 5);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(b.v, 5);
}

TEST(Tweens, LoopsYoyoAndIncremental) {
    Engine e;
    Box y{0}, inc{1};
    int steps = 0;
    FloatTween(e, y, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    FloatTween(e, inc, 2, 0.5f).SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
    // At 0.75 s the yoyo is halfway through its second loop, on the way back from 1 to 0.
    e.RunSeconds(0.75f);
    EXPECT_GT(y.v, 0.0f);
    EXPECT_LT(y.v, 1.0f);
    e.RunSeconds(1.0f);
    EXPECT_EQ(y.v, 0.0f) << "a yoyo of two loops ends where it began";
    EXPECT_EQ(steps, 2);
    // Each incremental loop goes on from the last one's end by the same step of 1: 1 to 2, 2 to 3,
    // 3 to 4, finished after 1.5 s.
    EXPECT_FLOAT_EQ(inc.v, 4.0f);
}

TEST(Tweens, DieWithTheirTargetAndRunUnscaledWhenAsked) {
    Engine e;
    GameObject* go = e.CreateObject("T");
    Box a{0}, u{0};
    bool completed = false;
    FloatTween(e, a, 1, 1).SetTarget(go).OnComplete([&] { completed = true; });
    e.RunFrames(5);
    e.Destroy(go);
    e.RunFrames(100);
    EXPECT_FALSE(completed);
    EXPECT_LT(a.v, 1);

    e.time.timeScale = 0;
    Box s{0};
    FloatTween(e, s, 1, 0.5f);
    // SetUpdate(true) makes the tween run on unscaled time, so it finishes while the one above
    // stays at its start.
    FloatTween(e, u, 1, 0.5f).SetUpdate(true);
    e.RunFrames(60);
    EXPECT_EQ(s.v, 0.0f);
    EXPECT_EQ(u.v, 1.0f);
}

TEST(Tweens, ShakeStaysWithinStrengthAndReturnsHome) {
    EngineConfig cfg;
    cfg.seed = 7;
    Engine e(cfg);
    glm::vec3 p(3, 4, 5);
    float maxDist = 0;
    e.tweens.Shake([&] { return p; }, [&](const glm::vec3& v) { p = v; }, 1.0f, glm::vec3(2.0f), 10, 90).OnUpdate([&] {
        maxDist = std::max(maxDist, glm::length(p - glm::vec3(3, 4, 5)));
    });
    e.RunSeconds(0.5f);
    EXPECT_GT(glm::length(p - glm::vec3(3, 4, 5)), 0.0f);
    e.RunSeconds(1.0f);
    EXPECT_EQ(p, glm::vec3(3, 4, 5));
    EXPECT_GT(maxDist, 0.5f);
    // The strength of 2 applies to each axis, so the farthest corner is 2 * sqrt(3), about 3.46,
    // away; the small extra allows for rounding.
    EXPECT_LE(maxDist, 2.0f * std::sqrt(3.0f) + 1e-4f);
}

TEST(Tweens, RoutineWaitsForCompletion) {
    class Waiter : public Component {
        NW_COMPONENT(Waiter)
    public:
        float* value = nullptr;
        double resumedAt = -1;
        Routine Go() {
            // A local copy lets the tween's functions capture the pointer itself and not the
            // component.
            float* v = value;
            TweenHandle t = engine().tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f);
            co_await WaitForCompletion(t);
            resumedAt = engine().time.time;
        }
    };
    Engine e;
    float v = 0;
    auto* w = e.CreateObject("W")->AddComponent<Waiter>();
    w->value = &v;
    w->StartCoroutine(w->Go());
    e.RunSeconds(0.45f);
    // -1 means not resumed yet: 0.45 s is short of the 0.5 s tween, and 0.65 s in total is past
    // it.
    EXPECT_LT(w->resumedAt, 0);
    e.RunSeconds(0.2f);
    EXPECT_GE(w->resumedAt, 0.5);
    EXPECT_EQ(v, 1.0f);
}
