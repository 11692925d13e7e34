#include "scenes/HomeScene.h"

#include <algorithm>
#include <vector>

#include "battle/BattleTemplates.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "core/Plural.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/AdsManager.h"
#include "home_ui/BackKeyQuit.h"
#include "home_ui/ControllerCurrencyInfoUI.h"
#include "home_ui/ControllerModuleUI.h"
#include "home_ui/ControllerNavigationButtons.h"
#include "home_ui/ControllerPlayerInfoUI.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/FocusNavigator.h"
#include "home_ui/Hangar.h"
#include "home_ui/InfoModuleUI.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/MainMenu.h"
#include "home_ui/MissionMenu.h"
#include "home_ui/NetworkManager.h"
#include "home_ui/PlayGame.h"
#include "home_ui/SettingsUI.h"
#include "home_ui/Shop.h"
#include "home_ui/StartGamePanel.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/ContentReport.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/FocusRing.h"
#include "scenes/HangarBuilder.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/MissionScreen.h"
#include "scenes/ModalWindowsBuilder.h"
#include "scenes/ModeSelectionScreen.h"
#include "scenes/ShopScreen.h"

namespace {
using namespace MenuStyle;
constexpr int kMapScene = 2;

// The main menu's own screen: what the raid in progress is at, the outcome of the last one, and
// the shortcuts to the campaign, the raids, the missions and the sandbox.
class HomeRaids : public Component {
    NW_COMPONENT(HomeRaids)
public:
    Handle<Text> runStatus;
    Handle<Text> lastRun;
    Handle<MainMenu> menu;

    void Start() override {
        if (MusicManager* music = MusicManager::instance)
            if (!music->audioPlayer || !music->audioPlayer->isPlaying()) music->PlayNewTrack(true);
        Refresh();
    }
    bool WantsUpdate() const override { return false; }

    void Refresh() {
        Manager* m = Manager::instance;
        GameInfoManager* run = m ? m->gameInfoManager.Get() : nullptr;
        const bool inProgress = run && run->dangeInfo.isCreating;
        if (runStatus) {
            if (inProgress) {
                runStatus->SetText(
                    Plural::Text("id_home_run_progress", run->dangeInfo.GetCompliteStarsWithWaitingWin()));
            } else {
                runStatus->SetText(LocalizationManager::GetText("id_home_no_run"));
            }
        }
        // The outcome of the raid that ended last, until the next one starts.
        if (lastRun) {
            const bool ended =
                run && !inProgress && run->battleInfo && run->battleInfo->typeBattle == BattleInfo::TypeBattle::Dange;
            lastRun->gameObject()->SetActive(ended);
            if (ended) {
                const bool won = run->battleInfo->isFinishBattle && run->battleInfo->isWin;
                lastRun->SetText(LocalizationManager::GetText(won ? "id_dange_complite" : "id_dange_lost"));
                lastRun->color = won ? kGold : kDanger;
            }
        }
    }

    void PressCampaign() {
        if (menu) menu->OpenPlayGame(0);
    }
    void PressRaids() {
        if (menu) menu->OpenPlayGame(1);
    }
    void PressMissions() {
        if (menu) menu->OpenMission();
    }
    void PressSandbox() {
        if (Manager* m = Manager::instance)
            if (m->managerScenes) m->managerScenes->LoadScene(std::string("sandbox"));
    }
};

// What Escape (or the back key) closes before it asks to quit: the settings window, the upgrade
// window, a currency card's item window, the hangar's viewing mode, then any screen other than the
// main menu.
bool StepBack(SettingsUI* settings, MainMenu* menu, Hangar* hangar) {
    if (settings && settings->IsOpen()) {
        settings->CloseSettings();
        return true;
    }
    if (WindowUpdate* w = WindowUpdate::instance; w && w->ui && w->ui->activeInHierarchy()) {
        w->CloseWindow();
        return true;
    }
    if (WindowsReward* w = WindowsReward::instance; w && w->ui && w->ui->activeInHierarchy())
        return true;  // the reward is taken with its button, never dismissed
    if (InfoModuleUI* info = InfoModuleUI::instance; info && info->ui && info->ui->activeInHierarchy()) {
        info->CloseInfo();
        return true;
    }
    if (hangar && hangar->IsViewing()) {
        hangar->EndShowShip();
        return true;
    }
    if (menu && menu->ui && !menu->ui->activeSelf()) {
        menu->OpenMainMenu();
        return true;
    }
    return false;
}

std::string HangarShipId() {
    Manager* m = Manager::instance;
    if (m && m->playerManager && m->playerManager->player && !m->playerManager->player->idShipHangar.empty())
        return m->playerManager->player->idShipHangar;
    return "ship_warden";
}

// The hangar's ship on show, turning slowly on the right of the screen.
GameObject* ShipOnShow(Engine& engine) {
    const std::string id = HangarShipId();
    ContentReport report;
    GameObject* tpl = BattleTemplates::LoadPlayerShip(engine, id, report);
    if (!tpl) {
        Log::Info("home: no model for " + id);
        return nullptr;
    }
    GameObject* ship =
        engine.Instantiate(*tpl, glm::vec3(3.6f, -0.4f, 11.0f), glm::quat(glm::radians(glm::vec3(12, 210, 0))));
    ship->name = "ShipOnShow";
    Spin(*ship, {0, 9, 0});
    engine.Destroy(tpl);
    return ship;
}

CurrencyUI* WalletCard(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at) {
    RectTransform* r = ui.Rect(parent, name, {0, 0.5f}, at, {170, 56});
    CurrencyUI* card = r->gameObject()->AddComponent<CurrencyUI>();
    // A tap tells what the currency is (the read-only item window).
    r->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    r->gameObject()->AddComponent<Button>()->onClick.Bind<CurrencyUI>(card, &CurrencyUI::OpenInfo);
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {28, 0}, {44, 44}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {112, 0}, {116, 40}, "", 26, TextAnchor::MiddleLeft, kGold);
    return card;
}

// The top panel: the player card on the left, the balances and the settings button on the right.
void BuildTopPanel(UiBuilder& ui, RectTransform* root, MainMenu& menu, Button*& settingsButton) {
    RectTransform* top = ui.Rect(root, "TopPanel", {0.5f, 1}, {0, -50}, {1280, 100});

    Image* cardBack = Panel(ui, top, "PlayerCard", {0, 0.5f}, {210, 0}, {400, 84});
    RectTransform* card = cardBack->rectTransform();
    auto* player = card->gameObject()->AddComponent<ControllerPlayerInfoUI>();
    Text* name = ui.Label(card, "Name", {0, 0.5f}, {200, 14}, {360, 36}, "", 28, TextAnchor::MiddleLeft, kText);
    name->richText = false;
    name->bestFit = true;
    name->minSize = 14;
    player->namePlayer = name;
    LocalLabel(ui, card, "LevelHead", {0, 0.5f}, {70, -22}, {100, 26}, "id_home_level", 20, TextAnchor::MiddleLeft,
               kDim);
    player->levelPlayer =
        ui.Label(card, "Level", {0, 0.5f}, {150, -22}, {60, 26}, "", 22, TextAnchor::MiddleLeft, kCyan);
    Image* expBack = ui.Panel(card, "ExpBack", {0, 0.5f}, {280, -22}, {200, 12}, Color(1, 1, 1, 0.15f));
    expBack->raycastTarget = false;
    player->expFill = ui.Bar(card, "ExpFill", {0, 0.5f}, {280, -22}, {200, 12}, kAccent, 0);
    player->expFill->raycastTarget = false;
    menu.playerInfoUI = player;

    Image* wallet = Panel(ui, top, "Currencies", {1, 0.5f}, {-290, 0}, {360, 76});
    auto* currencies = wallet->gameObject()->AddComponent<ControllerCurrencyInfoUI>();
    RectTransform* wr = wallet->rectTransform();
    currencies->currancyCommon = WalletCard(ui, wr, "Credits", {96, 0});
    currencies->currencyDonat = WalletCard(ui, wr, "Crystals", {264, 0});
    menu.currecnyInfo = currencies;

    settingsButton = MakeButton(ui, top, "ButtonSettings", {1, 0.5f}, {-56, 0}, {84, 76}, "", false, 40);
    Caption(settingsButton)->SetText("⚙");

    // Held upright the row is 1280 units across a narrow screen: the row grows a little taller
    // and the card, the wallet and the gear grow with it, the card from the left and the gear
    // from the right with the wallet beside it. The screens under the row start below it.
    constexpr float kUprightGrow = 1.4f;
    UprightPose::Set(*top, UprightPose::At({0.5f, 1}, {0.5f, 1}, {0, -6}, {1280, 128}));
    UprightPose::Set(*card, UprightPose::At({0, 0.5f}, {0, 0.5f}, {16, 0}, card->sizeDelta, kUprightGrow));
    UprightPose::Set(*wr, UprightPose::At({1, 0.5f}, {1, 0.5f}, {-136, 0}, wr->sizeDelta, kUprightGrow));
    RectTransform* gear = settingsButton->gameObject()->GetComponent<RectTransform>();
    UprightPose::Set(*gear, UprightPose::At({1, 0.5f}, {1, 0.5f}, {-12, 0}, gear->sizeDelta, kUprightGrow));
}

// The main menu's own screen: the shortcuts column, the last raid's outcome and the ship on show.
RectTransform* BuildMenuScreen(UiBuilder& ui, RectTransform* root, MainMenu& mainMenu) {
    RectTransform* screen = ui.Fill(root, "MainMenu");
    auto* raids = screen->gameObject()->AddComponent<HomeRaids>();
    raids->menu = &mainMenu;

    Image* menuPanel = Panel(ui, screen, "Menu", {0, 1}, {290, -150}, {500, 470});
    menuPanel->rectTransform()->pivot = {0.5f, 1};
    RectTransform* mr = menuPanel->rectTransform();
    // Held upright, the column grows from the top-left corner into the room above the ship.
    UprightPose::Set(*mr, UprightPose::At({0, 1}, {0, 1}, {40, -150}, {500, 470}, 1.6f));
    Button* campaign =
        MakeButton(ui, mr, "ButtonCampaign", {0.5f, 1}, {0, -76}, {420, 96}, "id_home_campaign", true, 34);
    campaign->onClick.Bind<HomeRaids>(raids, &HomeRaids::PressCampaign);
    Button* raidsButton =
        MakeButton(ui, mr, "ButtonRaids", {0.5f, 1}, {0, -172}, {420, 84}, "id_home_raids", false, 28);
    // What a raid is, or how the one under way stands, reads under the Raids button: placed above
    // Campaign it read as the campaign's caption.
    raids->runStatus =
        LocalLabel(ui, mr, "RunStatus", {0.5f, 1}, {0, -240}, {440, 48}, "", 20, TextAnchor::MiddleCenter, kDim);
    raids->runStatus->bestFit = true;
    raids->runStatus->minSize = 14;
    raidsButton->onClick.Bind<HomeRaids>(raids, &HomeRaids::PressRaids);
    // The raids open at pilot level 5; the strip under the button says so.
    Image* raidStrip =
        ui.Panel(mr, "RaidsState", {0.5f, 1}, {0, -283}, {420, 30}, Color(0.898f, 0.442f, 0.0705f, 0.502f));
    raidStrip->raycastTarget = false;
    auto* entry = raidsButton->gameObject()->AddComponent<StartGamePanel>();
    entry->buttonDange = raidsButton;
    entry->imageDange = raidStrip;
    entry->textDange = ui.Label(raidStrip->rectTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {400, 28}, "", 20,
                                TextAnchor::MiddleCenter, kText);
    Button* missions =
        MakeButton(ui, mr, "ButtonMissions", {0.5f, 1}, {0, -350}, {420, 84}, "id_home_missions", false, 28);
    missions->onClick.Bind<HomeRaids>(raids, &HomeRaids::PressMissions);
    Button* sandbox =
        MakeButton(ui, mr, "ButtonSandbox", {0.5f, 1}, {0, -430}, {420, 64}, "id_home_sandbox", false, 26);
    sandbox->onClick.Bind<HomeRaids>(raids, &HomeRaids::PressSandbox);

    raids->lastRun =
        LocalLabel(ui, screen, "LastRun", {0.5f, 1}, {180, -128}, {400, 40}, "", 28, TextAnchor::MiddleCenter, kGold);
    // The ship's caption hangs from the middle of the screen, as the ship does: the camera keeps the
    // design's horizontal view, so on a taller screen the ship stays in the middle band.
    LocalLabel(ui, screen, "ShipHead", {0, 0.5f}, {850, -124}, {360, 30}, "id_current_ship", 22,
               TextAnchor::MiddleCenter, kDim);
    LocalLabel(ui, screen, "ShipName", {0, 0.5f}, {850, -160}, {360, 44}, "id_" + HangarShipId() + "_name", 32,
               TextAnchor::MiddleCenter, Color::White());

    // The studio's community page, for the players who speak its language.
    Button* open =
        MakeButton(ui, screen, "ButtonCommunity", {1, 1}, {-130, -232}, {220, 64}, "id_home_community", false, 22);
    auto* network = open->gameObject()->AddComponent<NetworkManager>();
    open->onClick.Bind<NetworkManager>(network, &NetworkManager::OpenVK);
    screen->gameObject()->AddComponent<LeftOffers>()->panelVK = open->gameObject();
    return screen;
}

// One tab of the bar, named Tab_<name>, whose activation runs `open`.
ButtonNavigation* Tab(UiBuilder& ui, RectTransform* bar, const std::string& name, const std::string& textId, int index,
                      std::function<void()> open) {
    Button* b = MakeButton(ui, bar, "Tab_" + name, {0, 0.5f}, {130 + index * 250.0f, 0}, {236, 72}, textId, false, 28);
    // The active tab cannot be pressed again, but shows lit rather than greyed.
    b->disabledColor = Color::White();
    auto* tab = b->gameObject()->AddComponent<ButtonNavigation>();
    tab->button = b;
    tab->textNavigation = textId;
    tab->back = b->gameObject()->GetComponent<Image>();
    tab->colorActive = kCyan;
    tab->colorDeactive = Color::White();
    tab->eventActivate.Bind(std::move(open));
    return tab;
}

// The tab bar held upright: two rows of larger tabs, three over two, each row centred.
void PoseTabsUpright(RectTransform& bar, const std::vector<Handle<ButtonNavigation>>& tabs) {
    constexpr float kGrow = 1.35f, kStep = 400, kRow = 56, kPerRow = 3;
    const int count = static_cast<int>(tabs.size());
    if (count == 0) return;
    UprightPose::Set(bar, UprightPose::At({0.5f, 0}, {0.5f, 0}, {0, 4}, {1280, 236}));
    for (int i = 0; i < count; ++i) {
        ButtonNavigation* tab = tabs[static_cast<size_t>(i)].Get();
        if (!tab) continue;
        const int row = i / static_cast<int>(kPerRow), column = i % static_cast<int>(kPerRow);
        const int inRow = std::min(static_cast<int>(kPerRow), count - row * static_cast<int>(kPerRow));
        const float x = 640 + (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kStep;
        RectTransform* r = tab->gameObject()->GetComponent<RectTransform>();
        UprightPose::Set(*r,
                         UprightPose::At({0, 0.5f}, {0.5f, 0.5f}, {x, row == 0 ? kRow : -kRow}, r->sizeDelta, kGrow));
    }
}

SettingsUI* BuildSettingsWindow(UiBuilder& ui) {
    Canvas* canvas = ui.MakeCanvas("Settings", {1280, 720}, 50);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    auto* settings = root->gameObject()->AddComponent<SettingsUI>();
    RectTransform* veil = ui.Fill(root, "ui");
    veil->gameObject()->AddComponent<Image>()->color = Color(0.01f, 0.01f, 0.04f, 0.72f);
    settings->ui = veil->gameObject();
    // The label column is wide enough for the longest heading in every language ("Размер
    // интерфейса" at its own size), so no heading is squeezed to fit its box.
    Image* panel = Panel(ui, veil, "Panel", {0.5f, 0.5f}, {0, 0}, {820, 640}, kWindowPanel);
    // The window grows with the interface size it sets, as far as the screen allows.
    panel->gameObject()->AddComponent<InterfaceScaled>();
    RectTransform* p = panel->rectTransform();
    LocalLabel(ui, p, "Head", {0.5f, 1}, {0, -50}, {600, 56}, "id_settings_head", 38, TextAnchor::MiddleCenter, kCyan);

    auto row = [&](const std::string& name, float y, const std::string& headId) {
        RectTransform* r = ui.Rect(p, name, {0.5f, 1}, {0, y}, {740, 80});
        LocalLabel(ui, r, "Head", {0, 0.5f}, {155, 0}, {300, 40}, headId, 26, TextAnchor::MiddleLeft, kDim);
        return r;
    };
    RectTransform* volume = row("Volume", -130, "id_settings_volume");
    settings->sliderSound =
        // The handle reaches half its width past the track's ends; the track stops short of the
        // percentage so that at 100 % the two stay apart.
        ui.MakeSlider(volume, "Slider", {0, 0.5f}, {470, 0}, {280, 28}, Color(1, 1, 1, 0.2f), kAccent);
    settings->sliderSound->onValueChanged.Bind([settings](float) { settings->VolumeChanged(); });
    settings->sliderSound->onRelease.Bind([settings](float) { settings->SaveVolume(); });
    settings->procFillSound =
        ui.Label(volume, "Percent", {1, 0.5f}, {-50, 0}, {90, 40}, "", 26, TextAnchor::MiddleRight, kText);

    auto stepper = [&](RectTransform* r, Text*& shown, void (SettingsUI::*prev)(), void (SettingsUI::*next)()) {
        Button* left = MakeButton(ui, r, "ButtonPrev", {0, 0.5f}, {365, 0}, {64, 64}, "", false, 30);
        Caption(left)->SetText("<");
        Caption(left)->richText = false;
        left->onClick.Bind<SettingsUI>(settings, prev);
        shown = ui.Label(r, "Value", {0, 0.5f}, {525, 0}, {240, 44}, "", 28, TextAnchor::MiddleCenter, kText);
        Button* right = MakeButton(ui, r, "ButtonNext", {0, 0.5f}, {685, 0}, {64, 64}, "", false, 30);
        Caption(right)->SetText(">");
        Caption(right)->richText = false;
        right->onClick.Bind<SettingsUI>(settings, next);
    };
    Text* languageText = nullptr;
    stepper(row("Language", -220, "id_home_language"), languageText, &SettingsUI::PrevLanguage,
            &SettingsUI::NextLanguage);
    settings->textLanguage = languageText;
    Text* qualityText = nullptr;
    stepper(row("Quality", -310, "id_settings_quality"), qualityText, &SettingsUI::PrevQuality,
            &SettingsUI::NextQuality);
    settings->textGraphics = qualityText;
    Text* scaleText = nullptr;
    stepper(row("Scale", -400, "id_settings_scale"), scaleText, &SettingsUI::PrevScale, &SettingsUI::NextScale);
    settings->textScale = scaleText;
    RectTransform* marks = row("ColorBlind", -490, "id_settings_color_blind");
    Button* toggle = MakeButton(ui, marks, "ButtonToggle", {0, 0.5f}, {525, 0}, {384, 64}, "", false, 28);
    toggle->onClick.Bind<SettingsUI>(settings, &SettingsUI::ToggleColorBlind);
    settings->textColorBlind = Caption(toggle);

    Button* close = MakeButton(ui, p, "ButtonClose", {0.5f, 0}, {0, 56}, {300, 76}, "id_settings_close", true, 30);
    close->onClick.Bind<SettingsUI>(settings, &SettingsUI::CloseSettings);
    veil->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return settings;
}
}  // namespace

void BuildHomeScene(Engine& engine, Scene& scene) {
    Backdrop(engine, "Violet Veil", 0);
    GameObject* ship = ShipOnShow(engine);

    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("Home", {1280, 720}, 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // Built inactive, so texts and controllers wake configured.
    root->gameObject()->SetActive(false);
    auto* menu = root->gameObject()->AddComponent<MainMenu>();

    RectTransform* menuScreen = BuildMenuScreen(ui, root, *menu);
    menu->ui = menuScreen->gameObject();
    // The ship on show belongs to the menu's own screen and leaves with it.
    if (ship) menu->canvasSpec = ship;

    Button* settingsButton = nullptr;
    BuildTopPanel(ui, root, *menu, settingsButton);

    // The mode selection and the missions, each its own screen under the tab bar.
    if (PlayGame* play = ModeSelectionScreen::Build(scene, ui, *root)) {
        Handle<PlayGame> pg(play);
        menu->playGame = {[pg](int mode) {
                              if (pg) pg->OpenPlayGameMenu(mode);
                          },
                          [pg] {
                              if (pg) pg->ClosePlayGameMenu();
                          }};
        menu->setLastPanel = [pg] {
            if (pg) pg->SetLastPanel();
        };
    }
    if (MissionMenu* missions = MissionScreen::Build(scene, ui, *root)) {
        Handle<MissionMenu> mm(missions);
        menu->mission = {[mm](int) {
                             if (mm) mm->OpenMissionMenu();
                         },
                         [mm] {
                             if (mm) mm->CloseMissionMenu();
                         }};
    }
    // Back from a campaign battle, the mode selection opens on the battle just played.
    menu->backFromCampaign = [] {
        Manager* manager = Manager::instance;
        GameInfoManager* run = manager ? manager->gameInfoManager.Get() : nullptr;
        return run && run->battleInfo && run->battleInfo->typeBattle == BattleInfo::TypeBattle::Company;
    };

    Handle<Shop> builtShop;
    if (Manager* manager = Manager::instance; manager && manager->offerStorManager) {
        // The timed chests keep their records in the timed-event state.
        ShopScreen::Hooks chests;
        if (manager->eventManager) {
            Handle<EventManager> events = manager->eventManager;
            chests.read = [events](int id) -> std::optional<ChestInfo> {
                ChestInfo* info = events ? events->GetChestInfo(id) : nullptr;
                if (!info) return std::nullopt;
                return *info;
            };
            chests.write = [events](const ChestInfo& info) {
                if (events) events->SetChestInfo(info);
            };
        }
        // The video chest and the special offers pay through the rewarded-video manager: only a
        // finished video opens or grants anything.
        Handle<AdsManager> ads(root->gameObject()->AddComponent<AdsManager>());
        chests.showAd = [ads](std::function<void(bool finished)> done) {
            if (!ads) return false;
            return ads->ShowAd({}, "", [done](AdService::ShowResult r) { done(AdsManager::Pays(r)); });
        };
        Handle<Shop> shop(ShopScreen::Build(scene, ui, *root, &chests));
        builtShop = shop;
        menu->shop = {[shop](int tab) {
                          if (shop) shop->OpenShop(tab);
                      },
                      [shop] {
                          if (shop) shop->CloseShop();
                      }};
    }

    // The hangar and its fitting inventory need the modal windows, built below; the tab opens
    // whatever is built there by then.
    auto hangarScreen = std::make_shared<Handle<Hangar>>();
    menu->hangar = {[hangarScreen](int) {
                        if (*hangarScreen) (*hangarScreen)->OpenHangar();
                    },
                    [hangarScreen] {
                        if (*hangarScreen) (*hangarScreen)->CloseHangar();
                    }};

    // The tab bar along the bottom; a screen that is not part of the game yet has no tab.
    Image* barBack = Panel(ui, root, "Tabs", {0.5f, 0}, {0, 50}, {1280, 96});
    RectTransform* bar = barBack->rectTransform();
    // Held upright five tabs in one row would stay at their landscape size: the bar takes two rows
    // and the tabs grow (see PoseTabsUpright once they are made).
    auto* navigation = bar->gameObject()->AddComponent<ControllerNavigationButtons>();
    Handle<MainMenu> m(menu);
    int index = 0;
    menu->tabMainMenu = index;
    navigation->buttons.emplace_back(Tab(ui, bar, "Home", "id_home_tab_home", index++, [m] {
        if (m) m->OpenMainMenu();
    }));
    if (menu->hangar) {
        menu->tabHangar = index;
        navigation->buttons.emplace_back(Tab(ui, bar, "Hangar", "id_home_tab_hangar", index++, [m] {
            if (m) m->OpenHangar();
        }));
    }
    if (menu->playGame) {
        menu->tabPlayGame = index;
        navigation->buttons.emplace_back(Tab(ui, bar, "Play", "id_home_tab_play", index++, [m] {
            if (m) m->OpenPlayGame(0);
        }));
    }
    if (menu->shop) {
        menu->tabShop = index;
        navigation->buttons.emplace_back(Tab(ui, bar, "Shop", "id_home_tab_shop", index++, [m] {
            if (m) m->OpenShop(static_cast<int>(OfferStor::OfferStorType::CurrencyCommon));
        }));
    }
    if (menu->mission) {
        menu->tabMission = index;
        navigation->buttons.emplace_back(Tab(ui, bar, "Missions", "id_home_tab_missions", index++, [m] {
            if (m) m->OpenMission();
        }));
    }
    PoseTabsUpright(*bar, navigation->buttons);
    navigation->currentButton = menu->tabMainMenu;
    menu->navigation = navigation;

    SettingsUI* settings = BuildSettingsWindow(ui);
    settingsButton->onClick.Bind<SettingsUI>(settings, &SettingsUI::OpenSettings);
    // Texts made from patterns follow a language change too.
    Handle<HomeRaids> raids(menuScreen->gameObject()->GetComponent<HomeRaids>());
    // So do the shop's texts fitted to their panels.
    settings->onLanguageChanged = [raids, builtShop] {
        if (raids) raids->Refresh();
        if (builtShop) builtShop->Refit();
    };
    // Closing the mode selection or the missions goes back to the main menu, which shows what
    // changed there (a raid started or given up).
    for (const char* closePath : {"PlayGame/Ui/ButtonClose", "Missions/Ui/ButtonClose"})
        if (Transform* close = root->transform()->Find(closePath))
            if (auto* b = close->gameObject()->GetComponent<Button>())
                b->onClick.Bind([m, raids] {
                    if (m) m->OpenMainMenu();
                    if (raids) raids->Refresh();
                });

    // Quitting asks first (in the message window); Escape and the back key step back, then ask.
    Button* quit = MakeButton(ui, menuScreen, "ButtonQuit", {1, 1}, {-130, -150}, {220, 64}, "id_home_quit", false, 26);
    quit->onClick.Bind([] {
        if (Manager* manager = Manager::instance)
            if (manager->managerScenes) manager->managerScenes->Quit();
    });
    auto* keys = root->gameObject()->AddComponent<BackKeyQuit>();
    Handle<SettingsUI> settingsHandle(settings);

    root->gameObject()->SetActive(true);
    RectTransform* modal = ModalWindowsBuilder::BuildAll(engine);
    // The fleet: the hangar, and through its fitting button the inventory in Home mode.
    InventoryUI* inventory = InventoryBuilder::Build(engine, {.home = true});
    // Module upgrades count toward the missions.
    if (Manager* manager = Manager::instance; manager && manager->missionManager)
        if (ControllerModuleUI* itemWindow = ControllerModuleUI::instance) {
            Handle<MissionManager> missionsHandle = manager->missionManager;
            itemWindow->addItemUpgradeProgress = [missionsHandle](int progress) {
                if (missionsHandle) missionsHandle->AddProgress(progress, Mission::MissionType::ItemUpgrade);
            };
        }
    if (Hangar* hangar = HangarBuilder::Build(engine, inventory)) {
        *hangarScreen = Handle<Hangar>(hangar);
        // A new ship to fly: the main menu's ship on show and its name follow.
        Engine* e = &engine;
        hangar->onChangeShip = [e, m] {
            MainMenu* main = m.Get();
            if (!main) return;
            const bool shown = main->canvasSpec && main->canvasSpec->activeSelf();
            if (main->canvasSpec) e->Destroy(main->canvasSpec.Get());
            GameObject* onShow = ShipOnShow(*e);
            if (onShow) onShow->SetActive(shown);
            main->canvasSpec = onShow;
            if (Transform* name = main->ui ? main->ui->transform()->Find("ShipName") : nullptr)
                if (auto* label = name->gameObject()->GetComponent<LocalizationText>()) {
                    label->id = "id_" + HangarShipId() + "_name";
                    label->UpdateText();
                }
        };
        // The hangar's own Back returns to the main menu, as the Home tab does.
        if (Transform* back = hangar->transform()->Find("Ui/ButtonBack"))
            if (auto* b = back->gameObject()->GetComponent<Button>())
                b->onClick.Bind([m] {
                    if (m) m->OpenMainMenu();
                });
    }

    // Keyboard and gamepad: the focus ring over the top-most open layer, top-most first. The
    // back key is read by BackKeyQuit, which asks the navigator for the layer's way back first.
    FocusNavigator* focus = FocusRing::Build(engine);
    focus->backKeys = FocusNavigator::BackKeys::None;
    FocusRing::AddModalWindows(*focus, modal);
    FocusRing::AddItemWindows(*focus);
    FocusRing::AddLayer(*focus, settings->gameObject(), "ui", "Panel/ButtonClose");
    if (inventory) FocusRing::AddLayer(*focus, inventory->gameObject(), "Ui", "ButtonBack");
    // Over the hangar its viewing mode, which has nothing to focus: its keys are its own, and the
    // back key ends it (StepBack).
    if (Hangar* hangar = hangarScreen->Get()) {
        focus->AddLayer(hangar->viewingUi.Get());
        FocusRing::AddLayer(*focus, hangar->gameObject(), "Ui", "ButtonBack");
    }
    focus->AddLayer(root->gameObject());
    // The mode selection and the missions are opaque and drawn over the top panel: its wallet
    // cards and settings button are out of reach there.
    if (Transform* top = root->transform()->Find("TopPanel"))
        for (const char* screen : {"PlayGame/Ui", "Missions/Ui"})
            if (Transform* over = root->transform()->Find(screen))
                focus->AddCover(over->gameObject(), top->gameObject());
    Handle<FocusNavigator> focusHandle(focus);
    keys->backFirst = [focusHandle, settingsHandle, m, hangarScreen] {
        if (focusHandle && focusHandle->Back()) return true;
        return StepBack(settingsHandle.Get(), m.Get(), hangarScreen->Get());
    };
    // The upgrade window's way to the shop when the player is short of a currency.
    if (WindowUpdate* update = modal->gameObject()->GetComponentInChildren<WindowUpdate>(true))
        update->openShop = [m](WindowUpdate::ShopTab tab) {
            if (m) m->OpenShop(static_cast<int>(tab));
        };
}
