/*
 * Puts together a home screen in code and answers its buttons. The builder sets up the backdrop
 * and the ship on show, then lays out a canvas whose inactive root carries the controller, so
 * labels, buttons and handles are in place before anything wakes. Once the root is active it adds
 * the modal windows, the inventory and the hangar, in that order. The controller writes the
 * changing texts in one refresh, which runs at start, after a language change and when the opened
 * screens close. It reads the profile, run and currencies from the Manager singleton at each use
 * and checks for missing managers before using them.
 */
#include "scenes/HomeStandInScene.h"

#include "battle/BattleTemplates.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "core/SettingsManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/BackKeyQuit.h"
#include "home_ui/ControllerModuleUI.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/Hangar.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/MissionMenu.h"
#include "home_ui/PlayGame.h"
#include "home_ui/StartGamePanel.h"
#include "home_ui/WindowMessage.h"
#include "items/ContentReport.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HangarBuilder.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/MissionScreen.h"
#include "scenes/ModalWindowsBuilder.h"
#include "scenes/ModeSelectionScreen.h"
#include "scenes/RunRoute.h"

namespace {
using namespace MenuStyle;

// An empty result covers both a profile that names no ship and a manager or player that does not
// exist yet. PressInventory compares it with the id of the ship it kept; HangarShipId below
// differs in falling back to a fixed ship.
std::string HangarId() {
    Manager* m = Manager::instance;
    return m && m->playerManager && m->playerManager->player ? m->playerManager->player->idShipHangar : std::string();
}

// The controller of the plain home screen.
class HomeStandIn : public Component {
    NW_COMPONENT(HomeStandIn)
public:
    Handle<Text> pilot;
    Handle<Text> runStatus;
    Handle<Text> lastRun;
    // The screens the menu opens; each moves into a tab of the real home as it is built.
    Handle<PlayGame> playGame;
    Handle<MissionMenu> missionMenu;
    Handle<Button> rus, eng;
    // The two vectors run in parallel: walletKinds[i] is the currency shown on wallet[i]. Refresh
    // counts over wallet and indexes both, so they must keep the same length and order.
    std::vector<Handle<CurrencyUI>> wallet;
    std::vector<ItemDatabase::TypeCurrencies> walletKinds;

    void Start() override {
        // A track is started only when nothing is playing, so music that is still running carries
        // on when the player comes home.
        if (MusicManager* music = MusicManager::instance)
            if (!music->audioPlayer || !music->audioPlayer->isPlaying()) music->PlayNewTrack(true);
        Refresh();
        // Back from a campaign battle: the campaign list, scrolled to the mode just played.
        Manager* m = Manager::instance;
        GameInfoManager* run = m ? m->gameInfoManager.Get() : nullptr;
        if (playGame && run && run->battleInfo && run->battleInfo->typeBattle == BattleInfo::TypeBattle::Company) {
            // Index 0 is the page PressCampaign opens; SetLastPanel comes after it, once that page
            // is open.
            playGame->OpenPlayGameMenu(0);
            playGame->SetLastPanel();
        }
    }
    // Nothing here changes from frame to frame. Code that alters the name, level, run, currencies
    // or language has to call Refresh, or the old texts stay.
    bool WantsUpdate() const override { return false; }

    // Rewrites the screen from the current state and keeps nothing between calls, so it can be run
    // again after a change. Each part checks its own handle and data, so one missing piece does
    // not stop the rest.
    void Refresh() {
        Manager* m = Manager::instance;
        PlayerManager* players = m ? m->playerManager.Get() : nullptr;
        GameInfoManager* run = m ? m->gameInfoManager.Get() : nullptr;
        if (pilot && players && players->player)
            // The name is the player's text, never markup.
            pilot->SetText(Format(LocalizationManager::GetText("id_home_pilot"),
                                  RichText::Escape(players->player->namePlayer),
                                  std::to_string(players->player->level)));
        // isCreating serves as the sign that a run exists. It picks the progress text and also
        // hides the outcome line further down.
        const bool inProgress = run && run->dangeInfo.isCreating;
        if (runStatus) {
            if (inProgress) {
                const RunRoute::Progress p = RunRoute::ProgressOf(run->dangeInfo);
                // The number shown is the step under way, one more than those completed, capped at
                // the total. With 3 of 10 completed it gives 4 and 10; with 10 of 10 it gives 10
                // and 10 rather than 11.
                runStatus->SetText(Format(LocalizationManager::GetText("id_home_run_progress"),
                                          std::to_string(std::min(p.completed + 1, p.total)), std::to_string(p.total)));
            } else {
                runStatus->SetText(LocalizationManager::GetText("id_home_no_run"));
            }
        }
        // The outcome of the raid that ended last, until the next one starts.
        if (lastRun) {
            // The battle info is read after the battle is over, so its type decides here: a Dange
            // battle shows the line, while a campaign battle or no battle info hides it.
            const bool ended =
                run && !inProgress && run->battleInfo && run->battleInfo->typeBattle == BattleInfo::TypeBattle::Dange;
            lastRun->gameObject()->SetActive(ended);
            if (ended) {
                // Both flags are needed for a win, so a raid battle that ended without being
                // finished shows as lost.
                const bool won = run->battleInfo->isFinishBattle && run->battleInfo->isWin;
                lastRun->SetText(LocalizationManager::GetText(won ? "id_dange_complite" : "id_dange_lost"));
                lastRun->color = won ? kGold : kDanger;
            }
        }
        ItemDatabase* db = m ? m->itemDatabase.Get() : nullptr;
        for (size_t i = 0; i < wallet.size() && db; ++i)
            if (wallet[i]) {
                // The card is filled from an item, not a number, so the amount owned is wrapped in
                // a currency item made for this refresh.
                ItemRef item = db->GetNewCurrency(walletKinds[i], db->GetCurrencyInfo(walletKinds[i]).count);
                wallet[i]->Init(item, true, false);
            }
        // Two buttons stand for the whole choice: any language other than Rus lights the English
        // one.
        const bool russian = LocalizationManager::currLang() == LocalizationManager::Language::Rus;
        for (auto [button, on] : {std::pair{rus, russian}, std::pair{eng, !russian}})
            if (button)
                if (auto* img = button->gameObject()->GetComponent<Image>())
                    img->sprite = SpriteLibrary::ForUi(on ? "Sprites/UI/Button" : "Sprites/UI/ButtonDark");
    }

    void PressCampaign() {
        if (playGame) playGame->OpenPlayGameMenu(0);
    }
    // Opens the same menu as PressCampaign, on page 1 instead of page 0.
    void PressRaids() {
        if (playGame) playGame->OpenPlayGameMenu(1);
    }
    void PressMissions() {
        if (missionMenu) missionMenu->OpenMissionMenu();
    }
    // The fleet: the hangar ship's slots and the home storage.
    void PressInventory() {
        Manager* m = Manager::instance;
        ItemDatabase* db = m ? m->itemDatabase.Get() : nullptr;
        InventoryUI* inv = inventory.Get();
        if (!db || !inv) return;
        // The ship object is kept between openings and fetched again when there is none or when
        // its id differs from the one the profile names now, as after a change of hangar ship.
        if (!hangarShip || hangarShip->shipInfo.id != HangarId()) hangarShip = db->GetShipHangar();
        // A profile whose hangar names no ship shows the first owned one.
        if (!hangarShip && players())
            for (const ShipInfo& s : players()->player->ships)
                if (s.isOpen && (hangarShip = db->GetShip(s.id))) break;
        // Owned ships the database cannot supply are passed over by the loop above, so this is
        // reached when neither the hangar nor any open ship gave one. The inventory stays closed
        // then.
        if (!hangarShip) {
            Log::Warning("home: no ship to show in the inventory");
            return;
        }
        // The callback can run after this method has returned, so it holds a handle and does
        // nothing if the controller is gone by then.
        Handle<HomeStandIn> self(this);
        inv->OpenInventary(InventoryUI::TypeInventary::Home, hangarShip.Get(), nullptr, [self] {
            if (self) self->Refresh();
        });
    }
    // Set by the builder after the root has been activated, so it is still empty during the
    // wiring; PressInventory checks it.
    Handle<InventoryUI> inventory;
    Handle<Ship> hangarShip;
    // Returns the manager only when a player is loaded, so a caller that gets a non-null result
    // may use its player without a further check.
    static PlayerManager* players() {
        Manager* m = Manager::instance;
        return m && m->playerManager && m->playerManager->player ? m->playerManager.Get() : nullptr;
    }
    void PressSandbox() {
        if (Manager* m = Manager::instance)
            if (m->managerScenes) m->managerScenes->LoadScene(std::string("sandbox"));
    }
    void PressQuit() {
        if (Manager* m = Manager::instance)
            if (m->managerScenes) m->managerScenes->Quit();
    }
    void PressRus() { SetLanguage(LocalizationManager::Language::Rus); }
    void PressEng() { SetLanguage(LocalizationManager::Language::Eng); }

private:
    // Goes through the settings manager when there is one and otherwise switches the localization
    // directly, so the buttons work either way. The pilot and run texts are finished strings in
    // the old language, which is why Refresh has to follow the switch.
    void SetLanguage(LocalizationManager::Language language) {
        Manager* m = Manager::instance;
        if (m && m->settingsManager) m->settingsManager->SetLanguage(language);
        else LocalizationManager::ChangeLang(language);
        Refresh();
    }
};

// Unlike HangarId this never returns an empty string: the model and the name label both need some
// ship, so a missing profile or an empty id gives ship_warden.
std::string HangarShipId() {
    Manager* m = Manager::instance;
    if (m && m->playerManager && m->playerManager->player && !m->playerManager->player->idShipHangar.empty())
        return m->playerManager->player->idShipHangar;
    return "ship_warden";
}

// The hangar's ship on show, turning slowly on the right of the screen.
void ShipOnShow(Engine& engine) {
    const std::string id = HangarShipId();
    ContentReport report;
    GameObject* tpl = BattleTemplates::LoadPlayerShip(engine, id, report);
    // A ship without a model is no error for the home: it logs the id and the screen is built
    // without the ship.
    if (!tpl) {
        Log::Info("home: no model for " + id);
        return;
    }
    // The angles are written in degrees and converted, since glm builds the quaternion from
    // radians: a pitch of 12 and a yaw of 210.
    GameObject* ship =
        engine.Instantiate(*tpl, glm::vec3(3.6f, -0.4f, 11.0f), glm::quat(glm::radians(glm::vec3(12, 210, 0))));
    ship->name = "ShipOnShow";
    Spin(*ship, {0, 9, 0});
    // The template was loaded for this one copy. It is destroyed after Instantiate has read it,
    // which leaves just the copy in the scene.
    engine.Destroy(tpl);
}

// The card is 170 wide. The icon, centred at 28, spans 6 to 50 and the value, centred at 112,
// spans 54 to 170, so the two do not overlap. The value starts empty and is filled through Init in
// Refresh.
CurrencyUI* WalletCard(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at) {
    RectTransform* r = ui.Rect(parent, name, {0, 0.5f}, at, {170, 56});
    CurrencyUI* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {28, 0}, {44, 44}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {112, 0}, {116, 40}, "", 26, TextAnchor::MiddleLeft, kGold);
    return card;
}
}  // namespace

void BuildHomeStandInScene(Engine& engine, Scene& scene) {
    Backdrop(engine, "Violet Veil", 0);
    ShipOnShow(engine);

    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("Home", {1280, 720}, 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // Built inactive, so texts and the controller wake configured.
    root->gameObject()->SetActive(false);
    auto* home = root->gameObject()->AddComponent<HomeStandIn>();

    // Title and pilot, top left.
    Text* title = LocalLabel(ui, root, "Title", {0, 1}, {340, -74}, {600, 72}, "id_game_title", 54,
                             TextAnchor::MiddleLeft, kCyan);
    (void)title;
    Image* strip = ui.Panel(root, "TitleLine", {0, 1}, {250, -118}, {420, 4}, kAccent);
    strip->raycastTarget = false;
    home->pilot = LocalLabel(ui, root, "Pilot", {0, 1}, {340, -150}, {600, 44}, "", 28, TextAnchor::MiddleLeft, kText);

    // Wallet, top right.
    Image* walletPanel = Panel(ui, root, "Wallet", {1, 1}, {-200, -58}, {360, 76});
    RectTransform* wr = walletPanel->rectTransform();
    home->wallet = {WalletCard(ui, wr, "Credits", {96, 0}), WalletCard(ui, wr, "Crystals", {264, 0})};
    // Must follow the order of the cards above: Credits shows Common and Crystals shows Donat.
    home->walletKinds = {ItemDatabase::TypeCurrencies::Common, ItemDatabase::TypeCurrencies::Donat};

    // The campaign, the raids, the missions and the sandbox, a column of touch-sized buttons.
    Image* menu = Panel(ui, root, "Menu", {0, 1}, {290, -220}, {500, 470});
    // With the pivot on the top edge the panel hangs down from 220 and ends at 220 + 470 = 690,
    // inside the 720 high canvas. A centred pivot would push its upper half over the title.
    menu->rectTransform()->pivot = {0.5f, 1};
    RectTransform* mr = menu->rectTransform();
    home->runStatus =
        LocalLabel(ui, mr, "RunStatus", {0.5f, 1}, {0, -44}, {440, 48}, "", 24, TextAnchor::MiddleCenter, kDim);
    // Heights are measured from the panel's top to each button's centre. This one spans 76 to 172,
    // the raids 186 to 270, their strip 273 to 303, the missions 308 to 392 and the sandbox 398 to
    // 462, within the panel's 470. A taller button means moving those below it.
    Button* campaign =
        MakeButton(ui, mr, "ButtonCampaign", {0.5f, 1}, {0, -124}, {420, 96}, "id_home_campaign", true, 34);
    campaign->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressCampaign);
    Button* raids = MakeButton(ui, mr, "ButtonRaids", {0.5f, 1}, {0, -228}, {420, 84}, "id_home_raids", false, 28);
    raids->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressRaids);
    // The raids open at pilot level 5; the strip under the button says so.
    Image* raidStrip =
        ui.Panel(mr, "RaidsState", {0.5f, 1}, {0, -288}, {420, 30}, Color(0.898f, 0.442f, 0.0705f, 0.502f));
    raidStrip->raycastTarget = false;
    // StartGamePanel sits on the raids button's own object and is handed the button, the strip and
    // the strip's text. The click itself stays with PressRaids.
    auto* entry = raids->gameObject()->AddComponent<StartGamePanel>();
    entry->buttonDange = raids;
    entry->imageDange = raidStrip;
    entry->textDange = ui.Label(raidStrip->rectTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {400, 28}, "", 20,
                                TextAnchor::MiddleCenter, kText);
    Button* missions =
        MakeButton(ui, mr, "ButtonMissions", {0.5f, 1}, {0, -350}, {420, 84}, "id_home_missions", false, 28);
    missions->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressMissions);
    Button* sandbox =
        MakeButton(ui, mr, "ButtonSandbox", {0.5f, 1}, {0, -430}, {420, 64}, "id_home_sandbox", false, 26);
    sandbox->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressSandbox);

    // The outcome of the last raid, under the title.
    home->lastRun =
        LocalLabel(ui, root, "LastRun", {0, 1}, {340, -196}, {600, 40}, "", 28, TextAnchor::MiddleLeft, kGold);

    // The ship's name under it.
    LocalLabel(ui, root, "ShipHead", {0, 0}, {850, 236}, {360, 30}, "id_current_ship", 22, TextAnchor::MiddleCenter,
               kDim);
    // The text id is put together from the ship id: ship_warden gives id_ship_warden_name. A new
    // ship needs a text under that pattern.
    LocalLabel(ui, root, "ShipName", {0, 0}, {850, 198}, {360, 44}, "id_" + HangarShipId() + "_name", 32,
               TextAnchor::MiddleCenter, Color::White());

    // Language, bottom right.
    Image* lang = Panel(ui, root, "Language", {1, 0}, {-200, 64}, {360, 92});
    RectTransform* lr = lang->rectTransform();
    LocalLabel(ui, lr, "Head", {0, 0.5f}, {86, 0}, {130, 40}, "id_home_language", 22, TextAnchor::MiddleLeft, kDim);
    Button* rus = MakeButton(ui, lr, "ButtonRus", {1, 0.5f}, {-152, 0}, {96, 68}, "id_language_rus", false, 26);
    Button* eng = MakeButton(ui, lr, "ButtonEng", {1, 0.5f}, {-52, 0}, {96, 68}, "id_language_eng", false, 26);
    rus->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressRus);
    eng->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressEng);
    home->rus = rus;
    home->eng = eng;

    Button* fleet =
        MakeButton(ui, root, "ButtonInventory", {0, 0}, {665, 64}, {150, 84}, "id_inventory_head", true, 24);
    fleet->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressInventory);
    // Its click is bound at the end of the function, because the Hangar it calls is built last.
    Button* hangarButton =
        MakeButton(ui, root, "ButtonHangar", {0, 0}, {825, 64}, {150, 84}, "id_hangar_head", true, 24);
    // Quitting asks first (in the message window); Escape and the back key ask too.
    Button* quit = MakeButton(ui, root, "ButtonQuit", {1, 1}, {-110, -150}, {180, 64}, "id_home_quit", false, 26);
    quit->onClick.Bind<HomeStandIn>(home, &HomeStandIn::PressQuit);
    root->gameObject()->AddComponent<BackKeyQuit>();
    // The screens over the home, until the home's tab bar holds them.
    home->playGame = ModeSelectionScreen::Build(scene, ui, *root);
    home->missionMenu = MissionScreen::Build(scene, ui, *root);
    // Closing a screen shows the wallet as the claims there left it.
    for (const char* close : {"PlayGame/Ui/ButtonClose", "Missions/Ui/ButtonClose"})
        if (GameObject* go = engine.Find("Home/" + std::string(close)))
            if (auto* b = go->GetComponent<Button>()) b->onClick.Bind<HomeStandIn>(home, &HomeStandIn::Refresh);

    // Comes after playGame is set, because Start may open the campaign list through it at once.
    root->gameObject()->SetActive(true);
    ModalWindowsBuilder::BuildAll(engine);
    // The home setting makes this builder create the ControllerModuleUI window, so the lookup of
    // its instance below has to come after this call.
    home->inventory = InventoryBuilder::Build(engine, {.home = true});
    // Module upgrades count toward the missions.
    if (Manager* m = Manager::instance; m && m->missionManager)
        if (ControllerModuleUI* itemWindow = ControllerModuleUI::instance) {
            // The item window keeps the callback, so it captures a handle and drops the progress
            // if the mission manager no longer exists.
            Handle<MissionManager> missionsHandle = m->missionManager;
            itemWindow->addItemUpgradeProgress = [missionsHandle](int progress) {
                if (missionsHandle) missionsHandle->AddProgress(progress, Mission::MissionType::ItemUpgrade);
            };
        }
    // The hangar is given the inventory, so it can be built only after it.
    Hangar* hangar = HangarBuilder::Build(engine, home->inventory.Get());
    hangarButton->onClick.Bind<Hangar>(hangar, &Hangar::OpenHangar);
}
