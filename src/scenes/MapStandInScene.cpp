/*
 * Builds a map screen for a raid entirely in code and closes a raid once it has ended.
 * BuildMapStandInScene creates the widgets under an inactive root, hands them to MapStandIn as
 * handles, and switches the root on when the wiring is done. MapStandIn then asks RunRoute how the
 * run stands, keeps that answer in state_, and copies the run's numbers into the widgets; its
 * buttons start the next battle or leave. FinishRaid is a separate entry: it puts a banner over
 * the active scene, and RaidFinish pays out, deletes the run and loads the next scene, in that
 * order.
 */
#include "scenes/MapStandInScene.h"

#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/BattleHarness.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/ModalWindowsBuilder.h"
#include "scenes/RunRoute.h"

namespace {
using namespace MenuStyle;
constexpr int kHomeScene = 1;

// One stop of the route on screen.
struct StopView {
    Handle<Image> node;
    // Active at the current stop and hidden at the others.
    Handle<Image> ring;
    Handle<Text> name;
    Handle<Image> link;  // the line to the next stop
};

// Pulses the current stop's ring.
class RingPulse : public Component {
    NW_COMPONENT(RingPulse)
public:
    void Update() override {
        t_ += engine().time.deltaTime;
        // The scale swings between 0.92 and 1.08, one full pulse taking about 2.1 seconds (2 pi /
        // 3).
        const float s = 1.0f + 0.08f * std::sin(t_ * 3.0f);
        // This overwrites the whole scale every frame, so a ring's size has to come from its
        // rectangle, not from localScale.
        transform()->localScale = glm::vec3(s, s, 1);
    }

private:
    float t_ = 0;
};

// Shows the run and answers the buttons. The builder fills the public handles; the methods test
// most of them before use, so a widget that is left out is skipped.
class MapStandIn : public Component {
    NW_COMPONENT(MapStandIn)
public:
    std::vector<StopView> stops;
    Handle<Text> progress;
    Handle<Image> progressBar;
    Handle<Text> hullValue, armorValue;
    Handle<Image> hullBar, armorBar;
    Handle<LocalizationText> nextCaption;
    Handle<Button> next;
    // What only a raid in progress shows.
    std::vector<Handle<GameObject>> raidOnly;
    // Shown exactly when the raidOnly objects are hidden; UpdateInfo switches both from the same
    // flag.
    Handle<GameObject> victory;
    Handle<Text> victoryText;
    Handle<CurrencyUI> currencyInternal;

    // Nothing here runs per frame. The screen changes when UpdateInfo is called, so code that
    // alters the run while the map is open has to call it.
    bool WantsUpdate() const override { return false; }

    void Start() override {
        GameInfoManager* run = Run();
        // Enter needs a real run, so a missing one is turned into NoRun here, which sends the
        // player home before any widget is filled.
        state_ = run ? RunRoute::Enter(*run) : RunRoute::MapState::NoRun;
        if (state_ == RunRoute::MapState::NoRun) {
            GoTo(kHomeScene);
            return;
        }
        // A track that is already playing is left alone; a new one starts when there is no player
        // or it is silent.
        if (MusicManager* music = MusicManager::instance)
            if (!music->audioPlayer || !music->audioPlayer->isPlaying()) music->PlayNewTrack(true);
        UpdateInfo();
    }

    // Copies the run into the widgets and can be called repeatedly. It reads state_ but does not
    // work it out again, so a change of state needs more than this call.
    void UpdateInfo() {
        GameInfoManager* run = Run();
        if (!run) return;
        const bool won = state_ == RunRoute::MapState::Victory;
        if (victory) victory->SetActive(won);
        for (const Handle<GameObject>& go : raidOnly)
            if (go) go->SetActive(!won);
        // The route, bars and buttons are hidden after a victory, so the rest of the refresh is
        // skipped.
        if (won) {
            if (victoryText)
                victoryText->SetText(Format(LocalizationManager::GetText("id_map_victory_description"),
                                            std::to_string(run->dangeInfo.countEnemyDestroy)));
            return;
        }
        const DangeInfo& d = run->dangeInfo;
        const RunRoute::Progress p = RunRoute::ProgressOf(d);
        for (size_t i = 0; i < stops.size(); ++i) {
            const int at = static_cast<int>(i);
            // Stops are compared by index with the progress. With completed 2 and current 2, stops
            // 0 and 1 are done, stop 2 is current and stop 3 is still ahead.
            const bool done = at < p.completed, current = at == p.current;
            // Relies on stops having the same order as Stages() and no more entries than it.
            const bool boss = RunRoute::Stages()[i].boss;
            // Done wins over current, and the boss gets its danger colour only when it is the
            // current stop; before that it looks like any stop ahead.
            if (Image* n = stops[i].node.Get())
                n->color = done ? kHull : current ? (boss ? kDanger : kCyan) : Color(0.3f, 0.32f, 0.45f, 1);
            if (Image* r = stops[i].ring.Get()) r->gameObject()->SetActive(current);
            if (Text* t = stops[i].name.Get()) t->color = current ? Color::White() : done ? kHull : kDim;
            // A link belongs to the stop on its left, so it lights up once that stop is completed.
            if (Image* l = stops[i].link.Get()) l->color = at < p.completed ? kHull : Color(0.35f, 0.38f, 0.6f, 0.7f);
        }
        // Counts the battle being faced, not those won: 2 completed of 5 shows 3 and 5. The min
        // keeps a finished route at 5 of 5 instead of 6.
        if (progress)
            progress->SetText(Format(LocalizationManager::GetText("id_map_progress"),
                                     std::to_string(std::min(p.completed + 1, p.total)), std::to_string(p.total)));
        // The cast comes before the division, so 2 of 5 gives 0.4 and not an integer 0. A route
        // with no stages gives an empty bar.
        if (progressBar) progressBar->SetFillAmount(p.total ? static_cast<float>(p.completed) / p.total : 0.0f);
        if (hullValue) hullValue->SetText(Percent(d.procHpShip));
        if (armorValue) armorValue->SetText(Percent(d.procArmorShip));
        // The same values feed the percentage texts and the bars, so they are fractions where 1
        // means a full bar.
        if (hullBar) hullBar->SetFillAmount(d.procHpShip);
        if (armorBar) armorBar->SetFillAmount(d.procArmorShip);
        if (nextCaption) {
            nextCaption->id = p.bossNext ? "id_final_fight" : "id_map_next_battle";
            nextCaption->UpdateText();
        }
        if (next)
            if (auto* img = next->gameObject()->GetComponent<Image>())
                img->color = p.bossNext ? Color(1, 0.7f, 0.7f, 1) : Color::White();
        if (currencyInternal && run->itemDatabase) {
            ItemDatabase& db = *run->itemDatabase;
            const auto kind = ItemDatabase::TypeCurrencies::Internal;
            currencyInternal->Init(db.GetNewCurrency(kind, db.GetCurrencyInfo(kind).count), true, false);
        }
    }

    void PressNext() {
        GameInfoManager* run = Run();
        // Refuses a press without a run, outside a raid in progress, or after a battle has already
        // been chosen.
        if (!run || state_ != RunRoute::MapState::InProgress || leaving_) return;
        Engine& e = engine();
        // RunRoute picks the battle and calls back with an enemy name to get that enemy's pool
        // from BattleHarness.
        const std::string scene =
            RunRoute::StartNextBattle(*run, [&e](const std::string& enemy) { return BattleHarness::Pool(e, enemy); });
        // An empty name means there is no battle to load. Returning before leaving_ is set keeps
        // the button usable for another try.
        if (scene.empty()) return;
        // A second tap while the battle loads starts nothing more.
        leaving_ = true;
        if (Manager* m = Manager::instance)
            if (m->managerScenes) m->managerScenes->LoadScene(scene);
    }
    // Leaving keeps the raid: every change was saved when it happened.
    void PressToBase() {
        // The action runs later, when the message is confirmed, so it holds a handle it can test
        // instead of a raw this that may be gone by then.
        Handle<MapStandIn> self(this);
        auto leave = [self] {
            if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
            if (self) self->GoTo(kHomeScene);
        };
        Ask(leave, "id_save_and_exit_name", "id_save_and_exit_description", false);
    }
    // Giving the raid up deletes it; the message asks for a press-and-hold.
    void PressAbandon() {
        Handle<MapStandIn> self(this);
        auto abandon = [self] {
            if (!self) return;
            // The run is looked up again at confirmation and deleted before the home scene is
            // requested, so home loads without it.
            if (GameInfoManager* run = self->Run()) run->DeleteGameInfo();
            self->GoTo(kHomeScene);
        };
        Ask(abandon, "id_abandon_run_name", "id_abandon_run_description", true);
    }
    void PressReturnHome() { GoTo(kHomeScene); }

private:
    // Looked up on each call instead of being stored, and null when there is no Manager or it
    // holds no run manager. Callers must check the result.
    static GameInfoManager* Run() {
        Manager* m = Manager::instance;
        return m ? m->gameInfoManager.Get() : nullptr;
    }
    void GoTo(int scene) {
        if (Manager* m = Manager::instance)
            if (m->managerScenes) m->managerScenes->LoadScene(scene);
    }
    // Puts a question in front of an action. The window is looked up at press time because the
    // builder creates the modal windows after the map. With no window the action runs at once, so
    // the button still works.
    static void Ask(std::function<void()> action, const char* head, const char* text, bool hold) {
        if (WindowMessage* w = WindowMessage::instance)
            w->OpenMessage(std::move(action), LocalizationManager::GetText(head), LocalizationManager::GetText(text),
                           false, {}, hold);
        else action();
    }
    // Set once in Start. Until then it is NoRun, which makes PressNext do nothing.
    RunRoute::MapState state_ = RunRoute::MapState::NoRun;
    bool leaving_ = false;
};

// A labelled bar with its value on the right: hull or armour.
void LayerRow(UiBuilder& ui, RectTransform* parent, const std::string& name, float y, const std::string& id,
              Color color, Handle<Image>& bar, Handle<Text>& value) {
    // Positions are measured from the parent's top left corner, so y must be negative to fall
    // inside the panel, as with -42 and -88 for the two rows.
    LocalLabel(ui, parent, name + "Label", {0, 1}, {90, y}, {110, 34}, id, 24, TextAnchor::MiddleLeft, color);
    // The track has the same rectangle as the bar and a quarter of its colour, so the unfilled
    // part shows as a dark version of the fill.
    Image* back = ui.Panel(parent, name + "Back", {0, 1}, {250, y}, {200, 18},
                           Color(color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, 0.9f),
                           SpriteLibrary::ForUi("Sprites/UI/White"));
    back->raycastTarget = false;
    Image* fill = ui.Bar(parent, name + "Bar", {0, 1}, {250, y}, {200, 18}, color, 1);
    fill->sprite = SpriteLibrary::ForUi("Sprites/UI/White");
    // Both widgets go back through the reference parameters, which lets UpdateInfo set them later;
    // the text stays empty until then.
    bar = fill;
    value =
        ui.Label(parent, name + "Value", {0, 1}, {400, y}, {90, 34}, "", 24, TextAnchor::MiddleRight, Color::White());
}
}  // namespace

// The order matters: the map component exists before the buttons bind to it, the root is activated
// after the last handle is set, and the inventory is wired once the windows exist.
void BuildMapStandInScene(Engine& engine, Scene& scene) {
    Backdrop(engine, "Azure Drift", 1.2f);

    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("Map", {1280, 720}, 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // Kept inactive while it is being filled, so MapStandIn does not start with empty handles.
    root->gameObject()->SetActive(false);
    auto* map = root->gameObject()->AddComponent<MapStandIn>();

    // Top bar: leave for base, the title, the run currency.
    Button* toBase = MakeButton(ui, root, "ButtonToBase", {0, 1}, {130, -56}, {220, 76}, "id_to_base", false, 26);
    toBase->onClick.Bind<MapStandIn>(map, &MapStandIn::PressToBase);
    LocalLabel(ui, root, "Title", {0.5f, 1}, {0, -56}, {600, 64}, "id_map_title", 44, TextAnchor::MiddleCenter, kCyan);
    Image* wallet = Panel(ui, root, "Wallet", {1, 1}, {-120, -56}, {200, 76});
    {
        RectTransform* wr = wallet->rectTransform();
        RectTransform* r = ui.Rect(wr, "Scrap", {0.5f, 0.5f}, {0, 0}, {180, 60});
        auto* card = r->gameObject()->AddComponent<CurrencyUI>();
        Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {34, 0}, {46, 46}, Color::White());
        icon->raycastTarget = false;
        card->imageObj = icon->gameObject();
        card->icon = icon;
        card->value = ui.Label(r, "Value", {0, 0.5f}, {116, 0}, {110, 40}, "", 26, TextAnchor::MiddleLeft, kGold);
        map->currencyInternal = card;
        map->raidOnly.emplace_back(wallet->gameObject());
    }

    // The route across the middle of the screen.
    Image* routeBack = Panel(ui, root, "Route", {0.5f, 0.5f}, {0, 40}, {1180, 330});
    RectTransform* route = routeBack->rectTransform();
    map->raidOnly.emplace_back(route->gameObject());
    const auto& stages = RunRoute::Stages();
    const float span = 900, left = -span / 2;
    // Spreads the stops evenly from -450 to 450: five stages give a step of 900 / 4 = 225. The
    // test avoids dividing by zero with one stage, and the unsigned wrap of size() - 1 with none.
    const float step = stages.size() > 1 ? span / static_cast<float>(stages.size() - 1) : 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        StopView v;
        // The last stop has no successor, so its link handle stays empty and UpdateInfo skips it.
        if (i + 1 < stages.size()) {
            // Centred halfway to the next stop and 90 shorter than the step. With a step of 225
            // the line is 135 long and ends 45 from each centre, clear of a normal stop's radius
            // of 35.
            Image* link = ui.Panel(route, "Link" + std::to_string(i), {0.5f, 0.5f}, {x + step / 2, 50}, {step - 90, 6},
                                   Color::White(), SpriteLibrary::ForUi("Sprites/UI/White"));
            link->raycastTarget = false;
            v.link = link;
        }
        const float size = stages[i].boss ? 96 : 70;
        // The ring reaches 17 beyond the stop on each side: 104 around a normal stop of 70, 130
        // around the boss's 96.
        Image* ring = ui.Panel(route, "Ring" + std::to_string(i), {0.5f, 0.5f}, {x, 50}, {size + 34, size + 34},
                               Color(1, 1, 1, 0.8f), SpriteLibrary::ForUi("Sprites/UI/Ring"));
        ring->raycastTarget = false;
        ring->gameObject()->AddComponent<RingPulse>();
        v.ring = ring;
        Image* node = ui.Panel(route, "Stop" + std::to_string(i), {0.5f, 0.5f}, {x, 50}, {size, size}, Color::White(),
                               SpriteLibrary::ForUi("Sprites/UI/Circle"));
        node->raycastTarget = false;
        v.node = node;
        ui.Label(node->rectTransform(), "Number", {0.5f, 0.5f}, {0, 0}, {size, size}, std::to_string(i + 1),
                 stages[i].boss ? 40 : 30, TextAnchor::MiddleCenter, Color(0.03f, 0.04f, 0.1f, 1));
        v.name = LocalLabel(ui, route, "Name" + std::to_string(i), {0.5f, 0.5f}, {x, -40}, {260, 40}, stages[i].nameId,
                            24, TextAnchor::MiddleCenter, kDim);
        // Added in stage order, which UpdateInfo depends on when it uses one index for both lists.
        map->stops.push_back(v);
    }
    map->progress = LocalLabel(ui, route, "Progress", {0.5f, 0.5f}, {0, -98}, {600, 44}, "", 30,
                               TextAnchor::MiddleCenter, Color::White());
    Image* barBack = ui.Panel(route, "ProgressBack", {0.5f, 0.5f}, {0, -138}, {600, 12}, Color(0.15f, 0.17f, 0.32f, 1),
                              SpriteLibrary::ForUi("Sprites/UI/White"));
    barBack->raycastTarget = false;
    Image* bar = ui.Bar(route, "ProgressBar", {0.5f, 0.5f}, {0, -138}, {600, 12}, kAccent, 0);
    bar->sprite = SpriteLibrary::ForUi("Sprites/UI/White");
    map->progressBar = bar;

    // The ship's state, bottom left.
    Image* ship = Panel(ui, root, "Ship", {0, 0}, {260, 90}, {480, 130});
    RectTransform* sr = ship->rectTransform();
    LayerRow(ui, sr, "Hull", -42, "id_stat_hull", kHull, map->hullBar, map->hullValue);
    LayerRow(ui, sr, "Armor", -88, "id_stat_armor", kArmor, map->armorBar, map->armorValue);
    map->raidOnly.emplace_back(ship->gameObject());

    // Actions, bottom right.
    Button* abandon = MakeButton(ui, root, "ButtonAbandon", {1, 0}, {-560, 90}, {260, 84}, "id_map_abandon", false, 26);
    abandon->onClick.Bind<MapStandIn>(map, &MapStandIn::PressAbandon);
    Button* next = MakeButton(ui, root, "ButtonNext", {1, 0}, {-230, 90}, {360, 110}, "id_map_next_battle", true, 34);
    next->onClick.Bind<MapStandIn>(map, &MapStandIn::PressNext);
    map->next = next;
    map->raidOnly.emplace_back(next->gameObject());
    map->raidOnly.emplace_back(abandon->gameObject());
    map->raidOnly.emplace_back(toBase->gameObject());
    // UpdateInfo swaps the text id through this component, so the button's caption has to be one
    // that carries a LocalizationText.
    map->nextCaption = Caption(next)->gameObject()->GetComponent<LocalizationText>();
    // The run's ship and its hold.
    Button* inventoryButton =
        MakeButton(ui, root, "ButtonInventory", {1, 0}, {-560, 184}, {260, 76}, "id_inventory_head", false, 26);
    // Hidden on victory like the other raid buttons; its press is wired at the end, when there is
    // an inventory to open.
    map->raidOnly.emplace_back(inventoryButton->gameObject());

    // The victory panel over everything.
    RectTransform* win = ui.Fill(root, "Victory");
    ui.Panel(win, "Dim", {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color(0.01f, 0.01f, 0.04f, 0.6f));
    Image* wp = Panel(ui, win, "Panel", {0.5f, 0.5f}, {0, 0}, {760, 400});
    RectTransform* wr = wp->rectTransform();
    LocalLabel(ui, wr, "Head", {0.5f, 0.5f}, {0, 110}, {680, 80}, "id_dange_complite", 52, TextAnchor::MiddleCenter,
               kGold);
    map->victoryText =
        LocalLabel(ui, wr, "Text", {0.5f, 0.5f}, {0, 20}, {680, 80}, "", 28, TextAnchor::MiddleCenter, kText);
    Button* home =
        MakeButton(ui, wr, "ButtonHome", {0.5f, 0.5f}, {0, -110}, {380, 100}, "id_map_return_home", true, 32);
    home->onClick.Bind<MapStandIn>(map, &MapStandIn::PressReturnHome);
    map->victory = win->gameObject();
    // Starts hidden; UpdateInfo shows it if the run turns out to be won.
    win->gameObject()->SetActive(false);

    root->gameObject()->SetActive(true);
    RectTransform* windows = ModalWindowsBuilder::BuildAll(engine);
    InventoryUI* inventory = InventoryBuilder::Build(engine, {.battleLockShip = true});
    // Comes last because it joins the inventory, the button and the reward window, which must all
    // exist by now.
    InventoryBuilder::WireRaid(engine, *inventory, inventoryButton,
                               windows->gameObject()->GetComponentInChildren<WindowsReward>(true));
}

namespace {
// The few seconds between the end of a raid's last battle and the closing of the raid.
class RaidFinish : public Component {
    NW_COMPONENT(RaidFinish)
public:
    // Must be set before the object becomes active, since it decides the payout and the next
    // scene.
    bool isWin = false;
    float showSeconds = 2.5f;
    void Start() override { StartCoroutine(CloseProcess()); }
    bool WantsUpdate() const override { return false; }

private:
    Routine CloseProcess() {
        co_await WaitRealSeconds{showSeconds};
        // Fetched after the wait, not before, so the checks apply to the managers as they are when
        // the raid is closed.
        Manager* m = Manager::instance;
        if (!m || !m->gameInfoManager || !m->managerScenes) co_return;
        GameInfoManager& run = *m->gameInfoManager;
        if (ItemDatabase* db = run.itemDatabase.Get()) {
            const int internal = db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Internal).count;
            // A win pays the raid's currency in full, a loss 40 percent rounded down: 50 becomes
            // 20 and 99 becomes 39. A loss with 2 gives 0, and then no currency item is added.
            const int credits = static_cast<int>((isWin ? 1.0f : 0.4f) * static_cast<float>(internal));
            std::vector<ItemRef> pay;
            // The items in the hold are paid out on a win; after a loss the pay is currency alone.
            if (isWin) pay = db->GetDangeHoldModels();
            if (credits > 0) pay.push_back(db->GetNewCurrency(ItemDatabase::TypeCurrencies::Common, credits));
            if (!pay.empty()) db->AddItems(pay, true);
        }
        // Has to follow the payout, which reads the raid's currency count and its hold.
        run.DeleteGameInfo();
        if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
        // A win goes on to scene 2, a loss back to the home scene.
        m->managerScenes->LoadScene(isWin ? 2 : kHomeScene);
    }
};
}  // namespace

void FinishRaid(Engine& engine, const std::string& head, bool isWin) {
    // The same managers CloseProcess needs. Without them no banner appears, as nothing could take
    // it away by loading another scene.
    if (!Manager::instance || !Manager::instance->gameInfoManager || !Manager::instance->managerScenes) return;
    UiBuilder ui(engine.ActiveScene());
    // Sorting order 50 puts the banner above canvases with a lower order, such as the map's 10.
    Canvas* canvas = ui.MakeCanvas("RaidFinish", {1280, 720}, 50);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    Image* banner = Panel(ui, root, "Banner", {0.5f, 0.5f}, {0, 120}, {820, 130});
    ui.Label(banner->rectTransform(), "Head", {0.5f, 0.5f}, {0, 0}, {760, 100}, head, 56, TextAnchor::MiddleCenter,
             isWin ? kGold : kDanger);
    // The root is still inactive here, so isWin is in place before Start launches the closing
    // coroutine.
    root->gameObject()->AddComponent<RaidFinish>()->isWin = isWin;
    root->gameObject()->SetActive(true);
}
