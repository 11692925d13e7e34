#include "scenes/SandboxScene.h"

#include "battle_ui/BlockPause.h"
#include "core/ManagerScenes.h"
#include "dungeon/Manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/FocusRing.h"
#include "scenes/MenuStyle.h"

#include <algorithm>

#include "battle/BattleTemplates.h"
#include "battle/CameraFlightFollow.h"
#include "battle/FightHud.h"
#include "battle/FireSeam.h"
#include "battle/FlightBot.h"
#include "battle/GenerateAsteriodField.h"
#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SandboxReferee.h"
#include "battle/ShipCollision.h"
#include "battle/ShipFollowing.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "battle/WeaponFiring.h"
#include "battle_ui/LoadMaterials.h"
#include "core/LocalizationManager.h"
#include "items/ContentCatalog.h"
#include "items/ContentLoader.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/SkyPresets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHud.h"
#include "scenes/FlightRig.h"
#include "scenes/SceneDamageReport.h"

namespace {
// The first enemies of the sandbox, in spawn order; more repeat the list.
const char* const kEnemyIds[] = {"raider", "drone", "gunship", "stinger", "hauler", "warden_boss"};

// A damage model with the given maxima at `level`, layers full.
HpSystem* AddHp(GameObject& go, const HpStats& stats, int level) {
    auto* hp = go.AddComponent<HpSystem>();
    hp->levelStats = level;
    hp->Configure(stats);
    return hp;
}
}  // namespace

SandboxBattle BuildSandbox(Engine& engine, const SandboxSettings& settings) {
    WeaponFire::Install(engine);
    SandboxBattle out;
    ContentReport report;
    const ContentCatalog catalog = ContentLoader::Load(engine, engine.resources, report);

    // Input: the throttle is swiped or keyed, so the "Thrust" axis only needs to exist.
    FlightRig::ConfigureAxes(engine);
    engine.input->SetMultiTouchEnabled(true);

    FlightRig::AddSun(engine);
    // Every practice fight under one of the starfield skies, drawn when the scene starts.
    auto* skies = engine.CreateObject("Sky")->AddComponent<LoadMaterials>();
    for (int i = 0; i < SkyPresets::Count(); ++i) skies->skyboxMat.emplace_back(SkyPresets::Get(i).name);
    // A practice fight: its hits belong to no run.
    SceneDamageReport* damageReport = InstallDamageReport(engine, nullptr);

    // The player: the physical body with the flight control, its banked model and its collision
    // volume, and the visible ship that follows the model and carries the damage model.
    float speed = 15, rotate = 160;
    HpStats hpStats;
    if (auto* def = dynamic_cast<Ship*>(catalog.Find(ContentVisitor::Kind::Ship, settings.playerShipId))) {
        speed = def->speed;
        rotate = def->rotate;
        hpStats = def->hpStats;
    }
    float radius = 2.5f;
    GameObject* shipTemplate = BattleTemplates::LoadPlayerShip(engine, settings.playerShipId, report, &radius);

    // With the stick's torque (turnspeed below) an angular drag of 2 gives a turn of about 57
    // degrees a second that settles in half a second; the visible ship follows at the ship's own rate.
    const FlightRig::PlayerRig rig = FlightRig::BuildPlayer(engine, 2.0f, radius);
    GameObject* body = rig.body;
    GameObject* model = rig.model;
    GameObject* collision = rig.collision;
    Rigidbody* rb = rig.rigidbody;
    PlayerFlightControl* fc = rig.control;

    GameObject* ship = shipTemplate ? engine.Instantiate(*shipTemplate) : engine.CreateObject("PlayerShip");
    ship->name = "PlayerShip";
    ship->tag = "Player";
    auto* follow = ship->AddComponent<ShipFollowing>();
    follow->masterFollow = model->transform();
    follow->rotationSpeed = rotate;
    out.playerShip = ship;
    // The damage model sits on the collision volume, where projectiles and the enemies' lines of
    // fire meet the ship; its death takes the whole flight rig with it.
    out.playerHp = AddHp(*collision, hpStats, settings.playerLevel);
    out.playerHp->destroyTarget = body;
    out.playerHp->explosionEffect = BattleContent::Explosion(engine, 2.0f * radius);

    auto* bump = collision->AddComponent<ShipCollision>();
    bump->target = rb;
    bump->force = 20;
    bump->playerShip = out.playerHp;

    // The player's guns, one module button each. The turret lock on the body feeds them the
    // nearest enemy on screen.
    for (const std::string& id : settings.playerWeapons) {
        auto* gun = dynamic_cast<Weapon*>(catalog.Find(ContentVisitor::Kind::Module, id));
        if (!gun) {
            Log::Error("sandbox: no weapon module '" + id + "' in the item catalogue");
            continue;
        }
        GameObject* copy = engine.Instantiate(*gun->gameObject(), ship->transform());
        copy->transform()->SetLocalPosition(glm::vec3(0, 0, 1.5f) / ship->transform()->GetLocalScale());
        copy->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        auto* w = copy->GetComponent<Weapon>();
        FireSeam::Mount(*w, ship->transform());
        out.playerWeapons.push_back(w);
    }
    auto* lock = body->AddComponent<TurretLock>();
    for (Weapon* w : out.playerWeapons) lock->weapons.emplace_back(w);
    out.turretLock = lock;
    // Without the interface (and its target markers) the lock shows its own mark: a ring over the
    // locked enemy, hidden while nothing is locked.
    if (!settings.hud && !settings.bot) {
        GameObject* mark = engine.CreateObject("TargetLock");
        auto* ring = mark->AddComponent<BillboardRenderer>();
        ring->sprite = "Sprites/Indicator/Selected";
        ring->size = 12;
        ring->color = glm::vec4(1.0f, 0.4f, 0.3f, 0.9f);
        mark->SetActive(false);
        lock->targetLock = mark;
    }

    GameObject* camObj = engine.CreateObject("MainCamera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 3, -9});
    camObj->AddComponent<Camera>();
    auto* chase = camObj->AddComponent<CameraFlightFollow>();
    chase->target = body->transform();
    chase->control = fc;

    fc->playerShip = ship->transform();
    fc->cameraFlight = chase;
    FightHud* readouts = nullptr;
    if (settings.hud || settings.bot) {
        RectTransform* hud = RectTransform::Create(engine, "HUD", static_cast<Transform*>(nullptr));
        hud->gameObject()->AddComponent<Canvas>();
        const BattleHud::Parts ui =
            BattleHud::Build(engine, hud, static_cast<int>(std::max<size_t>(3, out.playerWeapons.size())));
        fc->joystick = ui.stick;
        out.buttons = ui.buttons;
        readouts = ui.readouts;
        std::vector<Handle<Module>> modules;
        for (Weapon* w : out.playerWeapons) modules.emplace_back(w);
        BattleHud::BindShip(*ui.ship, modules, *out.playerHp, *fc);
        BattleHud::WireLock(*lock, ui);
        BattleHud::WireExit(*ui.pause, engine);
        BattleHud::WireNumbers(*damageReport, ui);
        // The pause by controller, as in every battle: the cross and A on its buttons, B resumes.
        FocusNavigator* focus = FocusRing::Build(engine);
        focus->backKeys = FocusNavigator::BackKeys::PadOnly;
        FocusRing::AddLayer(*focus, ui.pause->gameObject(), "Screen", "Panel/ButtonResume");
    }
    // As the battle controller sets them from the ship.
    fc->speed = speed;
    fc->slow_speed = speed * 0.5f;
    fc->turnspeed = 200;
    out.flight = fc;

    // Enemies ahead of the player, spread out, facing it.
    std::vector<Handle<SpaceAI>> ais;
    std::vector<Handle<GameObject>> enemyObjects;
    std::vector<GameObject*> templates(std::size(kEnemyIds), nullptr);
    std::vector<GameObject*> explosions(std::size(kEnemyIds), nullptr);
    for (int i = 0; i < settings.enemyCount; ++i) {
        const size_t kind = static_cast<size_t>(i) % std::size(kEnemyIds);
        if (!templates[kind]) templates[kind] = BattleTemplates::LoadEnemy(engine, kEnemyIds[kind], catalog, report);
        GameObject* tpl = templates[kind];
        if (!tpl) continue;
        const glm::vec3 at(static_cast<float>(engine.random.Range(-50, 50)),
                           static_cast<float>(engine.random.Range(-50, 50)),
                           settings.enemyDistance + static_cast<float>(engine.random.Range(-50, 50)));
        GameObject* enemy = engine.Instantiate(*tpl, at, LookRotation(-at));
        if (auto* hp = enemy->GetComponent<HpSystem>()) {
            if (!explosions[kind])
                explosions[kind] =
                    BattleContent::Explosion(engine, 2.0f * enemy->GetComponent<SphereCollider>()->GetRadius() *
                                                         enemy->transform()->GetLocalScale().x);
            hp->explosionEffect = explosions[kind];
        }
        auto* ai = enemy->GetComponent<SpaceAI>();
        ai->target = model->transform();
        ais.emplace_back(ai);
        enemyObjects.emplace_back(enemy);
        out.enemies.push_back(ai);
    }

    // The asteroid field around the fight, kept clear of the player's start.
    GameObject* fieldObj = engine.CreateObject("AsteroidField");
    fieldObj->transform()->SetPosition({0, 0, settings.fieldRadius * 0.55f});
    auto* field = fieldObj->AddComponent<GenerateAsteriodField>();
    for (const std::string& id : BattleTemplates::Ids(engine.resources, BattleTemplates::kAsteroids))
        if (GameObject* rock = BattleTemplates::LoadAsteroid(engine, id, report)) field->asteroids.emplace_back(rock);
    field->asteroidCount = settings.asteroidCount;
    field->spawnRadius = settings.fieldRadius;
    field->Spawn();
    for (auto& h : field->spawnedList) {
        Transform* t = h->transform();
        const glm::vec3 p = t->GetPosition();
        if (glm::length(p) < 40.0f) t->SetPosition(p + glm::vec3(0, 0, 80));
    }
    out.field = field;

    if (settings.bot) {
        out.bot = body->AddComponent<FlightBot>();
        out.bot->control = fc;
        out.bot->enemies = ais;
        out.bot->buttons = out.buttons;
        out.bot->health = out.playerHp;
        out.bot->lock = out.turretLock;
    }

    GameObject* refObj = engine.CreateObject("Referee");
    auto* referee = refObj->AddComponent<SandboxReferee>();
    referee->enemies = enemyObjects;
    referee->playerShip = collision;
    referee->playerModel = ship;
    referee->flight = fc;
    referee->controls.buttons = out.buttons;
    referee->controls.flight = fc;
    referee->timeLimit = settings.timeLimit;
    referee->printSummary = settings.printSummary;
    referee->quitAtEnd = settings.quitAtEnd;
    out.referee = referee;
    if (readouts) {
        Handle<SandboxReferee> ref = referee;
        readouts->enemyTally = [ref]() {
            FightHud::Tally t;
            if (const SandboxReferee* r = ref.Get()) t = {r->EnemiesLeft(), static_cast<int>(r->enemies.size())};
            return t;
        };
        readouts->verdictId = [ref]() -> std::string {
            const SandboxReferee* r = ref.Get();
            return r && r->finished() ? FightHud::VerdictTextId(r->outcome()) : "";
        };
    }
    // The verdict is read from the text table; a sandbox started directly has none loaded yet.
    if (LocalizationManager::GetText("id_sandbox_win") == "id_sandbox_win")
        LocalizationManager::SetLang(LocalizationManager::Language::Eng);

    if (!report.Ok()) Log::Error("sandbox: content problems:\n" + report.Text());
    return out;
}

void BuildSandboxScene(Engine& engine, Scene& scene, const SandboxSettings& settings) {
    BuildSandbox(engine, settings);
    // Started from the game's home screen, the fight can be left for base at any time.
    Manager* m = Manager::instance;
    if (!m || !m->managerScenes) return;
    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("SandboxExit", {1280, 720}, 20);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    Button* back =
        MenuStyle::MakeButton(ui, root, "ButtonToBase", {0.5f, 1}, {0, -46}, {200, 68}, "id_to_base", false, 24);
    back->onClick.Bind([] {
        if (Manager* manager = Manager::instance)
            if (manager->managerScenes) manager->managerScenes->LoadScene(1);
    });
    root->gameObject()->SetActive(true);
}
