/*
 * Checks that a pooled copy of a template cannot be told from a new one. Instantiate takes a kept
 * copy if there is one and otherwise makes one; Destroy, followed by a frame, gives the copy back.
 * Probe writes its hooks to a log shared by the copies, so tests can compare a reused copy's hook
 * order with a new copy's. PooledCopies counts the copies in use as well as those waiting, while
 * PooledCopiesKept counts only those ready to be taken. Tests therefore run a frame after Destroy
 * before they read the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Fresh.h"

namespace {

// Writes every hook it sees, with the object's name, into a shared log; holds configuration (a
// copy takes it), runtime state (a copy starts without it) and a reference into its own tree.
class Probe : public Component {
    NW_COMPONENT(Probe)
public:
    // Copies take the pointer along with the other configuration, so they write to the same list.
    // Left null, the probe stays silent.
    std::vector<std::string>* log = nullptr;
    int setting = 1;
    Fresh<int> hits;
    Handle<Transform> part;  // re-pointed at the copy's own part
    int updates = 0;         // runtime, but an ordinary field: a reused copy must not keep it

    // The name is read at the time of writing, so a renamed object shows up under its new name.
    void Write(const char* what) {
        if (log) log->push_back(gameObject()->name + ":" + what);
    }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        StartCoroutine(Ticks());
    }
    void Update() override {
        ++updates;
        Write("Update");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    // Waits before it writes, so the first Tick comes on a later frame than Start. It never ends
    // by itself; something has to stop it when the copy goes back.
    Routine Ticks() {
        for (;;) {
            co_await NextFrame{};
            Write("Tick");
        }
    }
};

struct ObjectPool : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    GameObject* original = nullptr;

    void SetUp() override {
        original = engine.CreateTemplate("Shot");
        GameObject* part = engine.CreateTemplate("Part", original->transform());
        part->transform()->SetLocalPosition({0, 0, -1});
        auto* p = original->AddComponent<Probe>();
        p->log = &log;
        p->setting = 7;
        // Points inside the template's own tree. Each copy must end up pointing at its own Part,
        // not at this one.
        p->part = part->transform();
        engine.PoolCopiesOf(*original);
    }

    GameObject* Make(glm::vec3 at = {}) { return engine.Instantiate(*original, at, glm::quat(1, 0, 0, 0)); }
};

TEST_F(ObjectPool, AReusedCopySeesTheHooksAndStateOfANewOne) {
    GameObject* first = Make({1, 2, 3});
    Probe* probe = first->GetComponent<Probe>();
    engine.RunFrames(2);
    // The first copy's hooks serve as the expected list, taken before anything is changed, so the
    // test fixes no order of its own.
    const std::vector<std::string> newCopy = log;

    // Everything a fight does to a copy: runtime state, a moved part, renamed, deactivated part.
    probe->setting = 99;
    probe->hits.value = 5;
    Transform* part = first->transform()->Find("Part");
    ASSERT_NE(part, nullptr);
    part->SetLocalPosition({5, 5, 5});
    part->gameObject()->SetActive(false);
    first->name = "Renamed";
    first->tag = "Enemy";
    // Taken while the copy is alive. They are checked once after it goes back and again after its
    // reuse, because the object is then live again at the same address and a plain pointer could
    // not tell the two lives apart.
    Handle<GameObject> oldObject = first;
    Handle<Probe> oldProbe = probe;
    Handle<Transform> oldPart = part;

    engine.Destroy(first);
    engine.RunFrames(1);
    EXPECT_FALSE(oldObject) << "references to a copy that went back read absent";
    EXPECT_FALSE(oldProbe);
    EXPECT_FALSE(oldPart);
    EXPECT_EQ(engine.PooledCopiesKept(*original), 1u);
    // A kept copy belongs to no scene list and cannot be found by name.
    EXPECT_TRUE(engine.ActiveScene().RootTransforms().empty());
    EXPECT_EQ(engine.ActiveScene().Find("Shot"), nullptr);

    log.clear();
    GameObject* second = Make({1, 2, 3});
    EXPECT_EQ(engine.PooledCopies(*original), 1u) << "the kept copy is reused, no new one made";
    EXPECT_EQ(engine.PooledCopiesKept(*original), 0u);
    EXPECT_FALSE(oldObject) << "a reference to the copy it was stays absent once it lives again";
    EXPECT_FALSE(oldProbe);
    engine.RunFrames(2);
    EXPECT_EQ(log, newCopy) << "the same hooks in the same order as the first copy saw";

    Probe* again = second->GetComponent<Probe>();
    EXPECT_EQ(again->setting, 7);
    EXPECT_EQ(again->hits.value, 0);
    // The first copy had already counted two updates, so a value carried over would read higher
    // than 2.
    EXPECT_EQ(again->updates, 2);
    EXPECT_EQ(second->name, "Shot");
    EXPECT_EQ(second->tag, "Untagged");
    Transform* againPart = second->transform()->Find("Part");
    ASSERT_NE(againPart, nullptr);
    EXPECT_EQ(again->part.Get(), againPart) << "references inside the tree point at this copy";
    EXPECT_TRUE(againPart->gameObject()->activeSelf());
    // The root at (1, 2, 3) plus the template's offset (0, 0, -1) gives (1, 2, 2). The (5, 5, 5)
    // set earlier must be gone.
    EXPECT_EQ(againPart->GetPosition(), glm::vec3(1, 2, 2));
    EXPECT_EQ(engine.ActiveScene().RootTransforms().size(), 1u);
}

// Copies made ahead (at the start of a fight) run no hook and show in no scene until taken; taken,
// they behave exactly as a new copy, and the pool makes more only once they are all in use.
TEST_F(ObjectPool, CopiesMadeAheadWaitUnseenAndThenActAsNewOnes) {
    GameObject* reference = Make({1, 2, 3});
    engine.RunFrames(2);
    const std::vector<std::string> newCopy = log;
    engine.Destroy(reference);
    engine.RunFrames(1);
    ASSERT_EQ(engine.PooledCopies(*original), 1u);

    log.clear();
    // The number is a total, not an addition: one copy is already kept, so asking for 3 makes two
    // more.
    engine.PrewarmPool(*original, 3);
    engine.RunFrames(2);
    EXPECT_TRUE(log.empty()) << "copies made ahead run no hook";
    EXPECT_EQ(engine.PooledCopies(*original), 3u);
    EXPECT_EQ(engine.PooledCopiesKept(*original), 3u);
    EXPECT_TRUE(engine.ActiveScene().RootTransforms().empty());
    engine.PrewarmPool(*original, 2);
    EXPECT_EQ(engine.PooledCopies(*original), 3u) << "never fewer than there are, never more than asked";

    // Only one copy is taken before the logs are compared, since hooks of several copies would mix
    // in the shared log.
    std::vector<GameObject*> taken{Make({1, 2, 3})};
    engine.RunFrames(2);
    EXPECT_EQ(log, newCopy) << "the same hooks in the same order as a new copy";
    for (int i = 0; i < 2; ++i) taken.push_back(Make({1, 2, 3}));
    EXPECT_EQ(engine.PooledCopies(*original), 3u) << "the copies made ahead are the ones taken";
    EXPECT_EQ(engine.PooledCopiesKept(*original), 0u);
    for (GameObject* g : taken) {
        Probe* probe = g->GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->setting, 7);
        Transform* part = g->transform()->Find("Part");
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(probe->part.Get(), part) << "references inside the tree point at this copy";
        EXPECT_EQ(part->GetPosition(), glm::vec3(1, 2, 2));
    }
    EXPECT_EQ(engine.ActiveScene().RootTransforms().size(), 3u);
    // All three are in use, so this one has to be made and the total goes from 3 to 4.
    Make();
    EXPECT_EQ(engine.PooledCopies(*original), 4u);
}

TEST_F(ObjectPool, AReusedCopyUpdatesAfterObjectsMadeBeforeIt) {
    GameObject* first = Make();
    first->name = "First";
    engine.RunFrames(1);
    // Made while First is still in use, so it is a second copy, and First's object is the older of
    // the two.
    GameObject* later = engine.Instantiate(*original);
    later->name = "Later";
    engine.RunFrames(1);
    engine.Destroy(first);
    engine.RunFrames(1);
    GameObject* reused = Make();
    reused->name = "Reused";
    engine.RunFrames(1);
    // Cleared after the reused copy's first frame, so the list below holds one ordinary frame.
    log.clear();
    engine.RunFrames(1);
    std::vector<std::string> updates;
    for (const std::string& line : log)
        if (line.ends_with(":Update")) updates.push_back(line);
    // Ordered by when the objects were first made, Reused would come before Later.
    EXPECT_EQ(updates, (std::vector<std::string>{"Later:Update", "Reused:Update"}))
        << "a new copy's place: after everything made before it";
    for (const std::string& line : log) EXPECT_NE(line, "First:Tick") << "the old copy's routine stays stopped";
}

TEST_F(ObjectPool, APartLetGoComesBackBeforeItsCopyIsReused) {
    GameObject* first = Make();
    Transform* part = first->transform()->Find("Part");
    part->SetParent(nullptr, true);  // a trail let go on impact
    engine.Destroy(first);
    engine.RunFrames(1);
    // The root has gone back but is not ready: reusing it now would give a copy without its Part.
    EXPECT_EQ(engine.PooledCopiesKept(*original), 0u) << "its part still flies";
    GameObject* other = Make();
    EXPECT_NE(other, first);
    // The waiting copy still counts, together with the new one.
    EXPECT_EQ(engine.PooledCopies(*original), 2u);

    // Destroying the loose part completes the first copy, which then becomes available.
    engine.Destroy(part->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(engine.PooledCopiesKept(*original), 1u);
    GameObject* reused = Make();
    EXPECT_EQ(reused, first);
    ASSERT_EQ(reused->transform()->ChildCount(), 1);
    EXPECT_EQ(reused->transform()->GetChild(0), part) << "the part is under its root again";
    EXPECT_EQ(part->GetParent(), reused->transform());
}

// Changes the set of components or children in three ways. Field values can be reset on reuse, but
// here the copy's shape differs from the template's, so the pool has to drop it.
TEST_F(ObjectPool, ACopyThatNoLongerMatchesItsTemplateIsFreedNotReused) {
    struct Case {
        const char* what;
        void (*change)(GameObject* copy, Engine& e);
    } cases[] = {
        {"a component added", [](GameObject* c, Engine&) { c->AddComponent<Probe>(); }},
        {"a component removed", [](GameObject* c, Engine& e) { e.Destroy(c->GetComponent<Probe>()); }},
        {"a child added", [](GameObject* c, Engine& e) { e.CreateObject("Extra", c->transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case starts the pool counts at zero. The probes here have no log
        // and write nothing.
        Engine e;
        GameObject* tpl = e.CreateTemplate("Shot");
        e.CreateTemplate("Part", tpl->transform());
        tpl->AddComponent<Probe>();
        e.PoolCopiesOf(*tpl);
        GameObject* copy = e.Instantiate(*tpl);
        e.RunFrames(1);
        c.change(copy, e);
        // Lets the change take effect before the copy is destroyed, as Destroy on a component is
        // also followed by a frame.
        e.RunFrames(1);
        e.Destroy(copy);
        e.RunFrames(1);
        GameObject* next = e.Instantiate(*tpl);
        e.RunFrames(1);
        EXPECT_EQ(e.PooledCopies(*tpl), 1u) << "the changed copy was dropped, a new one made";
        // The transform counts as a component, so one Probe makes two. A reused copy would show
        // three after the addition or one after the removal.
        ASSERT_EQ(next->Components().size(), 2u);
        EXPECT_NE(next->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(next->transform()->ChildCount(), 1);
    }
}

TEST_F(ObjectPool, ASceneThatGoesKeepsItsPooledObjectsForTheNext) {
    GameObject* first = Make();
    engine.RunFrames(1);
    engine.Destroy(first);
    engine.RunFrames(1);
    // Takes the kept copy back into use, so the pool has nothing waiting when the scene changes.
    GameObject* live = Make();
    engine.RunFrames(1);
    log.clear();
    // The new scene builds nothing.
    engine.scenes.Register(1, "Next", [](Engine&, Scene&) {});
    ASSERT_TRUE(engine.scenes.LoadSceneNow("Next"));
    engine.RunFrames(1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Shot:OnDestroy"), log.end()) << "the live copy ended with its scene";
    // The copy that was live in the old scene got its OnDestroy and still went back to the pool
    // instead of being freed.
    EXPECT_EQ(engine.PooledCopiesKept(*original), 1u);
    GameObject* reused = Make();
    EXPECT_EQ(reused, live);
    // The old scene is gone, so the copy must be moved to the active one when it is taken.
    EXPECT_EQ(reused->scene, &engine.ActiveScene());
    engine.RunFrames(1);
    // One frame in the new scene gives one update, so the count from the old scene was reset.
    EXPECT_EQ(reused->GetComponent<Probe>()->updates, 1);
}

}  // namespace
