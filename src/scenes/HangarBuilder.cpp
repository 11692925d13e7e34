#include "scenes/HangarBuilder.h"

#include "home_ui/Hangar.h"
#include "home_ui/InventoryUI.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/MenuStyle.h"

namespace HangarBuilder {
using namespace MenuStyle;

Hangar* Build(Engine& engine, InventoryUI* inventory) {
    UiBuilder ui(engine.ActiveScene());
    Canvas* canvas = ui.MakeCanvas("Hangar", {1280, 720}, 40);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    auto* h = root->gameObject()->AddComponent<Hangar>();
    h->inventory = inventory;
    RectTransform* screen = ui.Fill(root, "Ui");
    // Built hidden, so that its texts wake configured when it first opens.
    screen->gameObject()->SetActive(false);
    h->ui = screen->gameObject();
    // The screen is dark all round the window through which the ship on show is seen (the show
    // panel), and takes every touch so nothing under it reacts.
    screen->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    // The strips follow the screen's edges at any shape; the window is the show panel's rectangle
    // (600 x 520 canvas units, its left edge 40 units in, its middle 10 units above the centre).
    // They hang under one rectangle over the whole screen: a backdrop, not widgets beside the rest.
    RectTransform* veil = ui.Fill(screen, "Veil");
    auto strip = [&](const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 at,
                     glm::vec2 size) -> RectTransform* {
        Image* i = ui.Panel(veil, name, {0, 0}, {0, 0}, {0, 0}, kScreenBack);
        i->raycastTarget = false;
        RectTransform* r = i->rectTransform();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return r;
    };
    RectTransform* veilLeft = strip("VeilLeft", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {40, 0});
    RectTransform* veilRight = strip("VeilRight", {0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-640, 0});
    RectTransform* veilBottom = strip("VeilBottom", {0, 0}, {0, 0.5f}, {0.5f, 0}, {340, 0}, {600, -250});
    RectTransform* veilTop = strip("VeilTop", {0, 0.5f}, {0, 1}, {0.5f, 1}, {340, 0}, {600, -270});
    // Held upright, the show window is drawn 1.4 times as large (840 x 728 units) just above the
    // middle of the screen, near the camera's axis, where the wide upright view does not bend the
    // ship; the figures stand under it and the strips frame the window there.
    constexpr float kUprightGrow = 1.4f;
    constexpr float kUprightLift = 250.0f;  // the window's middle above the screen's
    const float uprightAbove = kUprightLift + 260.0f * kUprightGrow;
    const float uprightBelow = 260.0f * kUprightGrow - kUprightLift;
    const float uprightSide = 640.0f - 300.0f * kUprightGrow;
    auto uprightStrip = [](RectTransform* r, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 size) {
        UprightPose::Pose p;
        p.anchorMin = anchorMin;
        p.anchorMax = anchorMax;
        p.pivot = pivot;
        p.sizeDelta = size;
        UprightPose::Set(*r, p);
    };
    uprightStrip(veilLeft, {0, 0}, {0, 1}, {0, 0.5f}, {uprightSide, 0});
    uprightStrip(veilRight, {1, 0}, {1, 1}, {1, 0.5f}, {uprightSide, 0});
    uprightStrip(veilTop, {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -uprightAbove});
    uprightStrip(veilBottom, {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, -uprightBelow});
    LocalLabel(ui, screen, "Head", {0, 1}, {240, -40}, {420, 56}, "id_hangar_head", 40, TextAnchor::MiddleLeft, kCyan);

    // The ship on show between the carousel arrows.
    Image* show = Panel(ui, screen, "Show", {0, 0.5f}, {340, 10}, {600, 520}, Color(0.05f, 0.08f, 0.2f, 0.18f));
    RectTransform* sr = show->rectTransform();
    UprightPose::Set(*sr, UprightPose::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, kUprightLift}, {600, 520}, kUprightGrow));
    h->showWindow = sr;
    h->nameShip = LocalLabel(ui, sr, "Name", {0.5f, 1}, {0, -44}, {520, 52}, "", 38, TextAnchor::MiddleCenter, kText);
    h->rangText = LocalLabel(ui, sr, "Grade", {0, 1}, {100, -96}, {140, 36}, "", 26, TextAnchor::MiddleLeft, kGold);
    h->levelText = LocalLabel(ui, sr, "Level", {1, 1}, {-130, -96}, {200, 36}, "", 26, TextAnchor::MiddleRight, kGold);
    Text* lock = LocalLabel(ui, sr, "Locked", {0.5f, 0.5f}, {0, 10}, {400, 44}, "id_access_limited", 30,
                            TextAnchor::MiddleCenter, kDanger);
    h->lockText = lock;
    Text* desc =
        LocalLabel(ui, sr, "Description", {0.5f, 0}, {0, 80}, {540, 100}, "", 22, TextAnchor::UpperCenter, kDim);
    desc->bestFit = true;
    desc->minSize = 14;
    h->descriptionShip = desc;
    Button* prev = MakeButton(ui, sr, "ButtonPrevious", {0, 0.5f}, {40, 10}, {64, 120}, "", false, 40);
    Caption(prev)->SetText("<");
    prev->onClick.Bind<Hangar>(h, &Hangar::PreviousShip);
    Button* next = MakeButton(ui, sr, "ButtonNext", {1, 0.5f}, {-40, 10}, {64, 120}, "", false, 40);
    Caption(next)->SetText(">");
    next->onClick.Bind<Hangar>(h, &Hangar::NextShip);
    // Into the viewing mode: the ship alone in the middle of the screen, turned by dragging.
    Button* view = MakeButton(ui, sr, "ButtonShowShip", {1, 1}, {-90, -150}, {140, 52}, "id_hangar_view", false, 22);
    view->onClick.Bind<Hangar>(h, &Hangar::ShowShip);
    h->buttonShowShip = view;

    // Ratings and figures on the right.
    Image* info = Panel(ui, screen, "Info", {1, 0.5f}, {-320, 10}, {580, 520});
    RectTransform* ir = info->rectTransform();
    UprightPose::Set(*ir, UprightPose::At({0.5f, 0.5f}, {0.5f, 1}, {0, -uprightBelow - 22}, {580, 520}, kUprightGrow));
    const char* ratingIds[3] = {"id_vitality", "id_fighting_strength", "id_maneuverability"};
    for (int i = 0; i < 3; ++i) {
        const float y = -50 - 50.0f * static_cast<float>(i);
        LocalLabel(ui, ir, std::string("Rating") + std::to_string(i), {0, 1}, {120, y}, {200, 36}, ratingIds[i], 22,
                   TextAnchor::MiddleLeft, kDim);
        ui.Panel(ir, std::string("RatingBack") + std::to_string(i), {0, 1}, {350, y}, {240, 18},
                 Color(0.1f, 0.12f, 0.25f, 1))
            ->raycastTarget = false;
        Image* bar = ui.Bar(ir, std::string("RatingBar") + std::to_string(i), {0, 1}, {350, y}, {240, 18}, kCyan, 0);
        bar->raycastTarget = false;
        h->ratingBars.emplace_back(bar);
        h->ratingValues.emplace_back(LocalLabel(ui, ir, std::string("RatingValue") + std::to_string(i), {1, 1},
                                                {-50, y}, {70, 36}, "", 22, TextAnchor::MiddleRight, kText));
    }
    h->statsText = LocalLabel(ui, ir, "Stats", {0, 1}, {160, -350}, {280, 320}, "", 19, TextAnchor::UpperLeft, kText);
    h->statsMoreText =
        LocalLabel(ui, ir, "StatsMore", {1, 1}, {-140, -350}, {260, 320}, "", 19, TextAnchor::UpperLeft, kText);

    Button* up = MakeButton(ui, screen, "ButtonUpShip", {0, 0}, {170, 56}, {300, 80}, "", true, 28);
    up->onClick.Bind<Hangar>(h, &Hangar::PressUpShip);
    h->buttonUpShip = up;
    // Held upright the three buttons share the bottom edge, drawn larger.
    UprightPose::Set(*up->gameObject()->GetComponent<RectTransform>(),
                     UprightPose::At({0, 0}, {0.5f, 0.5f}, {215, 76}, {300, 80}, 1.3f));
    h->captionUpShip = Caption(up);
    Button* select = MakeButton(ui, screen, "ButtonChangeShip", {0, 0}, {490, 56}, {300, 80}, "", false, 26);
    select->onClick.Bind<Hangar>(h, &Hangar::ChangeShip);
    h->buttonChangeShip = select;
    UprightPose::Set(*select->gameObject()->GetComponent<RectTransform>(),
                     UprightPose::At({0.5f, 0}, {0.5f, 0.5f}, {0, 76}, {300, 80}, 1.3f));
    h->captionChangeShip = Caption(select);
    Button* fit =
        MakeButton(ui, screen, "ButtonInventory", {1, 0}, {-470, 56}, {300, 80}, "id_hangar_fitting", true, 28);
    fit->onClick.Bind<Hangar>(h, &Hangar::OpenInventary);
    h->buttonInventary = fit;
    UprightPose::Set(*fit->gameObject()->GetComponent<RectTransform>(),
                     UprightPose::At({1, 0}, {0.5f, 0.5f}, {-215, 76}, {300, 80}, 1.3f));
    Button* back = MakeButton(ui, screen, "ButtonBack", {1, 1}, {-110, -46}, {180, 68}, "id_inventory_back", false, 26);
    back->onClick.Bind<Hangar>(h, &Hangar::CloseHangar);

    // The viewing mode's layer: nothing but the hint, over a veil that takes the touches.
    RectTransform* viewing = ui.Fill(root, "Viewing");
    viewing->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    LocalLabel(ui, viewing, "Hint", {0.5f, 0}, {0, 150}, {900, 40}, "id_hangar_view_hint", 24, TextAnchor::MiddleCenter,
               kDim)
        ->raycastTarget = false;
    viewing->gameObject()->SetActive(false);
    h->viewingUi = viewing->gameObject();
    return h;
}
}  // namespace HangarBuilder
