// Destroying many top-level objects at once (the start-up stock normalisation makes and drops one
// per item record) costs time in proportion to their number, and the survivors keep their order.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace {
// Looks up another root while being destroyed, when the batch is half done.
class FindsOnDestroy : public Component {
    NW_COMPONENT(FindsOnDestroy)
public:
    std::string lookFor;
    bool* found = nullptr;
    void OnDestroy() override { *found = engine().ActiveScene().Find(lookFor) != nullptr; }
};

std::vector<std::string> RootNames(const Scene& s) {
    std::vector<std::string> out;
    for (Transform* t : s.RootTransforms()) out.push_back(t->gameObject()->name);
    return out;
}
}  // namespace

TEST(SceneRoots, DestroyedRootsLeaveTheListTogetherAndSurvivorsKeepTheirOrder) {
    Engine e;
    std::vector<GameObject*> made;
    for (int i = 0; i < 6; ++i) made.push_back(e.CreateObject("r" + std::to_string(i)));
    bool found = true;
    auto* probe = made[4]->AddComponent<FindsOnDestroy>();
    probe->lookFor = "r1";
    probe->found = &found;
    for (int i : {1, 4, 3}) e.Destroy(made[i]);
    e.Step();
    EXPECT_EQ(RootNames(e.ActiveScene()), (std::vector<std::string>{"r0", "r2", "r5"}));
    EXPECT_FALSE(found) << "a root destroyed earlier in the same batch is not found";
    EXPECT_NE(e.ActiveScene().Find("r5"), nullptr);
    // Destroyed at once, outside a frame's batch.
    e.DestroyImmediate(made[2]);
    EXPECT_EQ(RootNames(e.ActiveScene()), (std::vector<std::string>{"r0", "r5"}));
}

TEST(SceneRoots, DestroyingManyRootsCostsInProportionToTheirNumber) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRoots = 60'000;
    Engine e;
    std::vector<GameObject*> made;
    made.reserve(kRoots);
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < kRoots; ++i) made.push_back(e.CreateObject("item"));
    const Clock::duration create = Clock::now() - t0;
    // Destroyed oldest first, as the stock normalisation does: each removal from the front of the
    // list once moved every later root.
    for (GameObject* g : made) e.Destroy(g);
    const Clock::time_point t1 = Clock::now();
    e.Step();
    const Clock::duration destroy = Clock::now() - t1;
    EXPECT_TRUE(e.ActiveScene().RootTransforms().empty());
    EXPECT_LT(destroy, create * 4 + std::chrono::milliseconds(20))
        << "create " << std::chrono::duration<double>(create).count() << " s, destroy "
        << std::chrono::duration<double>(destroy).count() << " s";
}
