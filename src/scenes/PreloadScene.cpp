#include "scenes/PreloadScene.h"

#include "core/LoadIcon.h"
#include "core/LocalizationText.h"
#include "core/Manager.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "core/Preload.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/WindowsReward.h"
#include "items/ContentLoader.h"
#include "items/ContentReport.h"
#include "items/ItemDatabase.h"
#include "items/OfferStorManager.h"
#include "items/PlayerManager.h"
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
#include "scenes/MenuStyle.h"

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
    manager->managerScenes = child("ManagerScenes")->AddComponent<ManagerScenes>();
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
            w->OpenWindow(std::move(items), std::move(done), false, WindowsReward::TypeReward::Home);
    };
    manager->offerStorManager = offers;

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

// The name-entry panel of a first start: a field and a save button that is usable only while the
// field holds more than white space; Return in the field saves too. Saving stores the name in the
// profile (which writes the Player file), hides the panel and goes home.
class NameEntryPanel : public Component {
    NW_COMPONENT(NameEntryPanel)
public:
    Handle<GameObject> ui;
    Handle<InputField> inputName;
    Handle<Button> saveButton;

    void Awake() override { CheakEmptyName(); }
    bool WantsUpdate() const override { return false; }

    void CheakEmptyName() {
        if (!inputName || !saveButton) return;
        const std::string& t = inputName->text();
        saveButton->interactable = t.find_first_not_of(" \t\n\r") != std::string::npos;
    }
    // Editing also ends when the player presses elsewhere; only Return (or Enter) saves.
    void EndEdit() {
        const Input& in = *engine().input;
        const bool submitted = in.GetKeyDown("Return") || in.GetKeyDown("Enter") || in.GetKeyDown("Keypad Enter");
        if (submitted && saveButton && saveButton->interactable) SaveNamePlayer();
    }
    void SaveNamePlayer() {
        Manager* manager = Manager::instance;
        if (!manager || !inputName || saved_) return;
        saved_ = true;
        if (manager->playerManager) manager->playerManager->SetNamePlayer(inputName->text());
        if (ui) ui->SetActive(false);
        if (manager->managerScenes) manager->managerScenes->LoadScene(1);
    }

private:
    bool saved_ = false;
};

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
    Image* frame = Panel(build, ui, "Frame", centre, {0, -10}, {640, 330});
    frame->raycastTarget = false;
    LocalLabel(build, ui, "Head", centre, {0, 100}, {600, 60}, "id_input_name_head", 36, TextAnchor::MiddleCenter,
               kText);
    InputField* field = build.MakeInputField(ui, "InputName", centre, {0, 10}, {520, 76}, "", 34);
    field->characterLimit = 16;
    Localize(field->placeholder->gameObject()->GetComponent<Text>(), "id_input_name_placeholder");
    Button* save = MakeButton(build, ui, "SaveButton", centre, {0, -100}, {340, 92}, "id_input_name_save", true, 34);

    NameEntryPanel* panel = root->gameObject()->AddComponent<NameEntryPanel>();
    panel->ui = ui->gameObject();
    panel->inputName = field;
    panel->saveButton = save;
    field->onValueChanged.Bind(panel, &NameEntryPanel::CheakEmptyName);
    field->onEndEdit.Bind(panel, &NameEntryPanel::EndEdit);
    save->onClick.Bind(panel, &NameEntryPanel::SaveNamePlayer);
    ui->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return ui->gameObject();
}
}  // namespace

void BuildPreloadScene(Engine& engine, Scene& scene) {
    BuildManager(engine);
    BuildLoadIcon(engine);
    GameObject* nameEntry = BuildNameEntry(engine, scene);
    GameObject* preload = engine.CreateObject("Preload");
    preload->AddComponent<Preload>()->inputNamePlayerUi = nameEntry;
}
