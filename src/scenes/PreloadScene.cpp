#include "scenes/PreloadScene.h"

#include "core/LoadIcon.h"
#include "core/Manager.h"
#include "core/ManagerScenes.h"
#include "core/Preload.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

// A plain stand-in until the name-entry panel of the home screens takes its place.
GameObject* BuildNameEntry(Engine& engine) {
    RectTransform* root = RectTransform::Create(engine, "InputNamePlayer", static_cast<Transform*>(nullptr));
    root->gameObject()->AddComponent<Canvas>()->sortOrder = 10;
    RectTransform* ui = RectTransform::Create(engine, "ui", root);
    ui->Stretch();
    ui->gameObject()->AddComponent<Image>()->color = kBackColor;
    RectTransform* label = RectTransform::Create(engine, "Label", ui);
    label->sizeDelta = {600, 80};
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "Pilot name";
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    ui->gameObject()->SetActive(false);
    return ui->gameObject();
}
}  // namespace

void BuildPreloadScene(Engine& engine, Scene&) {
    BuildManager(engine);
    BuildLoadIcon(engine);
    GameObject* nameEntry = BuildNameEntry(engine);
    GameObject* preload = engine.CreateObject("Preload");
    preload->AddComponent<Preload>()->inputNamePlayerUi = nameEntry;
}
