/*
 * These tests drive a target lock through its candidate list and check which enemy it picks, when
 * it lets go, and what it passes on. Enemies enter and leave the list by direct calls or by
 * visibility reports sent through the fire seam, and running frames lets the lock choose among
 * them. The results are read from the lock's target, the two marker objects and the fixture's
 * callback logs. A separate test follows the locked position to the ship's weapons and the marker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponTestSupport.h"
#include "battle/FireSeam.h"
#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "items/Ship.h"

namespace {

struct TurretLockTest : ::testing::Test {
    Engine engine;
    TurretLock* lock = nullptr;
    GameObject* marker = nullptr;
    GameObject* noMarker = nullptr;
    std::vector<std::string> opened;
    int closed = 0;
    std::vector<std::pair<std::string, bool>> selects;

    // Besides the framework's own call, the table-driven test calls this again for each later
    // case, so it must build a complete new set of objects each time and point `lock` and the
    // markers at them.
    void SetUp() override {
        GameObject* flight = engine.CreateObject("Flight");
        lock = flight->AddComponent<TurretLock>();
        marker = engine.CreateObject("TargetLock");
        // The markers start in the unlocked state, one hidden and the other shown, so a test that
        // expects a lock must see both switch.
        marker->SetActive(false);
        noMarker = engine.CreateObject("NonTargetLock");
        lock->targetLock = marker;
        lock->nonTargetLock = noMarker;
        lock->targetDistance = 100;
        lock->openEnemyPanel = [this](HpSystem& hp, const std::string& name) {
            // The panel must be handed the locked object's own damage model, not some other one.
            EXPECT_EQ(hp.gameObject()->GetComponent<HpSystem>(), &hp);
            opened.push_back(name);
        };
        lock->closeEnemyPanel = [this] { ++closed; };
        lock->selectIndicator = [this](Transform& t, bool on) { selects.push_back({t.gameObject()->name, on}); };
    }

    // An enemy with a damage model and a (dormant) brain that names it.
    GameObject* Enemy(const std::string& name, glm::vec3 pos, int level = 3) {
        GameObject* go = engine.CreateObject(name);
        go->tag = "Enemy";
        go->transform()->SetPosition(pos);
        go->AddComponent<HpSystem>();
        auto* ai = go->AddComponent<SpaceAI>();
        ai->enemyName = name;
        ai->shipLevel = level;
        // With the AI switched off the enemy does not fly or report its visibility, so positions
        // and list entries change only when a test changes them.
        ai->SetEnabled(false);
        return go;
    }
    // A lock without a target gives "none", the same word the case table uses, so both outcomes go
    // through one comparison.
    std::string Locked() const { return lock->target ? lock->target->gameObject()->name : std::string("none"); }
};

TEST_F(TurretLockTest, LocksTheNearestInRangeWithTiesToTheEarliestOrTheFirstWithoutAutoSelect) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> positions;
        bool autoSelect;
        float targetDistance;
        // In the tie rows two enemies are 10 units away in different directions, and the one added
        // first wins. Without auto-select only the first entry counts: in the last row it stands
        // at 30, beyond the range of 15, and the enemy at 5 is not taken in its place. The range
        // is strict, so a distance of 10 with a range of 10 gives no lock.
        std::string want;  // "E<i>" or "none"
    } cases[] = {
        {"nearest", {{0, 0, 30}, {0, 0, 10}, {0, 0, 20}}, true, 100, "E1"},
        {"tie goes to the earliest", {{0, 0, 30}, {10, 0, 0}, {0, -10, 0}}, true, 100, "E1"},
        {"tie at the head of the list", {{0, 0, 10}, {10, 0, 0}}, true, 100, "E0"},
        {"first without auto-select", {{0, 0, 30}, {0, 0, 10}}, false, 100, "E0"},
        {"nearest is out of range", {{0, 0, 30}, {0, 0, 20}}, true, 15, "none"},
        {"exactly at the range is out", {{0, 0, 10}}, true, 10, "none"},
        {"first out of range, a nearer one ignored", {{0, 0, 30}, {0, 0, 5}}, false, 15, "none"},
    };
    for (const Case& c : cases) {
        if (&c != &cases[0]) SetUp();  // a fresh lock: the previous case's world is gone
        lock->autoSelect = c.autoSelect;
        // Set after SetUp, which would otherwise put the range back to 100.
        lock->targetDistance = c.targetDistance;
        for (size_t i = 0; i < c.positions.size(); ++i)
            lock->NewTarget(Enemy("E" + std::to_string(i), c.positions[i])->transform());
        engine.RunFrames(4);
        EXPECT_EQ(Locked(), c.want) << c.what;
        const bool locked = c.want != "none";
        EXPECT_EQ(marker->activeSelf(), locked) << c.what;
        EXPECT_EQ(noMarker->activeSelf(), !locked) << c.what;
        if (locked) {
            ASSERT_FALSE(opened.empty()) << c.what;
            EXPECT_EQ(opened.back(), c.want + " Lvl 3") << c.what << ": the panel gets the name and level";
            EXPECT_EQ(selects.back(), std::make_pair(c.want, true)) << c.what;
        } else {
            EXPECT_TRUE(opened.empty()) << c.what;
        }
        // The frame after this loop lets the destruction finish before the next case builds its
        // world. The logs are cleared last, so callbacks made during that frame are dropped as
        // well.
        for (Transform* r : engine.ActiveScene().RootTransforms()) engine.Destroy(r->gameObject());
        engine.RunFrames(1);
        opened.clear();
        selects.clear();
        closed = 0;
    }
}

TEST_F(TurretLockTest, LockFollowsTheNearestKeepsItWhenOutOfRangeAndEndsWithNoCandidates) {
    GameObject* a = Enemy("A", {0, 0, 40});
    GameObject* b = Enemy("B", {0, 0, 60});
    lock->NewTarget(a->transform());
    lock->NewTarget(b->transform());
    engine.RunFrames(4);
    EXPECT_EQ(Locked(), "A");
    const size_t panelOpens = opened.size();
    engine.RunFrames(6);
    EXPECT_GT(opened.size(), panelOpens) << "the panel is re-initialised every second frame";

    // B moves from 60 to 20 units, nearer than A at 40, so the lock has to change over although A
    // is still a valid candidate.
    b->transform()->SetPosition({0, 0, 20});
    engine.RunFrames(3);
    EXPECT_EQ(Locked(), "B");
    // The previous lock's indicator is told it is no longer selected.
    bool aDeselected = false;
    for (const auto& s : selects) aDeselected = aDeselected || (s.first == "A" && !s.second);
    EXPECT_TRUE(aDeselected);

    // Both drift out of range: the lock stays on B.
    a->transform()->SetPosition({0, 0, 300});
    // At 300 and 200 units both are past the range of 100. Range decides whether a lock can be
    // taken, not whether it is kept, so the panel must not close either.
    b->transform()->SetPosition({0, 0, 200});
    engine.RunFrames(4);
    EXPECT_EQ(Locked(), "B");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(closed, 0);

    // B leaves the screen and A is destroyed: nothing is left to lock.
    lock->DisableTarget(b->transform());
    // A is destroyed without being taken off the list, so the lock has to notice the dead entry
    // and drop it by itself.
    engine.Destroy(a);
    engine.RunFrames(4);
    EXPECT_EQ(Locked(), "none");
    EXPECT_TRUE(lock->allTargets.empty()) << "destroyed entries are dropped";
    EXPECT_GT(closed, 0);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(noMarker->activeSelf());
}

TEST_F(TurretLockTest, FeedsEveryWeaponOfTheShipEachPhysicsStep) {
    WeaponRig one = MakeWeaponRig(engine, 1);
    WeaponRig two = MakeWeaponRig(engine, 1);
    auto* ship = one.ship->AddComponent<Ship>();
    GameObject* device = engine.CreateObject("Device", one.ship->transform());
    // Three active modules of which one is not a weapon, so the lock has to filter the list down
    // to two.
    ship->activeModels = {one.weapon, device->AddComponent<Module>(), two.weapon};
    lock->ship = ship;
    GameObject* e = Enemy("E", {0, 0, 50});
    lock->NewTarget(e->transform());
    engine.RunFrames(4);
    ASSERT_EQ(lock->weapons.size(), 2u) << "the weapons among the active modules, once";
    for (Weapon* w : {one.weapon, two.weapon}) {
        EXPECT_EQ(w->lastTargetPos, glm::vec3(0, 0, 50));
        EXPECT_EQ(w->target.Get(), e->transform());
    }
    EXPECT_EQ(marker->transform()->GetPosition(), glm::vec3(0, 0, 50));

    e->transform()->SetPosition({5, 0, 50});
    // The lock stays on the same enemy, so this shows that the position is read anew and not
    // remembered from when the lock was taken.
    engine.RunFrames(2);
    EXPECT_EQ(one.weapon->lastTargetPos, glm::vec3(5, 0, 50));
    EXPECT_EQ(marker->transform()->GetPosition(), glm::vec3(5, 0, 50));

    lock->DisableTarget(e->transform());
    engine.RunFrames(4);
    // Losing the lock resets the position but not the weapon's target, so a weapon that still has
    // a target does not prove there is a lock.
    EXPECT_EQ(one.weapon->lastTargetPos, glm::vec3(0.0f)) << "no lock: the zero vector";
    EXPECT_EQ(one.weapon->target.Get(), e->transform()) << "the target itself is left as it was";
    // More frames must not add the same weapons a second time.
    engine.RunFrames(4);
    EXPECT_EQ(lock->weapons.size(), 2u);
}

TEST_F(TurretLockTest, WithoutWeaponsTheMarkerStaysPut) {
    marker->transform()->SetPosition({1, 2, 3});
    lock->NewTarget(Enemy("E", {0, 0, 50})->transform());
    // No ship is assigned, so there are no weapons to feed. The lock is still taken and the marker
    // shown, but the marker is moved only along with the weapon feed.
    engine.RunFrames(6);
    EXPECT_EQ(Locked(), "E");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->GetPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TurretLockTest, CandidateListAndVisibilityReports) {
    GameObject* a = Enemy("A", {0, 0, 40});
    GameObject* b = Enemy("B", {0, 0, 60});
    // The second add of A and the null must both be ignored. No frame runs in this test, so each
    // list change has to take effect within the call itself.
    lock->NewTarget(a->transform());
    lock->NewTarget(a->transform());
    lock->NewTarget(nullptr);
    EXPECT_EQ(lock->allTargets.size(), 1u) << "added once";
    EXPECT_TRUE(lock->TargetAdded(a->transform()));
    EXPECT_FALSE(lock->TargetAdded(b->transform()));
    // B was never added, and removing it must leave A's entry alone.
    lock->DisableTarget(b->transform());
    EXPECT_EQ(lock->allTargets.size(), 1u);

    // The enemy AI's visibility reports reach the one lock of the battle.
    ASSERT_EQ(TurretLock::instance, lock);
    // A report of true adds the enemy and false removes it, so the list goes from A alone to A and
    // B, and then to B alone.
    FireSeam::ReportVisibility(*b->transform(), true);
    EXPECT_TRUE(lock->TargetAdded(b->transform()));
    FireSeam::ReportVisibility(*a->transform(), false);
    EXPECT_FALSE(lock->TargetAdded(a->transform()));
    ASSERT_EQ(lock->allTargets.size(), 1u);
    EXPECT_EQ(lock->allTargets[0].Get(), b->transform());
}

}  // namespace
