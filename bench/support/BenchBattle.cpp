#include "support/BenchBattle.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <unordered_map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/DamageReport.h"
#include "battle/FireSeam.h"
#include "battle/FlightMath.h"
#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "core/EventInfo.h"
#include "core/SaveManager.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace fs = std::filesystem;

namespace {
constexpr int kPlayerLayer = 8;
constexpr int kShotLayer = 2;  // "ignore ray cast": feelers and lines of fire look through shots
constexpr int kEnemyLayer = 10;
constexpr int kAsteroidLayer = 11;
constexpr float kFieldRadius = 400;
constexpr float kShotLife = 2.0f;
constexpr float kReload = 0.5f;

std::vector<glm::vec3> Ellipsoid(Random& rnd, glm::vec3 radii, int n) {
    std::vector<glm::vec3> pts;
    for (int i = 0; i < n; ++i) pts.push_back(rnd.OnUnitSphere() * radii);
    return pts;
}

HpSystem* HpOf(Collider& c) {
    if (Rigidbody* r = c.attachedRigidbody())
        if (HpSystem* hp = r->gameObject()->GetComponent<HpSystem>()) return hp;
    return c.gameObject()->GetComponent<HpSystem>();
}

// Counts what the run needs to report; shared by the components below.
struct Counters {
    BattleStats* stats = nullptr;
    int shotsAlive = 0;
    int enemiesAlive = 0;
};

// A projectile: flies straight, hits the first damageable thing of the other side it enters
// (or is stopped by a rock), and expires after its life.
class BenchShot : public Component {
    NW_COMPONENT(BenchShot)
  public:
    Counters* counters = nullptr;
    std::string ownerTag;
    float damage = 10;
    Weapon::DamageType damageType = Weapon::DamageType::Kinetick;
    float life = kShotLife;
    bool spent = false;

    // Counted from when the battle makes it until it is gone.
    void OnDestroy() override {
        if (counters) --counters->shotsAlive;
    }
    void FixedUpdate() override {
        life -= engine().time.deltaTime;
        if (life <= 0 && !spent) Spend();
    }
    void OnTriggerEnter(Collider& other) override {
        if (spent || other.gameObject()->layer == kShotLayer) return;
        HpSystem* hp = HpOf(other);
        GameObject* hitObject = hp ? hp->gameObject() : other.gameObject();
        if (hitObject->CompareTag(ownerTag)) return;
        if (hp) {
            if (hitObject->CompareTag("Player"))
                ++counters->stats->playerHits;
            else
                ++counters->stats->hits;
            hp->Damage(damage, damageType, false);
        }
        Spend();
    }

  private:
    void Spend() {
        spent = true;
        engine().Destroy(gameObject());
    }
};

class EnemyMark : public Component {
    NW_COMPONENT(EnemyMark)
  public:
    Counters* counters = nullptr;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override {
        if (counters) ++counters->enemiesAlive;
    }
    void OnDisable() override {
        if (counters) --counters->enemiesAlive;
    }
};

// Flies the player's ship: toward the nearest enemy, turning at a fixed rate, and asks its guns
// to fire whenever that enemy is within a narrow cone ahead.
class BenchPilot : public Component {
    NW_COMPONENT(BenchPilot)
  public:
    std::vector<Handle<Weapon>> guns;
    float speed = 40;
    float turnRate = 1.5f;  // fraction of the way to the wanted heading per second

    void FixedUpdate() override {
        Transform* own = transform();
        const glm::vec3 pos = own->GetPosition();
        Transform* nearest = Nearest(pos);
        if (nearest) {
            const glm::vec3 to = nearest->GetPosition() - pos;
            if (glm::length(to) > 1e-3f) {
                const glm::quat goal = LookRotation(glm::normalize(to));
                own->SetRotation(FlightMath::Slerp(own->GetRotation(), goal, turnRate * engine().time.deltaTime));
            }
            const float cosAngle = glm::dot(glm::normalize(to), own->Forward());
            if (cosAngle > 0.95f)
                for (auto& g : guns)
                    if (Weapon* w = g.Get()) {
                        w->transform()->LookAt(*nearest);
                        FireSeam::Fire(*w, nearest);
                    }
        }
        if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>()) {
            rb->SetVelocity(own->Forward() * speed);
            rb->SetAngularVelocity(glm::vec3(0.0f));
        }
    }

    std::vector<Handle<Transform>>* enemies = nullptr;

  private:
    Transform* Nearest(const glm::vec3& pos) {
        Transform* best = nullptr;
        float bestD = std::numeric_limits<float>::infinity();
        for (auto& h : *enemies)
            if (Transform* t = h.Get()) {
                const float d = glm::distance(t->GetPosition(), pos);
                if (d < bestD) bestD = d, best = t;
            }
        return best;
    }
};

// Writes the mission file on every progress report, as mission progress does after each change.
class MissionFileReport : public DamageReport {
  public:
    SaveManager* save = nullptr;
    BattleStats* stats = nullptr;
    bool writes = true;
    EventInfo info;

    void ShowDamage(HpSystem&, float, bool, Weapon::DamageType) override {}
    void AddDamageStatistic(int) override {}
    void AddDamageProgress(int damage) override { Progress(0, damage); }
    void AddDamageTypeProgress(int damage, Weapon::DamageType type) override {
        Progress(1 + static_cast<int>(type), damage);
    }

  private:
    void Progress(int mission, int damage) {
        info.missionInfos[static_cast<size_t>(mission)].progress += damage;
        if (!writes) return;
        save->Save(SaveManager::TypeSave::EventInfo, info);
        ++stats->missionWrites;
    }
};
}  // namespace

struct BenchBattle::Impl {
    BattleSetup setup;
    Engine e;
    BattleStats stats;
    Counters counters;
    MissionFileReport report;
    DamageReport* previousReport = nullptr;
    std::unique_ptr<FireSeam::Scope> seam;
    std::unordered_map<const Weapon*, double> nextShot;
    std::unordered_map<const Weapon*, std::string> ownerTag;
    std::vector<glm::vec3> shipHull;
    GameObject* player = nullptr;
    GameObject* enemyTemplate = nullptr;
    std::vector<Handle<Transform>> enemies;
    bool ownSaveDir = false;

    static EngineConfig Config(const BattleSetup& s) {
        EngineConfig c;
        c.seed = s.seed;
        c.headless = true;
        return c;
    }

    explicit Impl(const BattleSetup& s) : setup(s), e(Config(s)) {
        counters.stats = &stats;
        if (setup.saveDir.empty()) {
            setup.saveDir = (fs::temp_directory_path() / ("nebula_bench_" + std::to_string(::getpid()) + "_" +
                                                           std::to_string(s.seed) + "_" + std::to_string(s.enemies)))
                                .string();
            ownSaveDir = true;
        }
        fs::create_directories(setup.saveDir);
        GameObject* saveObj = e.CreateObject("SaveManager");
        auto* save = saveObj->AddComponent<SaveManager>();
        save->saveFolder = setup.saveDir;
        report.save = save;
        report.stats = &stats;
        report.writes = setup.missionWrites;
        for (const char* id : {"mis_damage", "mis_damage_kinetic", "mis_damage_thermo", "mis_damage_electro",
                               "mis_kills", "mis_upgrade", "mis_level", "mis_runs"})
            report.info.missionInfos.push_back({id, 0});
        previousReport = DamageReport::current;
        DamageReport::current = &report;

        seam = std::make_unique<FireSeam::Scope>(FireSeam::Hooks{
            [this](Weapon& w, Transform* owner) {
                if (owner) ownerTag[&w] = owner->gameObject()->tag;
            },
            [](Weapon&, const glm::vec3&) {},
            [this](Weapon& w, Transform* target) { Fire(w, target); },
            [](Transform&, bool) {},
        });

        Random& rnd = e.random;
        shipHull = Ellipsoid(rnd, {2, 0.8f, 3.5f}, 24);
        BuildAsteroids(rnd);
        BuildPlayer();
        BuildEnemyTemplate();
        for (int i = 0; i < setup.enemies; ++i) SpawnEnemy();
    }

    ~Impl() {
        DamageReport::current = previousReport;
        seam.reset();
        if (ownSaveDir) {
            std::error_code ec;
            fs::remove_all(setup.saveDir, ec);
        }
    }

    void BuildAsteroids(Random& rnd) {
        GameObject* field = e.CreateObject("AsteroidField");
        for (int i = 0; i < setup.asteroids; ++i) {
            GameObject* a = e.CreateObject("Asteroid", field->transform());
            a->layer = kAsteroidLayer;
            a->transform()->SetPosition(rnd.InsideUnitSphere() * kFieldRadius);
            a->transform()->SetRotation(
                glm::normalize(glm::quat(rnd.Value(), rnd.Value(), rnd.Value(), rnd.Value() + 0.1f)));
            a->AddComponent<MeshCollider>()->points = Ellipsoid(rnd, glm::vec3(rnd.Range(3.0f, 12.0f)), 20);
        }
    }

    Weapon* AddGun(GameObject* ship, glm::vec3 at, float damage) {
        GameObject* gun = e.CreateObject("Gun", ship->transform());
        gun->transform()->localPosition = at;
        auto* w = gun->AddComponent<Weapon>();
        w->damage.statCount = damage;
        return w;
    }

    void BuildPlayer() {
        player = e.CreateObject("PlayerShip");
        player->tag = "Player";
        player->layer = kPlayerLayer;
        player->transform()->SetPosition({50, 0, 0});
        auto* rb = player->AddComponent<Rigidbody>();
        rb->mass = 10;
        rb->freezeRotation = true;
        player->AddComponent<MeshCollider>()->points = shipHull;
        auto* hp = player->AddComponent<HpSystem>();
        hp->hullMax.statCount = 1.0e9f;  // lasts the run whatever the number of enemies
        hp->hull = 1.0e9f;
        auto* pilot = player->AddComponent<BenchPilot>();
        pilot->enemies = &enemies;
        for (float x : {-1.5f, 1.5f}) {
            Weapon* w = AddGun(player, {x, 0, 2.5f}, 40);
            ownerTag[w] = "Player";
            pilot->guns.push_back(w);
        }
    }

    void BuildEnemyTemplate() {
        enemyTemplate = e.CreateTemplate("Enemy");
        enemyTemplate->tag = "Enemy";
        enemyTemplate->layer = kEnemyLayer;
        auto* rb = enemyTemplate->AddComponent<Rigidbody>();
        rb->mass = 10;
        rb->freezeRotation = true;
        enemyTemplate->AddComponent<MeshCollider>()->points = shipHull;
        auto* hp = enemyTemplate->AddComponent<HpSystem>();
        hp->shieldMax.statCount = 40;
        hp->armorMax.statCount = 40;
        hp->hullMax.statCount = 50;
        enemyTemplate->AddComponent<EnemyMark>()->counters = &counters;
        GameObject* gun = e.CreateTemplate("Gun", enemyTemplate->transform());
        gun->transform()->localPosition = {0, 0, 2.5f};
        auto* w = gun->AddComponent<Weapon>();
        w->damage.statCount = 10;
        auto* ai = enemyTemplate->AddComponent<SpaceAI>();
        ai->weaponPoint = {w};
        ai->enemyName = "Bench Raider";
    }

    void SpawnEnemy() {
        Random& rnd = e.random;
        const glm::vec3 around = player ? player->transform()->GetPosition() : glm::vec3(0.0f);
        const glm::vec3 at = around + rnd.OnUnitSphere() * rnd.Range(120.0f, 250.0f);
        GameObject* enemy = e.Instantiate(*enemyTemplate, at, LookRotation(glm::normalize(around - at)));
        auto* ai = enemy->GetComponent<SpaceAI>();
        ai->target = player->transform();
        enemies.push_back(enemy->transform());
    }

    void Fire(Weapon& w, Transform* target) {
        double& next = nextShot[&w];
        const double now = e.time.time;
        if (now < next) return;
        next = now + kReload * e.random.Range(0.8f, 1.2f);
        Transform* wt = w.transform();
        const glm::vec3 dir = target ? glm::normalize(target->GetPosition() - wt->GetPosition()) : wt->Forward();
        GameObject* shot = e.CreateObject("Shot");
        shot->layer = kShotLayer;
        shot->transform()->SetPosition(wt->GetPosition() + dir * 1.0f);
        shot->transform()->SetRotation(LookRotation(dir));
        auto* rb = shot->AddComponent<Rigidbody>();
        rb->mass = 0.1f;
        rb->SetVelocity(dir * w.bulletForce);
        auto* col = shot->AddComponent<SphereCollider>();
        col->radius = 0.3f;
        col->isTrigger = true;
        auto* b = shot->AddComponent<BenchShot>();
        b->counters = &counters;
        ++counters.shotsAlive;
        auto it = ownerTag.find(&w);
        b->ownerTag = it == ownerTag.end() ? "Enemy" : it->second;
        b->damage = w.damage.GetStat(1);
        b->damageType = w.damageType;
        ++stats.shotsFired;
    }

    void Frame() {
        const long long rays0 = e.physics().RaycastCount();
        const uint64_t steps0 = e.time.fixedStepCount;
        e.Step();
        stats.raycasts += e.physics().RaycastCount() - rays0;
        stats.steps += static_cast<long long>(e.time.fixedStepCount - steps0);
        ++stats.frames;
        // Replace the fallen (their objects are gone at the end of the frame).
        enemies.erase(std::remove_if(enemies.begin(), enemies.end(), [](auto& h) { return !h.Get(); }),
                      enemies.end());
        while (static_cast<int>(enemies.size()) < setup.enemies) {
            ++stats.kills;
            SpawnEnemy();
        }
        stats.shotsInFlight += counters.shotsAlive;
        stats.bodies += e.physics().BodyCount();
    }

    bool Volley(int count) {
        Transform* target = nullptr;
        for (auto& h : enemies)
            if ((target = h.Get())) break;
        if (!target) return false;
        auto* hp = target->gameObject()->GetComponent<HpSystem>();
        hp->hull = 1.0e9f;
        const glm::vec3 at = target->GetPosition();
        for (int i = 0; i < count; ++i) {
            GameObject* shot = e.CreateObject("Shot");
            shot->layer = kShotLayer;
            shot->transform()->SetPosition(at + e.random.InsideUnitSphere() * 0.5f);
            auto* rb = shot->AddComponent<Rigidbody>();
            rb->mass = 0.1f;
            auto* col = shot->AddComponent<SphereCollider>();
            col->radius = 0.3f;
            col->isTrigger = true;
            auto* b = shot->AddComponent<BenchShot>();
            b->counters = &counters;
            b->ownerTag = "Player";
            b->damage = 1;
        }
        return true;
    }
};

BenchBattle::BenchBattle(const BattleSetup& setup) : impl_(std::make_unique<Impl>(setup)) {}
BenchBattle::~BenchBattle() = default;
void BenchBattle::Frame() {
    impl_->Frame();
}
bool BenchBattle::Volley(int count) {
    return impl_->Volley(count);
}
Engine& BenchBattle::engine() {
    return impl_->e;
}
const BattleStats& BenchBattle::Stats() const {
    return impl_->stats;
}
int BenchBattle::LiveEnemies() const {
    return impl_->counters.enemiesAlive;
}
