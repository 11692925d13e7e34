#include "support/BenchBattle.h"
#include "battle/BattleLinks.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/Bullet.h"
#include "battle/DamageReport.h"
#include "battle/FlightBot.h"
#include "battle/GenerateAsteriodField.h"
#include "battle/HpSystem.h"
#include "battle/PlayerFlightControl.h"
#include "battle/ProjectileLibrary.h"
#include "battle/SandboxReferee.h"
#include "battle/SpaceAI.h"
#include "core/EventInfo.h"
#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "items/Weapon.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/SandboxScene.h"

namespace fs = std::filesystem;

namespace {
// Reports every hit to the game's own missions, which mark their records changed and write the
// mission file once at the end of the frame.
class MissionFileReport : public DamageReport {
public:
    MissionManager* missions = nullptr;
    BattleStats* stats = nullptr;
    bool writes = true;
    // The sandbox's own report, which puts the damage numbers on the battle interface.
    DamageReport* numbers = nullptr;

    void ShowDamage(HpSystem& target, float damage, bool crit, Weapon::DamageType type) override {
        if (numbers) numbers->ShowDamage(target, damage, crit, type);
    }
    void AddDamageStatistic(int) override { ++stats->hits; }
    void AddDamageProgress(int damage) override {
        if (writes) missions->AddProgress(damage, Mission::MissionType::Damage);
    }
    void AddDamageTypeProgress(int damage, Weapon::DamageType type) override {
        using MT = Mission::MissionType;
        const MT kinds[] = {MT::DamageKinetic, MT::DamageThermo, MT::DamageElectro};
        if (writes) missions->AddProgress(damage, kinds[static_cast<int>(type)]);
    }
};

// The world radius of an object's sphere collider, or 0 without one.
float SphereRadius(const GameObject* go) {
    if (!go) return 0;
    const auto* c = go->GetComponent<SphereCollider>();
    if (!c) return 0;
    const glm::vec3 s = glm::abs(go->transform()->GetLossyScale());
    return c->GetRadius() * std::max({s.x, s.y, s.z});
}

EngineConfig Config(const BattleSetup& s) {
    EngineConfig c;
    c.seed = s.seed;
    c.headless = true;
    return c;
}
}  // namespace

struct BenchBattle::Impl {
    BattleSetup setup;
    Engine e;
    BattleStats stats;
    MissionFileReport report;
    EventManager* events = nullptr;
    DamageReport* previousReport = nullptr;
    SandboxBattle sandbox;
    // One slot per enemy: its live ship and an inert copy of it as it entered the fight, from
    // which a fresh one of the same kind replaces it when it falls.
    struct Slot {
        Handle<SpaceAI> live;
        Handle<GameObject> spare;
    };
    std::vector<Slot> slots;
    int fixedBodies = 0;  // ships and rocks: everything else in the world is a projectile or blast
    bool ownSaveDir = false;

    explicit Impl(const BattleSetup& s) : setup(s), e(Config(s)) {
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
        // Eight missions, four of them counting damage, as a player's daily and monthly sets do.
        events = e.CreateObject("EventManager")->AddComponent<EventManager>();
        events->saveManager = save;
        auto* missions = e.CreateObject("MissionManager")->AddComponent<MissionManager>();
        missions->eventManager = events;
        using MT = Mission::MissionType;
        const std::pair<const char*, MT> kinds[] = {{"mis_damage", MT::Damage},
                                                    {"mis_damage_kinetic", MT::DamageKinetic},
                                                    {"mis_damage_thermo", MT::DamageThermo},
                                                    {"mis_damage_electro", MT::DamageElectro},
                                                    {"mis_kills", MT::Kill},
                                                    {"mis_upgrade", MT::ItemUpgrade},
                                                    {"mis_level", MT::Exp},
                                                    {"mis_runs", MT::CompliteDange}};
        events->InitEvents(std::nullopt);
        for (const auto& [id, type] : kinds) {
            auto* tpl = e.CreateTemplate(id)->AddComponent<Mission>();
            tpl->missionType = type;
            tpl->missionCategory = Mission::MissionCategory::Monthly;
            tpl->progressMax = SaveLimits::kMaxCount;
            tpl->InitId();
            missions->catalog.emplace_back(tpl);
            missions->InitMission(tpl->missionInfo);
        }
        report.missions = missions;
        report.stats = &stats;
        report.writes = setup.missionWrites;

        SandboxSettings ss;
        ss.bot = true;
        ss.timeLimit = 0;
        ss.enemyCount = setup.enemies;
        ss.asteroidCount = setup.asteroids;
        ss.hud = false;
        sandbox = BuildSandbox(e, ss);
        // After the sandbox is built: it installs a damage report of its own, which would take the
        // hits (and the mission writes this harness exists to measure) away from this one.
        previousReport = BattleLinks::Of(e).damageReport;
        BattleLinks::Of(e).damageReport = &report;
        // The bot flies through the battle interface (stick, weapon buttons, lock marks, readouts);
        // the damage numbers over the enemies come from the sandbox's report, fed from this one.
        if (setup.interface) report.numbers = previousReport;
        // The run is measured for its full length: the referee would end it at the first side to
        // fall, so it stands aside, and the player's ship is too tough to fall.
        if (sandbox.referee) sandbox.referee->SetEnabled(false);
        if (HpSystem* hp = sandbox.playerHp) {
            hp->hullMax.statCount = 1.0e9f;
            hp->hullMax.levelModify = 0;
            hp->hull = hp->hullMax.GetStat(hp->levelStats);
            hp->eventDamage.AddListener([this] { ++stats.playerHits; });
        }
        GameObject* spares = e.CreateTemplate("Spares");
        for (SpaceAI* ai : sandbox.enemies)
            slots.push_back({ai, e.Instantiate(*ai->gameObject(), spares->transform())});

        // Build the world once to count the bodies that are not projectiles.
        const long long rays = e.physics().RaycastCount();
        e.physics().Raycast(glm::vec3(0.0f), glm::vec3(0, 0, 1), 1.0f);
        fixedBodies = e.physics().BodyCount();
        stats.raycasts -= e.physics().RaycastCount() - rays;
    }

    ~Impl() {
        BattleLinks::Of(e).damageReport = previousReport;
        if (ownSaveDir) {
            std::error_code ec;
            fs::remove_all(setup.saveDir, ec);
        }
    }

    // A fresh ship of the fallen one's kind, somewhere around the player, facing it.
    void Replace(Slot& slot) {
        GameObject* spare = slot.spare.Get();
        if (!spare || !sandbox.flight) return;
        const glm::vec3 around = sandbox.flight->transform()->GetPosition();
        const glm::vec3 at = around + e.random.OnUnitSphere() * e.random.Range(150.0f, 250.0f);
        GameObject* ship = e.Instantiate(*spare, at, LookRotation(glm::normalize(around - at)));
        auto* ai = ship->GetComponent<SpaceAI>();
        slot.live = ai;
        if (FlightBot* bot = sandbox.bot) {
            auto& list = bot->enemies;
            list.erase(std::remove_if(list.begin(), list.end(), [](auto& h) { return !h.Get(); }), list.end());
            list.emplace_back(ai);
        }
        ++stats.kills;
    }

    void Fold(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) stats.digest = (stats.digest ^ bytes[i]) * 1099511628211ull;
    }

    void Frame() {
        Physics& physics = e.physics();
        const long long rays0 = physics.RaycastCount();
        const uint64_t steps0 = e.time.fixedStepCount;
        e.Step();
        stats.raycasts += physics.RaycastCount() - rays0;
        stats.steps += static_cast<long long>(e.time.fixedStepCount - steps0);
        ++stats.frames;
        for (Slot& s : slots)
            if (!s.live) Replace(s);
        if (sandbox.flight) {
            const Transform* t = sandbox.flight->transform();
            const glm::vec3 p = t->GetPosition();
            const glm::quat q = t->GetRotation();
            Fold(&p, sizeof p);
            Fold(&q, sizeof q);
        }
        const int bodies = physics.BodyCount();
        stats.bodies += bodies;
        stats.shotsInFlight += std::max(0, bodies - fixedBodies);
    }

    bool Volley(int count) {
        SpaceAI* target = nullptr;
        for (Slot& s : slots)
            if ((target = s.live.Get())) break;
        if (!target || sandbox.playerWeapons.empty() || !sandbox.playerShip) return false;
        if (auto* hp = target->gameObject()->GetComponent<HpSystem>()) {
            hp->hullMax.statCount = 1.0e9f;
            hp->hull = 1.0e9f;
        }
        GameObject* shotTemplate = ProjectileLibrary::TemplateFor(e, *sandbox.playerWeapons[0]);
        if (!shotTemplate) return false;
        Transform* t = target->transform();
        for (int i = 0; i < count; ++i) {
            GameObject* shot =
                e.Instantiate(*shotTemplate, t->GetPosition() + e.random.InsideUnitSphere() * 0.5f, t->GetRotation());
            auto* b = shot->GetComponent<Bullet>();
            b->master = sandbox.playerShip->transform();
            b->damage = 1;
            if (auto* rb = shot->GetComponent<Rigidbody>()) rb->SetVelocity(glm::vec3(0.0f));
        }
        return true;
    }
};

BattleBodies BenchBattle::Bodies() const {
    BattleBodies b;
    const SandboxBattle& sb = impl_->sandbox;
    if (sb.field)
        for (const auto& h : sb.field->spawnedList) {
            const GameObject* rock = h.Get();
            if (!rock || b.rocks >= BattleBodies::kMaxRocks) continue;
            const glm::vec3 p = rock->transform()->GetPosition();
            float* out = b.rock[b.rocks++];
            out[0] = p.x, out[1] = p.y, out[2] = p.z, out[3] = SphereRadius(rock);
        }
    for (const auto& s : impl_->slots)
        if (const SpaceAI* ai = s.live.Get(); ai && b.ships < BattleBodies::kMaxShips)
            b.shipRadius[b.ships++] = SphereRadius(ai->gameObject());
    if (sb.flight && sb.flight->collisionMesh) b.playerRadius = SphereRadius(sb.flight->collisionMesh->gameObject());
    if (!sb.playerWeapons.empty())
        if (GameObject* shot = ProjectileLibrary::TemplateFor(impl_->e, *sb.playerWeapons[0]))
            b.shotRadius = SphereRadius(shot);
    return b;
}

BenchBattle::BenchBattle(const BattleSetup& setup) : impl_(std::make_unique<Impl>(setup)) {}
BenchBattle::~BenchBattle() = default;
void BenchBattle::Frame() {
    impl_->Frame();
    impl_->stats.missionWrites = impl_->events->writes();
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
    int n = 0;
    for (const auto& s : impl_->slots) n += s.live ? 1 : 0;
    return n;
}
