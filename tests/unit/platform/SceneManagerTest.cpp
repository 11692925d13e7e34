/*
 * Checks how scenes replace one another: a held asynchronous load, refused requests, and the order
 * of teardown and building. Scenes are registered as builder functions that run on loading, and
 * these write to a trace directly or through Recorder components. The builders keep a reference to
 * the trace, so it is declared before the engine.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Log.h"

namespace {
void Register(Engine& e, Trace& t) {
    e.scenes.Register(0, "Preload", [&t](Engine& en, Scene& s) {
        s.CreateObject("PreloadThing");
        t.Add("built Preload");
    });
    e.scenes.Register(1, "Home", [&t](Engine& en, Scene& s) {
        s.CreateObject("HomeThing");
        t.Add("built Home");
    });
}
}  // namespace

TEST(SceneManager, HeldLoadStopsAtNineTenthsThenActivatesOnRequest) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Register(e, t);
    ASSERT_TRUE(e.scenes.LoadSceneNow(0));
    GameObject* keeper = e.CreateObject("Keeper");
    e.DontDestroyOnLoad(keeper);
    // A handle turns false once its object is destroyed, where a raw pointer would dangle after
    // the switch.
    Handle<GameObject> thing(e.Find("PreloadThing"));

    auto op = e.scenes.LoadSceneAsync("Home");
    ASSERT_TRUE(op);
    // Has to be set before the next frame runs, or the load could activate the scene before the
    // hold is seen.
    op->allowSceneActivation = false;
    e.RunFrames(30);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(e.ActiveScene().Name(), "Preload");
    op->allowSceneActivation = true;
    e.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(e.ActiveScene().Name(), "Home");
    EXPECT_EQ(e.ActiveScene().BuildIndex(), 1);
    EXPECT_FALSE(thing) << "objects of the old scene are gone";
    EXPECT_NE(e.Find("HomeThing"), nullptr);
    EXPECT_EQ(e.Find("Keeper"), keeper) << "persistent objects survive";
}

TEST(SceneManager, UnknownScenesAreRefusedWithALogLine) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    Register(e, t);
    LogCapture log;
    EXPECT_FALSE(e.scenes.LoadSceneAsync(7));
    EXPECT_FALSE(e.scenes.LoadSceneAsync("Nowhere"));
    EXPECT_FALSE(e.scenes.LoadSceneNow(""));
    EXPECT_TRUE(log.Contains("build index 7"));
    EXPECT_TRUE(log.Contains("'Nowhere'"));
    e.RunFrames(3);
    // Only the builders write to this trace, so an empty one shows that no refused request built a
    // scene.
    EXPECT_TRUE(t.events.empty());
}

TEST(SceneManager, OldSceneIsTornDownBeforeTheNewOneIsBuilt) {
    // Singletons clear themselves in OnDestroy and set themselves in Awake; the order matters.
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    e.scenes.Register(1, "A", [&t](Engine& en, Scene& s) {
        GameObject* tmpl = en.CreateTemplate("RA");
        auto* r = tmpl->AddComponent<Recorder>();
        // Set on the template so that the copy already has them in Awake; Recorder notes nothing
        // while its trace is null.
        r->trace = &t;
        r->id = "a";
        en.Instantiate(*tmpl);
    });
    e.scenes.Register(2, "B", [&t](Engine& en, Scene& s) {
        GameObject* tmpl = en.CreateTemplate("RB");
        auto* r = tmpl->AddComponent<Recorder>();
        r->trace = &t;
        r->id = "b";
        en.Instantiate(*tmpl);
    });
    e.scenes.LoadSceneNow(1);
    e.Step();
    t.events.clear();
    e.scenes.LoadSceneAsync(2);
    e.RunFrames(3);
    std::vector<std::string> order;
    // Recorder also notes the update and enable hooks, so only the two events whose order matters
    // are kept.
    for (auto& ev : t.events)
        if (ev == "a.OnDestroy" || ev == "b.Awake") order.push_back(ev);
    EXPECT_EQ(order, (std::vector<std::string>{"a.OnDestroy", "b.Awake"}));
}
