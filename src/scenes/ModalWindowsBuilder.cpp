/*
 * Builds modal windows out of bare rectangles, images, texts and buttons, and binds their controls
 * to the methods of the window components. BuildAll creates the canvas and one card template and
 * passes both to the window builders. Each of these starts from WindowShell, which supplies the
 * root with its component, the dimmed backdrop and the panel, then adds its own texts, card row
 * and buttons, and ends by hiding the backdrop object with everything in it. The small helpers
 * take a flag that makes inert template objects instead of live ones, and both templates are built
 * with it throughout.
 */
#include "scenes/ModalWindowsBuilder.h"

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/RetentionGraphics.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/Text.h"

namespace {
// This is the backdrop's near-black, not the dim text colour that MenuStyle has under the same
// name. Several names here repeat those of MenuStyle with other values, so a using directive for
// that namespace would make them ambiguous.
const Color kDim{0.01f, 0.01f, 0.04f, 0.72f};
// Opaque: at a large interface size a window covers most of the screen, and the screen's own
// labels read through a thinner panel as ghosts among the window's texts.
const Color kPanel{0.06f, 0.07f, 0.15f, 1.0f};
const Color kLine{0.56f, 0.38f, 1.0f, 1.0f};
const Color kButton{0.22f, 0.16f, 0.46f, 1.0f};
const Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const Color kHold{0.30f, 0.85f, 1.0f, 1.0f};
const Color kBadge{0.02f, 0.02f, 0.06f, 0.85f};

// A null parent is passed on as it is and stands for an object at the top of its own tree.
RectTransform* Node(Engine& e, const std::string& name, Transform* parent, bool isTemplate) {
    GameObject* go = isTemplate ? e.CreateTemplate(name, parent) : e.CreateObject(name, parent);
    return go->AddComponent<RectTransform>();
}

// Places a node by its centre. `pos` is measured from the parent's `anchor` point with y upwards,
// so {0, 170} from the middle of a 440 high panel lies 50 below its top edge.
RectTransform* At(Engine& e, const std::string& name, RectTransform* parent, glm::vec2 anchor, glm::vec2 pos,
                  glm::vec2 size, bool isTemplate = false) {
    RectTransform* r = Node(e, name, parent ? parent->transform() : nullptr, isTemplate);
    r->AnchorAt(anchor, glm::vec2(0.5f));
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

// Adds an image without a sprite, which draws as a flat rectangle. It takes presses unless the
// caller turns raycastTarget off.
Image* Fill(RectTransform* r, Color c) {
    Image* img = r->gameObject()->AddComponent<Image>();
    img->color = c;
    return img;
}

// Makes an empty text centred on the middle of the parent. `fontSize` is the largest size used: a
// long text shrinks down to 10 before it runs out of its box.
Text* Label(Engine& e, const std::string& name, RectTransform* parent, glm::vec2 pos, glm::vec2 size, int fontSize,
            TextAnchor align, bool isTemplate = false) {
    RectTransform* r = At(e, name, parent, {0.5f, 0.5f}, pos, size, isTemplate);
    Text* t = r->gameObject()->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = kText;
    t->bestFit = true;
    t->minSize = 10;
    return t;
}

// Four decoration lines across the panel: the top bar stretches, the others slide in.
std::vector<Handle<RectTransform>> Lines(Engine& e, RectTransform* panel, int count, float width, float height) {
    std::vector<Handle<RectTransform>> out;
    // Measured from the panel's middle: a height of 440 gives 216, -216, 150 and -140. A window
    // that asks for three lines goes without the last one.
    const float ys[] = {height / 2 - 4, -height / 2 + 4, height / 2 - 70, -height / 2 + 80};
    for (int i = 0; i < count; ++i) {
        // The remainder keeps the index inside the table, so a fifth line would fall on the place
        // of the first. The first line has the full width and is 6 thick; the others get 60% of
        // it, 456 of 760, and are 2 thick.
        RectTransform* line = At(e, "Line" + std::to_string(i), panel, {0.5f, 0.5f}, {0, ys[i % 4]},
                                 {i == 0 ? width : width * 0.6f, i == 0 ? 6.0f : 2.0f});
        Fill(line, kLine)->raycastTarget = false;
        out.emplace_back(line);
    }
    return out;
}

// Returns the inner "Ui" rectangle and not the root, which the caller reaches as its parent. `ui`
// receives the same inner object, the one that is switched on and off.
RectTransform* WindowRoot(Engine& e, const std::string& name, RectTransform* canvas, GameObject*& ui) {
    RectTransform* root = Node(e, name, canvas->transform(), false);
    root->Stretch();
    RectTransform* uiRect = Node(e, "Ui", root->transform(), false);
    uiRect->Stretch();
    Fill(uiRect, kDim);  // blocks the screen below while open
    ui = uiRect->gameObject();
    return uiRect;
}

// A window's root with its component, the dimmed backdrop shown while it is open, and the panel
// with its decoration lines.
template <class W>
W* WindowShell(Engine& e, const std::string& name, RectTransform* canvas, glm::vec2 size, int lineCount,
               RectTransform*& panel) {
    GameObject* ui = nullptr;
    RectTransform* uiRect = WindowRoot(e, name, canvas, ui);
    // The component goes on the root, above the object that gets hidden, so a closed window's
    // component stays on an active object.
    W* w = uiRect->ParentRect()->gameObject()->AddComponent<W>();
    panel = At(e, "Panel", uiRect, {0.5f, 0.5f}, {0, 0}, size);
    Fill(panel, kPanel);
    // Put on the panel alone, so the backdrop goes on covering the whole screen at any interface
    // size.
    panel->gameObject()->AddComponent<InterfaceScaled>();
    w->ui = ui;
    w->lines = Lines(e, panel, lineCount, size.x, size.y);
    return w;
}

// `caption` is shown as it is, not looked up as a text id. Pass `captionOut` when the text is to
// be set later. The size is fixed here; the close controls shrink theirs afterwards.
Button* MakeButton(Engine& e, const std::string& name, RectTransform* parent, glm::vec2 pos, const std::string& caption,
                   Text** captionOut = nullptr) {
    RectTransform* r = At(e, name, parent, {0.5f, 0.5f}, pos, {260, 72});
    Image* back = Fill(r, kButton);
    Button* b = r->gameObject()->AddComponent<Button>();
    b->targetGraphic = back;
    Text* t = Label(e, "Text", r, {0, 0}, {240, 60}, 28, TextAnchor::MiddleCenter);
    t->SetText(caption);
    if (captionOut) *captionOut = t;
    return b;
}

// The layout group places the cards, so they need no positions. With cards 120 wide, five take 5 *
// 120 + 4 * 12 = 648 units and fit the narrowest row here, 660; six take 780 and fit only the 860
// one.
Transform* CardRow(Engine& e, RectTransform* parent, glm::vec2 pos, float width) {
    RectTransform* row = At(e, "Cards", parent, {0.5f, 0.5f}, pos, {width, 150});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = TextAnchor::MiddleCenter;
    return row->transform();
}
}  // namespace

namespace ModalWindowsBuilder {

CurrencyUI* CurrencyCardTemplate(Engine& e) {
    // Has no parent, as it belongs to no single window: the same template is handed to all three.
    RectTransform* root = Node(e, "CurrencyCard", nullptr, true);
    root->sizeDelta = {120, 140};
    Fill(root, kPanel.WithAlpha(0.9f));
    CurrencyUI* card = root->gameObject()->AddComponent<CurrencyUI>();
    Button* tap = root->gameObject()->AddComponent<Button>();
    tap->onClick.Bind<CurrencyUI>(card, &CurrencyUI::OpenInfo);

    // Groups the outline, the icon and the count, so switching imageObj off hides them together.
    RectTransform* holder = At(e, "Image", root, {0.5f, 0.5f}, {0, 22}, {80, 80}, true);
    card->imageObj = holder->gameObject();
    // Made before the icon and so drawn beneath it; 80 against 66 leaves a rim of 7 units.
    RectTransform* outline = At(e, "Outline", holder, {0.5f, 0.5f}, {0, 0}, {80, 80}, true);
    card->outlineIcon = Fill(outline, Color::White());
    card->outlineIcon->raycastTarget = false;
    outline->gameObject()->SetActive(false);
    RectTransform* icon = At(e, "Icon", holder, {0.5f, 0.5f}, {0, 0}, {66, 66}, true);
    card->icon = Fill(icon, Color::White());
    card->icon->raycastTarget = false;
    // The stack count over the icon's lower right corner, as the grid's cells show it.
    RectTransform* count = At(e, "Count", holder, {1, 0}, {-20, 14}, {50, 24}, true);
    Fill(count, kBadge)->raycastTarget = false;
    card->backCount = count->gameObject();
    card->countText = Label(e, "Text", count, {0, 0}, {50, 24}, 18, TextAnchor::MiddleCenter, true);
    card->countText->raycastTarget = false;
    count->gameObject()->SetActive(false);
    // The image ends 18 below the card's middle, just where this line begins. The name follows
    // underneath and stops 3 units above the card's lower edge.
    card->value = Label(e, "Value", root, {0, -32}, {116, 28}, 22, TextAnchor::MiddleCenter, true);
    card->nameText = Label(e, "Name", root, {0, -56}, {116, 22}, 16, TextAnchor::MiddleCenter, true);
    return card;
}

// Three squares of 90, 84 and 76 are stacked in drawing order, which leaves a rim of 3 units
// around the circle and one of 4 around the fill.
RetentionGraphics* RetentionTemplate(Engine& e) {
    RectTransform* root = Node(e, "HoldGraphic", nullptr, true);
    root->sizeDelta = {90, 90};
    RetentionGraphics* g = root->gameObject()->AddComponent<RetentionGraphics>();
    g->back = Fill(At(e, "Back", root, {0.5f, 0.5f}, {0, 0}, {90, 90}, true), kPanel);
    g->circle = Fill(At(e, "Circle", root, {0.5f, 0.5f}, {0, 0}, {84, 84}, true), kLine);
    Image* fill = Fill(At(e, "Fill", root, {0.5f, 0.5f}, {0, 0}, {76, 76}, true), kHold);
    // Must be Filled for fillAmount to have an effect; the radial method then sweeps it round from
    // empty at 0 to full at 1.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillAmount = 0;
    g->fill = fill;
    g->value = Label(e, "Value", root, {0, 0}, {80, 30}, 20, TextAnchor::MiddleCenter, true);
    // The graphic must not take the pointer from whatever lies beneath it.
    for (Image* img : {g->back.Get(), g->circle.Get(), g->fill.Get()}) img->raycastTarget = false;
    return g;
}

WindowMessage* BuildWindowMessage(Engine& e, RectTransform* canvas, CurrencyUI* card) {
    RectTransform* panel = nullptr;
    auto* w = WindowShell<WindowMessage>(e, "WindowMessage", canvas, {760, 440}, 4, panel);
    // Narrower than the panel, so a long head stays clear of the close control.
    w->textHead = Label(e, "Head", panel, {0, 170}, {560, 60}, 36, TextAnchor::MiddleCenter);
    // Above the cards' row, clear of it.
    w->textDescription = Label(e, "Description", panel, {0, 86}, {700, 100}, 26, TextAnchor::UpperCenter);
    // Left of the description and clear of the cards' row below it.
    w->picture = Fill(At(e, "Picture", panel, {0.5f, 0.5f}, {-296, 86}, {100, 100}, true), Color::White());
    w->picture->raycastTarget = false;
    w->picture->gameObject()->SetActive(false);
    // Spans -115 to 35, one unit below the description, which ends at 36. The group covers the
    // cards alone, so fading it leaves the texts as they are.
    RectTransform* rewardRow = At(e, "Reward", panel, {0.5f, 0.5f}, {0, -40}, {720, 150});
    w->reward = rewardRow->gameObject()->AddComponent<CanvasGroup>();
    w->containerCurrency = CardRow(e, rewardRow, {0, 0}, 720);
    w->prefabCurrencyUI = card;

    RectTransform* ok = At(e, "ButtonOk", panel, {0.5f, 0.5f}, {0, -170}, {260, 72});
    ok->gameObject()->AddComponent<Image>()->color = kButton;
    // A hold control and not a Button, so the handler is bound to `events` instead of onClick.
    ButtonRetentionTouch* hold = ok->gameObject()->AddComponent<ButtonRetentionTouch>();
    hold->events.Bind<WindowMessage>(w, &WindowMessage::OkMessage);
    hold->graphicsRetentionPrefab = RetentionTemplate(e);
    hold->timeRetention = 1.5f;
    Label(e, "Text", ok, {0, 0}, {240, 60}, 28, TextAnchor::MiddleCenter)->SetText("OK");
    w->buttonOk = hold;
    FocusScope::SetDefault(w->ui.Get(), ok->gameObject());

    Button* close = MakeButton(e, "ButtonClose", panel, {330, 170}, "X");
    // At 64 units the control ends 18 from the top and right edges and starts at 298, clear of the
    // head, which ends at 280.
    close->gameObject()->GetComponent<RectTransform>()->sizeDelta = {64, 64};
    close->onClick.Bind<WindowMessage>(w, &WindowMessage::CloseMessage);
    w->buttonClose = close->gameObject();
    w->ui->SetActive(false);
    return w;
}

WindowUpdate* BuildWindowUpdate(Engine& e, RectTransform* canvas, CurrencyUI* card) {
    RectTransform* panel = nullptr;
    auto* w = WindowShell<WindowUpdate>(e, "WindowUpdate", canvas, {700, 380}, 4, panel);
    // Texts, cards and buttons all hang under this group, while the decoration lines belong to the
    // panel, so the contents can fade apart from the lines.
    RectTransform* add = At(e, "Elements", panel, {0.5f, 0.5f}, {0, 0}, {700, 380});
    w->addElements = add->gameObject()->AddComponent<CanvasGroup>();
    w->containerCurrencyUI = CardRow(e, add, {0, 30}, 660);
    w->prefabCurrencyUI = card;
    // Narrower than the panel, so a long name stays clear of the close control.
    w->textHead = Label(e, "Head", add, {0, 146}, {520, 48}, 32, TextAnchor::MiddleCenter);
    // Label has already set a best fit down to 10; the head stops shrinking at 16.
    w->textHead->bestFit = true;
    w->textHead->minSize = 16;
    w->textHead->gameObject()->SetActive(false);
    Text* caption = nullptr;
    // The caption starts empty and is kept in textButtonNext, for the text to be set when the
    // window is used.
    w->buttonNext = MakeButton(e, "ButtonNext", add, {0, -130}, "", &caption);
    w->textButtonNext = caption;
    // Every button of the window closes it; the run-time listener pays and acts after that.
    w->buttonNext->onClick.Bind<WindowUpdate>(w, &WindowUpdate::CloseWindow);
    FocusScope::SetDefault(w->ui.Get(), w->buttonNext->gameObject());
    // The message window's small close control, inside the top right corner.
    Button* close = MakeButton(e, "ButtonClose", add, {300, 150}, "X");
    close->gameObject()->GetComponent<RectTransform>()->sizeDelta = {64, 64};
    close->onClick.Bind<WindowUpdate>(w, &WindowUpdate::CloseWindow);
    w->ui->SetActive(false);
    return w;
}

WindowsReward* BuildWindowsReward(Engine& e, RectTransform* canvas, CurrencyUI* card) {
    RectTransform* panel = nullptr;
    auto* w = WindowShell<WindowsReward>(e, "WindowsReward", canvas, {900, 400}, 3, panel);
    RectTransform* add = At(e, "Elements", panel, {0.5f, 0.5f}, {0, 0}, {900, 400});
    w->addElements = add->gameObject()->AddComponent<CanvasGroup>();
    w->textHead = Label(e, "Head", add, {0, 166}, {800, 48}, 36, TextAnchor::MiddleCenter);
    w->containerCurrencyUI = CardRow(e, add, {0, 20}, 860);
    w->prefabCurrencyUI = card;
    // There is no close control in this window, so the press that closes it is also the one that
    // collects the reward.
    w->buttonNext = MakeButton(e, "ButtonNext", add, {0, -140}, "OK");
    // Credit first, then close; callers' listeners run after both.
    w->buttonNext->onClick.Bind<WindowsReward>(w, &WindowsReward::GetReward);
    w->buttonNext->onClick.Bind<WindowsReward>(w, &WindowsReward::CloseWindow);
    FocusScope::SetDefault(w->ui.Get(), w->buttonNext->gameObject());
    w->ui->SetActive(false);
    return w;
}

RectTransform* BuildAll(Engine& e) {
    RectTransform* root = Node(e, "ModalWindows", nullptr, false);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    // Has to stay above the sort order of a scene's own canvases, or the windows would open behind
    // them.
    canvas->sortOrder = 100;
    CurrencyUI* card = CurrencyCardTemplate(e);
    BuildWindowUpdate(e, root, card);
    BuildWindowsReward(e, root, card);
    // Built last, so it is drawn over the other two windows when they are open at the same time.
    BuildWindowMessage(e, root, card);
    return root;
}

}  // namespace ModalWindowsBuilder
