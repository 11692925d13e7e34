#pragma once
// The controller of a battle scene: builds the player's ship from the battle record, queues the
// enemies and spawns them in waves near the configured points, watches for the end of the battle
// and then pays out, saves and leaves. The rest of the battle finds shared objects through it.
#include <functional>
#include <string>
#include <vector>

#include "core/ModePlayOpen.h"
#include "items/ItemRef.h"
#include "items/Ship.h"
#include "platform/Fresh.h"
#include "platform/GameObject.h"
#include "platform/Hook.h"

class GameInfoManager;
class ItemDatabase;
class PlayerFlightControl;
class SpaceAI;
struct BattleInfo;

class GameController : public Component {
    NW_COMPONENT(GameController)
public:
    // Mission counters the battle reports.
    enum class BattleProgress { Kill, CompliteDange };

    static inline GameController* instance = nullptr;

    // Steps owned by screens and managers that a battle scene may not have; each is skipped (and
    // the battle carries on) while it is not wired.
    // The reward inventory: offers `items`, then runs `onClose` (the next step of a won run).
    std::function<void(Ship& ship, const std::vector<ItemRef>& items, std::function<void()> onClose)> inventory;
    // The final window of a run, with its localized text.
    std::function<void(const std::string& text, bool isWin)> windowFinishGame;
    // Gives the player's ship, just copied from the item store, what it needs to fly and take
    // hits (model, damage model, shield, module cells) when its template does not carry them.
    std::function<void(Ship& ship)> fitShipBody;
    // The player's battle interface, shown while the battle runs.
    std::function<void(Ship& ship, PlayerFlightControl& flightControl)> initInterface;
    Handle<GameObject> interfaceUi;
    // Leaving the battle for build index 1 (home) or 2 (the star map); when not wired, the
    // game's scene switcher loads it.
    std::function<void(int buildIndex)> leaveScene;
    // Managers of the game that the battle reports to, wired where the battle scene is built.
    Hook<void(const std::vector<ModePlayOpen>&)> openNewModes{"GameController::openNewModes"};
    Hook<void(int progress, BattleProgress kind)> addMissionProgress{"GameController::addMissionProgress"};
    // The reward window (home_ui, above the battle): shows `items` under the title `headId`, then
    // runs `then`. `toHome` says the window ends a campaign battle, whose next step is home.
    Hook<void(const std::vector<ItemRef>& items, std::function<void()> then, bool toHome, const std::string& headId)>
        rewardWindow{"GameController::rewardWindow"};
    // The message window (home_ui, above the battle): the head and description (localization ids),
    // then `then` once the player has confirmed.
    Hook<void(const std::string& headId, const std::string& descriptionId, std::function<void()> then)> messageWindow{
        "GameController::messageWindow"};

    Handle<PlayerFlightControl> flightControl;
    std::vector<Handle<Transform>> playerStartPos;
    std::vector<Handle<Transform>> enemyStartPoints;
    // Enemy ship templates still to be spawned, in queue order.
    std::vector<Handle<GameObject>> allEnemy;
    // Spawned enemies not yet removed; a destroyed one reads as absent until the next pass.
    std::vector<Handle<GameObject>> spawnedEnemy;
    float maxEnemy = 3;
    // Everything destroyed enemies dropped in this battle.
    std::vector<ItemRef> reward;
    // The drops as they stood when the battle ended; the reward window later replaces `reward`
    // with what it paid out.
    std::vector<ItemRef> battleDrops;
    int countEnemyDestroy = 0;
    float prepareToStart = 0;
    Handle<GameObject> damageText;
    bool bossBattle = false;
    Handle<Transform> bossBattleTarget;
    // The run state; the game's own when not set.
    Handle<GameInfoManager> gameInfoManager;

    GameController() = default;
    // Defaulted with the flight control's type at hand, so this header can stay light.
    GameController(const GameController& o);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void InitPlayer();
    void InitEnemies();
    void SetStartPoint();
    void SpawnEnemy();
    // An enemy entering this battle (spawned, or the scene's boss): its level by the battle's
    // rule, the player as target if it is hostile, its guns at the standard module's record.
    void SetUpEnemy(SpaceAI& ai);
    Routine GameControl();
    void Win();
    void Lose();
    void FinishBattle();
    void NextMap(int idScene);
    // Saves a won map battle in the run (its star, the hold's loot, the experience, the hull
    // left) before its reward window opens.
    void SaveWin();
    void OpenInventoryReward();
    void CheakFinishDang();
    void RestartScene();

    Ship* ShipPlayer() const { return runtime_->shipPlayer.Get(); }
    // Enemies still to beat: those flying, those queued and the boss while it lives.
    int EnemiesLeft() const;
    // The player's ship is still in the battle.
    bool PlayerAlive() const;
    // Which ending the battle reached: none yet, a win or a loss.
    enum class Outcome { None, Win, Lose };
    Outcome outcome() const { return runtime_->outcome; }

private:
    GameInfoManager* Info() const;
    BattleInfo* Battle() const;
    // The run's item store, or the game's when the battle has no run.
    ItemDatabase* Items() const;
    void LoadScene(int buildIndex);

    // What one running battle has made of its configuration; a copy starts without it.
    struct Runtime {
        Handle<Ship> shipPlayer;
        Outcome outcome = Outcome::None;
    };
    Fresh<Runtime> runtime_;
};
