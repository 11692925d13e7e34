/*
 * Fires weapon bursts and checks where the projectiles go, which spawn point each one leaves from,
 * how crits, charges and reloading behave, and when shots and sounds occur. Most tests build a rig
 * with MakeWeaponRig, set fields on the weapon, call Activate and then run frames before
 * Projectiles collects what is in the scene. The lead formula is the exception and is called
 * directly. The table tests that fire create a new Engine for each case, so shots and timers of
 * one case cannot reach the next, while single-scenario tests use the fixture's engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "WeaponTestSupport.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace {

struct WeaponFiring : ::testing::Test {
    Engine engine;

    // Runs frames until the weapon's burst has left (bursts here take a few frames at most).
    void Frames(int n = 6) { engine.RunFrames(n); }
    // A fresh burst now, whatever the reload timer says.
    void Burst(Weapon& w, int frames = 6) {
        w.isReloading = false;
        w.caseAmmo = 5;
        w.Activate();
        Frames(frames);
    }
    // Takes the direction from the rigid body's velocity rather than from the transform, so the
    // aim is judged by what moves the projectile. The velocity must not be zero, because
    // normalizing a zero vector gives NaN.
    static glm::vec3 Heading(const Bullet& b) {
        return glm::normalize(b.gameObject()->GetComponent<Rigidbody>()->GetVelocity());
    }
};

// Third row worked through: (100 / 50) × (80 / 10) × (30 / 10) = 2 × 8 × 3 = 48 units along -Z,
// which takes z from 80 to 32. The first row gives 1 × 5 × 1 = 5 units along +X.
TEST_F(WeaponFiring, LeadAdvancesTheTargetAlongItsHeadingBySpeedTimesFlightTime) {
    struct Case {
        glm::vec3 pos, forward;
        float force, distance, speed;
        glm::vec3 want;
    } cases[] = {
        // (100 / force) × (distance / 10) × (speed / 10) units along the heading.
        {{0, 0, 50}, {1, 0, 0}, 100, 50, 10, {5, 0, 50}},
        {{0, 0, 50}, {1, 0, 0}, 200, 50, 10, {2.5f, 0, 50}},
        {{10, 5, 80}, {0, 0, -1}, 50, 80, 30, {10, 5, 32}},
        {{3, 3, 3}, {0, 1, 0}, 140, 0, 20, {3, 3, 3}},     // no distance, no lead
        {{3, 3, 3}, {0, 1, 0}, 100, 40, 1, {3, 3.4f, 3}},  // a target without a body: speed 1
    };
    for (const Case& c : cases) {
        const glm::vec3 got = WeaponFire::LeadPoint(c.pos, c.forward, c.force, c.distance, c.speed);
        EXPECT_NEAR(glm::distance(got, c.want), 0.0f, 1e-4f) << c.want.x << "," << c.want.y << "," << c.want.z;
    }
}

TEST_F(WeaponFiring, ProjectilesLeaveTowardTheLeadPoint) {
    struct Case {
        const char* what;
        bool withBody;
        glm::vec3 want;  // the lead point seen from the spawn point at (0, 0, 1)
    } cases[] = {
        // Target 50 ahead heading +X at 10: lead = 1 × 5 × 1 = 5 units.
        {"moving target", true, {5, 0, 50}},
        // Without a rigid body it is led as if it moved at speed 1.
        {"bodiless target", false, {0.5f, 0, 50}},
    };
    for (const Case& c : cases) {
        Engine e;
        WeaponRig rig = MakeWeaponRig(e, 1);
        GameObject* enemy = e.CreateObject("Enemy");
        enemy->transform()->SetPosition({0, 0, 50});
        enemy->transform()->SetForward({1, 0, 0});
        if (c.withBody) {
            auto* body = enemy->AddComponent<Rigidbody>();
            body->isKinematic = true;
            body->SetVelocity({10, 0, 0});
        }
        rig.weapon->target = enemy->transform();
        // The last target position is filled in by hand here; aiming takes both it and the target
        // reference, as the straight-ahead test below shows.
        rig.weapon->lastTargetPos = enemy->transform()->GetPosition();
        rig.weapon->Activate();
        e.RunFrames(3);
        std::vector<Bullet*> shots = Projectiles(e);
        // Fatal on purpose: the checks after it index shots[0].
        ASSERT_EQ(shots.size(), 1u) << c.what;
        const glm::vec3 want = glm::normalize(c.want - glm::vec3(0, 0, 1));
        // The limit allows about a quarter of a degree. The bodiless target's lead of 0.5 over 49
        // units turns the shot by about 0.6 degrees (cosine 0.99995), so a shot without any lead
        // would fail even in that row.
        EXPECT_GT(glm::dot(Heading(*shots[0]), want), 0.99999f) << c.what;
        EXPECT_NEAR(glm::length(shots[0]->gameObject()->GetComponent<Rigidbody>()->GetVelocity()), 100, 1e-3f)
            << c.what << ": launched at bulletForce";
    }
}

// A last target position of exactly zero counts as no position, and a position without a target is
// ignored as well. In both cases the shot must follow the ship's forward direction, +X here, and
// not the line to the enemy.
TEST_F(WeaponFiring, TargetAtTheWorldOriginOrMissingMeansStraightAhead) {
    struct Case {
        const char* what;
        glm::vec3 enemyPos;
        bool setTarget;
    } cases[] = {
        {"target standing at the origin", {0, 0, 0}, true},
        {"position fed but no target", {0, 0, 50}, false},
    };
    for (const Case& c : cases) {
        Engine e;
        // The ship sits away from the origin and faces +X.
        WeaponRig rig = MakeWeaponRig(e, 1, {0, 0, -30});
        rig.ship->transform()->SetForward({1, 0, 0});
        // The spawn point was left turned by an earlier aim.
        rig.points[0]->SetLocalEulerAngles({0, -50, 0});
        GameObject* enemy = e.CreateObject("Enemy");
        enemy->transform()->SetPosition(c.enemyPos);
        if (c.setTarget) rig.weapon->target = enemy->transform();
        rig.weapon->lastTargetPos = enemy->transform()->GetPosition();
        rig.weapon->Activate();
        e.RunFrames(3);
        std::vector<Bullet*> shots = Projectiles(e);
        ASSERT_EQ(shots.size(), 1u) << c.what;
        EXPECT_GT(glm::dot(Heading(*shots[0]), glm::vec3(1, 0, 0)), 0.99999f) << c.what;
        // glm::quat takes w first, so this is the identity: the old 50 degree turn must be cleared
        // from the spawn point. Were it kept, a straight shot would leave 50 degrees off the
        // ship's heading.
        EXPECT_EQ(rig.points[0]->GetLocalRotation(), glm::quat(1, 0, 0, 0)) << c.what;
    }
}

// Rates beyond either end behave like the end itself: 150 crits each time and -5 not at all. The
// 50 row only has to give a mixture.
TEST_F(WeaponFiring, CritChanceOfAHundredAlwaysCritsAndZeroNever) {
    struct Case {
        float critRate;
        int wantCrits;  // of 40; -1: some but not all
    } cases[] = {{100, 40}, {150, 40}, {0, 0}, {-5, 0}, {50, -1}};
    for (const Case& c : cases) {
        EngineConfig cfg;
        // A fixed seed makes the 50 row give the same mixture on each run.
        cfg.seed = 11;
        Engine e(cfg);
        WeaponRig rig = MakeWeaponRig(e, 1);
        Flat(rig.weapon->critRate, c.critRate);
        Flat(rig.weapon->critDamage, 60);
        // One activation supplies the whole sample of 40, so neither the reload nor the case size
        // comes into it. The 50 frames below leave more than one frame per projectile.
        rig.weapon->dubBullet = 40;
        rig.weapon->damageType = Weapon::DamageType::Electro;
        rig.weapon->Activate();
        e.RunFrames(50);
        std::vector<Bullet*> shots = Projectiles(e);
        ASSERT_EQ(shots.size(), 40u) << c.critRate;
        int crits = 0;
        for (Bullet* b : shots) {
            crits += b->isCrit;
            // Damage 10; a crit adds 60 % of it.
            EXPECT_FLOAT_EQ(b->damage, b->isCrit ? 16.0f : 10.0f) << c.critRate;
            EXPECT_EQ(b->damageType, Weapon::DamageType::Electro);
            // The projectile names the ship as its master, not the gun object that hangs beneath
            // it.
            EXPECT_EQ(b->master.Get(), rig.ship->transform());
        }
        if (c.wantCrits >= 0) {
            EXPECT_EQ(crits, c.wantCrits) << c.critRate;
        } else {
            EXPECT_GT(crits, 0) << c.critRate;
            EXPECT_LT(crits, 40) << c.critRate;
        }
    }
}

// The sequences fit a cursor that starts at 0 and steps once when a burst begins; with
// useRandDubPosition it also steps before each projectile. Two points, walking bursts of three:
// the burst moves it to 1, then the shots leave from 0, 1, 0, and the second burst repeats this.
// Without walking, three points and bursts of two give 1, 1, 2, 2, 0, 0.
TEST_F(WeaponFiring, SpawnPointCursorSequences) {
    struct Case {
        const char* what;
        int points;
        bool useRandDubPosition;
        int dubBullet;
        int bursts;
        std::vector<int> want;  // spawn point of each projectile in firing order
    } cases[] = {
        {"two points, one per burst", 2, false, 1, 3, {1, 0, 1}},
        {"two points, walking bursts of three", 2, true, 3, 2, {0, 1, 0, 0, 1, 0}},
        {"three points, whole bursts", 3, false, 2, 3, {1, 1, 2, 2, 0, 0}},
        {"three points, walking bursts of two", 3, true, 2, 2, {2, 0, 2, 0}},
        {"one point", 1, true, 2, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Engine e;
        WeaponRig rig = MakeWeaponRig(e, c.points);
        rig.weapon->bulletForce = 0.001f;  // they stay where they left from
        rig.weapon->dubBullet = c.dubBullet;
        rig.weapon->useRandDubPosition = c.useRandDubPosition;
        std::vector<int> got;
        for (int b = 0; b < c.bursts; ++b) {
            // Activate refuses while reloading and with an empty case, so both are reset before
            // each burst. The spawn cursor is left alone, since its state across bursts is what is
            // tested.
            rig.weapon->isReloading = false;
            rig.weapon->caseAmmo = 5;
            rig.weapon->Activate();
            e.RunFrames(8);
        }
        // The rig puts spawn point i at x = i and the ship stands at the origin, so the rounded x
        // of a nearly motionless shot is its spawn point's index. Projectiles returns the oldest
        // first, which makes this the firing order.
        for (Bullet* shot : Projectiles(e))
            got.push_back(static_cast<int>(std::lround(shot->transform()->GetPosition().x)));
        EXPECT_EQ(got, c.want) << c.what;
    }
}

// Activate returns the reload pause, 3 in this rig, whenever the case is empty after the call,
// even if no shot was fired or the weapon was already reloading. With charges left it returns 0,
// also when it refuses, so 0 alone does not mean that a burst began.
TEST_F(WeaponFiring, ActivationSpendsACaseChargeAndReportsTheReloadPauseWhenEmpty) {
    struct Case {
        const char* what;
        int caseAmmo;
        bool reloading;
        float wantReturn;
        int wantCase;
        bool wantBurst;
    } cases[] = {
        {"charges left after the shot", 5, false, 0, 4, true},
        {"the last charge", 1, false, 3, 0, true},
        {"an empty case", 0, false, 3, 0, false},
        {"refused while reloading", 2, true, 0, 2, false},
        {"empty and reloading", 0, true, 3, 0, false},
    };
    for (const Case& c : cases) {
        Engine e;
        WeaponRig rig = MakeWeaponRig(e, 1);
        Weapon& w = *rig.weapon;
        w.caseAmmo = c.caseAmmo;
        w.isReloading = c.reloading;
        // A value outside the 0.4 to 0.6 that a burst sets, so a refused activation can be told by
        // the timer still reading 0.25.
        w.timeReloading = 0.25f;
        EXPECT_FLOAT_EQ(w.Activate(), c.wantReturn) << c.what;
        EXPECT_EQ(w.caseAmmo, c.wantCase) << c.what;
        if (c.wantBurst) {
            EXPECT_TRUE(w.isReloading) << c.what << ": the burst starts reloading at once";
            EXPECT_GE(w.timeReloading, 0.4f) << c.what;
            EXPECT_LE(w.timeReloading, 0.6f) << c.what;
        } else {
            EXPECT_EQ(w.isReloading, c.reloading) << c.what;
            EXPECT_FLOAT_EQ(w.timeReloading, 0.25f) << c.what;
        }
        // Fire directly, before the module's own timers ever run.
        e.RunFrames(1);
        e.RunFrames(3);
        EXPECT_EQ(Projectiles(e).size(), c.wantBurst ? 1u : 0u) << c.what;
    }
}

// The rig's activateRate is 0.5, so a fifth either way gives 0.5 × 0.8 = 0.4 up to 0.5 × 1.2 =
// 0.6.
TEST_F(WeaponFiring, TimeBetweenShotsJittersByAFifthEitherWay) {
    WeaponRig rig = MakeWeaponRig(engine, 1);
    Weapon& w = *rig.weapon;
    // Both start outside the expected range on the far side, so the first draw replaces them.
    float low = 1, high = 0;
    for (int i = 0; i < 400; ++i) {
        w.isReloading = false;
        w.caseAmmo = 5;
        w.Activate();
        low = std::min(low, w.timeReloading);
        high = std::max(high, w.timeReloading);
    }
    EXPECT_GE(low, 0.4f);
    EXPECT_LE(high, 0.6f);
    // 0.41 cuts off the lowest twentieth of the range. With even draws, the chance that 400 of
    // them all miss it is about one in a billion.
    EXPECT_LT(low, 0.41f) << "the whole range is used";
    EXPECT_GT(high, 0.59f);
}

TEST_F(WeaponFiring, AnEmptyBurstStillReloadsAndSpendsACharge) {
    WeaponRig rig = MakeWeaponRig(engine, 1);
    rig.weapon->dubBullet = 0;
    // Returns 0 because four charges remain, not because the burst had no projectiles.
    EXPECT_FLOAT_EQ(rig.weapon->Activate(), 0);
    EXPECT_TRUE(rig.weapon->isReloading);
    EXPECT_EQ(rig.weapon->caseAmmo, 4);
    Frames();
    EXPECT_TRUE(Projectiles(engine).empty());
}

// The shots are due at 0.2, 0.3 and 0.4 seconds. Counting at 0.25, 0.35 and 0.45 keeps each check
// half a spacing away from a shot, so frame rounding cannot change the count.
TEST_F(WeaponFiring, PreFireDelayAndShotSpacingTimeTheBurst) {
    WeaponRig rig = MakeWeaponRig(engine, 1);
    rig.weapon->preFireDelay = 0.2f;
    rig.weapon->dubBullet = 3;
    rig.weapon->dubShootDelay = 0.1f;
    rig.weapon->Activate();
    // The argument is a further stretch of time, not a moment: each call moves the engine on, so
    // the order of the checks below matters.
    auto countAt = [&](float seconds) {
        engine.RunSeconds(seconds);
        return Projectiles(engine).size();
    };
    EXPECT_EQ(countAt(0.15f), 0u);
    EXPECT_EQ(countAt(0.1f), 1u);  // 0.25 s
    EXPECT_EQ(countAt(0.1f), 2u);  // 0.35 s
    EXPECT_EQ(countAt(0.1f), 3u);  // 0.45 s
    // At 0.75 seconds there is still no fourth shot: the burst ends by itself.
    EXPECT_EQ(countAt(0.3f), 3u);
}

// Counts how often the audio back end is asked to start a voice.
class CountingBackend : public AudioBackend {
public:
    // The counter is borrowed, because the back end itself is handed over to the audio system and
    // the test could not read a count kept inside it. The int must outlive the engine.
    explicit CountingBackend(int* plays) : plays_(plays) {}
    int Play(const AudioClipPtr&, float, bool, float) override {
        ++*plays_;
        // A new number for each voice, so two voices never share an id.
        return next_++;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
    const char* Name() const override { return "counting"; }

private:
    int* plays_;
    int next_ = 0;
};

// stopPlay holds a shot's sound back while the previous one still runs: a 1 second clip outlasts
// the 0.1 second spacing and plays once, a 0.02 second clip has ended each time and plays four
// times. noDubPlay asks for the sound a single time per burst, and with stopPlay that request is
// dropped too if the clip is still sounding.
TEST_F(WeaponFiring, ShotSoundPerProjectileOncePerBurstOrNotOverItself) {
    struct Case {
        const char* what;
        bool noDubPlay, stopPlay, alreadyPlaying;
        float clipSeconds;
        int wantPlays;
    } cases[] = {
        {"every projectile", false, false, false, 1.0f, 4},
        {"a long sound is not restarted", false, true, false, 1.0f, 1},
        {"a short sound ends between shots", false, true, false, 0.02f, 4},
        {"once per burst", true, false, false, 1.0f, 1},
        {"once per burst, still playing", true, true, true, 5.0f, 0},
        {"once per burst over a playing sound", true, false, true, 5.0f, 1},
    };
    for (const Case& c : cases) {
        // Declared before the engine so that it is destroyed after it; the back end keeps a
        // pointer to it.
        int plays = 0;
        Engine e;
        AudioSystem::For(e).SetBackend(std::make_unique<CountingBackend>(&plays));
        WeaponRig rig = MakeWeaponRig(e, 1);
        auto* sound = rig.weapon->gameObject()->AddComponent<AudioSource>();
        sound->clip =
            std::make_shared<AudioClip>("Shot", static_cast<int64_t>(c.clipSeconds * AudioClip::kFrequency), nullptr);
        rig.weapon->shotSound = sound;
        rig.weapon->noDubPlay = c.noDubPlay;
        rig.weapon->stopPlay = c.stopPlay;
        rig.weapon->dubBullet = 4;
        rig.weapon->dubShootDelay = 0.1f;
        if (c.alreadyPlaying) {
            sound->Play();
            // Starting the sound by hand has already been counted, so the count goes back to zero
            // and covers the burst alone.
            plays = 0;
        }
        rig.weapon->Activate();
        e.RunSeconds(0.36f);  // all four have left, the last wait is still running
        ASSERT_EQ(Projectiles(e).size(), 4u) << c.what;
        // The shots leave at about 0, 0.1, 0.2 and 0.3 seconds and the wait after the last one
        // ends near 0.4. A once-per-burst sound must therefore be absent at 0.36 and counted by
        // 0.56.
        if (c.noDubPlay) {
            EXPECT_EQ(plays, 0) << c.what << ": the burst's sound waits for its end";
        }
        e.RunSeconds(0.2f);
        EXPECT_EQ(plays, c.wantPlays) << c.what;
    }
}

}  // namespace
