// The enemy AI: level raise, chase and flee, flee points, steering with the feelers, firing only
// along a clear line to the player, and visibility reports.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/FireSeam.h"
#include "battle/FlightMath.h"
#include "battle/SpaceAI.h"
#include "items/IHpSystem.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// A damage model reduced to the fields the AI's level set-up writes.
class TestHp : public Component, public IHpSystem {
    NW_COMPONENT(TestHp)
public:
    int level = 0;
    Param shieldMax{Param::StatName::Shield, 40, 0.1f, 0, ""}, armorMax{Param::StatName::Armor, 30, 0.1f, 0, ""},
        hullMax{Param::StatName::Hull, 50, 0.1f, 0, ""};
    // Both regeneration accessors share `regen` and all the resistance accessors share `res`, so a
    // write through one shows through the others; a test that needs them apart must split these
    // fields first.
    float shield = 0, armor = 0, hull = 0, regen = 0, res = 0;
    int& LevelStats() override { return level; }
    Param& ShieldMax() override { return shieldMax; }
    Param& ArmorMax() override { return armorMax; }
    Param& HullMax() override { return hullMax; }
    float& ShieldValue() override { return shield; }
    float& ArmorValue() override { return armor; }
    float& HullValue() override { return hull; }
    float& ShieldRegen() override { return regen; }
    float& ArmorRegen() override { return regen; }
    float& ShieldRes() override { return res; }
    float& ArmorRes() override { return res; }
    float& HullRes() override { return res; }
    float& AllRes() override { return res; }
    void Heal(float, float, float) override {}
};

// Records every call the AI makes through the fire seam.
struct SeamLog {
    // The hooks capture `this`, so a log must stay where it was built and must not be copied.
    // Tests declare it after the Battle, which makes it go out of scope before the engine it is
    // attached to.
    explicit SeamLog(Engine& engine) : scope{engine, Hooks()} {}
    int fires = 0, aims = 0, mounts = 0;
    glm::vec3 lastAim{0.0f};
    std::vector<bool> visibility;
    FireSeam::Hooks Hooks() {
        return FireSeam::Hooks{
            [this](Weapon&, Transform*) { ++mounts; },
            [this](Weapon&, const glm::vec3& p) {
                ++aims;
                lastAim = p;
            },
            [this](Weapon&, Transform*) { ++fires; },
            [this](Transform&, bool on) { visibility.push_back(on); },
        };
    }
    // Declared last so that the counters and the vector exist before the hooks are installed, and
    // still exist while the scope is torn down.
    FireSeam::Scope scope;
};

struct Battle {
    Engine e;
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    SpaceAI* ai = nullptr;
    Rigidbody* rb = nullptr;
    Weapon* weapon = nullptr;

    // The player at the origin; the enemy `distance` along -z, facing the player.
    explicit Battle(float distance, SpaceAI::PathType path = SpaceAI::PathType::Generate, bool withWeapon = true) {
        player = e.CreateObject("Player");
        player->tag = "Player";
        player->AddComponent<SphereCollider>()->SetRadius(2);
        enemy = e.CreateObject("Enemy");
        enemy->SetLayer(10);
        enemy->transform()->SetPosition({0, 0, -distance});
        rb = enemy->AddComponent<Rigidbody>();
        enemy->AddComponent<SphereCollider>()->SetRadius(2);
        if (withWeapon) {
            GameObject* gun = e.CreateObject("Gun", enemy->transform());
            // At 2.5 units forward the gun sits just outside the ship's own sphere of radius 2, so
            // a line from it toward the player starts clear of that collider.
            gun->transform()->SetLocalPosition({0, 0, 2.5f});
            weapon = gun->AddComponent<Weapon>();
        }
        ai = enemy->AddComponent<SpaceAI>();
        ai->target = player->transform();
        ai->pathType = path;
        if (weapon) ai->weaponPoint = {weapon};
    }
    // The default layer 11 lies in the range the feelers can see, so a rock blocks the ship unless
    // a test passes another layer.
    GameObject* Rock(glm::vec3 at, float radius, int layer = 11) {
        GameObject* r = e.CreateObject("Rock");
        r->SetLayer(layer);
        r->transform()->SetPosition(at);
        r->AddComponent<SphereCollider>()->SetRadius(radius);
        return r;
    }
    // Stops on the first frame at or after `t`, so the clock can end slightly past it; tests
    // therefore sample a little away from the moment of a change.
    void RunUntil(double t) {
        while (e.time.time < t) e.Step();
    }
};
}  // namespace

TEST(SpaceAI, LevelRaiseFollowsTheBattleKind) {
    struct Case {
        SpaceAI::BattleKind kind;
        int enemyLevel, levelEnemy, stars, lo, hi;
    };
    const Case cases[] = {
        {SpaceAI::BattleKind::Dange, 0, 3, 2, 4, 11},   // 1 + 3 + 2 + (-2..5)
        {SpaceAI::BattleKind::Company, 5, 0, 0, 4, 7},  // 1 + 5 + (-2..1)
    };
    for (const Case& c : cases) {
        // The fixed seed makes the draws the same on every run.
        Random rnd(5);
        std::set<int> seen;
        // With at most eight possible results, 2000 draws are plenty to reach both ends. The set's
        // size then shows that no level between them is skipped: 4 to 11 must give 11 - 4 + 1 = 8
        // distinct values.
        for (int i = 0; i < 2000; ++i)
            seen.insert(SpaceAI::RaisedLevel(1, c.kind, c.enemyLevel, c.levelEnemy, c.stars, rnd));
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi);
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
    }
}

TEST(SpaceAI, LevelStatsFillTheLayersAndScaleWeaponDamageOnce) {
    // A level below 1 is raised to 1, so -3 must behave exactly like 1.
    for (int level : {-3, 1, 10}) {
        Battle b(200);
        auto* hp = b.enemy->AddComponent<TestHp>();
        b.weapon->damage.statCount = 10;
        b.ai->shipLevel = level;
        b.ai->enemyName = "Rift Raider";
        // The level set-up happens within this first step, so the damage, level, name and damage
        // model all have to be in place before it.
        b.e.Step();
        const int expected = std::max(level, 1);
        EXPECT_EQ(b.ai->shipLevel, expected);
        EXPECT_EQ(hp->level, expected);
        EXPECT_FLOAT_EQ(hp->hull, hp->hullMax.GetStat(expected));
        EXPECT_FLOAT_EQ(hp->armor, hp->armorMax.GetStat(expected));
        EXPECT_FLOAT_EQ(hp->shield, hp->shieldMax.GetStat(expected));
        // A base damage of 10 becomes 10 x 0.12 x 1 = 1.2 at level 1 and 10 x 0.12 x 10 = 12 at
        // level 10.
        EXPECT_FLOAT_EQ(b.weapon->damage.statCount, 10 * 0.12f * expected);
        // Scaling again on a later frame would multiply the damage once more, for example 12 to
        // 14.4 at level 10.
        b.e.RunFrames(30);
        EXPECT_FLOAT_EQ(b.weapon->damage.statCount, 10 * 0.12f * expected) << "applied once";
        EXPECT_EQ(b.ai->GetName(), "Rift Raider Lvl " + std::to_string(expected));
    }
}

TEST(SpaceAI, CloserThanActualDistanceFleesForFiveSecondsThenChasesAndFleesAgain) {
    Battle b(69);
    SeamLog seam{b.e};
    b.ai->speed = 0;  // keep the distance fixed
    struct Sample {
        double at;
        bool fleeing;
    };
    // The distance is checked about once a second. The check at 1 s starts a flight, which ends
    // near 6 s, and the check near 7 s starts the next. The samples sit 0.1 s to either side of
    // those moments, so a frame more or less does not matter.
    const Sample samples[] = {{0.9, false}, {1.1, true}, {5.9, true}, {6.1, false}, {6.9, false}, {7.1, true}};
    for (const Sample& s : samples) {
        b.RunUntil(s.at);
        EXPECT_EQ(b.ai->isRunAway, s.fleeing) << "at " << s.at << " s";
    }
    EXPECT_NEAR(b.ai->CheckedDistance(), 69.0f, 0.01f);

    // The comparison is strict: 69 units starts a flight, while exactly 70 does not.
    for (float d : {70.0f, 71.0f}) {
        Battle far(d);
        far.ai->speed = 0;
        far.RunUntil(3.5);
        EXPECT_FALSE(far.ai->isRunAway) << d << " units is not closer than the 70-unit break-off distance";
    }
}

TEST(SpaceAI, WithoutATargetTheFirstCheckStartsAFlightAndTheShipHoldsFire) {
    Battle b(200);
    SeamLog seam{b.e};
    // At 200 units a ship with a target would go on chasing. Without one no distance is measured,
    // and the starting value of 0 counts as closer than the break-off distance.
    b.ai->target.Reset();
    b.ai->flyPos = {1, 2, 3};
    b.RunUntil(1.1);
    EXPECT_TRUE(b.ai->isRunAway) << "the remembered distance is still 0";
    // At 4 s the flight begun near 1 s is still running, a time when a ship with a target would
    // already have been given new flee points.
    b.RunUntil(4.0);
    EXPECT_EQ(b.ai->flyPos, glm::vec3(1, 2, 3)) << "no target: the last steering point stays";
    EXPECT_EQ(seam.fires, 0);
    EXPECT_EQ(seam.aims, 0);
}

TEST(SpaceAI, FleePointsLieInTheBoxAroundTheTargetAndChangeEveryPathChangeRate) {
    Battle b(30);
    SeamLog seam{b.e};
    b.ai->speed = 0;
    // The distance of 30 is below this 40, so the first check starts a flight. The player stands
    // at the origin, so a flee point's coordinates are also its offsets from the target and can be
    // compared with the box directly.
    b.ai->actualDistance = 40;
    b.ai->pathChangeRate = 1.5f;
    b.RunUntil(1.05);
    ASSERT_TRUE(b.ai->isRunAway);
    std::vector<glm::vec3> points{b.ai->flyPos};
    // Points are due near 1, 2.5, 4 and 5.5 s, which makes four. The loop stops at 5.9 s, before
    // the flight ends, because the return to steering at the target would otherwise count as a
    // fifth change.
    while (b.e.time.time < 5.9) {
        b.e.Step();
        if (b.ai->flyPos != points.back()) points.push_back(b.ai->flyPos);
    }
    // A point at once, then one every 1.5 s of a 5-second flight.
    EXPECT_EQ(points.size(), 4u);
    for (const glm::vec3& p : points) {
        EXPECT_LE(std::abs(p.x), 40.0f);
        EXPECT_LE(std::abs(p.z), 40.0f);
        EXPECT_GE(p.y, -20.0f);
        EXPECT_LE(p.y, 80.0f);
    }
    b.RunUntil(6.2);
    EXPECT_EQ(b.ai->flyPos, glm::vec3(0.0f)) << "chasing again: steering at the target";
}

TEST(SpaceAI, FreeShipFliesAlongItsNoseAndTurnsTowardTheSteeringPoint) {
    Battle b(500);
    SeamLog seam{b.e};
    b.ai->speed = 35;
    // The target is level with the ship and directly along +x, 200 units away, so the ship has to
    // turn right and is too far off to break away.
    b.player->transform()->SetPosition({200, 0, -500});  // off to the ship's right
    b.RunUntil(1.0);
    EXPECT_NEAR(glm::length(b.rb->GetVelocity()), 35.0f, 0.01f);
    EXPECT_NEAR(FlightMath::Angle(b.rb->GetVelocity(), b.enemy->transform()->Forward()), 0.0f, 2.0f);
    EXPECT_GT(b.enemy->transform()->Forward().x, 0.1f) << "turning toward the target";
}

TEST(SpaceAI, AnAsteroidInFrontHaltsTheShipWhileItTurnsAway) {
    Battle b(300);
    SeamLog seam{b.e};
    b.ai->speed = 35;
    // Clearing the target keeps the steering point where the test puts it; with a target, chasing
    // would overwrite it with the target's position.
    b.ai->target.Reset();
    b.ai->flyPos = {0, 0, 1000};  // straight ahead, beyond the rock
    b.Rock({0, 0, -280}, 6);      // 20 units ahead: every feeler meets it
    b.e.RunFrames(3);
    EXPECT_TRUE(b.ai->isRotate);
    b.e.RunFrames(3);
    EXPECT_NEAR(glm::length(b.rb->GetVelocity()), 0.0f, 1e-6f);
    // Left feeler first (v.x = +1) and top feeler first (v.y = -1): pitch up about its own x and
    // yaw about its own y, 15 degrees per second each.
    EXPECT_EQ(b.ai->fixedRotation, glm::vec3(1, -1, 0));
}

TEST(SpaceAI, FeelersSeeOnlyLayersTenToThirtyOne) {
    // Layers 9 and 10 lie on either side of the lower limit, and 31 is the upper one.
    for (int layer : {0, 9, 10, 31}) {
        Battle b(300);
        SeamLog seam{b.e};
        b.ai->target.Reset();
        b.ai->flyPos = {0, 0, 1000};
        b.Rock({0, 0, -280}, 6, layer);
        b.e.RunFrames(5);
        EXPECT_EQ(b.ai->isRotate, layer >= 10) << "layer " << layer;
    }
}

TEST(SpaceAI, EachFeelerTurnsTheShipItsOwnWay) {
    struct Case {
        const char* feeler;
        glm::vec3 obstacleOffset;  // from the ship, in world axes (ship faces +z)
        glm::vec3 v;
    };
    // Each box is 0.6 wide and centred 2.5 units off the ship's axis, so it spans 2.2 to 2.8 on
    // one side and misses the feelers on the other sides. The sign turns the ship away from the
    // obstacle: one on the left gives +1 in x, one on the right -1.
    const Case cases[] = {
        {"left", {-2.5f, 0, 15}, {1, 0, 0}},
        {"right", {2.5f, 0, 15}, {-1, 0, 0}},
        {"top", {0, 2.5f, 15}, {0, -1, 0}},
        {"bottom", {0, -2.5f, 15}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Battle b(300, SpaceAI::PathType::Generate, false);
        SeamLog seam{b.e};
        b.ai->target.Reset();
        b.ai->flyPos = {0, 0, 1000};
        GameObject* wall = b.e.CreateObject("Wall");
        wall->SetLayer(12);
        wall->transform()->SetPosition(glm::vec3(0, 0, -300) + c.obstacleOffset);
        wall->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 2});  // meets one feeler only
        // Four frames end well before the first distance check near 1 s, so no flight can
        // interfere with the steering.
        b.e.RunFrames(4);
        EXPECT_EQ(b.ai->fixedRotation, c.v) << c.feeler;
        EXPECT_TRUE(b.ai->isRotate) << c.feeler;
    }
}

TEST(SpaceAI, BlockedForMoreThanTwoSecondsCommitsToTheTurnForAsLongAsItWasBlocked) {
    Battle b(300, SpaceAI::PathType::Generate, false);
    SeamLog seam{b.e};
    b.ai->target.Reset();
    b.ai->flyPos = {0, 0, 1000};
    GameObject* wall = b.e.CreateObject("Wall");
    wall->SetLayer(11);
    wall->transform()->SetPosition({0, 0, -285});
    // A wide slab the ship cannot turn away from in two seconds at 15 deg/s.
    wall->AddComponent<BoxCollider>()->SetSize({400, 400, 1});
    // The time limit keeps the loop from running on for ever if the turn is never committed; the
    // assertion after it then fails.
    while (!b.ai->findNewWay && b.e.time.time < 3.0) {
        b.e.Step();
        ASSERT_NEAR(glm::length(b.rb->GetVelocity()), 0.0f, 1e-6f) << "halted while blocked";
    }
    ASSERT_TRUE(b.ai->findNewWay);
    EXPECT_GT(b.e.time.time, 2.0);
    // Read before the wall goes, because this blocked time, a little over 2 s, is also how long
    // the committed turn will last.
    const float blocked = b.ai->stayTimer;
    EXPECT_GT(blocked, 2.0f);
    // The wall is removed at once, so whatever turning follows comes from the commitment and not
    // from a feeler.
    b.e.DestroyImmediate(wall);
    // Equal rates of 25 degrees per second about two perpendicular axes combine to 25 x 1.414,
    // about 35.4 degrees in one second; the tolerance of 1.5 covers the frame steps.
    const glm::quat before = b.enemy->transform()->GetRotation();
    const double t0 = b.e.time.time;
    b.RunUntil(t0 + 1.0);
    EXPECT_TRUE(b.ai->findNewWay) << "the committed turn goes on with the way clear";
    EXPECT_NEAR(glm::length(b.rb->GetVelocity()), 0.0f, 1e-6f);
    // (1, -1, 0) x 25 deg/s for one second, about the ship's own axes.
    EXPECT_NEAR(FlightMath::Angle(before, b.enemy->transform()->GetRotation()), 25.0f * std::sqrt(2.0f), 1.5f);
    // The commitment has run out by now, and the extra 0.2 s keeps the check clear of the exact
    // frame on which it ends.
    b.RunUntil(t0 + blocked + 0.2);
    EXPECT_FALSE(b.ai->findNewWay);
    EXPECT_FALSE(b.ai->isRotate);
    b.e.RunFrames(3);
    EXPECT_GT(glm::length(b.rb->GetVelocity()), 30.0f) << "free again";
}

TEST(SpaceAI, FiresOnlyWhenTheLineOfFireMeetsThePlayer) {
    struct Case {
        const char* what;
        SpaceAI::ShipType type;
        bool rockBetween;
        bool tagPlayer;
        bool fires;
    };
    // For an enemy the line of fire must meet something tagged Player, so the tag alone decides
    // between the first and third rows. A neutral ship needs the line to meet its own target,
    // whatever the tag. A rock halfway along the 120 units stops both.
    const Case cases[] = {
        {"enemy, clear line", SpaceAI::ShipType::Enemy, false, true, true},
        {"enemy, asteroid in the way", SpaceAI::ShipType::Enemy, true, true, false},
        {"enemy, target not tagged Player", SpaceAI::ShipType::Enemy, false, false, false},
        {"ally never fires", SpaceAI::ShipType::Ally, false, true, false},
        {"neutral fires at its target itself", SpaceAI::ShipType::Neytral, false, false, true},
        {"neutral, asteroid in the way", SpaceAI::ShipType::Neytral, true, false, false},
    };
    for (const Case& c : cases) {
        Battle b(120);
        SeamLog seam{b.e};
        b.ai->speed = 0;
        b.ai->shipType = c.type;
        if (!c.tagPlayer) b.player->tag = "Untagged";
        if (c.rockBetween) b.Rock({0, 0, -60}, 5);
        b.e.RunFrames(10);
        EXPECT_EQ(seam.fires > 0, c.fires) << c.what;
        // Aiming does not depend on a clear line: enemy and neutral weapons are still fed a
        // position in the rows where they must not fire.
        if (c.type != SpaceAI::ShipType::Ally) {
            EXPECT_GT(seam.aims, 0) << c.what;
        }
    }
}

TEST(SpaceAI, WeaponTurnsToFaceTheTargetAndIsFedItsPosition) {
    Battle b(120);
    SeamLog seam{b.e};
    b.ai->speed = 0;
    b.player->transform()->SetPosition({30, 10, 0});
    b.e.RunFrames(2);
    EXPECT_EQ(seam.lastAim, glm::vec3(30, 10, 0));
    // Two frames have passed but the weapon is mounted just once, while aiming goes on.
    EXPECT_EQ(seam.mounts, 1);
    // Measured from the gun and not from the ship, whose centre lies 2.5 units away and would give
    // a slightly different direction.
    const glm::vec3 toTarget = glm::vec3(30, 10, 0) - b.weapon->transform()->GetPosition();
    EXPECT_LT(FlightMath::Angle(b.weapon->transform()->Forward(), toTarget), 0.5f);
}

TEST(SpaceAI, VisibilityIsReportedEveryTenthOfASecond) {
    Battle b(120);
    SeamLog seam{b.e};
    b.ai->speed = 0;
    b.e.RunSeconds(0.55f);
    // Reports come at a fixed rate even when nothing has changed. In 0.55 s that gives five or
    // six, depending on whether the first falls at the start or one interval later.
    const size_t n = seam.visibility.size();
    EXPECT_GE(n, 5u);
    EXPECT_LE(n, 6u);
    EXPECT_FALSE(seam.visibility.back());
    // The callback is invoked by hand in place of a renderer; the new state is expected with the
    // next periodic report.
    b.ai->OnBecameVisible();
    b.e.RunSeconds(0.1f);
    EXPECT_TRUE(seam.visibility.back()) << "on screen within 0.1 s";
    b.ai->OnBecameInvisible();
    b.e.RunSeconds(0.1f);
    EXPECT_FALSE(seam.visibility.back()) << "off screen within 0.1 s";
}

TEST(SpaceAI, WaypointAndForwardShipsFlyStraightAndNeverFlee) {
    for (auto path : {SpaceAI::PathType::Waypoint, SpaceAI::PathType::Forward}) {
        // At 40 units, run well past the first check, a ship with the Generate path would have
        // begun to flee.
        Battle b(40, path);
        SeamLog seam{b.e};
        // A turn of 90 degrees about y takes +z to +x, so steering toward the player would show at
        // once as a change of heading.
        b.enemy->transform()->SetEulerAngles({0, 90, 0});  // heading +x, away from the line to the player
        b.RunUntil(3.0);
        EXPECT_FALSE(b.ai->isRunAway);
        EXPECT_LT(FlightMath::Angle(b.enemy->transform()->Forward(), glm::vec3(1, 0, 0)), 0.01f);
        EXPECT_NEAR(glm::length(b.rb->GetVelocity()), 35.0f, 0.01f);
    }
}

TEST(SpaceAI, SpawnEffectAppearsAtTheShip) {
    Battle b(120);
    SeamLog seam{b.e};
    GameObject* fx = b.e.CreateTemplate("WarpIn");
    b.ai->enemySpawnEffect = fx;
    // The ship keeps its normal speed here, so the exact position below requires the effect to be
    // placed before the ship has moved.
    b.e.Step();
    GameObject* copy = b.e.Find("WarpIn");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, fx);
    EXPECT_EQ(copy->transform()->GetPosition(), glm::vec3(0, 0, -120));
}
