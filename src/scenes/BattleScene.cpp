#include "scenes/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "battle/BattleLinks.h"
#include "battle/CameraFlightFollow.h"
#include "battle/ControlTally.h"
#include "battle/FightHud.h"
#include "battle/FlightBot.h"
#include "battle/GameController.h"
#include "battle/GenerateAsteriodField.h"
#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle/ShipCollision.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "battle/WeaponFiring.h"
#include "battle_ui/BlockPause.h"
#include "battle_ui/DamageNumbers.h"
#include "battle_ui/LookAtSpriteLod.h"
#include "battle_ui/SceneryRandom.h"
#include "battle_ui/ShipUI.h"
#include "battle_ui/SizeChanger.h"
#include "core/LocalizationManager.h"
#include "core/ManagerScenes.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowFinishGame.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/ContentReport.h"
#include "items/ItemDatabase.h"
#include "items/Weapon.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"
#include "platform/InputTape.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkyPresets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"
#include "scenes/BattleHud.h"
#include "scenes/FinishWindowBuilder.h"
#include "scenes/FlightRig.h"
#include "scenes/FocusRing.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/ModalWindowsBuilder.h"
#include "scenes/ProgressionHooks.h"
#include "scenes/SceneDamageReport.h"

namespace {
constexpr const char* kSceneFolder = "Scenes/Battle";
// Asteroids keep this far from every player start point.
constexpr float kClearAroundStart = 40;
constexpr int kModuleButtons = 6;
constexpr float kBattleFieldOfView = 70.0f;
// How far ahead of the ship the battle camera aims (see CameraFlightFollow::look_ahead).
constexpr float kBattleLookAhead = 25.0f;

// The fight of a scene loaded without a battle record: the scene's own, or a few raiders and
// drones of the run's first level.
BattleHarness::Setup StandInBattle(const BattleSceneData& data) {
    BattleHarness::Setup s;
    if (data.standInEnemies.empty()) s.groups = {{"raider", 2}, {"drone", 2}};
    for (const StandInGroup& g : data.standInEnemies) s.groups.push_back({g.enemy, g.count});
    s.enemyLevel = data.standInLevel;
    return s;
}

glm::quat Euler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

Transform* Point(Engine& engine, const char* name, const BattleScenePose& pose) {
    GameObject* go = engine.CreateObject(name);
    go->transform()->SetPosition(pose.position);
    go->transform()->SetRotation(Euler(pose.rotation));
    return go->transform();
}

int SkyIndex(const std::string& name) {
    for (int i = 0; i < SkyPresets::Count(); ++i)
        if (name == SkyPresets::Get(i).name) return i;
    // --validate-content refuses such a scene; one that slips through says so.
    if (!name.empty()) Log::Error("battle: no sky named \"" + name + "\", the first sky is shown");
    return 0;
}

// Follows the battle for its summary line (outcome, time, kills, drops, the pilot's fire and
// side-steps, damage dealt and taken, the enemies' levels) and, with a bot, keeps the bot's list
// of enemies to hunt in step with the battle: the spawned ships and the boss. A bot run without a
// script confirms the reward window and the reward inventory and, once the battle is over and both are closed, ends the
// program with the summary; a battle started on its own ends with it when it would leave.
class BattleSummary : public Component {
    NW_COMPONENT(BattleSummary)
public:
    std::function<void(const std::string&)> onSummary;
    Handle<FlightBot> bot;
    Handle<GameController> controller;
    ControlTally controls;
    bool quitAtEnd = false;
    void Start() override { startedAt_ = engine().time.time; }
    void Update() override {
        if (!controller) return;
        if (controller->outcome() != GameController::Outcome::None) {
            // A bot's battle inside a run says once how long it lasted (the run's pacing figures).
            if (bot && !reported_) {
                reported_ = true;
                Log::Info(Line() + " seconds=" + std::to_string(engine().time.time - startedAt_));
            }
            // The pilot lets go of the controls when the battle ends.
            if (bot) engine().Destroy(bot.Get());
            if (quitAtEnd) Finish();
            return;
        }
        controls.Count();
        Tally();
        if (!bot) return;
        // The bot works the battle's own module buttons; the lock and the ship's damage model
        // tell it what it has in its sights and when it is hit.
        if (!bot->buttons) bot->buttons = controls.buttons;
        if (!bot->lock) bot->lock = BattleLinks::Of(engine()).turretLock;
        if (!bot->health)
            if (Ship* ship = controller->ShipPlayer()) bot->health = dynamic_cast<HpSystem*>(ship->hpSystem.Get());
        bot->enemies.clear();
        for (const auto& e : controller->spawnedEnemy)
            if (e)
                if (auto* ai = e->GetComponent<SpaceAI>()) bot->enemies.emplace_back(ai);
        if (Transform* boss = controller->bossBattleTarget.Get())
            if (auto* ai = boss->gameObject()->GetComponent<SpaceAI>()) bot->enemies.emplace_back(ai);
    }

    // The summary of the battle as it stands.
    std::string Line() const {
        const bool win = controller && controller->outcome() == GameController::Outcome::Win;
        const bool lose = controller && controller->outcome() == GameController::Outcome::Lose;
        std::string line = std::string("battle: outcome=") +
                           (win    ? "win"
                            : lose ? "lose"
                                   : "none") +
                           " time=" + std::to_string(engine().time.time) +
                           " kills=" + std::to_string(controller ? controller->countEnemyDestroy : 0) +
                           " drops=" + std::to_string(controller ? controller->battleDrops.size() : 0) +
                           " fire=" + std::to_string(controls.fire()) + " dodges=" + std::to_string(controls.dodges());
        char figures[160];
        std::snprintf(figures, sizeof figures, " dealt=%.1f taken=%.1f levels=", Dealt(), taken_);
        line += figures;
        for (size_t i = 0; i < seen_.size(); ++i) line += (i ? "," : "") + std::to_string(seen_[i].level);
        return line;
    }

    // The battle leaves its scene with nowhere to go: the summary, then the program ends.
    void End() {
        if (ended_) return;
        ended_ = true;
        const std::string line = Line();
        Log::Info(line);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (onSummary) onSummary(line);
        const bool win = controller && controller->outcome() == GameController::Outcome::Win;
        engine().RequestQuit(win ? 0 : 3);
    }

private:
    double startedAt_ = 0;
    bool reported_ = false;
    // Damage dealt to every enemy seen so far and taken by the player's ship, layers added up.
    struct Seen {
        Handle<GameObject> ship;
        float full = 0, lost = 0;
        int level = 0;
    };
    static float Layers(IHpSystem& hp) { return hp.ShieldValue() + hp.ArmorValue() + hp.HullValue(); }
    static float Full(IHpSystem& hp) {
        const int l = hp.LevelStats();
        return hp.ShieldMax().GetStat(l) + hp.ArmorMax().GetStat(l) + hp.HullMax().GetStat(l);
    }
    void Tally() {
        std::vector<GameObject*> now;
        for (const auto& e : controller->spawnedEnemy)
            if (e) now.push_back(e.Get());
        if (Transform* boss = controller->bossBattleTarget.Get()) now.push_back(boss->gameObject());
        for (GameObject* go : now) {
            bool known = false;
            for (const Seen& s : seen_) known = known || s.ship.Get() == go;
            if (!known) seen_.push_back({Handle<GameObject>(go)});
        }
        for (Seen& s : seen_) {
            if (!s.ship) {
                if (s.full > 0) s.lost = s.full;
                continue;
            }
            if (auto* hp = dynamic_cast<IHpSystem*>(s.ship->GetComponent<HpSystem>())) {
                s.level = hp->LevelStats();
                s.full = Full(*hp);
                s.lost = std::max(0.0f, s.full - Layers(*hp));
            }
        }
        Ship* ship = controller->ShipPlayer();
        auto* hp = ship ? dynamic_cast<IHpSystem*>(ship->hpSystem.Get()) : nullptr;
        // A destroyed ship has lost what it had left.
        const float layers = hp ? Layers(*hp) : 0;
        if (lastPlayer_ >= 0 && layers < lastPlayer_) taken_ += lastPlayer_ - layers;
        if (hp || lastPlayer_ >= 0) lastPlayer_ = layers;
    }
    float Dealt() const {
        float sum = 0;
        for (const Seen& s : seen_) sum += s.lost;
        return sum;
    }
    std::vector<Seen> seen_;
    float taken_ = 0, lastPlayer_ = -1;

    void Finish() {
        const double now = engine().time.unscaledTime;
        if (endedAt_ < 0) endedAt_ = now;
        WindowsReward* window = WindowsReward::instance;
        const bool open = window && window->ui && window->ui->activeSelf();
        if (open && now - endedAt_ > 1.0 && !pressed_ && window->buttonNext) {
            pressed_ = true;
            window->buttonNext->Press();
        }
        // Then the reward inventory: the loot goes into the hold and the inventory closes.
        InventoryUI* inv = InventoryUI::instance;
        const bool inventoryOpen = !open && inv && inv->IsOpen();
        if (inventoryOpen && now - endedAt_ > 1.0) {
            inv->GetAllReward();
            inv->CloseInventory();
            return;
        }
        if (open || inventoryOpen || now - endedAt_ < 1.5) return;
        End();
    }
    double endedAt_ = -1;
    bool pressed_ = false;
    bool ended_ = false;
};

// A few far lights around the battle (suns, galaxies, nebulae): each a flat picture that keeps
// facing the camera, of its own picture, size and tilt.
void BuildDistantSprites(Engine& engine, int count) {
    static const glm::vec4 kTints[] = {{1.0f, 0.85f, 0.6f, 1}, {0.6f, 0.75f, 1.0f, 1}, {0.9f, 0.55f, 1.0f, 1}};
    for (int i = 0; i < count; ++i) {
        GameObject* holder = engine.CreateObject("DistantSprite" + std::to_string(i));
        Random& random = SceneryRandom::For(engine);
        const float yaw = glm::radians(static_cast<float>(random.Range(0, 360)));
        const float pitch = glm::radians(static_cast<float>(random.Range(-40, 40)));
        holder->transform()->SetPosition(
            glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)) * 1100.0f);
        GameObject* picture = engine.CreateObject("Sprite", holder->transform());
        auto* mr = picture->AddComponent<MeshRenderer>();
        mr->mesh = "Primitives/Quad";
        mr->sharedMaterial = std::make_shared<Material>("DistantGlow", Material::Shader::Additive,
                                                        kTints[static_cast<size_t>(i) % std::size(kTints)]);
        picture->AddComponent<LookAtSpriteLod>()->randSprites = {"Sprites/FX/Glow", "Sprites/FX/FarStar",
                                                                 "Sprites/FX/FarGalaxy", "Sprites/FX/FarNebula"};
        auto* size = picture->AddComponent<SizeChanger>();
        size->sizeMin = 60;
        size->sizeMax = 110;
        size->ChangeSize();
    }
}

void BuildAsteroids(Engine& engine, BattleContent& content, const BattleSceneData& data) {
    std::vector<GameObject*> rocks = content.Asteroids();
    if (rocks.empty()) return;
    for (size_t i = 0; i < data.asteroidFields.size(); ++i) {
        const AsteroidFieldData& f = data.asteroidFields[i];
        GameObject* go = engine.CreateObject("AsteroidField" + std::to_string(i));
        go->transform()->SetPosition(f.center);
        auto* field = go->AddComponent<GenerateAsteriodField>();
        for (GameObject* r : rocks) field->asteroids.emplace_back(r);
        field->asteroidCount = f.count;
        field->spawnRadius = f.radius;
        field->Spawn();
        for (auto& h : field->spawnedList) {
            Transform* t = h->transform();
            t->SetLocalScale(t->GetLocalScale() * engine.random.Range(f.minScale, f.maxScale));
            // A rock keeps its whole body clear of every start point.
            float size = 0;
            if (auto* sphere = h->GetComponent<SphereCollider>()) {
                const glm::vec3 sc = t->GetLossyScale();
                size = sphere->GetRadius() * std::max({std::abs(sc.x), std::abs(sc.y), std::abs(sc.z)});
            }
            const float clear = kClearAroundStart + size;
            for (const BattleScenePose& start : data.playerStartPos) {
                const glm::vec3 away = t->GetPosition() - start.position;
                const float d = glm::length(away);
                if (d < clear) t->SetPosition(start.position + (d > 0.01f ? away / d : glm::vec3(0, 0, 1)) * clear);
            }
        }
    }
}
}  // namespace

BattleSceneParts BuildBattleScene(Engine& engine, const BattleSceneData& data, const BattleSceneSettings& settings) {
    BattleSceneParts parts;
    WeaponFire::Install(engine);
    BattleContent& content = engine.Service<BattleContent>();
    GameInfoManager* run = BattleHarness::RunState(engine);
    if (run && !run->battleInfo) {
        const std::string error = BattleHarness::SetUp(engine, StandInBattle(data));
        if (!error.empty()) Log::Error("battle: " + error);
    }

    FlightRig::ConfigureAxes(engine);
    // Hits on enemies count toward the run (in a dungeon battle), the missions and the numbers.
    SceneDamageReport* damageReport = InstallDamageReport(engine, run);
    // Damage counts toward the missions of the game that runs the battle (none for a battle
    // started on its own, which then logs once).
    if (Manager::instance && Manager::instance->missionManager)
        damageReport->addMissionProgress = ProgressionHooks::DamageProgress(Manager::instance->missionManager.Get());

    RenderWorld::For(engine).skyIndex = SkyIndex(data.sky);
    FlightRig::AddSun(engine);

    // The player's physical body, its banked model and its collision volume; the visible ship
    // is built by the controller from the battle record.
    // The drag settles a turn in about half a second; the torque that gives the ship its own turn
    // rate is set once the ship is known.
    const FlightRig::PlayerRig rig = FlightRig::BuildPlayer(engine, 2.0f, 1);
    GameObject* body = rig.body;
    GameObject* collision = rig.collision;
    PlayerFlightControl* fc = rig.control;
    auto* bump = collision->AddComponent<ShipCollision>();
    bump->target = rig.rigidbody;
    bump->force = 100;
    fc->turnspeed = TurnTorqueFor(60, *fc);
    parts.flight = fc;

    GameObject* camObj = engine.CreateObject("MainCamera");
    camObj->tag = "MainCamera";
    // Framed for reading the fight: a wider view than the menus' and aimed ahead of the ship, so
    // the raiders circling the player are on screen more often and not hidden behind its own
    // shield. The ship's own follow distance and elevation still come from its template.
    camObj->AddComponent<Camera>()->fieldOfView = kBattleFieldOfView;
    auto* chase = camObj->AddComponent<CameraFlightFollow>();
    chase->target = body->transform();
    chase->control = fc;
    chase->look_ahead = kBattleLookAhead;
    fc->cameraFlight = chase;

    RectTransform* hud = RectTransform::Create(engine, "BattleInterface", static_cast<Transform*>(nullptr));
    hud->gameObject()->AddComponent<Canvas>();
    const BattleHud::Parts ui = BattleHud::Build(engine, hud, kModuleButtons);
    fc->joystick = ui.stick;

    GameObject* lockObj = engine.CreateObject("TurretLock");
    BattleHud::WireLock(*lockObj->AddComponent<TurretLock>(), ui);
    BattleHud::WireExit(*ui.pause, engine);
    BattleHud::WireNumbers(*damageReport, ui);

    RectTransform* modal = ModalWindowsBuilder::BuildAll(engine);
    // The reward inventory over the battle: the ship's slots cannot change here.
    InventoryUI* inventory = InventoryBuilder::Build(engine, {.battleLockShip = true});

    GameObject* gcObj = engine.CreateObject("GameController");
    gcObj->SetActive(false);
    auto* gc = gcObj->AddComponent<GameController>();
    gc->gameInfoManager = run;
    gc->flightControl = fc;
    // A won battle or run raises modes; kills and finished runs count toward the missions. A
    // battle started on its own has neither (its hooks log once).
    if (Manager* m = Manager::instance) {
        if (m->modePlayManager) gc->openNewModes = ProgressionHooks::OpenModes(m->modePlayManager.Get());
        if (m->missionManager) gc->addMissionProgress = ProgressionHooks::BattleProgress(m->missionManager.Get());
    }
    for (size_t i = 0; i < data.playerStartPos.size(); ++i)
        gc->playerStartPos.emplace_back(Point(engine, "PlayerStart", data.playerStartPos[i]));
    for (size_t i = 0; i < data.enemyStartPoints.size(); ++i)
        gc->enemyStartPoints.emplace_back(Point(engine, "EnemyStart", data.enemyStartPoints[i]));
    WireRewardWindow(*gc);
    WireMessageWindow(*gc);
    gc->prepareToStart = data.prepareToStart;
    gc->maxEnemy = data.maxEnemy;
    gc->bossBattle = data.bossBattle;
    gc->interfaceUi = hud->gameObject();
    // The ship copied from the item store gets its battle body before the controller fits it.
    BattleContent* contentPtr = &content;
    Handle<GameObject> volume = collision;
    Handle<PlayerFlightControl> flightHandle = fc;
    gc->fitShipBody = [contentPtr, volume, flightHandle](Ship& ship) {
        if (volume) contentPtr->FitBattleBody(ship, *volume);
        // The rig turns at the ship's own rate, so a nimble ship outturns a heavy one.
        if (PlayerFlightControl* f = flightHandle.Get()) f->turnspeed = TurnTorqueFor(ship.rotate, *f);
    };
    parts.controller = gc;
    // A won dungeon battle offers its loot in the tray; closing the inventory saves the hold.
    Handle<InventoryUI> inventoryHandle = inventory;
    gc->inventory = [inventoryHandle](Ship& ship, const std::vector<ItemRef>& items, std::function<void()> onClose) {
        if (InventoryUI* inv = inventoryHandle.Get())
            inv->OpenInventary(InventoryUI::TypeInventary::Reward, &ship, &items, std::move(onClose));
        else if (onClose) onClose();
    };

    if (!data.bossEnemy.empty()) {
        if (GameObject* tpl = content.Enemy(data.bossEnemy)) {
            GameObject* boss = engine.Instantiate(*tpl, data.bossPose.position, Euler(data.bossPose.rotation));
            boss->name = "Boss";
            if (auto* ai = boss->GetComponent<SpaceAI>()) gc->SetUpEnemy(*ai);
            gc->bossBattleTarget = boss->transform();
        }
    }

    BuildAsteroids(engine, content, data);
    BuildDistantSprites(engine, 3);

    auto* summary = body->AddComponent<BattleSummary>();
    summary->controller = gc;
    summary->controls.buttons = ui.buttons;
    summary->controls.flight = fc;
    summary->quitAtEnd = settings.quitAtEnd;
    summary->onSummary = settings.onSummary;
    if (settings.bot) parts.bot = AttachBattleBot(*gc);

    // What the controller hands over once the ship is built: the damage model to the collision
    // volume and the read-outs, the modules to the buttons.
    Handle<ShipUI> shipUi = ui.ship;
    Handle<ShipCollision> bumpHandle = bump;
    gc->initInterface = [shipUi, bumpHandle](Ship& ship, PlayerFlightControl& flight) {
        HpSystem* hp = dynamic_cast<HpSystem*>(ship.hpSystem.Get());
        if (bumpHandle) bumpHandle->playerShip = hp;
        if (shipUi && hp) BattleHud::BindShip(*shipUi, ship.activeModels, *hp, flight);
    };
    // The enemies left are the controller's: flying, queued and the boss; the total grows with
    // what has been destroyed. The battle's own windows tell how it ended.
    Handle<GameController> gcHandle = gc;
    ui.readouts->enemyTally = [gcHandle]() {
        FightHud::Tally t;
        if (const GameController* c = gcHandle.Get()) t = {c->EnemiesLeft(), c->EnemiesLeft() + c->countEnemyDestroy};
        return t;
    };
    // A battle started on its own (no scene switcher: "--scene battle_<name>") has no map or
    // home to go back to: where it would leave, it prints its summary and the program ends.
    Handle<BattleSummary> summaryHandle = summary;
    const bool onItsOwn = !Manager::instance || !Manager::instance->managerScenes;
    if (onItsOwn)
        gc->leaveScene = [summaryHandle](int) {
            if (BattleSummary* s = summaryHandle.Get()) s->End();
        };
    // The run's finish window closes a dungeon run over its last battle.
    Handle<WindowFinishGame> finishWindow = onItsOwn ? nullptr : FinishWindowBuilder::Build(engine);
    gc->windowFinishGame = [finishWindow, summaryHandle](const std::string& text, bool isWin) {
        Log::Info(std::string("battle: run finished (") + (isWin ? "won" : "lost") + "): " + text);
        if (finishWindow) finishWindow->OpenWindow(text, isWin);
        else if (BattleSummary* s = summaryHandle.Get()) s->End();
    };
    // Keyboard and controller over the windows of the battle: the pause, the reward window and
    // its tray, the finish window. Escape belongs to the pause here; the pad's B goes back.
    FocusNavigator* focus = FocusRing::Build(engine);
    focus->backKeys = FocusNavigator::BackKeys::PadOnly;
    FocusRing::AddModalWindows(*focus, modal);
    FocusRing::AddItemWindows(*focus);
    if (finishWindow) FocusRing::AddLayer(*focus, finishWindow->gameObject(), "Ui", nullptr);
    if (inventory) FocusRing::AddLayer(*focus, inventory->gameObject(), "Ui", "ButtonBack");
    if (ui.pause) FocusRing::AddLayer(*focus, ui.pause->gameObject(), "Screen", "Panel/ButtonResume");
    gcObj->SetActive(true);

    if (!content.report().Ok()) Log::Error("battle: content problems:\n" + content.report().Text());
    return parts;
}

void WireRewardWindow(GameController& controller) {
    // The reward window of this world, just built (its Awake has set the instance).
    Handle<WindowsReward> window = WindowsReward::instance;
    controller.rewardWindow = [window](const std::vector<ItemRef>& items, std::function<void()> then, bool toHome,
                                       const std::string& headId) {
        WindowsReward* w = window.Get();
        if (w && toHome) {
            // A campaign battle is saved as won (the next battle open) before the window shows,
            // so its reward is credited and saved with it: quitting while the window is open
            // must not keep the win and lose the pay. The window then only shows it.
            if (ItemDatabase* db = ItemDatabase::Current(w->engine())) db->AddItems(items, true);
            w->OpenCreditedWindow(items, std::move(then), headId);
        } else if (w) {
            // A map battle's controller has credited what goes to the stock before it saved the
            // win; the loot for the hold waits in the run until the tray has put it there.
            w->OpenWindow(items, std::move(then), false, WindowsReward::TypeReward::BattleDange, headId);
            w->isCredited = true;
        } else if (then) {
            then();
        }
    };
}

void WireMessageWindow(GameController& controller) {
    Handle<WindowMessage> window = WindowMessage::instance;
    controller.messageWindow = [window](const std::string& headId, const std::string& descriptionId,
                                        std::function<void()> then) {
        WindowMessage* w = window.Get();
        if (!w) {
            if (then) then();
            return;
        }
        w->OpenMessage(std::move(then), LocalizationManager::GetText(headId),
                       LocalizationManager::GetText(descriptionId), true, {}, false);
        // Only OK goes on: a close that skipped the callback would leave the player in an ended battle.
        w->SetCloseShown(false);
    };
}

float TurnTorqueFor(float degreesPerSecond, const PlayerFlightControl& flight) {
    // Each physics step adds yaw × turnspeed × step as an angular acceleration, and the drag takes
    // drag × step of the turn away: the turn settles where both match.
    const Rigidbody* body = flight.gameObject()->GetComponent<Rigidbody>();
    const float drag = body ? body->angularDrag : 0.0f;
    const float step = flight.engine().time.fixedDeltaTime;
    if (drag <= 0 || step <= 0 || flight.pitchYaw_strength <= 0) return flight.turnspeed;
    return glm::radians(degreesPerSecond) * drag / (flight.pitchYaw_strength * step);
}

FlightBot* AttachBattleBot(GameController& controller) {
    PlayerFlightControl* fc = controller.flightControl.Get();
    if (!fc) return nullptr;
    GameObject* body = fc->gameObject();
    if (FlightBot* existing = body->GetComponent<FlightBot>()) return existing;
    // Whoever attaches the bot (the battle's own --bot, a scenario, the run pilot), a recording
    // keeps where, so its replay attaches it at the same point.
    if (InputTape* tape = controller.engine().Tape(); tape && tape->recording()) tape->NoteBotAttached();
    auto* bot = body->AddComponent<FlightBot>();
    bot->control = fc;
    BattleSummary* summary = body->GetComponent<BattleSummary>();
    if (!summary) {
        summary = body->AddComponent<BattleSummary>();
        summary->controller = &controller;
        summary->controls.flight = fc;
    }
    summary->bot = bot;
    return bot;
}

std::vector<std::string> RegisterBattleScenes(Engine& engine, const BattleSceneSettings& settings) {
    std::vector<std::string> files;
    for (const std::string& path : engine.resources.List(kSceneFolder)) {
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() > 5 && name.ends_with(".json")) files.push_back(name.substr(0, name.size() - 5));
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    int index = kFirstBattleSceneIndex;
    for (const std::string& file : files) {
        const std::string source = std::string(kSceneFolder) + "/" + file;
        auto text = engine.resources.LoadText(source);
        ContentReport report;
        std::optional<BattleSceneData> data = text ? ReadBattleScene(*text, source + ".json", report) : std::nullopt;
        if (!data) {
            Log::Error(text ? report.Text() : source + ".json: file not found");
            continue;
        }
        const std::string name = "battle_" + data->name;
        engine.scenes.Register(index++, name,
                               [d = *data, settings](Engine& e, Scene&) { BuildBattleScene(e, d, settings); });
        names.push_back(name);
    }
    return names;
}
