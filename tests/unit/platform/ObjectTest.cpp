/*
 * Runs a real Engine and checks how objects, components, handles, templates and transforms behave
 * from frame to frame. A typical test creates objects, adds a Recorder, which logs the hooks it
 * receives into a Trace, or a Linker, which holds references, then advances frames with Step or
 * RunFrames and compares events, handles or poses. Destroy only marks its target, so a Step has to
 * follow before the object counts as gone. Where Awake itself must be seen, the trace is set on a
 * template's component and reaches the live object through Instantiate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "TestComponents.h"
#include "platform/Log.h"

namespace {
// The tolerance is absolute and applies to each axis on its own: with 1e-4, a difference of
// 0.00005 passes, while 0.001 on one axis fails even if the other two match. A NaN compares false,
// so a broken pose cannot pass.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
}  // namespace

TEST(Lifecycle, AwakeEnableStartBeforeFirstUpdateThenDisableDestroy) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    GameObject* go = e.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->trace = &t;  // Awake and OnEnable already ran inside AddComponent, before the trace was set
    EXPECT_TRUE(t.events.empty());
    e.Step();
    // Start is held back until the first Step, so it is the first hook this late-set trace can
    // see, ahead of any update.
    EXPECT_EQ(t.events.front(), "r.Start");
    EXPECT_TRUE(t.Has("r.Update"));
    t.events.clear();
    e.Destroy(go);
    EXPECT_TRUE(t.events.empty()) << "destruction waits for the end of the frame";
    e.Step();
    // This must be an ASSERT: size() is unsigned, so with fewer than two events size() - 2 below
    // would wrap round and index far outside the vector.
    ASSERT_GE(t.events.size(), 2u);
    // Only the last two events are compared, because the object is still alive during this frame
    // and may log updates before it is destroyed at the end.
    EXPECT_EQ(t.events[t.events.size() - 2], "r.OnDisable");
    EXPECT_EQ(t.events.back(), "r.OnDestroy");
}

TEST(Lifecycle, InactiveObjectIsNotAwokenUntilActivated) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    GameObject* parent = e.CreateObject("P");
    // The parent is switched off before anything is placed under it, so the child and the later
    // copy are inactive from the moment they exist.
    parent->SetActive(false);
    GameObject* child = e.CreateObject("C", parent->transform());
    // Set the trace through a template so that Awake is observed.
    GameObject* tmpl = e.CreateTemplate("T");
    auto* rt = tmpl->AddComponent<Recorder>();
    rt->trace = &t;
    e.Instantiate(*tmpl, child->transform());
    e.Step();
    EXPECT_TRUE(t.events.empty()) << "nothing runs under an inactive parent";
    parent->SetActive(true);
    // Both hooks have run by the time SetActive returns, with no Step between. Start is different
    // and waits for the next frame.
    EXPECT_EQ(t.events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    e.Step();
    EXPECT_TRUE(t.Has("r.Start"));
    t.events.clear();
    parent->SetActive(false);
    // Switching off is also immediate, and it sends OnDisable without OnDestroy, since the object
    // can be switched on again.
    EXPECT_EQ(t.events, (std::vector<std::string>{"r.OnDisable"}));
    e.Step();
    EXPECT_FALSE(t.Has("r.Update"));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdates) {
    Trace t;  // outlives the engine, whose teardown still calls hooks
    Engine e;
    GameObject* tmpl = e.CreateTemplate("T");
    // The template's own Recorder keeps this trace and stays enabled throughout. The empty list
    // expected further down therefore also shows that a template receives no updates.
    tmpl->AddComponent<Recorder>()->trace = &t;
    GameObject* go = e.Instantiate(*tmpl);
    e.Step();
    auto* r = go->GetComponent<Recorder>();
    r->SetEnabled(false);
    // Cleared after SetEnabled, not before, so that anything logged by the disabling itself is
    // dropped and only the next frame is judged.
    t.events.clear();
    e.Step();
    EXPECT_EQ(t.events, std::vector<std::string>{});
    r->SetEnabled(true);
    e.Step();
    // The list was empty before re-enabling, so OnEnable at the front means it came before the
    // first update.
    EXPECT_EQ(t.events.front(), "r.OnEnable");
    EXPECT_TRUE(t.Has("r.Update"));
}

TEST(Handles, ReadAbsentAtTheEndOfTheFrameNotBefore) {
    Engine e;
    GameObject* go = e.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    // One handle each for the object, an added component and the built-in transform: all three
    // must expire together when the object is destroyed.
    Handle<GameObject> hg(go);
    Handle<Recorder> hr(r);
    Handle<Transform> ht(go->transform());
    e.Destroy(go);
    EXPECT_TRUE(hg && hr && ht) << "still present in the frame of the call";
    EXPECT_NE(e.Find("A"), nullptr);
    e.Step();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(ht);
    // A stale handle gives null rather than the old address. The raw pointers go and r have no
    // such protection and must not be used after the Step.
    EXPECT_EQ(hg.Get(), nullptr);
    EXPECT_EQ(e.Find("A"), nullptr);
}

TEST(Handles, ChildrenDieWithTheirParentAndDelayedDestroyWaitsScaledTime) {
    Engine e;
    GameObject* p = e.CreateObject("P");
    GameObject* c = e.CreateObject("C", p->transform());
    Handle<GameObject> hc(c);
    // Only the parent is named here, while the handle watches the child, so its expiry shows that
    // destruction reaches down the tree.
    e.Destroy(p, 0.5f);
    e.RunFrames(20);  // 1/3 s
    EXPECT_TRUE(hc);
    // At scale 0 the 60 frames last a full second of real time, twice the delay, yet add nothing
    // to the countdown.
    e.time.timeScale = 0;
    e.RunFrames(60);
    EXPECT_TRUE(hc) << "a delayed destroy counts scaled time";
    e.time.timeScale = 1;
    // Another 20 frames bring the scaled total to 40 frames, or 2/3 s, which is past the 0.5 s
    // delay.
    e.RunFrames(20);
    EXPECT_FALSE(hc);
}

TEST(Handles, DestroyingAComponentLeavesTheObject) {
    Engine e;
    GameObject* go = e.CreateObject("A");
    Handle<Recorder> r(go->AddComponent<Recorder>());
    // The argument is a component, not a GameObject, so only that component goes. The raw pointer
    // go stays valid for the checks after the Step.
    e.Destroy(r.Get());
    e.Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(e.Find("A"), nullptr);
}

namespace {
// A component type that is asked for but never attached, so its lookup must give null each time,
// even between lookups that succeed.
class NeverAdded : public Component {
    NW_COMPONENT(NeverAdded)
};
}  // namespace

// GetComponent keeps its last answers: they must follow every change of the component list, and
// stay right when more types are asked for than it keeps.
TEST(Handles, GetComponentFollowsTheComponentList) {
    Engine e;
    GameObject* go = e.CreateObject("A");
    // Asking before the component exists gives the lookup a chance to remember a null, which the
    // next lookup must not return.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    auto* rec = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), rec) << "a miss is forgotten once the component is added";
    auto* link = go->AddComponent<Linker>();
    // Five types are asked for in turn and the round is repeated, so later rounds meet answers
    // that were kept as well as answers that were pushed out by other types.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(go->GetComponent<Recorder>(), rec);
        EXPECT_EQ(go->GetComponent<Linker>(), link);
        // The transform is the object's first component, ahead of the Recorder and Linker added
        // above, so a lookup by the common base finds it.
        EXPECT_EQ(go->GetComponent<Component>(), go->transform()) << "a base type: the first component of it";
        EXPECT_EQ(go->GetComponent<NeverAdded>(), nullptr);
    }
    e.Destroy(rec);
    e.Step();
    // Had the lookup kept rec, it would now return a pointer to a destroyed component.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "gone with the component";
    EXPECT_EQ(go->GetComponent<Linker>(), link);
    GameObject* copy = e.Instantiate(*go);
    EXPECT_EQ(copy->GetComponent<Linker>(), copy->GetComponents<Linker>().front()) << "a copy answers with its own";
    EXPECT_NE(copy->GetComponent<Linker>(), link);
}

TEST(Templates, InstantiatePointsInternalReferencesAtTheCopy) {
    Engine e;
    GameObject* outside = e.CreateObject("Outside");
    GameObject* root = e.CreateTemplate("Ship");
    GameObject* gun = e.CreateTemplate("Gun", root->transform());
    gun->tag = "Weapon";
    gun->SetLayer(9);
    auto* rec = gun->AddComponent<Recorder>();
    rec->id = "gun";
    auto* link = root->AddComponent<Linker>();
    link->other = gun;
    link->recorder = rec;
    // One handle points inside the tree that will be copied and one outside it. Instantiate has to
    // redirect the first and leave the second as it is.
    link->list = {Handle<Transform>(gun->transform()), Handle<Transform>(outside->transform())};
    root->transform()->SetLocalPosition({1, 2, 3});
    gun->transform()->SetLocalPosition({0, 0, 5});

    GameObject* a = e.Instantiate(*root);
    // The given position replaces the root's own (1, 2, 3) instead of adding to it. glm::quat
    // takes w first, so this is the identity rotation.
    GameObject* b = e.Instantiate(*root, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    for (GameObject* copy : {a, b}) {
        auto* l = copy->GetComponent<Linker>();
        // ASSERT because l is dereferenced right below.
        ASSERT_NE(l, nullptr);
        GameObject* copyGun = copy->transform()->Find("Gun")->gameObject();
        EXPECT_EQ(l->other.Get(), copyGun);
        EXPECT_NE(l->other.Get(), gun);
        EXPECT_EQ(l->recorder.Get(), copyGun->GetComponent<Recorder>());
        EXPECT_EQ(l->recorder->id, "gun");
        EXPECT_EQ(l->list[0].Get(), copyGun->transform());
        EXPECT_EQ(l->list[1].Get(), outside->transform()) << "references leaving the tree are kept";
        EXPECT_EQ(copyGun->tag, "Weapon");
        EXPECT_EQ(copyGun->layer(), 9);
        EXPECT_FALSE(copy->scene->IsInert());
    }
    EXPECT_TRUE(Near(a->transform()->GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(b->transform()->GetPosition(), {10, 0, 0}));
    // The gun keeps its local offset of (0, 0, 5) under the new root position (10, 0, 0), which
    // gives (10, 0, 5).
    EXPECT_TRUE(Near(b->transform()->Find("Gun")->GetPosition(), {10, 0, 5}));
    // Copies are independent of each other and of the template.
    a->GetComponent<Linker>()->recorder->id = "changed";
    EXPECT_EQ(b->GetComponent<Linker>()->recorder->id, "gun");
    EXPECT_EQ(rec->id, "gun");
}

// A copy keeps the objects and handles of a small tree in place and moves them to a hash map once
// they outgrow it, partway through the copy: every reference must come out re-pointed either way.
TEST(Templates, EveryInternalReferenceIsRePointedInSmallAndLargeTrees) {
    // Counting the root, these are trees of 4 and 41 objects.
    for (int parts : {3, 40}) {
        SCOPED_TRACE(parts);
        Engine e;
        GameObject* root = e.CreateTemplate("Root");
        std::vector<GameObject*> tpl;
        for (int i = 0; i < parts; ++i) {
            GameObject* part = e.CreateTemplate("Part" + std::to_string(i), root->transform());
            auto* rec = part->AddComponent<Recorder>();
            rec->id = std::to_string(i);
            auto* link = part->AddComponent<Linker>();
            // Each part refers to the one made before it and the first refers to the root, so
            // references run both between siblings and up to the parent.
            link->other = tpl.empty() ? root : tpl.back();
            link->recorder = rec;
            tpl.push_back(part);
        }
        // Done in a second pass over the finished tree. In part 0 the first entry refers to its
        // own transform, so a self-reference is covered too.
        for (GameObject* part : tpl) part->GetComponent<Linker>()->list = {tpl.front()->transform(), root->transform()};

        GameObject* copy = e.Instantiate(*root);
        // The loop below indexes children up to parts - 1, so a wrong count has to end the test
        // here. The index checks also rely on the copy keeping the child order.
        ASSERT_EQ(copy->transform()->ChildCount(), parts);
        for (int i = 0; i < parts; ++i) {
            GameObject* part = copy->transform()->GetChild(i)->gameObject();
            auto* link = part->GetComponent<Linker>();
            // Repeats the linking rule of the template on the copy: part 0 expects the copied
            // root, part 5 expects copied part 4.
            GameObject* before = i == 0 ? copy : copy->transform()->GetChild(i - 1)->gameObject();
            EXPECT_EQ(link->other.Get(), before) << i;
            EXPECT_EQ(link->recorder.Get(), part->GetComponent<Recorder>()) << i;
            EXPECT_EQ(link->recorder->id, std::to_string(i));
            ASSERT_EQ(link->list.size(), 2u);
            EXPECT_EQ(link->list[0].Get(), copy->transform()->GetChild(0)) << i;
            EXPECT_EQ(link->list[1].Get(), copy->transform()) << i;
        }
    }
}

TEST(Transforms, WorldAndLocalPoseThroughParents) {
    Engine e;
    GameObject* p = e.CreateObject("P");
    GameObject* c = e.CreateObject("C", p->transform());
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z to +X; scale 2 doubles the offset.
    EXPECT_TRUE(Near(c->transform()->GetPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(c->transform()->Forward(), {1, 0, 0}));
    c->transform()->SetPosition({10, 0, -4});
    // The world position is taken back through the parent: minus (10, 0, 0) leaves (0, 0, -4),
    // undoing the yaw gives (4, 0, 0), and dividing by the scale of 2 gives (2, 0, 0).
    EXPECT_TRUE(Near(c->transform()->GetLocalPosition(), {2, 0, 0}));

    // Re-parenting keeps the world pose unless told otherwise.
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(Near(c->transform()->GetPosition(), {10, 0, -4}));
    // The child's own scale was 1. To look the same without its parent it has to take over the
    // parent's 2.
    EXPECT_TRUE(Near(c->transform()->GetLocalScale(), {2, 2, 2}));
    // With false the local numbers are kept as they are, so (10, 0, -4) is now read relative to
    // the parent and the child moves in the world.
    c->transform()->SetParent(p->transform(), false);
    EXPECT_TRUE(Near(c->transform()->GetLocalPosition(), {10, 0, -4}));
}

// The cached world pose must follow every way a pose can change (an edited field of the object or
// of any ancestor, a new parent) and stay put, stamp and all, while nothing changes.
TEST(Transforms, CachedWorldPoseFollowsEveryEditUpTheHierarchy) {
    Engine e;
    GameObject* g = e.CreateObject("G");
    GameObject* p = e.CreateObject("P", g->transform());
    GameObject* c = e.CreateObject("C", p->transform());
    GameObject* other = e.CreateObject("O");
    other->transform()->SetLocalPosition({0, 100, 0});
    GameObject* unrelated = e.CreateObject("U");
    Transform* t = c->transform();
    t->SetLocalPosition({0, 0, 1});
    // Uses only the local getters and GetParent, never the world getters, so a stale cache cannot
    // leak into the expected value.
    const auto fresh = [&] {
        // The pose composed from the local fields, level by level.
        glm::vec3 pos = t->GetLocalPosition();
        glm::quat rot = t->GetLocalRotation();
        glm::vec3 scale = t->GetLocalScale();
        for (Transform* a = t->GetParent(); a; a = a->GetParent()) {
            // Scale first, then rotate, then translate, from the nearest parent outwards. Another
            // order would give a different point as soon as an ancestor is both rotated and scaled
            // or moved.
            pos = a->GetLocalPosition() + a->GetLocalRotation() * (a->GetLocalScale() * pos);
            rot = a->GetLocalRotation() * rot;
            scale = a->GetLocalScale() * scale;
        }
        return std::tuple{pos, rot, scale};
    };
    const auto check = [&](const char* what) {
        const auto [pos, rot, scale] = fresh();
        EXPECT_TRUE(Near(t->GetPosition(), pos)) << what;
        // The four components are compared directly, so q and -q would count as different although
        // they are the same rotation.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(t->GetRotation(), rot, 1e-5f))) << what;
        EXPECT_TRUE(Near(t->GetLossyScale(), scale)) << what;
    };
    // The edits build on each other and run in this order. The zero's sign entry, for one, needs
    // the entry before it to have set x to 0.
    struct Edit {
        const char* what;
        std::function<void()> apply;
    } edits[] = {
        {"own position",
         [&] {
             t->SetLocalPosition({1, 2, 3});
         }},
        {"own rotation",
         [&] {
             t->SetLocalRotation(EulerToQuat({0, 45, 0}));
         }},
        {"own scale",
         [&] {
             t->SetLocalScale({3, 1, 1});
         }},
        {"parent position",
         [&] {
             p->transform()->SetLocalPosition({5, 0, 0});
         }},
        {"grandparent rotation",
         [&] {
             g->transform()->SetLocalRotation(EulerToQuat({30, 0, 0}));
         }},
        {"grandparent scale",
         [&] {
             g->transform()->SetLocalScale({2, 2, 2});
         }},
        {"grandparent twice, the parent read between",
         [&] {
             // Reading the parent between the two edits brings the parent up to date while the
             // child has not been read. The child must still notice both changes, not just compare
             // itself with a parent that looks current.
             g->transform()->SetLocalPosition({0, 4, 0});
             (void)p->transform()->GetPosition();
             g->transform()->SetLocalPosition({0, 6, 0});
         }},
        {"own position, onto a zero",
         [&] {
             t->SetLocalPosition({0.0f, 2, 3});
         }},
        {"a zero's sign",
         [&] {
             // 0.0f == -0.0f is true, so a change test based on plain equality would miss this
             // edit, yet the stamp is expected to move.
             t->SetLocalPosition({-0.0f, 2, 3});
         }},
        {"new parent, local pose kept", [&] { t->SetParent(other->transform(), false); }},
        {"back, world pose kept", [&] { t->SetParent(p->transform(), true); }},
    };
    uint64_t stamp = t->PoseStamp();
    for (const Edit& edit : edits) {
        edit.apply();
        // The stamp is read before any pose getter, so PoseStamp has to notice the edit by itself.
        EXPECT_NE(t->PoseStamp(), stamp) << edit.what;
        check(edit.what);
        stamp = t->PoseStamp();
        // Reading again, or editing an unrelated object, changes nothing.
        unrelated->transform()->SetLocalPosition(unrelated->transform()->GetLocalPosition() + glm::vec3(1, 0, 0));
        check(edit.what);
        EXPECT_EQ(t->PoseStamp(), stamp) << edit.what;
    }
}

TEST(Transforms, EulerAnglesAndLookAt) {
    struct Case {
        glm::vec3 euler;
    } cases[] = {{{0, 0, 0}}, {{30, 0, 0}}, {{0, 45, 0}}, {{0, 0, 60}}, {{10, 200, 350}}, {{80, 120, 15}}};
    for (const Case& c : cases) {
        glm::vec3 back = QuatToEuler(EulerToQuat(c.euler));
        glm::quat q1 = EulerToQuat(c.euler), q2 = EulerToQuat(back);
        // Different angles can describe the same rotation, so the angles are not compared. Two
        // unit quaternions are the same rotation when their dot product is 1 or -1, hence the abs.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
    // Positive pitch turns the nose down; positive roll turns +X to +Y.
    EXPECT_TRUE(Near(EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(Near(EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}));

    Engine e;
    GameObject* go = e.CreateObject("Eye");
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->LookAt(glm::vec3(5, 0, 0));
    EXPECT_TRUE(Near(go->transform()->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(go->transform()->Up(), {0, 1, 0}));
    go->transform()->LookAt(glm::vec3(0, 10, 0));  // straight up: still a valid rotation
    EXPECT_TRUE(Near(go->transform()->Forward(), {0, 1, 0}));
}

TEST(Transforms, SiblingOrderAndPaths) {
    Engine e;
    GameObject* root = e.CreateObject("Root");
    GameObject* a = e.CreateObject("A", root->transform());
    GameObject* b = e.CreateObject("B", root->transform());
    GameObject* c = e.CreateObject("C", root->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    // Moving C to the front gives the order C, A, B, so A is at index 1. Sending A to the end then
    // gives C, B, A.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->Path(), "Root/B");
    EXPECT_EQ(e.Find("Root/B"), b);
    // A bare name also finds an object that is not at the top level.
    EXPECT_EQ(e.Find("B"), b);
    EXPECT_EQ(e.Find("Root/Missing"), nullptr);
    // A parent cannot become its own descendant's child.
    root->transform()->SetParent(a->transform());
    // The refused call leaves the root as it was. An accepted one would form a loop, and any walk
    // up through GetParent would never end.
    EXPECT_EQ(root->transform()->GetParent(), nullptr);
}

TEST(Engine, ExceptionInAHookEndsOnlyThatHook) {
    class Thrower : public Component {
        NW_COMPONENT(Thrower)
    public:
        int updates = 0;
        void Update() override {
            // Counted before the throw, so the number tells how often the hook was entered. Three
            // updates in three frames show that a throwing component is still called in later
            // frames.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    Trace trace;
    Engine e;
    LogCapture log;
    auto* t = e.CreateObject("T")->AddComponent<Thrower>();
    GameObject* tmpl = e.CreateTemplate("R");
    tmpl->AddComponent<Recorder>()->trace = &trace;
    e.Instantiate(*tmpl);
    e.RunFrames(3);
    EXPECT_EQ(t->updates, 3);
    // The other object's LateUpdate runs after the failed Update in the frame, so the exception
    // did not cut the frame short.
    EXPECT_TRUE(trace.Has("r.LateUpdate"));
    EXPECT_TRUE(log.Contains("boom"));
}

namespace {
// Overrides reached through a base class count as the type's own.
class LateBase : public Component {
public:
    Trace* trace = nullptr;
    void LateUpdate() override { trace->Add("late"); }
};
// Overrides nothing itself. Its LateUpdate comes from LateBase and must still show in FrameHooks.
class LateOnly : public LateBase {
    NW_COMPONENT(LateOnly)
};
class FixedAndUpdate : public Component {
    NW_COMPONENT(FixedAndUpdate)
public:
    Trace* trace = nullptr;
    void FixedUpdate() override { trace->Add("fixed"); }

private:
    // Private on purpose of the check: a virtual call through Component ignores this access level,
    // so the hook must be both found and called.
    void Update() override { trace->Add("update"); }
};
class NoFrameHooks : public Component {
    NW_COMPONENT(NoFrameHooks)
public:
    // Start is overridden but is not a per-frame hook, so the expected mask stays 0.
    void Start() override {}
};
}  // namespace

TEST(Engine, FrameHooksAreCalledOnTheTypesThatOverrideThem) {
    Trace t;
    Engine e;
    GameObject* go = e.CreateObject("A");
    auto* late = go->AddComponent<LateOnly>();
    late->trace = &t;
    auto* fu = go->AddComponent<FixedAndUpdate>();
    fu->trace = &t;
    const Component* none = go->AddComponent<NoFrameHooks>();
    const Component* rec = go->AddComponent<Recorder>();
    for (const auto& [c, want] : std::vector<std::pair<const Component*, unsigned>>{
             {late, Component::kLateUpdate},
             {fu, Component::kFixedUpdate | Component::kUpdate},
             {none, 0u},
             {rec, Component::kFixedUpdate | Component::kUpdate | Component::kLateUpdate}})
        EXPECT_EQ(c->FrameHooks(), want) << c->TypeName();
    e.Step(0.02f);
    // The order follows the phases of the frame, not the order of adding: late was added first and
    // logs last. The Recorder was given no trace, so it adds nothing here.
    EXPECT_EQ(t.events, (std::vector<std::string>{"fixed", "update", "late"}));
    // Removed components are called no more, in any list.
    e.Destroy(fu);
    // fu is removed only at the end of this frame and may still log in it, so the list is cleared
    // afterwards and the next frame is the one judged.
    e.Step(0.02f);
    t.events.clear();
    e.Step(0.02f);
    EXPECT_EQ(t.events, (std::vector<std::string>{"late"}));
}
