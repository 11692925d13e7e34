#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home_ui/ControllerCurrencyInfoUI.h"
#include "home_ui/ControllerNavigationButtons.h"
#include "home_ui/ControllerPlayerInfoUI.h"
#include "home_ui/MainMenu.h"
#include "home_ui/NetworkManager.h"
#include "home_ui/SettingsUI.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/ui/UiFixture.h"

namespace {
class MainMenuTest : public UiFixture {
protected:
    // The root stays inactive while the component gets its two layers and four screens, so that
    // everything is in place when it is activated.
    void SetUp() override {
        UiFixture::SetUp();
        menuUi = engine->CreateObject("MenuUi");
        special = engine->CreateObject("Special");
        GameObject* root = engine->CreateObject("Home");
        root->SetActive(false);
        menu = root->AddComponent<MainMenu>();
        menu->ui = menuUi;
        menu->canvasSpec = special;
        menu->hangar = Screen("hangar");
        menu->mission = Screen("mission");
        menu->shop = Screen("shop");
        menu->playGame = Screen("playGame");
        root->SetActive(true);
    }
    // Builds a screen whose two callbacks only log. The number passed to open becomes part of the
    // entry, so a wrong argument shows up as a wrong string: OpenShop(2) must log "open shop 2".
    // The name is captured by value because the callbacks outlive this call.
    MainMenu::Screen Screen(const std::string& name) {
        return {[this, name](int arg) { calls.push_back("open " + name + " " + std::to_string(arg)); },
                [this, name] { calls.push_back("close " + name); }};
    }

    GameObject* menuUi = nullptr;
    GameObject* special = nullptr;
    MainMenu* menu = nullptr;
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(MainMenuTest, EveryOpenClosesAllInOrderFirst) {
    // The order is part of the expectation, since the whole log is compared as a list.
    const std::vector<std::string> closeAll = {"close hangar", "close mission", "close shop", "close playGame"};
    struct Case {
        const char* name;
        std::function<void(MainMenu&)> open;
        std::string opened;
    };
    const Case cases[] = {
        {"hangar", [](MainMenu& m) { m.OpenHangar(); }, "open hangar 0"},
        {"shop", [](MainMenu& m) { m.OpenShop(2); }, "open shop 2"},
        {"play", [](MainMenu& m) { m.OpenPlayGame(1); }, "open playGame 1"},
        {"mission", [](MainMenu& m) { m.OpenMission(); }, "open mission 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Each row starts from the main menu with its layer active; otherwise the checks that both
        // layers are hidden afterwards could pass on what the previous row left.
        menu->OpenMainMenu();
        ASSERT_TRUE(menuUi->activeSelf());
        // Returning to the main menu logs four closes of its own, which must not count towards the
        // row.
        calls.clear();
        c.open(*menu);
        // For the shop row this makes five entries: the four closes, then "open shop 2". The close
        // of the screen about to open is expected too.
        std::vector<std::string> expected = closeAll;
        expected.push_back(c.opened);
        EXPECT_EQ(calls, expected);
        // The menu's own screen and its second layer leave first.
        EXPECT_FALSE(menuUi->activeSelf());
        EXPECT_FALSE(special->activeSelf());
    }
    calls.clear();
    // Going to the main menu closes the same four screens but logs no open, as its own layers are
    // game objects and not logged screens.
    menu->OpenMainMenu();
    EXPECT_EQ(calls, closeAll);
    EXPECT_TRUE(menuUi->activeSelf());
    EXPECT_TRUE(special->activeSelf());
}

// An empty Screen has no callbacks. Asking for one must leave everything as it is, without even a
// close for the other screens, or the player would be left with nothing on display. Opening the
// shop afterwards passes over the two empty screens and closes the remaining two.
TEST_F(MainMenuTest, AScreenNotBuiltYetOpensNothingAndClosesNothing) {
    menu->hangar = {};
    menu->mission = {};
    menu->OpenMainMenu();
    calls.clear();
    menu->OpenHangar();
    menu->OpenMission();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(menuUi->activeSelf()) << "the current screen stays";
    menu->OpenShop(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"close shop", "close playGame", "open shop 0"}));
}

TEST_F(MainMenuTest, TheInstanceIsTheLiveMenu) {
    EXPECT_EQ(MainMenu::instance, menu);
    engine->Destroy(menu->gameObject());
    // Destruction takes effect as the frame runs, so the instance is looked at after a step.
    engine->Step();
    EXPECT_EQ(MainMenu::instance, nullptr);
}

TEST_F(MainMenuTest, TabsFireOnlyOnAPressAndShowWhichScreenIsOpen) {
    GameObject* bar = engine->CreateObject("Bar");
    // The bar is activated only after its three tabs are in the list, because the first tab gets
    // picked at the start.
    bar->SetActive(false);
    auto* nav = bar->AddComponent<ControllerNavigationButtons>();
    std::vector<std::string> fired;
    for (const char* name : {"home", "shop", "play"}) {
        GameObject* go = engine->CreateObject(name, bar->transform());
        auto* tab = go->AddComponent<ButtonNavigation>();
        tab->button = go->AddComponent<Button>();
        tab->textNavigation = name;
        // The callbacks run long after this loop, so each one holds its own copy of the name,
        // while the log is shared by reference.
        std::string n = name;
        tab->eventActivate.Bind([&fired, n] { fired.push_back("on " + n); });
        tab->eventDeactivate.Bind([&fired, n] { fired.push_back("off " + n); });
        nav->buttons.emplace_back(tab);
    }
    bar->SetActive(true);
    engine->Step();
    EXPECT_TRUE(fired.empty()) << "the first tab is shown active without opening anything";
    // The current tab is the one that cannot be pressed. This is how the test tells which tab is
    // lit.
    EXPECT_FALSE(nav->buttons[0]->button->interactable);
    EXPECT_TRUE(nav->buttons[1]->button->interactable);

    nav->buttons[1]->button->onClick.Invoke();
    // The old tab is switched off before the new one is switched on.
    EXPECT_EQ(fired, (std::vector<std::string>{"off home", "on shop"}));
    EXPECT_EQ(nav->currentButton, 1);
    EXPECT_FALSE(nav->buttons[1]->button->interactable);
    EXPECT_TRUE(nav->buttons[0]->button->interactable);

    // A screen opened some other way lights its tab without firing anything.
    fired.clear();
    nav->ShowActive(2);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(nav->currentButton, 2);
    EXPECT_TRUE(nav->buttons[1]->button->interactable);
    EXPECT_FALSE(nav->buttons[2]->button->interactable);
    // The three tabs have indices 0 to 2, so 7 is out of range and tab 2 stays current.
    nav->ShowActive(7);
    EXPECT_EQ(nav->currentButton, 2) << "a tab that does not exist leaves the current one";
}

// The fill is the share of the needed experience, held between 0 and 1: 50 of 100 gives 0.5, while
// 250 of 100 would be 2.5 and is cut to 1. A need of zero or less gives 0, so nothing is divided
// by it.
TEST(PlayerCard, ExperienceFill) {
    struct Case {
        int exp, need;
        float fill;
    };
    const Case cases[] = {{0, 100, 0.0f},   {50, 100, 0.5f}, {99, 100, 0.99f}, {100, 100, 1.0f},
                          {250, 100, 1.0f}, {-5, 100, 0.0f}, {10, 0, 0.0f},    {10, -3, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ControllerPlayerInfoUI::ExpFill(c.exp, c.need), c.fill) << c.exp << " of " << c.need;
}

TEST(CurrencyBar, ACountEndsWithinItsTimeWhateverTheAmount) {
    const float end = ControllerCurrencyInfoUI::kCountSeconds;
    EXPECT_LE(end, 1.0f);
    for (long long to : {1LL, 250LL, 2000000000LL}) {
        EXPECT_EQ(ControllerCurrencyInfoUI::CountAt(0, to, 0), 0);
        EXPECT_EQ(ControllerCurrencyInfoUI::CountAt(0, to, end), to);
        // Halfway only the range is checked, because a count from 0 to 1 has no whole number in
        // the middle.
        const long long half = ControllerCurrencyInfoUI::CountAt(0, to, end / 2);
        EXPECT_GE(half, 0);
        EXPECT_LE(half, to);
    }
    // Down as well as up.
    EXPECT_EQ(ControllerCurrencyInfoUI::CountAt(500, 100, end / 2), 300);
    // Past its end the count rests on the target and does not run on below 100.
    EXPECT_EQ(ControllerCurrencyInfoUI::CountAt(500, 100, end * 3), 100);
}

// The text is rounded to the nearest whole percent, not cut off: 0.499 is 49.9 and reads "50%",
// 0.004 is 0.4 and reads "0%".
TEST(SettingsWindow, PercentText) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},   {0.499f, "50%"},  {0.5f, "50%"},
                                                   {0.004f, "0%"}, {0.996f, "100%"}, {1.0f, "100%"}};
    for (auto [value, text] : cases) EXPECT_EQ(SettingsUI::PercentText(value), text) << value;
}

TEST(SettingsWindow, StepsWrapAtBothEnds) {
    struct Case {
        int index, step, count, result;
    };
    // One step back from index 0 of 4 lands on 3. A single choice leads back to itself, and an
    // empty list gives 0.
    const Case cases[] = {
        {1, +1, 2, 0},  // English to Russian
        {0, -1, 2, 1},  // Russian to English
        {0, -1, 4, 3},  // the lowest quality to the top one
        {3, +1, 4, 0}, {1, +1, 4, 2}, {2, -1, 4, 1}, {0, +1, 1, 0}, {0, +1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsUI::Wrap(c.index, c.step, c.count), c.result) << c.index << " " << c.step << " " << c.count;
}

// The interface size steps by a quarter and stops at both ends instead of wrapping: a player who
// presses once too often at 200 % must not land on 100 %.
TEST(SettingsWindow, InterfaceScaleStepsByAQuarterAndStopsAtBothEnds) {
    struct Case {
        int percent, step, result;
    };
    // Values outside 100 to 200 are pulled to the nearer end before the step: 40 counts as 100 and
    // goes up to 125, 260 counts as 200 and goes down to 175.
    const Case cases[] = {
        {100, +1, 125},
        {175, +1, 200},
        {200, +1, 200},
        {125, -1, 100},
        {100, -1, 100},
        // A value between the steps (an older build, an edited file) joins the grid.
        {130, +1, 150},
        {130, -1, 125},
        {40, +1, 125},
        {260, -1, 175},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsUI::ScaleStep(c.percent, c.step), c.result) << c.percent << " " << c.step;
}

TEST(CommunityPage, OnlyPlainWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://community.nebula-wardens.example/", true},
        {"http://example.org/page?x=1", true},
        {"HTTPS://Example.org", true},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(NetworkManager::IsWebAddress(url), ok) << url;
}

TEST_F(MainMenuTest, TheCommunityButtonOpensItsAddressInTheBrowser) {
    auto device = std::make_shared<RecordingDevice>();
    engine->SetDevice(device);
    auto* network = engine->CreateObject("Community")->AddComponent<NetworkManager>();
    network->OpenVK();
    EXPECT_EQ(device->openedUrls, (std::vector<std::string>{NetworkManager::kDefaultPathVK}));
    network->pathVK = "file:///home/player/.ssh/id_rsa";
    network->OpenVK();
    // The one entry is from the first call; the second call adds nothing.
    EXPECT_EQ(device->openedUrls.size(), 1u) << "a configured address that is not http or https is refused";
}

TEST_F(MainMenuTest, TheCommunityPanelShowsForARussianDeviceOnly) {
    for (auto [language, shown] : {std::pair{SystemLanguage::Russian, true}, std::pair{SystemLanguage::English, false},
                                   std::pair{SystemLanguage::Ukrainian, false}}) {
        // The device is replaced before the holder is activated, so the panel is decided by this
        // row's language.
        auto device = std::make_shared<RecordingDevice>();
        device->language = language;
        engine->SetDevice(device);
        GameObject* panel = engine->CreateObject("Panel");
        GameObject* holder = engine->CreateObject("Offers");
        holder->SetActive(false);
        holder->AddComponent<LeftOffers>()->panelVK = panel;
        holder->SetActive(true);
        engine->Step();
        EXPECT_EQ(panel->activeSelf(), shown) << static_cast<int>(language);
    }
}
