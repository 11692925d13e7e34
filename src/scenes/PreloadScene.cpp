#include "scenes/PreloadScene.h"

#include "battle/GameController.h"
#include "core/EventManager.h"
#include "core/LoadIcon.h"
#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/InputNamePlayer.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/ContentLoader.h"
#include "items/ContentReport.h"
#include "items/ItemDatabase.h"
#include "items/OfferStorManager.h"
#include "items/PlayerManager.h"
#include "modes/MissionManager.h"
#include "modes/ModePlayManager.h"
#include "modes/ProgressionContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"
#include "scenes/MenuStyle.h"
#include "scenes/Preload.h"
#include "scenes/ProgressionHooks.h"

namespace {
constexpr int kSaveVersion = 1;
constexpr Color kBackColor{0.02f, 0.03f, 0.08f, 1.0f};
constexpr Color kLineColor{0.45f, 0.55f, 1.0f, 1.0f};

// Objects are built inactive and switched on once configured, so Awake sees the configuration.
GameObject* BuildManager(Engine& engine) {
    GameObject* root = engine.CreateObject("Manager");
    root->SetActive(false);
    Manager* manager = root->AddComponent<Manager>();
    auto child = [&](const char* name) { return engine.CreateObject(name, root->transform()); };
    SaveManager* saves = child("SaveManager")->AddComponent<SaveManager>();
    saves->idVersionSave = kSaveVersion;
    manager->saveManager = saves;
    ManagerScenes* scenes = child("ManagerScenes")->AddComponent<ManagerScenes>();
    manager->managerScenes = scenes;
    // The quit question goes to the message window of whichever scene is on screen.
    scenes->askQuit = [](std::function<void()> quit, const std::string& head, const std::string& description) {
        WindowMessage* window = WindowMessage::instance;
        if (!window) return false;
        window->OpenMessage(std::move(quit), head, description, false, {}, false);
        return true;
    };
    // Closing the window asks like the quit button.
    engine.onCloseRequested = [&engine, switcher = Handle<ManagerScenes>(scenes)] {
        if (switcher) switcher->Quit();
        else engine.RequestQuit(0);
    };
    manager->gameInfoManager = child("GameInfoManager")->AddComponent<GameInfoManager>();
    manager->settingsManager = child("SettingsManager")->AddComponent<SettingsManager>();

    // The item catalog and the player profile built on it.
    ItemDatabase* database = child("ItemDatabase")->AddComponent<ItemDatabase>();
    PlayerManager* players = child("PlayerManager")->AddComponent<PlayerManager>();
    database->playerManager = players;
    players->itemDatabase = database;
    players->saveManager = saves;
    ContentLoader::LoadInto(engine, *database, players);
    manager->itemDatabase = database;
    manager->playerManager = players;

    // The shop's offers and the first-pay bonus drawn from its drop table.
    OfferStorManager* offers = child("OfferStorManager")->AddComponent<OfferStorManager>();
    ContentReport offerReport;
    offers->offers = OfferStor::LoadAll(engine.resources, offerReport);
    if (!offerReport.Ok()) Log::Error(offerReport.Text());
    if (GameObject* bonus = engine.TemplateScene().Find(OfferStor::kRewardFirstBuy))
        offers->rewardFirstBuy = bonus->GetComponent<Talvenor::Reward>();
    offers->saveManager = saves;
    offers->playerManager = players;
    offers->openRewardWindow = [](std::vector<ItemRef> items, std::function<void()> done) {
        if (WindowsReward* w = WindowsReward::instance)
            w->OpenWindow(std::move(items), std::move(done), false, WindowsReward::TypeReward::Home,
                          "id_shop_first_pay_head");
    };
    manager->offerStorManager = offers;
    // Timed event state, the game modes and the missions, from their content.
    EventManager* events = child("EventManager")->AddComponent<EventManager>();
    events->saveManager = saves;
    manager->eventManager = events;
    ModePlayManager* modes = child("ModePlayManager")->AddComponent<ModePlayManager>();
    MissionManager* missions = child("MissionManager")->AddComponent<MissionManager>();
    ProgressionHooks::Configure(engine, *modes, *missions);
    modes->saveManager = saves;
    modes->missionManager = missions;
    missions->eventManager = events;
    missions->itemDatabase = database;
    manager->modePlayManager = modes;
    manager->missionManager = missions;
    players->onLevelProgress = ProgressionHooks::LevelProgress(missions);

    // One music player for every scene.
    GameObject* music = child("MusicManager");
    AudioSource* source = music->AddComponent<AudioSource>();
    source->loop = true;
    MusicManager* musicManager = music->AddComponent<MusicManager>();
    musicManager->menuMusic = SoundLibrary::All("Music/Menu/");
    musicManager->battleMusic = SoundLibrary::All("Music/Battle/");
    musicManager->audioPlayer = source;
    root->SetActive(true);
    return root;
}

RectTransform* Line(Engine& engine, const char* name, RectTransform* parent, glm::vec2 size) {
    RectTransform* r = RectTransform::Create(engine, name, parent);
    r->sizeDelta = size;
    r->gameObject()->AddComponent<Image>()->color = kLineColor;
    r->gameObject()->GetComponent<Image>()->raycastTarget = false;
    return r;
}

void BuildLoadIcon(Engine& engine) {
    RectTransform* root = RectTransform::Create(engine, "LoadIcon", static_cast<Transform*>(nullptr));
    root->gameObject()->SetActive(false);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortOrder = 1000;  // above every screen of every scene

    RectTransform* backRect = RectTransform::Create(engine, "Back", root);
    backRect->Stretch();
    Image* back = backRect->gameObject()->AddComponent<Image>();
    back->color = kBackColor;
    back->color.a = 0;
    back->raycastTarget = false;

    RectTransform* icon = RectTransform::Create(engine, "Icon", root);
    icon->sizeDelta = {96, 96};
    CanvasGroup* group = icon->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;

    LoadIcon* load = root->gameObject()->AddComponent<LoadIcon>();
    load->canvas = root->gameObject();
    load->back = back;
    load->canvasGroup = group;
    // Two bars across and two along; the cycle slides them round the square's edges.
    load->lineOne = Line(engine, "LineOne", icon, {40, 8})->gameObject()->GetComponent<Image>();
    load->lineTwo = Line(engine, "LineTwo", icon, {8, 40})->gameObject()->GetComponent<Image>();
    load->lineThree = Line(engine, "LineThree", icon, {40, 8})->gameObject()->GetComponent<Image>();
    load->lineFour = Line(engine, "LineFour", icon, {8, 40})->gameObject()->GetComponent<Image>();
    load->offset = 24;
    load->speed = 0.35f;
    root->gameObject()->SetActive(true);
}

void Localize(Text* text, const std::string& id) {
    text->gameObject()->AddComponent<LocalizationText>()->id = id;
}

GameObject* BuildNameEntry(Engine& engine, Scene& scene) {
    using namespace MenuStyle;
    Backdrop(engine, "Violet Veil", 1.0f);
    UiBuilder build(scene);
    Canvas* canvas = build.MakeCanvas("InputNamePlayer", {1280, 720}, 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // Configured while inactive, so each text wakes with its id set.
    root->gameObject()->SetActive(false);
    RectTransform* ui = build.Fill(root, "ui");
    // A veil over the sky, light enough to let the stars through.
    ui->gameObject()->AddComponent<Image>()->color = Color(kBackColor.r, kBackColor.g, kBackColor.b, 0.35f);
    const glm::vec2 centre{0.5f, 0.5f};
    LocalLabel(build, ui, "Title", centre, {0, 230}, {900, 80}, "id_game_title", 58, TextAnchor::MiddleCenter, kCyan);
    Image* strip = build.Panel(ui, "TitleLine", centre, {0, 186}, {420, 4}, kAccent);
    strip->raycastTarget = false;
    Image* frame = Panel(build, ui, "Frame", centre, {0, -22}, {640, 354});
    frame->raycastTarget = false;
    LocalLabel(build, ui, "Head", centre, {0, 100}, {600, 60}, "id_input_name_head", 36, TextAnchor::MiddleCenter,
               kText);
    InputField* field = build.MakeInputField(ui, "InputName", centre, {0, 10}, {520, 76}, "", 34);
    field->characterLimit = 16;
    Localize(field->placeholder->gameObject()->GetComponent<Text>(), "id_input_name_placeholder");
    field->keepFocusOnSubmit = true;
    Text* hint = LocalLabel(build, ui, "Hint", centre, {0, -52}, {600, 36}, "id_input_name_empty", 22,
                            TextAnchor::MiddleCenter, kDanger);
    hint->gameObject()->SetActive(false);
    Button* save = MakeButton(build, ui, "SaveButton", centre, {0, -122}, {340, 92}, "id_input_name_save", true, 34);

    // Held upright the whole entry is drawn 1.6 times as large about the middle (the title in a
    // narrower box, so that it still fits across).
    constexpr float kUprightGrow = 1.6f;
    for (Transform* child : ui->transform()->Children())
        if (auto* r = child->gameObject()->GetComponent<RectTransform>()) {
            glm::vec2 size = r->sizeDelta;
            if (child->gameObject()->name == "Title") size.x = 760;
            UprightPose::Set(
                *r, UprightPose::At(r->anchorMin, r->pivot, r->anchoredPosition * kUprightGrow, size, kUprightGrow));
        }

    InputNamePlayer* panel = root->gameObject()->AddComponent<InputNamePlayer>();
    panel->ui = ui->gameObject();
    panel->inputName = field;
    panel->saveButton = save;
    panel->hint = hint;
    field->onValueChanged.Bind(panel, &InputNamePlayer::CheakEmptyName);
    field->onSubmit.Bind(panel, &InputNamePlayer::Submit);
    save->onClick.Bind(panel, &InputNamePlayer::SaveNamePlayer);
    save->onRefused.Bind(panel, &InputNamePlayer::ExplainEmptyName);
    ui->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return ui->gameObject();
}
// Tells the player that the save folder cannot be used (a file there can be neither read nor
// moved aside, writing fails, or the saves are of a newer version), so that nothing of the session
// is kept without their knowing; or that a damaged file was set aside, so that a progress started
// afresh is explained and the old file can be found. It sits above every scene's interface until
// dismissed, and appears again at a later problem.
class SaveProblemNotice : public Component {
    NW_COMPONENT(SaveProblemNotice)
public:
    Handle<GameObject> ui;
    Handle<LocalizationText> head;
    Handle<LocalizationText> description;
    Handle<Text> folderText;

    bool WantsUpdate() const override { return false; }
    void ShowCannotSave(const std::string& folder, bool newerVersion) {
        cannotSave_ = true;
        Say(newerVersion ? "id_save_folder_newer" : "id_save_folder_problem", folder);
    }
    // Not being able to save at all says more than one file set aside, so it keeps the panel.
    void ShowSetAside(const std::string& keptAs) {
        if (cannotSave_) return;
        setAside_ += (setAside_.empty() ? "" : ", ") + keptAs;
        Say("id_save_file_set_aside", setAside_);
    }
    void Hide() {
        if (ui) ui->SetActive(false);
    }

private:
    void Say(const std::string& id, const std::string& line) {
        for (auto [label, suffix] : {std::pair{head.Get(), "_name"}, std::pair{description.Get(), "_description"}})
            if (label) {
                label->id = id + suffix;
                label->UpdateText();
            }
        if (folderText) folderText->text = line;
        if (ui) ui->SetActive(true);
    }
    bool cannotSave_ = false;
    std::string setAside_;
};

SaveProblemNotice* BuildSaveProblemNotice(Engine& engine, Scene& scene) {
    using namespace MenuStyle;
    UiBuilder build(scene);
    // Above every screen, below the loading overlay.
    Canvas* canvas = build.MakeCanvas("SaveProblemNotice", {1280, 720}, 500);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    engine.DontDestroyOnLoad(root->gameObject());
    // Along the bottom edge, clear of the name entry and of the home screen's title.
    const glm::vec2 bottom{0.5f, 0.0f};
    Image* frame = Panel(build, root, "ui", bottom, {0, 95}, {1160, 160}, Color(0.16f, 0.03f, 0.06f, 0.94f));
    RectTransform* ui = frame->gameObject()->GetComponent<RectTransform>();
    const glm::vec2 centre{0.5f, 0.5f};
    Text* head = LocalLabel(build, ui, "Head", centre, {-130, 52}, {860, 40}, "id_save_folder_problem_name", 30,
                            TextAnchor::MiddleLeft, kDanger);
    Text* description = LocalLabel(build, ui, "Description", centre, {-130, -2}, {860, 64},
                                   "id_save_folder_problem_description", 20, TextAnchor::UpperLeft, kText);
    Text* folder = build.Label(ui, "Folder", centre, {-130, -56}, {860, 28}, "", 18, TextAnchor::MiddleLeft, kDim);
    Button* ok = MakeButton(build, ui, "OkButton", centre, {440, 0}, {220, 84}, "id_save_folder_problem_ok", true, 28);

    SaveProblemNotice* notice = root->gameObject()->AddComponent<SaveProblemNotice>();
    notice->ui = ui->gameObject();
    notice->head = head->gameObject()->GetComponent<LocalizationText>();
    notice->description = description->gameObject()->GetComponent<LocalizationText>();
    notice->folderText = folder;
    ok->onClick.Bind(notice, &SaveProblemNotice::Hide);
    ui->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return notice;
}
}  // namespace

void BuildPreloadScene(Engine& engine, Scene& scene) {
    GameObject* managerRoot = BuildManager(engine);
    BuildLoadIcon(engine);
    Handle<SaveProblemNotice> notice(BuildSaveProblemNotice(engine, scene));
    if (SaveManager* saves = managerRoot->GetComponent<Manager>()->saveManager.Get()) {
        saves->onStorageProblem = [notice, saves](const std::string& folder) {
            if (notice) notice->ShowCannotSave(folder, saves->FromNewerVersion());
        };
        saves->onFileSetAside = [notice](const std::string& keptAs) {
            if (notice) notice->ShowSetAside(keptAs);
        };
    }
    GameObject* nameEntry = BuildNameEntry(engine, scene);
    GameObject* preload = engine.CreateObject("Preload");
    preload->AddComponent<Preload>()->inputNamePlayerUi = nameEntry;
}
