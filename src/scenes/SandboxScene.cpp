#include "scenes/SandboxScene.h"

#include "battle/BattleTemplates.h"
#include "battle/CameraFlightFollow.h"
#include "battle/FireSeam.h"
#include "battle/FlightBot.h"
#include "battle/GenerateAsteriodField.h"
#include "battle/HpSystem.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SandboxReferee.h"
#include "battle/ShipCollision.h"
#include "battle/ShipFollowing.h"
#include "battle/SpaceAI.h"
#include "items/ContentCatalog.h"
#include "items/ContentLoader.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace {
// The first enemies of the sandbox, in spawn order; more repeat the list.
const char* const kEnemyIds[] = {"raider", "drone", "gunship", "stinger", "hauler", "warden_boss"};

Joystick* BuildStick(Engine& engine, RectTransform* hud) {
    RectTransform* bg = RectTransform::Create(engine, "Joystick", hud);
    bg->AnchorAt({0, 0}, {0, 0});
    bg->anchoredPosition = {48, 48};
    bg->sizeDelta = {240, 240};
    bg->gameObject()->AddComponent<Image>()->color = {0.55f, 0.6f, 0.9f, 0.25f};
    RectTransform* knob = RectTransform::Create(engine, "Handle", bg);
    knob->sizeDelta = {100, 100};
    knob->gameObject()->AddComponent<Image>()->color = {0.75f, 0.8f, 1.0f, 0.6f};
    auto* stick = bg->gameObject()->AddComponent<Joystick>();
    stick->handle = knob;
    stick->deadZone = 0.05f;
    return stick;
}

// A damage model with the given maxima at level 1, layers full.
HpSystem* AddHp(GameObject& go, const HpStats& stats, int level) {
    auto* hp = go.AddComponent<HpSystem>();
    hp->levelStats = level;
    hp->Configure(stats);
    return hp;
}
}  // namespace

SandboxBattle BuildSandbox(Engine& engine, const SandboxSettings& settings) {
    SandboxBattle out;
    ContentReport report;
    const ContentCatalog catalog = ContentLoader::Load(engine, engine.resources, report);

    // Input: the throttle is swiped or keyed, so the "Thrust" axis only needs to exist.
    AxisConfig thrust;
    thrust.positiveKey = "E";
    thrust.negativeKey = "Q";
    engine.input->ConfigureAxis("Thrust", thrust);
    AxisConfig roll;
    roll.positiveKey = "X";
    roll.negativeKey = "Z";
    engine.input->ConfigureAxis("Roll", roll);
    engine.input->SetMultiTouchEnabled(true);

    GameObject* sun = engine.CreateObject("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();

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

    GameObject* body = engine.CreateObject("PlayerFlight");
    body->tag = "Player";
    auto* rb = body->AddComponent<Rigidbody>();
    // Mass and drag shape the turning: the stick's torque is small, so a light angular drag
    // gives a turn of about 40 degrees a second that settles in under a second.
    rb->angularDrag = 1.5f;
    auto* fc = body->AddComponent<PlayerFlightControl>();
    GameObject* model = engine.CreateObject("Model", body->transform());
    GameObject* collision = engine.CreateObject("Collision", body->transform());
    collision->tag = "Player";
    collision->AddComponent<SphereCollider>()->radius = radius;

    GameObject* ship = shipTemplate ? engine.Instantiate(*shipTemplate) : engine.CreateObject("PlayerShip");
    ship->name = "PlayerShip";
    ship->tag = "Player";
    auto* follow = ship->AddComponent<ShipFollowing>();
    follow->masterFollow = model->transform();
    follow->rotationSpeed = rotate;
    out.playerShip = ship;
    out.playerHp = AddHp(*ship, hpStats, 1);

    auto* bump = collision->AddComponent<ShipCollision>();
    bump->target = rb;
    bump->force = 100;
    bump->playerShip = out.playerHp;

    if (auto* gun = dynamic_cast<Weapon*>(catalog.Find(ContentVisitor::Kind::Module, "wpn_pulse_cannon"))) {
        for (float side : {-1.2f, 1.2f}) {
            GameObject* copy = engine.Instantiate(*gun->gameObject(), ship->transform());
            copy->transform()->localPosition = glm::vec3(side, 0, 1.5f) / ship->transform()->localScale;
            copy->transform()->localRotation = glm::quat(1, 0, 0, 0);
            auto* w = copy->GetComponent<Weapon>();
            FireSeam::Mount(*w, ship->transform());
            out.playerWeapons.push_back(w);
        }
    }

    GameObject* camObj = engine.CreateObject("MainCamera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 3, -9});
    camObj->AddComponent<Camera>();
    auto* chase = camObj->AddComponent<CameraFlightFollow>();
    chase->target = body->transform();
    chase->control = fc;

    fc->actual_model = model;
    fc->collisionMesh = collision->transform();
    fc->playerShip = ship->transform();
    fc->cameraFlight = chase;
    if (settings.hud || settings.bot) {
        RectTransform* hud = RectTransform::Create(engine, "HUD", static_cast<Transform*>(nullptr));
        hud->gameObject()->AddComponent<Canvas>();
        fc->joystick = BuildStick(engine, hud);
    }
    // As the battle controller sets them from the ship.
    fc->speed = speed;
    fc->slow_speed = speed * 0.5f;
    fc->turnspeed = 100;
    out.flight = fc;

    // Enemies ahead of the player, spread out, facing it.
    std::vector<Handle<SpaceAI>> ais;
    std::vector<Handle<GameObject>> enemyObjects;
    std::vector<GameObject*> templates(std::size(kEnemyIds), nullptr);
    for (int i = 0; i < settings.enemyCount; ++i) {
        const size_t kind = static_cast<size_t>(i) % std::size(kEnemyIds);
        if (!templates[kind]) templates[kind] = BattleTemplates::LoadEnemy(engine, kEnemyIds[kind], catalog, report);
        GameObject* tpl = templates[kind];
        if (!tpl) continue;
        const glm::vec3 at(static_cast<float>(engine.random.Range(-50, 50)), static_cast<float>(engine.random.Range(-50, 50)),
                           settings.enemyDistance + static_cast<float>(engine.random.Range(-50, 50)));
        GameObject* enemy = engine.Instantiate(*tpl, at, LookRotation(-at));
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
        for (Weapon* w : out.playerWeapons) out.bot->weapons.emplace_back(w);
    }

    GameObject* refObj = engine.CreateObject("Referee");
    auto* referee = refObj->AddComponent<SandboxReferee>();
    referee->enemies = enemyObjects;
    referee->playerShip = ship;
    referee->flight = fc;
    referee->bot = out.bot;
    referee->timeLimit = settings.timeLimit;
    referee->quitAtEnd = settings.quitAtEnd;
    out.referee = referee;

    if (!report.Ok()) Log::Error("sandbox: content problems:\n" + report.Text());
    return out;
}

void BuildSandboxScene(Engine& engine, Scene&, const SandboxSettings& settings) { BuildSandbox(engine, settings); }
