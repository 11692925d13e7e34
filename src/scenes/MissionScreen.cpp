/*
 * Lays out the mission list with its category tabs and binds the widgets to the components that
 * run them. Build makes the screen, a masked scrolling list and the tabs; every tab gets a factory
 * that makes a mission panel from a container and an index, and every panel gets a similar one for
 * its reward cards. The factories fill in no mission data: they create empty widgets, store
 * pointers to them in the component and return it. They may run long after Build has returned, so
 * they hold the scene pointer and make a UiBuilder of their own, and the scene must outlive them.
 */
#include "scenes/MissionScreen.h"

#include "home_ui/ButtonNavigationMission.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/MissionMenu.h"
#include "home_ui/PanelMission.h"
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
// Anchors run from the bottom left with y upwards, so places measured from this corner have a
// positive x and a negative y.
const glm::vec2 kTopLeft{0, 1};
// A panel is 100 units high, which leaves a gap of 12 between neighbours.
constexpr float kPanelStep = 112;

// Three cards fit between the description and the claim button; a module's card shows its name,
// which shrinks onto two lines rather than running under the button.
CurrencyUI* RewardCard(UiBuilder& ui, RectTransform& parent, int index) {
    // The centres fall at 45, 137 and 229, so three cards end at 274 of the row's 302 units; a
    // fourth would run past it.
    RectTransform* r =
        ui.Rect(&parent, "Reward_" + std::to_string(index), {0, 0.5f}, {45 + index * 92.0f, 0}, {90, 50});
    auto* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {19, 0}, {34, 34}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {79, 0}, {78, 30}, "", 22, TextAnchor::MiddleLeft, kGold);
    card->value->bestFit = true;
    card->value->minSize = 10;
    return card;
}

PanelMission* MissionPanel(Scene* scene, RectTransform& content, int index) {
    UiBuilder ui(*scene);
    // The first centre lies half a step below the top of the content and the others a full step
    // apart: -56, -168, -280.
    Image* back = ui.Panel(&content, "Mission_" + std::to_string(index), {0.5f, 1},
                           {0, -kPanelStep * 0.5f - index * kPanelStep}, {900, 100}, Color(0.12f, 0.14f, 0.3f, 0.92f));
    RectTransform* r = back->rectTransform();
    auto* panel = r->gameObject()->AddComponent<PanelMission>();
    panel->back = back;
    // The description keeps left of the rewards; a long one (Russian) takes two lines and shrinks.
    panel->description =
        ui.Label(r, "Description", {0, 1}, {205, -32}, {372, 56}, "", 24, TextAnchor::MiddleLeft, kText);
    panel->description->bestFit = true;
    panel->description->minSize = 16;
    Image* track = ui.Panel(r, "Track", {0, 0}, {135, 24}, {240, 16}, Color(1, 1, 1, 0.15f));
    track->raycastTarget = false;
    panel->fillPrograss = ui.Bar(track->rectTransform(), "Fill", {0.5f, 0.5f}, {0, 0}, {240, 16}, kCyan, 0);
    panel->fillPrograss->raycastTarget = false;
    panel->textProgress = ui.Label(r, "Progress", {0, 0}, {325, 24}, {130, 30}, "", 22, TextAnchor::MiddleLeft, kDim);
    // The columns of the 900 wide panel are packed closely: the description ends at 391, this row
    // takes 392 to 694 and the claim button starts at 695. Widening one means moving the others.
    RectTransform* rewards = ui.Rect(r, "Rewards", {1, 0.5f}, {-357, 0}, {302, 60});
    panel->containerCurrency = rewards;
    // Captures the scene and not `ui`, which is a local of this function and gone by the time
    // cards are asked for.
    panel->prefabCurrency = [scene](RectTransform& container, int i) {
        UiBuilder build(*scene);
        return RewardCard(build, container, i);
    };
    // Made without a text id, because the panel receives the caption itself and a bound id would
    // compete with what it writes there.
    Button* claim = MakeButton(ui, r, "ButtonClaim", {1, 0.5f}, {-110, 0}, {190, 72}, "", true, 26);
    panel->button = claim;
    panel->buttoText = Caption(claim);
    panel->buttonImage = claim->gameObject()->GetComponent<Image>();
    claim->onClick.Bind<PanelMission>(panel, &PanelMission::GetRewardMission);
    return panel;
}
}  // namespace

namespace MissionScreen {

MissionMenu* Build(Scene& scene, UiBuilder& ui, RectTransform& parent) {
    Scene* where = &scene;
    RectTransform* root = ui.Fill(&parent, "Missions");
    auto* menu = root->gameObject()->AddComponent<MissionMenu>();
    RectTransform* screen = ui.Fill(root, "Ui");
    // Opaque: the home's pilot card and wallet stay behind this screen, and through a thinner
    // veil they read as ghosts under its title and back button.
    Image* veil = screen->gameObject()->AddComponent<Image>();
    veil->color = Color(0.02f, 0.03f, 0.08f, 1.0f);
    // The component sits on the root and only this child is switched on and off, so hiding the
    // screen leaves the menu's own object active.
    menu->ui = screen->gameObject();

    LocalLabel(ui, screen, "Title", kTopLeft, {200, -50}, {320, 60}, "id_missions_title", 40, TextAnchor::MiddleLeft,
               kCyan);
    Button* close = MakeButton(ui, screen, "ButtonClose", {1, 1}, {-110, -50}, {180, 64}, "id_play_back", false, 26);
    close->onClick.Bind<MissionMenu>(menu, &MissionMenu::CloseMissionMenu);

    Image* view = Panel(ui, screen, "List", kTopLeft, {740, -380}, {940, 480});
    // Held upright the tabs make a row under the title and the list takes the height below them,
    // drawn 1.3 times as large.
    UprightPose::Set(*view->rectTransform(), UprightPose::At(kTopLeft, {0.5f, 1}, {640, -230}, {940, 1280}, 1.3f));
    view->gameObject()->AddComponent<RectMask>();
    // Holds 20 panels, 2240 units in all; a panel with index 20 or more would lie below the end of
    // the content.
    RectTransform* content = ui.Rect(view->rectTransform(), "Content", {0.5f, 1}, {0, -10}, {920, 20 * kPanelStep});
    // Held by its top edge, so a different height grows the content downwards and leaves the first
    // panel in place.
    content->pivot = {0.5f, 1};
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view->rectTransform();
    scroll->horizontal = false;
    menu->container = content;

    // Story and contracts first: they are what a new pilot has; then the timed sets.
    struct TabSpec {
        const char* name;
        const char* textId;
        Mission::MissionCategory category;
    };
    // The numbers in the text ids do not follow the order on screen, so move a tab by moving its
    // whole row.
    const TabSpec tabs[] = {
        {"Tab_Story", "id_mission_tab_3", Mission::MissionCategory::Story},
        {"Tab_Daily", "id_mission_tab_0", Mission::MissionCategory::Daily},
        {"Tab_Weekly", "id_mission_tab_1", Mission::MissionCategory::Weekly},
        {"Tab_Monthly", "id_mission_tab_2", Mission::MissionCategory::Monthly},
        {"Tab_Contract", "id_mission_tab_4", Mission::MissionCategory::Contract},
    };
    // The count is written out and has to match the rows of the table above.
    for (int i = 0; i < 5; ++i) {
        Button* b = MakeButton(ui, screen, tabs[i].name, kTopLeft, {140, -170 - i * 100.0f}, {230, 84}, "", false, 26);
        RectTransform* r = b->gameObject()->GetComponent<RectTransform>();
        // Five steps of 256 fill a width of 1280: the centres run from 128 to 1152, with 26 units
        // between tabs.
        UprightPose::Set(*r, UprightPose::At(kTopLeft, {0.5f, 0.5f}, {128 + i * 256.0f, -160}, {230, 84}));
        // The tab's own label is added further down, so this search cannot find and hide it.
        if (Text* caption = Caption(b)) caption->gameObject()->SetActive(false);
        auto* tab = r->gameObject()->AddComponent<ButtonNavigationMission>();
        tab->missionCategory = tabs[i].category;
        tab->backProgress = b->gameObject()->GetComponent<Image>();
        // Starts with a fill of 0, so nothing of it shows until the tab sets an amount.
        tab->back = ui.Bar(r, "Back", {0.5f, 0.5f}, {0, 0}, {218, 72}, Color(0.56f, 0.38f, 1.0f, 0.45f), 0);
        tab->back->raycastTarget = false;
        tab->text = LocalLabel(ui, r, "Text", {0.5f, 0.5f}, {0, 10}, {200, 40}, tabs[i].textId, 26,
                               TextAnchor::MiddleCenter, kText);
        Image* barTrack = ui.Panel(r, "BarTrack", {0.5f, 0}, {0, 16}, {180, 8}, Color(1, 1, 1, 0.15f));
        barTrack->raycastTarget = false;
        tab->fillProgress = ui.Bar(barTrack->rectTransform(), "Fill", {0.5f, 0.5f}, {0, 0}, {180, 8}, kGold, 0);
        tab->fillProgress->raycastTarget = false;
        tab->iconFill = ui.Bar(r, "IconFill", {0, 0.5f}, {16, 10}, {12, 40}, kGold, 0);
        // This strip is 12 wide and 40 high, so it fills along its height, unlike the progress bar
        // above.
        tab->iconFill->fillMethod = Image::FillMethod::Vertical;
        tab->iconFill->raycastTarget = false;
        tab->rightLine = ui.Panel(r, "RightLine", {1, 0.5f}, {-3, 0}, {6, 72}, kGold);
        tab->rightLine->raycastTarget = false;
        tab->rightLine->gameObject()->SetActive(false);
        // `where` is copied into the factory; capturing by reference would leave it pointing at a
        // local of Build.
        tab->prefabPanelMission = [where](RectTransform& container, int index) {
            return MissionPanel(where, container, index);
        };
        b->onClick.Bind<ButtonNavigationMission>(tab, &ButtonNavigationMission::Press);
        menu->navigationMissions.emplace_back(tab);
    }
    screen->gameObject()->SetActive(false);
    return menu;
}

}  // namespace MissionScreen
