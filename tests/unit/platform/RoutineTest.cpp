#include <gtest/gtest.h>

#include "TestComponents.h"

namespace {
// Runs scripted routines and writes what happens into a trace.
class Runner : public Component {
    NW_COMPONENT(Runner)
public:
    Trace* trace = nullptr;
    int resumed = 0;

    void FixedUpdate() override { trace->Add("FixedUpdate"); }
    void Update() override { trace->Add("Update"); }
    void LateUpdate() override { trace->Add("LateUpdate"); }

    Routine WaitOneSecond() {
        co_await WaitSeconds{1.0};
        ++resumed;
    }
    Routine WaitOneRealSecond() {
        co_await WaitRealSeconds{1.0};
        ++resumed;
    }
    Routine Phases() {
        trace->Add("started");
        co_await WaitFixed{};
        trace->Add("after-step");
        co_await NextFrame{};
        trace->Add("after-frame");
        co_await WaitEndOfFrame{};
        trace->Add("end-of-frame");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            ++resumed;
        }
    }
    Routine Child() {
        co_await WaitSeconds{0.1};
        trace->Add("child-done");
    }
    Routine Parent() {
        co_await StartCoroutine(Child());
        trace->Add("parent-resumed");
    }
    bool flag = false;
    Routine WaitFlag() {
        co_await WaitUntil{[this] { return flag; }};
        trace->Add("flag-seen");
    }
    RoutineHandle self;
    Routine StopsItself() {
        co_await NextFrame{};
        StopCoroutine(self);
        co_await NextFrame{};
        trace->Add("after-self-stop");
    }
};

Runner* MakeRunner(Engine& e, Trace& t) {
    auto* r = e.CreateObject("R")->AddComponent<Runner>();
    r->trace = &t;
    return r;
}
}  // namespace

TEST(Routines, ScaledWaitHoldsWhileTimeScaleIsZero) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Runner* r = MakeRunner(e, t);
    r->StartCoroutine(r->WaitOneSecond());
    r->StartCoroutine(r->WaitOneRealSecond());
    e.time.timeScale = 0;
    e.RunFrames(180);  // three real seconds
    EXPECT_EQ(r->resumed, 1) << "only the real-time wait ends while time is stopped";
    e.time.timeScale = 1;
    e.RunFrames(59);
    EXPECT_EQ(r->resumed, 1);
    e.RunFrames(2);
    EXPECT_EQ(r->resumed, 2);
}

TEST(Routines, ResumeInTheDocumentedOrderWithinAFrame) {
    Engine e;  // 1/60 s frames, 0.02 s steps: the first frame has no physics step
    Trace t;
    Runner* r = MakeRunner(e, t);
    e.Step();  // Start
    t.events.clear();
    r->StartCoroutine(r->Phases());
    EXPECT_EQ(t.events, std::vector<std::string>{"started"}) << "runs to its first wait at once";
    e.Step();  // frame 2 at t=0.033: one step
    EXPECT_EQ(t.events, (std::vector<std::string>{"started", "FixedUpdate", "after-step", "Update", "after-frame",
                                                  "LateUpdate", "end-of-frame"}));
}

TEST(Routines, NextFrameNeverResumesInTheFrameItWasRequested) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Runner* r = MakeRunner(e, t);
    r->StartCoroutine(r->Forever());
    e.Step();
    EXPECT_EQ(r->resumed, 1);
    e.RunFrames(9);
    EXPECT_EQ(r->resumed, 10);
}

TEST(Routines, EndWithTheirComponentOrWhenTheObjectIsDeactivated) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Runner* r = MakeRunner(e, t);
    r->StartCoroutine(r->Forever());
    e.RunFrames(3);
    ASSERT_EQ(r->resumed, 3);
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    e.RunFrames(3);
    EXPECT_EQ(r->resumed, 3) << "deactivation stops the routines of the object";

    r->StartCoroutine(r->Forever());
    Handle<Runner> h(r);
    e.Destroy(r->gameObject());
    e.Step();  // still alive during this frame: resumes once more
    EXPECT_FALSE(h);
    size_t before = e.routines.RunningCount();
    e.RunFrames(5);
    EXPECT_EQ(before, 0u) << "a destroyed component's routines are gone";
}

TEST(Routines, AwaitingAnotherRoutineAndAConditionAndStoppingItself) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Runner* r = MakeRunner(e, t);
    r->StartCoroutine(r->Parent());
    r->StartCoroutine(r->WaitFlag());
    r->self = r->StartCoroutine(r->StopsItself());
    e.RunFrames(12);
    EXPECT_TRUE(t.Has("child-done"));
    EXPECT_TRUE(t.Has("parent-resumed"));
    EXPECT_FALSE(t.Has("flag-seen"));
    EXPECT_FALSE(t.Has("after-self-stop"));
    r->flag = true;
    e.Step();
    EXPECT_TRUE(t.Has("flag-seen"));
    EXPECT_FALSE(r->self.IsRunning());
}

TEST(Routines, StopAllEndsEveryRoutineOfTheComponentOnly) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Runner* a = MakeRunner(e, t);
    Runner* b = MakeRunner(e, t);
    a->StartCoroutine(a->Forever());
    a->StartCoroutine(a->Forever());
    b->StartCoroutine(b->Forever());
    e.Step();
    a->StopAllCoroutines();
    e.RunFrames(4);
    EXPECT_EQ(a->resumed, 2);
    EXPECT_EQ(b->resumed, 5);
}

TEST(Routines, StopAllAfterFinishedRoutinesAndRestartsStillFindsTheLiveOnes) {
    Trace t;
    Engine e;
    Runner* a = MakeRunner(e, t);
    Runner* b = MakeRunner(e, t);
    // Short routines finish and are cleared away; a long one of each runner keeps going.
    for (int i = 0; i < 3; ++i) a->StartCoroutine(a->Child());
    a->StartCoroutine(a->Forever());
    b->StartCoroutine(b->Forever());
    e.RunSeconds(0.3f);
    int childDone = 0;
    for (const auto& ev : t.events) childDone += ev == "child-done";
    EXPECT_EQ(childDone, 3);
    a->StopAllCoroutines();
    const int aAt = a->resumed, bAt = b->resumed;
    e.RunFrames(3);
    EXPECT_EQ(a->resumed, aAt);
    EXPECT_EQ(b->resumed, bAt + 3);
    // Stopped, the runner can start again; stopping again ends only the new one.
    a->StartCoroutine(a->Forever());
    e.RunFrames(2);
    EXPECT_EQ(a->resumed, aAt + 2);
    a->StopAllCoroutines();
    b->StopAllCoroutines();
    e.RunFrames(2);
    EXPECT_EQ(a->resumed, aAt + 2);
    EXPECT_EQ(b->resumed, bAt + 5);
    EXPECT_EQ(e.routines.RunningCount(), 0u);
}
