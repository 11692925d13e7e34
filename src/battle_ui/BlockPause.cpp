/*
 * Freezes and resumes the battle through the engine's time scale, and builds the button and screen
 * that control it. The buttons and the Update key check lead to the same two methods, which switch
 * the screen and the time scale together. Leaving resumes first, then resets touch input and calls
 * the exitToHome hook. Two states are kept apart: the screen's active flag decides what a key
 * press does, and stopped_ decides whether teardown must restart time.
 */
#include "battle_ui/BlockPause.h"

#include "battle_ui/AlphaUI.h"
#include "core/LocalizationText.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void BlockPause::ActivatePause() {
    if (GameObject* screen = ui.Get()) screen->SetActive(true);
    engine().time.timeScale = 0;
    stopped_ = true;
}

// Hides the screen at once, without the closing fade, and sets the scale to 1 rather than to
// whatever it was before the pause.
void BlockPause::DeactivatePause() {
    if (GameObject* screen = ui.Get()) screen->SetActive(false);
    engine().time.timeScale = 1;
    stopped_ = false;
}

bool BlockPause::Paused() const {
    const GameObject* screen = ui.Get();
    return screen && screen->activeSelf();
}

void BlockPause::ExitToMainMenu() {
    // Time has to run again before the hook is called, since the scale belongs to the engine and
    // not to this battle.
    DeactivatePause();
    // A thumb left on the stick must not keep the home screen from its taps.
    engine().input->CancelAllTouches();
    engine().input->SetMultiTouchEnabled(false);
    if (exitToHome) {
        exitToHome();
    } else if (!loggedUnwired_) {
        loggedUnwired_ = true;
        Log::Warning("BlockPause: no way home wired; the battle goes on");
    }
}

void BlockPause::OnDestroy() {
    // Only a pause made here is undone; otherwise the time scale is left as it is.
    if (stopped_) engine().time.timeScale = 1;
}

void BlockPause::Update() {
    const Input& in = *engine().input;
    // Either key going down is enough, and it toggles: the first press opens the screen, the next
    // closes it.
    if (!in.GetKeyDown("Escape") && !in.GetKeyDown("AC Back")) return;
    if (Paused()) DeactivatePause();
    else ActivatePause();
}

namespace {
Text* Label(Engine& engine, RectTransform* parent, const char* name, const char* id, int size, Color color) {
    RectTransform* rt = RectTransform::Create(engine, name, parent);
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    auto* local = rt->gameObject()->AddComponent<LocalizationText>();
    local->id = id;
    // Fills the label right away from its id; callers pass a text id, not the words to show.
    local->UpdateText();
    return t;
}

// The offset `at` runs from the anchor to the button's centre. The pause button, 72 wide at -60
// from the right edge, therefore covers 24 to 96 units in from that edge.
Button* MakeButton(Engine& engine, RectTransform* parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, const char* sprite) {
    RectTransform* rt = RectTransform::Create(engine, name, parent);
    rt->AnchorAt(anchor, {0.5f, 0.5f});
    rt->anchoredPosition = at;
    rt->SetSize(size);
    auto* im = rt->gameObject()->AddComponent<Image>();
    im->SetSprite(Sprite(sprite, {64, 64}, glm::vec4(16.0f)));
    im->type = Image::Type::Sliced;
    return rt->gameObject()->AddComponent<Button>();
}
}  // namespace

BlockPause* BlockPause::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create(engine, "Pause", canvas);
    root->Stretch();
    auto* pause = root->gameObject()->AddComponent<BlockPause>();

    Button* open = MakeButton(engine, root, "PauseButton", {1, 1}, {-60, -92}, {72, 72}, "Sprites/UI/ButtonDark");
    // Two bars 10 wide, centred at -10 and 10, leave a gap of 10 between them and form the pause
    // sign.
    for (float x : {-10.0f, 10.0f}) {
        RectTransform* bar = RectTransform::Create(engine, "Bar", open->gameObject()->GetComponent<RectTransform>());
        bar->anchoredPosition = {x, 0};
        bar->SetSize({10, 32});
        auto* im = bar->gameObject()->AddComponent<Image>();
        im->color = Color(0.85f, 0.9f, 1.0f, 1);
        // Keeps the bars out of raycasts, so that a press on them reaches the button.
        im->raycastTarget = false;
    }
    open->onClick.Bind(pause, &BlockPause::ActivatePause);

    // The screen: a dim veil over the battle that also swallows touches, and a framed panel.
    RectTransform* screen = RectTransform::Create(engine, "Screen", root);
    screen->Stretch();
    auto* veil = screen->gameObject()->AddComponent<Image>();
    veil->color = Color(0.0f, 0.0f, 0.04f, 0.6f);
    auto* group = screen->gameObject()->AddComponent<CanvasGroup>();
    // Starts transparent, so that the first opening fades in from nothing.
    group->alpha = 0;
    auto* fade = screen->gameObject()->AddComponent<AlphaUI>();
    fade->uiApha = screen->gameObject();
    fade->canvasGroupApha = group;
    // Shorter than AlphaUI's default of one second. The fade ignores the time scale, which it
    // must, because the scale is 0 while this screen is open.
    fade->fadeSeconds = 0.25f;

    RectTransform* panel = RectTransform::Create(engine, "Panel", screen);
    panel->SetSize({440, 320});
    panel->gameObject()->AddComponent<InterfaceScaled>();
    auto* back = panel->gameObject()->AddComponent<Image>();
    back->SetSprite(Sprite("Sprites/UI/Panel", {64, 64}, glm::vec4(16.0f)));
    back->type = Image::Type::Sliced;
    RectTransform* title = RectTransform::Create(engine, "Title", panel);
    title->AnchorAt({0.5f, 1}, {0.5f, 1});
    title->anchoredPosition = {0, -20};
    title->SetSize({400, 60});
    Label(engine, title, "Text", "id_pause_title", 40, Color(1.0f, 0.85f, 0.45f, 1));

    // Heights from the panel's centre: the title takes 80 to 140, this button -38 to 38 and the
    // exit button -138 to -62, inside a panel reaching 160 each way. Resizing one means checking
    // the others.
    Button* resume = MakeButton(engine, panel, "ButtonResume", {0.5f, 0.5f}, {0, 0}, {320, 76}, "Sprites/UI/Button");
    Label(engine, resume->gameObject()->GetComponent<RectTransform>(), "Label", "id_pause_resume", 30, Color::White());
    resume->onClick.Bind(pause, &BlockPause::DeactivatePause);
    Button* leave =
        MakeButton(engine, panel, "ButtonExit", {0.5f, 0.5f}, {0, -100}, {320, 76}, "Sprites/UI/ButtonDark");
    Label(engine, leave->gameObject()->GetComponent<RectTransform>(), "Label", "id_pause_exit", 30, Color::White());
    leave->onClick.Bind(pause, &BlockPause::ExitToMainMenu);

    FocusScope::SetDefault(screen->gameObject(), resume->gameObject());
    // Hidden directly, without DeactivatePause, so building the pause leaves the time scale
    // untouched.
    screen->gameObject()->SetActive(false);
    pause->ui = screen->gameObject();
    return pause;
}
