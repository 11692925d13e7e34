// Start-up through the preload scene, scene switching behind the overlay, and the overlay's
// icon cycle.
#include <algorithm>
#include <functional>
#include <set>

#include "CoreWorld.h"
#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/EventManager.h"
#include "core/LoadIcon.h"
#include "core/ManagerScenes.h"
#include "core/Player.h"
#include "core/SettingsInfo.h"
#include "core/SettingsManager.h"
#include "core/StoreSave.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/WindowMessage.h"
#include "items/ItemDatabase.h"
#include "items/OfferStorManager.h"
#include "modes/ModePlayManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class Bootstrap : public CoreWorld {};

Player Named(const std::string& name) {
    Player p;
    p.namePlayer = name;
    return p;
}

TEST_F(Bootstrap, FirstStartWithEmptyFolderAsksForANameAndStaysInPreload) {
    Boot();
    RunSeconds(5);
    ASSERT_NE(Manager::instance, nullptr);
    EXPECT_EQ(SceneIndex(), 0);
    GameObject* ui = engine->Find("InputNamePlayer/ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->activeInHierarchy());
    EXPECT_FALSE(engine->input->multiTouchEnabled());
    EXPECT_FALSE(LoadIcon::instance->IsLoad());
    // The profile is built and its stock normalised, which writes the first Player file; the
    // first mission sets are drawn, which writes EventInfo with the time of that refresh; the
    // settings and every other record stay unwritten until something changes them.
    EXPECT_EQ(Files(), (std::vector<std::string>{"EventInfo", "Player"}));
    std::optional<EventInfo> events = ReadSave<EventInfo>("EventInfo");
    ASSERT_TRUE(events);
    EXPECT_FALSE(events->timePlayerIO.empty());
    EXPECT_FALSE(events->missionInfos.empty());
    std::optional<Player> saved = ReadSave<Player>("Player");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, *Manager::instance->playerManager->player);
    EXPECT_TRUE(saved->namePlayer.empty());
    ASSERT_FALSE(saved->ships.empty());
    EXPECT_EQ(saved->ships.size(), Manager::instance->itemDatabase->allShips.size());
    for (size_t i = 0; i < saved->ships.size(); ++i) EXPECT_EQ(saved->ships[i].isOpen, i == 0) << i;
    EXPECT_EQ(saved->idShipHangar, saved->ships[0].id);
    // The standard module, then the experience balance the first level check creates at 0.
    ASSERT_EQ(saved->items.size(), 2u);
    EXPECT_EQ(saved->items[0].id, Manager::instance->itemDatabase->GetStadartInfoModule().id);
    EXPECT_EQ(saved->items[1], (ItemInfo{{}, "cur_exp", 1, 0}));
    EXPECT_EQ(saved->countCellsHome, 20);
    EXPECT_EQ(saved->level, 1);
}

// Every way a file can be damaged, in each file the start-up reads: the game starts as on a first
// start, keeps the damaged bytes aside and writes only what a first start writes.
TEST_F(Bootstrap, DamagedFilesStartLikeAFirstStart) {
    Player named = Named("Ace");
    named.countCellsHome = 40;
    const std::string good = SaveCodec::Encode(RecordJson::ToJson(named));
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"truncated", good.substr(0, good.size() / 2 + 1)},
        {"truncated to nothing", ""},
        {"not Base64", "definitely not a save"},
        {"Base64 of invalid JSON", SaveCodec::Base64Encode("{\"namePlayer\":\"Ace\"")},
        {"JSON of the wrong shape", SaveCodec::Base64Encode(R"({"namePlayer":7,"volumeCommonSound":"loud"})")},
    };
    for (const char* file : {"Player", "Settings"}) {
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(file) + ", " + d.what);
            engine.reset();
            LocalizationManager::Reset();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            device->language = SystemLanguage::Russian;
            WriteRaw(file, d.bytes);
            LogCapture log;
            Boot();
            RunSeconds(1);
            EXPECT_EQ(SceneIndex(), 0);
            EXPECT_TRUE(engine->Find("InputNamePlayer/ui")->activeInHierarchy());
            EXPECT_TRUE(log.Contains("moved aside"));
            EXPECT_EQ(Manager::instance->settingsManager->settings(), SettingsInfo(SystemLanguage::Russian));
            EXPECT_EQ(LocalizationManager::currLang(), LocalizationManager::Language::Rus);

            // The damaged file is kept aside as it was; the new profile and the first mission sets
            // are the only files written.
            std::vector<std::string> files = Files();
            ASSERT_EQ(files.size(), 3u);
            EXPECT_EQ(files[0], "EventInfo");
            EXPECT_EQ(files[1], "Player");
            ASSERT_EQ(files[2].rfind(std::string(file) + ".corrupt-", 0), 0u) << files[2];
            std::ifstream aside(dir / files[2], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), d.bytes);
            ASSERT_TRUE(ReadSave<Player>("Player"));
            EXPECT_TRUE(ReadSave<Player>("Player")->namePlayer.empty());
        }
    }
}

// A folder that has lost one file (any one) starts with that record's defaults and every other
// record as it was saved; nothing of it is shown to the player as a problem.
TEST_F(Bootstrap, EachSaveFileMissingInTurnLeavesTheOthersAsSaved) {
    Player ace = Named("Ace");
    ace.countCellsHome = 40;
    SettingsInfo quiet(SystemLanguage::English);
    quiet.volumeCommonSound = 0.25f;
    EventInfo events;
    events.chestInfos.push_back(ChestInfo{1, 2, ""});
    Company company;
    company.modePlays.push_back({"c1_01", ModePlayInfo::ModeStage::CompliteHard});
    StoreSave store;
    store.isFirstPay = true;
    DangeInfo run;
    run.isCreating = true;
    run.idStructure = "frontier_easy";
    run.currentShip = ShipInfo{};
    run.currentShip->id = "ship_warden";
    run.countEnemyDestroy = 7;
    for (const char* missing : {"Player", "Settings", "EventInfo", "Company", "StorSave", "GameInfo"}) {
        SCOPED_TRACE(std::string(missing) + " missing");
        engine.reset();
        LocalizationManager::Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        device->language = SystemLanguage::Russian;
        WriteSave("Player", ace);
        WriteSave("Settings", quiet);
        WriteSave("EventInfo", events);
        WriteSave("Company", company);
        WriteSave("StorSave", store);
        WriteSave("GameInfo", run);
        std::filesystem::remove(dir / missing);
        LogCapture log;
        Boot();
        RunSeconds(4);
        const std::string m = missing;
        Manager* mgr = Manager::instance;
        EXPECT_FALSE(log.Contains("moved aside"));
        EXPECT_FALSE(engine->Find("SaveProblemNotice/ui")->activeInHierarchy());
        EXPECT_EQ(SceneIndex(), m == "Player" ? 0 : 1) << "a lost profile asks for a name";
        EXPECT_EQ(mgr->NamePlayer(), m == "Player" ? "" : "Ace");
        EXPECT_EQ(mgr->settingsManager->settings().volumeCommonSound, m == "Settings" ? 1.0f : 0.25f);
        EXPECT_EQ(LocalizationManager::currLang(),
                  m == "Settings" ? LocalizationManager::Language::Rus : LocalizationManager::Language::Eng);
        const auto& modes = mgr->modePlayManager->company().modePlays;
        auto c1 = std::find_if(modes.begin(), modes.end(), [](const ModePlayInfo& i) { return i.id == "c1_01"; });
        ASSERT_NE(c1, modes.end());
        EXPECT_EQ(c1->modeStage == ModePlayInfo::ModeStage::CompliteHard, m != "Company");
        EXPECT_EQ(mgr->offerStorManager->GetFirstPay(), m != "StorSave");
        EXPECT_EQ(mgr->eventManager->GetChestInfo(1) != nullptr, m != "EventInfo");
        EXPECT_EQ(mgr->gameInfoManager->dangeInfo.isCreating, m != "GameInfo");
        EXPECT_EQ(mgr->gameInfoManager->dangeInfo.countEnemyDestroy, m == "GameInfo" ? 0 : 7);
    }
}

// Names and ids come from the player and from files; none of them is ever made into a path, so
// nothing is written outside the save folder, nor under any name the game does not choose itself.
TEST_F(Bootstrap, NamesAndIdsWithPathsInThemWriteNothingOutsideTheSaveFolder) {
    const std::filesystem::path saves = dir / "saves";
    std::filesystem::create_directory(saves);
    auto write = [&](const std::string& name, const auto& record) {
        std::ofstream(saves / name, std::ios::binary) << SaveCodec::Encode(RecordJson::ToJson(record));
    };
    Player p;
    p.idShipHangar = "../../Hangar";
    p.items.push_back(ItemInfo{{PerkInfo{"../perk"}}, "../Settings", 1, 3});
    write("Player", p);
    EventInfo events;
    events.missionInfos.push_back({"../../Player", 1, false, false});
    write("EventInfo", events);
    Company company;
    company.modePlays.push_back({"../../Company", ModePlayInfo::ModeStage::OpenEazy});
    write("Company", company);
    DangeInfo run;
    run.isCreating = true;
    run.idStructure = "../../../GameInfo";
    write("GameInfo", run);

    Boot(saves.string());
    RunSeconds(1);
    engine->Find("InputNamePlayer/ui/InputName")->GetComponent<InputField>()->SetText("../../../evil");
    engine->Find("InputNamePlayer/ui/SaveButton")->GetComponent<Button>()->Press();
    RunSeconds(4);
    ASSERT_EQ(SceneIndex(), 1);
    EXPECT_EQ(Manager::instance->NamePlayer(), "../../../evil");

    std::vector<std::string> outside;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (!e.path().string().starts_with(saves.string())) outside.push_back(e.path().string());
    EXPECT_TRUE(outside.empty()) << outside.front();
    const std::set<std::string> names = {"Player", "GameInfo", "EventInfo", "Settings", "Company", "StorSave"};
    for (auto& e : std::filesystem::recursive_directory_iterator(saves)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(e.is_regular_file() && e.path().parent_path() == saves &&
                    (names.count(name) || name.starts_with("Player.dropped-")))
            << e.path();
    }
}

TEST_F(Bootstrap, NamingThePilotSavesTheProfileAndALaterStartGoesHome) {
    Boot();
    RunSeconds(1);
    auto* field = engine->Find("InputNamePlayer/ui/InputName")->GetComponent<InputField>();
    auto* save = engine->Find("InputNamePlayer/ui/SaveButton")->GetComponent<Button>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(save, nullptr);
    // Only a name with something besides white space can be saved.
    for (const char* blank : {"", " ", "  \t "}) {
        field->SetText(blank);
        EXPECT_FALSE(save->IsInteractable()) << '"' << blank << '"';
    }
    field->SetText("  Ace ");
    EXPECT_TRUE(save->IsInteractable());
    save->Press();
    EXPECT_EQ(ReadSave<Player>("Player")->namePlayer, "Ace") << "stored without the spaces around it";
    EXPECT_FALSE(engine->Find("InputNamePlayer/ui")->activeInHierarchy());
    RunSeconds(3.5);
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"EventInfo", "Player"}));

    // The next start finds the name and goes home without asking.
    engine.reset();
    LocalizationManager::Reset();
    Boot();
    engine->Step();
    EXPECT_FALSE(engine->Find("InputNamePlayer/ui")->activeInHierarchy());
    EXPECT_TRUE(LoadIcon::instance->IsLoad());
    RunSeconds(3.5);
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_EQ(Manager::instance->NamePlayer(), "Ace");
}

// Runs frames until the active scene is replaced; returns how long the overlay blocked input and
// when, after `from`, the new scene became active.
struct Switch {
    double blocked = 0, activatedAfter = -1;
    bool opaqueWhileBlocking = true;
};
Switch MeasureSwitch(Engine& engine, double from) {
    Switch s;
    LoadIcon* icon = LoadIcon::instance;
    const Scene* old = &engine.ActiveScene();
    double blockedFrom = -1;
    // Sampled after each frame, which is what the player sees.
    while (engine.time.time < from + 10) {
        engine.Step();
        if (&engine.ActiveScene() != old) {
            s.activatedAfter = engine.time.time - from;
            break;
        }
        if (icon->back->raycastTarget) {
            if (blockedFrom < 0) blockedFrom = engine.time.time - engine.time.deltaTime;
            s.blocked = engine.time.time - blockedFrom;
            if (icon->back->color.a != 1.0f) s.opaqueWhileBlocking = false;
        }
    }
    return s;
}

TEST_F(Bootstrap, NamedPlayerLoadsHomeBehindTheOverlayAndManagersSurvive) {
    WriteSave("Player", Named("Ace"));
    Boot();
    Manager* manager = Manager::instance;
    LoadIcon* icon = LoadIcon::instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(icon, nullptr);
    engine->Step();  // Preload starts the load
    EXPECT_FALSE(engine->Find("InputNamePlayer/ui")->activeInHierarchy());
    EXPECT_TRUE(icon->IsLoad());

    // Home becomes active only after the 2 s fade-in and the 1 s fade-out.
    Switch s = MeasureSwitch(*engine, 0);
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_GE(s.blocked, 2.0);
    EXPECT_TRUE(s.opaqueWhileBlocking);
    EXPECT_GE(s.activatedAfter, 3.0);
    EXPECT_LT(s.activatedAfter, 3.2);

    EXPECT_EQ(Manager::instance, manager);
    EXPECT_EQ(LoadIcon::instance, icon);
    EXPECT_TRUE(manager->saveManager);
    EXPECT_TRUE(manager->managerScenes);
    EXPECT_EQ(engine->Find("InputNamePlayer"), nullptr) << "the preload scene is gone";
    RunSeconds(1);
    EXPECT_EQ(icon->back->color.a, 0.0f);
    EXPECT_FALSE(icon->back->raycastTarget);
    EXPECT_EQ(icon->canvasGroup->alpha, 0.0f);
}

// The home's screens listen to the item store while they live; each load of the home replaces
// them, so the store never calls into a home that has gone and its list does not grow.
TEST_F(Bootstrap, LoadingTheHomeAgainLeavesNoListenerOfTheOldOneBehind) {
    WriteSave("Player", Named("Ace"));
    Boot();
    RunSeconds(4);
    ASSERT_EQ(SceneIndex(), 1);
    Manager* manager = Manager::instance;
    const size_t listening = manager->itemDatabase->UpdateListenerCount();
    EXPECT_GE(listening, 2u) << "the player card and the currency bar";
    for (int i = 0; i < 2; ++i) {
        manager->managerScenes->LoadScene(1);
        RunSeconds(4);
        ASSERT_EQ(SceneIndex(), 1);
        EXPECT_EQ(manager->itemDatabase->UpdateListenerCount(), listening) << "load " << i + 2;
    }
}

TEST_F(Bootstrap, EverySceneChangeIsCoveredEvenWhenTheSceneIsReadyAtOnce) {
    WriteSave("Player", Named("Ace"));
    Boot();
    RunSeconds(5);
    ASSERT_EQ(SceneIndex(), 1);
    for (int i = 0; i < 2; ++i) {
        Manager::instance->managerScenes->LoadScene(1);
        Switch s = MeasureSwitch(*engine, engine->time.time);
        EXPECT_GE(s.blocked, 2.0);
        EXPECT_TRUE(s.opaqueWhileBlocking);
        EXPECT_GE(s.activatedAfter, 3.0);
        RunSeconds(1);
    }
}

TEST_F(Bootstrap, QuitWithoutAMessageWindowQuitsAtOnce) {
    Boot();
    engine->Step();
    Manager::instance->managerScenes->Quit();
    EXPECT_EQ(device->quitRequests, 1);
    EXPECT_TRUE(engine->QuitRequested());
}

// On the home screen every way out asks first: the quit button, closing the window, Escape and
// the phone's back key. Cancelling (the close control, or Escape again) keeps the game running.
TEST_F(Bootstrap, QuitAsksThroughTheMessageWindowOnTheHomeScreen) {
    WriteSave("Player", Named("Ace"));
    Boot();
    RunSeconds(4);
    ASSERT_EQ(SceneIndex(), 1);
    auto key = [&](const char* name) {
        engine->input->PressKey(name);
        engine->Step();
        engine->input->ReleaseKey(name);
        engine->Step();
    };
    auto button = [&](const std::string& path) { engine->Find(path)->GetComponent<Button>()->Press(); };
    struct Way {
        const char* name;
        std::function<void()> ask, cancel;
    } ways[] = {
        {"quit button", [&] { button("Home/MainMenu/ButtonQuit"); },
         [&] { button("WindowMessage/Ui/Panel/ButtonClose"); }},
        {"window close", [&] { engine->RequestClose(); }, [&] { key("Escape"); }},
        {"Escape", [&] { key("Escape"); }, [&] { key("Escape"); }},
        {"back key", [&] { key("AC Back"); }, [&] { key("AC Back"); }},
    };
    for (const Way& way : ways) {
        way.ask();
        engine->Step();
        WindowMessage* window = WindowMessage::instance;
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->ui->activeInHierarchy()) << way.name;
        EXPECT_EQ(window->textHead->text, "Quit game") << way.name;
        EXPECT_EQ(window->textDescription->text, "Do you really want to leave the nebula?") << way.name;
        EXPECT_EQ(device->quitRequests, 0) << way.name << " quit without asking";
        EXPECT_FALSE(engine->QuitRequested()) << way.name;
        way.cancel();
        RunSeconds(1);
        EXPECT_FALSE(window->ui->activeInHierarchy()) << way.name << ": cancelled";
        EXPECT_FALSE(engine->QuitRequested()) << way.name << ": cancelled";
    }
    button("Home/MainMenu/ButtonQuit");
    engine->Step();
    WindowMessage::instance->OkMessage();
    EXPECT_EQ(device->quitRequests, 1);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(Bootstrap, UnknownSceneIsRefusedWithoutShowingTheOverlay) {
    Boot();
    engine->Step();
    LogCapture log;
    Manager::instance->managerScenes->LoadScene("NoSuchScene");
    RunSeconds(0.5);
    EXPECT_FALSE(LoadIcon::instance->IsLoad());
    EXPECT_EQ(SceneIndex(), 0);
}

// The icon cycle moves the four lines exactly as tabled, Up -> Right -> Down -> Left -> Up, and
// ends at the first Up step after the load has finished.
TEST_F(Bootstrap, IconCycleFollowsTheTableAndStopsAtTheFirstUpAfterTheLoad) {
    Boot();
    engine->Step();
    LoadIcon* icon = LoadIcon::instance;
    icon->offset = 10;
    icon->speed = 0.5f;
    auto pos = [&](Handle<Image>& line) { return line->gameObject()->GetComponent<RectTransform>()->anchoredPosition; };
    struct Expect {
        const char* step;
        int axis;                     // the axis at rest during the following step
        float four, three, two, one;  // in multiples of offset
    };
    // Sampled half-way through the next step: the axis that step does not move still holds the
    // targets of the step before.
    const Expect table[] = {
        {"MoveUp", 1, -1, +1, -1, +1},
        {"MoveRight", 0, +1, -1, -1, +1},
        {"MoveDown", 1, +1, -1, +1, -1},
        {"MoveLeft", 0, -1, +1, +1, -1},
    };
    icon->StartLoad();
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 4; ++k) {
            const double at = (round * 4 + k + 1.5) * icon->speed;
            while (engine->time.time < at) engine->Step();
            const Expect& e = table[k];
            SCOPED_TRACE(std::string(e.step) + " round " + std::to_string(round));
            EXPECT_FLOAT_EQ(pos(icon->lineFour)[e.axis], e.four * 10);
            EXPECT_FLOAT_EQ(pos(icon->lineThree)[e.axis], e.three * 10);
            EXPECT_FLOAT_EQ(pos(icon->lineTwo)[e.axis], e.two * 10);
            EXPECT_FLOAT_EQ(pos(icon->lineOne)[e.axis], e.one * 10);
        }
    }
    icon->EndLoad();
    RunSeconds(1.0 + 4 * icon->speed + 0.1);
    EXPECT_FALSE(icon->IsLoad());
    // At rest after the Left step: x from Left, y from Down.
    const glm::vec2 rest[] = {pos(icon->lineFour), pos(icon->lineThree), pos(icon->lineTwo), pos(icon->lineOne)};
    const glm::vec2 expected[] = {{-10, 10}, {10, -10}, {10, 10}, {-10, -10}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rest[i], expected[i]) << "line " << 4 - i;
    RunSeconds(2);
    EXPECT_EQ(pos(icon->lineOne), expected[3]) << "the cycle has stopped";
}

}  // namespace
