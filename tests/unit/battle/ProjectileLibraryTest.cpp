/*
 * Follows a projectile description from a JSON file on disk to a shot that hits something. The
 * fixture writes one description into a temporary folder and makes that folder the engine's
 * resources. ProjectileLibrary then joins it with a Weapon into a template, and FireSeam::Mount
 * gives a weapon copy its spawn points, sound and projectile, which has to happen before Aim and
 * Fire. The remaining tests cover the content check over a whole catalog and the reuse of spent
 * shots, where a second flight must match the first frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "WeaponTestSupport.h"
#include "battle/AutoDestroy.h"
#include "battle/BulletAnimate.h"
#include "battle/FireSeam.h"
#include "battle/HpSystem.h"
#include "battle/ProjectileLibrary.h"
#include "battle/WeaponFiring.h"
#include "items/ContentCatalog.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace fs = std::filesystem;

namespace {

// The engine is a member, so a test starts with its own library service, scene and pools and sees
// nothing made by another.
struct ProjectileLibraryTest : ::testing::Test {
    Engine engine;
    fs::path dir;

    void SetUp() override {
        WeaponFire::Install(engine);
        // The test's name is part of the folder name, so tests running side by side in separate
        // processes do not share files; the removal below clears what an aborted run may have
        // left.
        dir = fs::temp_directory_path() /
              ("nw_projectiles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Battle" / "Projectiles");
        Write("wpn_x", R"({
  "mesh": "Projectiles/Orb",
  "color": [0.2, 0.4, 1.0, 1.0],
  "radius": 0.8,
  "trailTime": 0.2,
  "vibrate": true,
  "animPower": 0.1,
  "lockExplosion": false,
  "explosionBurst": 12,
  "shotSound": "Sounds/Shot/Electro/1",
  "stopPlay": true,
  "noDubPlay": true,
  "muzzles": [{"position": [-1, 0, 2]}, {"position": [1, 0, 2]}]
})");
        // Set after the file is written and before a test asks for the library, so that the first
        // look-up already finds wpn_x.
        engine.resources = Resources(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& id, const std::string& body) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk when this returns. It does not create folders; SetUp has to have made them.
        std::ofstream(dir / "Battle" / "Projectiles" / (id + ".json")) << body;
    }
    // A weapon definition as the catalog holds it: its object is named after its id.
    Weapon* Definition(const std::string& id, Weapon::DamageType type = Weapon::DamageType::Electro) {
        GameObject* go = engine.CreateTemplate(id);
        Weapon* w = go->AddComponent<Weapon>();
        w->moduleInfo.id = id;
        w->damageType = type;
        return w;
    }
    ProjectileLibrary& Library() { return engine.Service<ProjectileLibrary>(); }
};

// Flight values such as speed and tracking come from the Weapon, while radius, mesh, burst and
// animation come from the file. Both sets are given telling values, so a field left out of the
// join shows up.
TEST_F(ProjectileLibraryTest, TemplateJoinsTheWeaponsFlightWithItsLook) {
    Weapon* def = Definition("wpn_x");
    def->bullet.isTraking = true;
    def->bullet.lifeTime = 4;
    def->bullet.speed = 3000;
    def->bullet.trakingWait = 0.2f;
    def->bullet.trakingFreeze = 0.1f;
    def->bullet.isIndestruction = true;
    GameObject* t = Library().TemplateFor(*def);
    ASSERT_NE(t, nullptr);
    // The same pointer must come back: a second template would mean a second pool of copies for
    // the same weapon.
    EXPECT_EQ(Library().TemplateFor(*def), t) << "made once";
    EXPECT_TRUE(t->GetComponent<Rigidbody>());
    auto* trigger = t->GetComponent<SphereCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_FLOAT_EQ(trigger->GetRadius(), 0.8f);
    auto* b = t->GetComponent<Bullet>();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isTraking);
    EXPECT_FLOAT_EQ(b->lifeTime, 4);
    EXPECT_FLOAT_EQ(b->speed, 3000);
    EXPECT_FLOAT_EQ(b->trakingWait, 0.2f);
    EXPECT_FLOAT_EQ(b->trakingFreeze, 0.1f);
    EXPECT_TRUE(b->isIndestruction);
    EXPECT_FALSE(b->lockExplosion);
    ASSERT_TRUE(b->explosion);
    EXPECT_EQ(b->explosion->GetComponent<ParticleSystem>()->burst, 12);
    EXPECT_TRUE(b->explosion->GetComponent<AutoDestroy>());
    ASSERT_EQ(b->unParentObj.size(), 1u) << "the trail is let go on impact";
    // Until the impact the trail has to hang under the shot so that it flies with it; being listed
    // in unParentObj is what lets it outlive the shot.
    EXPECT_EQ(b->unParentObj[0]->GetParent(), t->transform());
    auto* anim = t->GetComponent<BulletAnimate>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->animType, BulletAnimate::AnimType::Vibrate);
    EXPECT_FLOAT_EQ(anim->animPower, 0.1f);
    ASSERT_TRUE(anim->animTarget);
    // The vibration is aimed at the object that carries the mesh.
    EXPECT_EQ(anim->animTarget->gameObject()->GetComponent<MeshRenderer>()->mesh, "Projectiles/Orb");
}

// Mount chooses spawn points in a fixed order: points already set, then the ship's module cells,
// then the file's muzzles. The last row has both a preset point and three cells and must end with
// 1 point, not 3 or 4.
TEST_F(ProjectileLibraryTest, MountingPicksSpawnPointsSoundAndProjectile) {
    Weapon* def = Definition("wpn_x");
    struct Case {
        const char* what;
        int cells;         // module cells of the owning ship; -1: the owner is no ship
        bool presetPoint;  // the weapon already has a spawn point
        size_t wantPoints;
    } cases[] = {
        {"an enemy hull: the file's muzzles", -1, false, 2},
        {"the player's ship: its module cells", 3, false, 3},
        {"a ship without cells: the muzzles", 0, false, 2},
        {"points already set are kept", 3, true, 1},
    };
    for (const Case& c : cases) {
        GameObject* owner = engine.CreateObject("Owner");
        std::vector<Transform*> cells;
        // Zero cells still adds a Ship, which is a different case from -1: a ship with an empty
        // list has to fall through to the muzzles just like an owner that is no ship.
        if (c.cells >= 0) {
            auto* ship = owner->AddComponent<Ship>();
            for (int i = 0; i < c.cells; ++i) {
                cells.push_back(engine.CreateObject("Cell" + std::to_string(i), owner->transform())->transform());
                ship->cellModules.emplace_back(cells.back());
            }
        }
        // Mounting changes the weapon, so it is done on a copy and the definition stays unmounted
        // for the next case.
        GameObject* copy = engine.Instantiate(*def->gameObject(), owner->transform());
        Weapon* w = copy->GetComponent<Weapon>();
        Transform* preset = nullptr;
        if (c.presetPoint) {
            preset = engine.CreateObject("Preset", copy->transform())->transform();
            w->bulletSpawnPoint.emplace_back(preset);
        }
        FireSeam::Mount(*w, owner->transform());
        EXPECT_EQ(w->wpParent.Get(), owner->transform()) << c.what;
        ASSERT_EQ(w->bulletSpawnPoint.size(), c.wantPoints) << c.what;
        if (c.presetPoint) {
            EXPECT_EQ(w->bulletSpawnPoint[0].Get(), preset) << c.what;
        } else if (c.cells > 0) {
            for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(w->bulletSpawnPoint[i].Get(), cells[i]) << c.what;
        } else {
            EXPECT_EQ(w->bulletSpawnPoint[0]->GetLocalPosition(), glm::vec3(-1, 0, 2)) << c.what;
            EXPECT_EQ(w->bulletSpawnPoint[1]->GetLocalPosition(), glm::vec3(1, 0, 2)) << c.what;
            // Muzzles are children of the weapon copy, so the positions in the file are relative
            // to the weapon and move with it.
            EXPECT_EQ(w->bulletSpawnPoint[0]->GetParent(), copy->transform()) << c.what;
        }
        ASSERT_TRUE(w->shotSound) << c.what;
        EXPECT_EQ(w->shotSound->clip->name(), "Sounds/Shot/Electro/1") << c.what;
        EXPECT_TRUE(w->stopPlay && w->noDubPlay) << c.what;
        // The copy is a different object from its definition, yet both must lead to the one shared
        // template.
        EXPECT_EQ(w->bulletPrefab.Get(), Library().TemplateFor(*def)) << c.what;
        engine.Destroy(owner);
        // A frame is run so that the old owner is gone before the next case builds another.
        engine.RunFrames(1);
    }
}

// Nothing was written for wpn_none, so colour and sound have to follow from the damage type alone.
// The look itself lists no muzzles; the single one at (0, 0, 1) is supplied when the weapon is
// mounted.
TEST_F(ProjectileLibraryTest, AWeaponWithoutAFileGetsTheStockLookOfItsDamageType) {
    Weapon* heat = Definition("wpn_none", Weapon::DamageType::Thermo);
    const ProjectileLook& look = Library().LookFor(*heat);
    EXPECT_FLOAT_EQ(look.color[0], 1.0f);
    EXPECT_LT(look.color[2], 0.3f) << "thermal orange-red";
    EXPECT_TRUE(look.muzzles.empty());
    GameObject* owner = engine.CreateObject("Owner");
    Weapon* w = engine.Instantiate(*heat->gameObject(), owner->transform())->GetComponent<Weapon>();
    FireSeam::Mount(*w, owner->transform());
    ASSERT_EQ(w->bulletSpawnPoint.size(), 1u);
    EXPECT_EQ(w->bulletSpawnPoint[0]->GetLocalPosition(), glm::vec3(0, 0, 1)) << "one muzzle just ahead";
    ASSERT_TRUE(w->shotSound);
    EXPECT_EQ(w->shotSound->clip->name(), "Sounds/Shot/Thermo/0");
    EXPECT_FALSE(w->stopPlay || w->noDubPlay);
}

TEST_F(ProjectileLibraryTest, MountedWeaponsFireTheirOwnProjectilesIntoTheEnemy) {
    Weapon* def = Definition("wpn_x");
    // A fixed damage of 10 with no criticals and no aiming error makes the outcome exact: one hit
    // takes the hull from 100 to 90.
    Flat(def->damage, 10);
    Flat(def->critRate, 0);
    Flat(def->fireError, 0);
    def->bulletForce = 80;
    GameObject* owner = engine.CreateObject("Raider");
    owner->tag = "Enemy";
    Weapon* w = engine.Instantiate(*def->gameObject(), owner->transform())->GetComponent<Weapon>();
    w->caseAmmo = 5;
    FireSeam::Mount(*w, owner->transform());
    GameObject* player = engine.CreateObject("PlayerShip");
    player->tag = "Player";
    player->transform()->SetPosition({0, 0, 20});
    auto* hp = player->AddComponent<HpSystem>();
    hp->hullMax.statCount = 100;
    hp->hull = 100;
    // The muzzles sit 1 to either side of the centre line, well inside this radius of 3, so a
    // straight shot from either of them hits.
    player->AddComponent<SphereCollider>()->SetRadius(3);
    FireSeam::Aim(*w, player->transform()->GetPosition());
    FireSeam::Fire(*w, player->transform());
    EXPECT_EQ(w->target.Get(), player->transform());
    engine.RunSeconds(0.8f);
    // One burst, one projectile from the second muzzle: 10 electric, no bonus on a hull.
    EXPECT_FLOAT_EQ(hp->hull, 100 - 10);
    EXPECT_EQ(w->currSpawnPoint, 1);
}

TEST_F(ProjectileLibraryTest, CheckWantsOneReadableFilePerWeaponAndNoStrays) {
    // Three separate mistakes in one file: the check must report them all instead of stopping at
    // the first.
    Write("wpn_bad", R"({"mesh": "Projectiles/Nothing", "shotSound": "Sounds/None", "colr": [1, 1, 1, 1]})");
    Write("wpn_stray", "{}");
    ContentCatalog catalog;
    // These are the weapons the catalog knows. wpn_stray is left out on purpose, so its file
    // belongs to nothing, and wpn_missing has a definition but no file.
    for (const char* id : {"wpn_x", "wpn_bad", "wpn_missing"}) catalog.modules.emplace_back(Definition(id));
    // A plain Module without a file; it must not be reported, because the rule applies to weapons.
    GameObject* device = engine.CreateTemplate("dev_thing");
    catalog.modules.emplace_back(device->AddComponent<Module>());
    ContentReport report;
    ProjectileLibrary::Check(catalog, engine.resources, report);
    EXPECT_TRUE(report.Contains(
        "Battle/Projectiles/wpn_missing.json: expected the projectile file of weapon \"wpn_missing\", it is missing"))
        << report.Text();
    EXPECT_TRUE(report.Contains("Battle/Projectiles/wpn_bad.json: colr: unknown field")) << report.Text();
    EXPECT_TRUE(
        report.Contains("Battle/Projectiles/wpn_bad.json: mesh: expected a mesh name, no mesh \"Projectiles/Nothing\""))
        << report.Text();
    EXPECT_TRUE(
        report.Contains("Battle/Projectiles/wpn_bad.json: shotSound: expected a sound name, no sound \"Sounds/None\""))
        << report.Text();
    EXPECT_TRUE(
        report.Contains("Battle/Projectiles/wpn_stray.json: expected the id of a weapon module, \"wpn_stray\" is none"))
        << report.Text();
    EXPECT_FALSE(report.Contains("wpn_x")) << report.Text();
    EXPECT_FALSE(report.Contains("dev_thing")) << "devices fire no projectiles";
    // Three for wpn_bad, one for wpn_missing and one for wpn_stray make 5. The count catches extra
    // reports that the text checks above would not notice.
    EXPECT_EQ(report.Issues().size(), 5u) << report.Text();
}

}  // namespace

namespace {
// What one shot did, frame by frame: where it flew, the damage it did, the flash and trail it left.
struct ShotTrace {
    // Holds one entry per frame, with (-1, -1, -1) once the shot is gone, so the frame in which it
    // ended is compared too.
    std::vector<glm::vec3> path;
    std::vector<float> hull;
    std::vector<int> flashes, trails;
    // Compares element by element with no tolerance for floats: a reused shot has to repeat the
    // flight exactly, not roughly.
    bool operator==(const ShotTrace&) const = default;
};

// Counts top-level objects alone, so a trail still attached to its shot is not counted; it appears
// here once it has been let go.
int RootsNamed(Engine& e, const std::string& name) {
    int n = 0;
    for (Transform* t : e.ActiveScene().RootTransforms()) n += t->gameObject()->name == name;
    return n;
}
}  // namespace

// Fires the same template twice under equal conditions and compares the traces. Anything a spent
// shot keeps from its first flight, such as velocity, age or touched colliders, would show as a
// difference.
TEST_F(ProjectileLibraryTest, AReusedShotFliesHitsAndEndsExactlyAsANewOne) {
    Weapon* def = Definition("wpn_x");
    GameObject* shotTemplate = Library().TemplateFor(*def);
    GameObject* flashTemplate = shotTemplate->GetComponent<Bullet>()->explosion.Get();
    ASSERT_NE(flashTemplate, nullptr);
    GameObject* owner = engine.CreateObject("Gunship");
    owner->tag = "Player";
    GameObject* enemy = engine.CreateObject("Raider");
    enemy->tag = "Enemy";
    enemy->transform()->SetPosition({0, 0, 20});
    auto* hp = enemy->AddComponent<HpSystem>();
    hp->hullMax.statCount = 1000;
    hp->hull = 1000;
    enemy->AddComponent<SphereCollider>()->SetRadius(3);

    // Fired as the weapon fires it, then followed until its trail and flash are gone.
    auto fire = [&](Handle<GameObject>& shot) {
        ShotTrace trace;
        GameObject* go = engine.Instantiate(*shotTemplate, glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
        // The handle is passed out so that the caller can check later that it has gone empty.
        shot = go;
        go->GetComponent<Rigidbody>()->SetVelocity({0, 0, 40});
        Bullet* b = go->GetComponent<Bullet>();
        b->damage = 25;
        b->master = owner->transform();
        // 240 frames, about 4 s, is far longer than the flight: the hull's near side is 17 away at
        // speed 40. The rest is for the trail and flash to end and return to their pools.
        for (int f = 0; f < 240; ++f) {
            engine.Step();
            trace.path.push_back(shot ? shot->transform()->GetPosition() : glm::vec3(-1));
            trace.hull.push_back(hp->hull);
            trace.flashes.push_back(RootsNamed(engine, "wpn_x_impact"));
            trace.trails.push_back(RootsNamed(engine, "Trail"));
        }
        return trace;
    };
    // The library makes copies ahead with each template; the first shot takes one of those.
    const size_t shots = engine.PooledCopies(*shotTemplate), flashes = engine.PooledCopies(*flashTemplate);
    EXPECT_GT(shots, 0u);
    // Before the first shot all copies are idle, so kept and total agree. That equality is the
    // measure used below for everything having come back.
    EXPECT_EQ(engine.PooledCopiesKept(*shotTemplate), shots);
    Handle<GameObject> first, second;
    const ShotTrace fresh = fire(first);
    EXPECT_FALSE(first) << "the shot ended in its hit";
    EXPECT_FLOAT_EQ(hp->hull, 1000 - 25);
    ASSERT_EQ(engine.PooledCopiesKept(*shotTemplate), shots) << "its trail came back too";
    ASSERT_EQ(engine.PooledCopiesKept(*flashTemplate), flashes);
    // Without a flash and a loose trail in at least one frame, the comparison at the end could
    // pass on two traces that both lack them.
    EXPECT_GT(*std::max_element(fresh.flashes.begin(), fresh.flashes.end()), 0);
    EXPECT_GT(*std::max_element(fresh.trails.begin(), fresh.trails.end()), 0) << "the trail flew on alone";

    // The hull is recorded in the trace, so it must start from the same value; left at 975, the
    // second trace would differ from its first frame.
    hp->hull = 1000;
    const ShotTrace reused = fire(second);
    // An unchanged total means that no further copy had to be made for the second shot.
    EXPECT_EQ(engine.PooledCopies(*shotTemplate), shots) << "the same shot, made again";
    EXPECT_EQ(engine.PooledCopies(*flashTemplate), flashes);
    // A handle must not come alive again when the object it once named is handed out for a new
    // shot, or old holders would act on a stranger's projectile.
    EXPECT_FALSE(first) << "a reference to the first shot stays absent";
    EXPECT_TRUE(reused == fresh) << "the reused shot met the same hull (its trigger starts afresh), flew, hit and "
                                    "left its flash and trail as the new one did";
    EXPECT_EQ(engine.physics().BodyCount(), 1) << "only the hull is left in the physics world";
}
