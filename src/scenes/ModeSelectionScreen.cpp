/*
 * Builds the screen for choosing a mode, a sortie and a difficulty and for starting or continuing
 * a game, and gives the PlayGame component the widgets it drives. The group tabs carry a factory
 * for the panels of the scrolling list, and PlayGame carries one for the reward cards; both keep
 * the scene pointer and make a new UiBuilder on every call, so the scene must outlive them. The
 * start buttons are created before the group tabs, because the tabs store which of them belong to
 * their mode. The list, the tabs, the info panel and the start buttons have a second placement for
 * a screen held upright.
 */
#include "scenes/ModeSelectionScreen.h"

#include "home_ui/ButtonNavigationComplexity.h"
#include "home_ui/ButtonNavigationMode.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/PanelModePlay.h"
#include "home_ui/PlayGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/MenuStyle.h"

namespace {
using namespace MenuStyle;
const glm::vec2 kTopLeft{0, 1};
// A panel is 84 high, which leaves 12 units between neighbours.
constexpr float kPanelStep = 96;

// A tab or difficulty button: a dark plate, a fill that lights when chosen, a label, an underline.
struct Tab {
    Button* button;
    Image* back;
    Image* rightLine;
    Text* text;
};
// Makes the look of a tab only: the caller adds the component for a group or a difficulty and
// binds the press.
Tab MakeTab(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
            const std::string& textId) {
    Button* b = MakeButton(ui, parent, name, kTopLeft, at, size, "", false, 26);
    RectTransform* r = b->gameObject()->GetComponent<RectTransform>();
    Image* back =
        ui.Bar(r, "Back", {0.5f, 0.5f}, {0, 0}, size - glm::vec2(12, 12), Color(0.56f, 0.38f, 1.0f, 0.45f), 0);
    back->raycastTarget = false;
    // In spite of its name this line runs along the bottom edge, 12 units short of the tab at
    // either end.
    Image* line = ui.Panel(r, "RightLine", {0.5f, 0}, {0, 4}, {size.x - 24, 4}, kGold);
    line->raycastTarget = false;
    line->gameObject()->SetActive(false);
    Text* label = LocalLabel(ui, r, "Text", {0.5f, 0.5f}, {0, 0}, size - glm::vec2(20, 10), textId, 26,
                             TextAnchor::MiddleCenter, kText);
    // The caption made with the button stays empty; the tab's own label is on top of the fill.
    if (Text* caption = Caption(b)) caption->gameObject()->SetActive(false);
    return {b, back, line, label};
}

CurrencyUI* RewardCard(UiBuilder& ui, RectTransform& parent, int index) {
    // The centres fall at 80, 250 and 420, so three cards end at 500 of the row's 580 units; a
    // fourth would reach 670.
    RectTransform* r =
        ui.Rect(&parent, "Reward_" + std::to_string(index), {0, 0.5f}, {80 + index * 170.0f, 0}, {160, 64});
    Image* plate = ui.Panel(r, "Plate", {0.5f, 0.5f}, {0, 0}, {160, 64}, Color(0.08f, 0.09f, 0.2f, 0.9f));
    plate->raycastTarget = false;
    auto* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {32, 0}, {46, 46}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {108, 0}, {96, 40}, "", 24, TextAnchor::MiddleLeft, kGold);
    return card;
}

PanelModePlay* ModePanel(UiBuilder& ui, RectTransform& content, int index) {
    // The first centre lies half a step below the top of the content and the others a full step
    // apart: -48, -144, -240.
    Button* b = MakeButton(ui, &content, "Panel_" + std::to_string(index), {0.5f, 1},
                           {0, -kPanelStep * 0.5f - index * kPanelStep}, {470, 84}, "", false, 26);
    RectTransform* r = b->gameObject()->GetComponent<RectTransform>();
    if (Text* caption = Caption(b)) caption->gameObject()->SetActive(false);
    auto* panel = r->gameObject()->AddComponent<PanelModePlay>();
    Image* back = b->gameObject()->GetComponent<Image>();
    // Drops the dark button sprite, which leaves a flat plate whose colour alone gives the panel
    // its look.
    back->sprite = {};
    panel->back = back;
    panel->nameText = ui.Label(r, "Name", {0, 0.5f}, {170, 0}, {300, 60}, "", 28, TextAnchor::MiddleLeft, kText);
    // One mark for each difficulty, from left to right. The order in the vector is the order of
    // the marks, so index 0 is the leftmost.
    for (int d = 0; d < 3; ++d) {
        Image* slot =
            ui.Panel(r, "Mark_" + std::to_string(d), {1, 0.5f}, {-120 + d * 40.0f, 0}, {28, 28}, Color(1, 1, 1, 0.18f));
        slot->raycastTarget = false;
        Image* fill = ui.Bar(slot->rectTransform(), "Fill", {0.5f, 0.5f}, {0, 0}, {28, 28}, kGold, 0);
        fill->raycastTarget = false;
        panel->fillCompliteComplexity.emplace_back(fill);
    }
    // Takes the strip from 150 to 10 units off the right edge, which also holds the three marks,
    // so showing both at once would overlap.
    Text* lock =
        LocalLabel(ui, r, "Lock", {1, 0.5f}, {-80, 0}, {140, 40}, "id_play_locked", 22, TextAnchor::MiddleCenter, kDim);
    panel->lockMark = lock->gameObject();
    b->onClick.Bind<PanelModePlay>(panel, &PanelModePlay::Press);
    return panel;
}
}  // namespace

namespace ModeSelectionScreen {

PlayGame* Build(Scene& scene, UiBuilder& ui, RectTransform& parent) {
    Scene* where = &scene;
    RectTransform* root = ui.Fill(&parent, "PlayGame");
    // The component sits on the root and the child below is what gets hidden, so PlayGame's own
    // object stays active while the screen is closed.
    auto* play = root->gameObject()->AddComponent<PlayGame>();
    RectTransform* screen = ui.Fill(root, "Ui");
    // Opaque: the home's pilot card and wallet stay behind this screen, and through a thinner
    // veil they read as ghosts under its title and back button.
    Image* veil = screen->gameObject()->AddComponent<Image>();
    veil->color = Color(0.02f, 0.03f, 0.08f, 1.0f);
    play->ui = screen->gameObject();

    LocalLabel(ui, screen, "Title", kTopLeft, {250, -50}, {420, 60}, "id_play_title", 40, TextAnchor::MiddleLeft,
               kCyan);
    Button* close = MakeButton(ui, screen, "ButtonClose", {1, 1}, {-110, -50}, {180, 64}, "id_play_back", false, 26);
    close->onClick.Bind<PlayGame>(play, &PlayGame::ClosePlayGameMenu);

    // The groups: campaign arcs in group 0, the dungeon modes in group 1.
    struct GroupSpec {
        const char* name;
        const char* textId;
        ModePlay::ModeType type;
        int group;
        float x;
    };
    // Tabs of one group stand 260 apart, 20 more than their width. Mode_Dange has the same x as
    // Mode_Company_1, so the two groups cannot be shown side by side.
    const GroupSpec groups[] = {
        {"Mode_Company_1", "id_play_group_company_1", ModePlay::ModeType::Company_1, 0, 150},
        {"Mode_Company_2", "id_play_group_company_2", ModePlay::ModeType::Company_2, 0, 410},
        {"Mode_Dange", "id_play_group_dange", ModePlay::ModeType::Dange, 1, 150},
    };

    // The list of mode panels: a masked view that scrolls vertically. This screen and the right
    // column end above the home's tab bar (98 units high), which is drawn over them.
    Image* view = Panel(ui, screen, "List", kTopLeft, {300, -393}, {520, 440});
    // Held upright the screen is one column, drawn 1.4 times as large: the list (taller, so more
    // sorties show at once), the difficulties, the description and the start buttons under it.
    constexpr float kUprightGrow = 1.4f;
    // Stores the upright placement only and leaves the one given at creation as it is. `size` is
    // meant before the growth: 520 by 560 is drawn as 728 by 784.
    auto upright = [](Component* c, glm::vec2 at, glm::vec2 size) {
        UprightPose::Set(*c->gameObject()->GetComponent<RectTransform>(),
                         UprightPose::At(kTopLeft, {0.5f, 0.5f}, at, size, kUprightGrow));
    };
    upright(view, {640, -572}, {520, 560});
    view->gameObject()->AddComponent<RectMask>();
    // Holds 16 panels, 1536 units in all; a panel with index 16 or more would lie below the end of
    // the content.
    RectTransform* content = ui.Rect(view->rectTransform(), "Content", {0.5f, 1}, {0, 0}, {500, 16 * kPanelStep});
    // Held by its top edge, so a different height would not move the first panel.
    content->pivot = {0.5f, 1};
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view->rectTransform();
    scroll->horizontal = false;
    play->scrollRectMission = scroll;
    play->containerPanels = content;

    // Difficulties, description, reward preview and the start buttons on the right.
    const char* complexityIds[] = {"id_complexity_0", "id_complexity_1", "id_complexity_2"};
    // The index serves as the text id's place and as the value of LevelComplexity, so the order of
    // the ids has to follow that enum from 0 to 2.
    for (int d = 0; d < 3; ++d) {
        Tab t = MakeTab(ui, screen, "Complexity_" + std::to_string(d), {700 + d * 190.0f, -190}, {176, 64},
                        complexityIds[d]);
        auto* c = t.button->gameObject()->AddComponent<ButtonNavigationComplexity>();
        c->levelComplexity = static_cast<LevelComplexity>(d);
        // The centres are 330, 640 and 950; drawn 1.4 times as large, the buttons are about 246
        // wide and stand 64 apart.
        upright(t.button, {330 + d * 310.0f, -1020}, {176, 64});
        c->back = t.back;
        c->rightLine = t.rightLine;
        c->text = t.text;
        c->backProgress = t.button->gameObject()->GetComponent<Image>();
        t.button->onClick.Bind<ButtonNavigationComplexity>(c, &ButtonNavigationComplexity::Press);
        play->navigationComplexities.emplace_back(c);
        // Starts hidden like the two start buttons; the pointer stored above lets PlayGame bring
        // it back.
        t.button->gameObject()->SetActive(false);
    }
    Image* info = Panel(ui, screen, "Info", kTopLeft, {890, -370}, {600, 260});
    RectTransform* ir = info->rectTransform();
    // The upright column leaves little room: the list ends at -964, the difficulties take about
    // -975 to -1065, this panel -1090 to -1454, and the start buttons begin near -1466. Making one
    // part taller means moving those below it.
    upright(info, {640, -1272}, {600, 260});
    play->descriptionModes =
        ui.Label(ir, "Description", {0.5f, 1}, {0, -70}, {560, 120}, "", 24, TextAnchor::UpperLeft, kText);
    LocalLabel(ui, ir, "RewardHead", {0, 0}, {120, 116}, {200, 36}, "id_play_reward", 22, TextAnchor::MiddleLeft, kDim);
    RectTransform* rewards = ui.Rect(ir, "Rewards", {0, 0}, {300, 60}, {580, 70});
    play->containerReward = rewards;
    // Copies the pointer `where` and not `ui`, a reference that need not be valid any more when
    // the rewards are filled in.
    play->prefabCurrency = [where](RectTransform& container, int index) {
        UiBuilder build(*where);
        return RewardCard(build, container, index);
    };
    (void)rewards;

    Button* start = MakeButton(ui, screen, "ButtonStart", kTopLeft, {760, -560}, {300, 92}, "id_play_start", true, 34);
    start->onClick.Bind<PlayGame>(play, &PlayGame::NewGame);
    Button* cont =
        MakeButton(ui, screen, "ButtonContinue", kTopLeft, {1060, -560}, {260, 92}, "id_play_continue", false, 28);
    cont->onClick.Bind<PlayGame>(play, &PlayGame::ContinueGame);
    // Enlarged, this button spans 290 to 710 and the next one 718 to 1082, which leaves 8 units
    // between them.
    upright(start, {500, -1530}, {300, 92});
    upright(cont, {900, -1530}, {260, 92});
    play->continueGame = cont;
    start->gameObject()->SetActive(false);
    cont->gameObject()->SetActive(false);

    for (const GroupSpec& g : groups) {
        Tab t = MakeTab(ui, screen, g.name, {g.x, -130}, {240, 60}, g.textId);
        // The factor widens the step of 260 to about 356, since the tabs are drawn 336 wide here;
        // the centres come to 245.5 and 601.7.
        upright(t.button, {40 + g.x * 1.37f, -130}, {240, 60});
        auto* b = t.button->gameObject()->AddComponent<ButtonNavigationMode>();
        b->modeType = g.type;
        b->back = t.back;
        b->rightLine = t.rightLine;
        b->text = t.text;
        b->backProgress = t.button->gameObject()->GetComponent<Image>();
        b->panelObject = t.button->gameObject();
        // Every group's tab is given the start button; only the Dange tab is given the continue
        // button as well.
        b->startButtons.emplace_back(start->gameObject());
        if (g.type == ModePlay::ModeType::Dange) b->startButtons.emplace_back(cont->gameObject());
        // Each panel is made by a builder that lives for this one call; the widgets stay behind in
        // the scene.
        b->prefabPanelMode = [where](RectTransform& container, int index) {
            UiBuilder build(*where);
            return ModePanel(build, container, index);
        };
        t.button->onClick.Bind<ButtonNavigationMode>(b, &ButtonNavigationMode::Press);
        (g.group == 0 ? play->navigationModesCompany : play->navigationModesDange).emplace_back(b);
    }
    // Hides the child that was handed over as `ui`, with the tabs, the list and the buttons in it.
    screen->gameObject()->SetActive(false);
    return play;
}

}  // namespace ModeSelectionScreen
