/*
 * Builds the window that shows one item, as a home form with action buttons or as a read-only
 * form, both from the same layout. Shell creates that layout and stores its parts in the fields of
 * whichever window component it is given; the home form then adds its buttons to the panel Shell
 * hands back. A window comes out closed: its visible part is inactive, while the component sits on
 * the canvas root above it. The currency card wiring is a separate last step, because it reaches
 * just the cards and templates that exist when it runs.
 */
#include "scenes/ItemWindowsBuilder.h"

#include "home_ui/ControllerModuleUI.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/InfoModuleUI.h"
#include "home_ui/ModalWindow.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/MenuStyle.h"
#include "scenes/ModalWindowsBuilder.h"

namespace ItemWindowsBuilder {
namespace {
using namespace MenuStyle;

// Made in the template scene, so it is no part of the screen itself. The name and the value are
// each 220 wide and centred 110 in from their own edge, so they meet in the middle of the 440 row
// without overlapping.
InfoModuleParametrUI* RowTemplate(Engine& engine) {
    UiBuilder ui(engine.TemplateScene());
    RectTransform* r = ui.Rect(nullptr, "Stat", {0.5f, 0.5f}, {0, 0}, {440, 34});
    auto* row = r->gameObject()->AddComponent<InfoModuleParametrUI>();
    row->nameParametr = ui.Label(r, "Name", {0, 0.5f}, {110, 0}, {220, 34}, "", 22, TextAnchor::MiddleLeft, kDim);
    row->value = ui.Label(r, "Value", {1, 0.5f}, {-110, 0}, {220, 34}, "", 22, TextAnchor::MiddleRight, kText);
    return row;
}

// The shared window: icon, texts, stat rows, perks and the box-contents row.
template <class W>
W* Shell(Engine& engine, const std::string& name, RectTransform*& panelOut, int sortOrder = 60) {
    // W must offer the fields filled in below and a CloseInfo method; a new window type that lacks
    // one of them will not compile.
    UiBuilder ui(engine.ActiveScene());
    Canvas* canvas = ui.MakeCanvas(name, {1280, 720}, sortOrder);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    RectTransform* dim = ui.Fill(root, "Ui");
    // Only this child is switched off. The root stays active, so the component added to it below
    // is not disabled along with the closed window.
    dim->gameObject()->SetActive(false);
    dim->gameObject()->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.03f, 0.7f);
    auto* w = root->gameObject()->AddComponent<W>();
    w->ui = dim->gameObject();
    // Opaque, as the other windows: the storage cells and figures behind it read through otherwise.
    Image* panel = Panel(ui, dim, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 600}, kWindowPanel);
    panel->gameObject()->AddComponent<InterfaceScaled>();
    RectTransform* p = panel->rectTransform();
    panelOut = p;
    Image* frame = ui.Panel(p, "IconBack", {0, 1}, {120, -120}, {170, 170}, Color(0.08f, 0.1f, 0.22f, 1),
                            SpriteLibrary::ForUi("Sprites/UI/Panel"));
    frame->raycastTarget = false;
    RectTransform* fr = frame->rectTransform();
    // The first pass fills the active pair, the second the passive pair, both centred in the same
    // frame. In the 160 outline the active icon (140) leaves a margin of 10 on each side, the
    // passive one (120) a margin of 20.
    for (bool active : {true, false}) {
        Image* outline =
            ui.Panel(fr, active ? "OutlineActive" : "OutlinePassive", {0.5f, 0.5f}, {0, 0}, {160, 160}, Color::White());
        Image* icon = ui.Panel(fr, active ? "IconActive" : "IconPassive", {0.5f, 0.5f}, {0, 0},
                               {active ? 140.0f : 120.0f, active ? 140.0f : 120.0f}, Color::White());
        outline->raycastTarget = icon->raycastTarget = false;
        (active ? w->outlineActive : w->outlinePassive) = outline;
        (active ? w->iconActive : w->iconPassive) = icon;
    }
    w->headText = ui.Label(p, "Head", {0, 1}, {470, -50}, {560, 52}, "", 36, TextAnchor::MiddleLeft, kCyan);
    w->levelText = ui.Label(p, "Level", {0, 1}, {470, -96}, {560, 36}, "", 26, TextAnchor::MiddleLeft, kGold);
    Text* desc = ui.Label(p, "Description", {0, 1}, {470, -160}, {560, 90}, "", 22, TextAnchor::UpperLeft, kText);
    desc->bestFit = true;
    desc->minSize = 14;
    w->descriptionText = desc;
    RectTransform* params = ui.Rect(p, "Params", {0, 1}, {470, -250}, {520, 200});
    // With the pivot at the top, y = -250 is the list's upper edge, so it runs from 250 to 450
    // below the panel's top. A centred pivot would start it at 150, over the description, which
    // ends at 205.
    params->pivot = {0.5f, 1};
    auto* list = params->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->spacing = 2;
    w->containerParams = params->transform();
    w->parametrPrefabUI = RowTemplate(engine);
    Text* perks = ui.Label(p, "Perks", {0, 1}, {140, -330}, {240, 150}, "", 20, TextAnchor::UpperLeft, kGold);
    perks->bestFit = true;
    perks->minSize = 12;
    w->perkText = perks;
    // A box can hold two dozen entries: the row scrolls sideways inside the window (drag it, or
    // the focus ring brings a card into view) instead of running out past the window's edge.
    Image* rewardBack = ui.Panel(p, "Reward", {0.5f, 0}, {0, 200}, {860, 150}, Color(0, 0, 0, 0));
    RectTransform* reward = rewardBack->rectTransform();
    reward->gameObject()->AddComponent<RectMask>();
    w->rewardUI = reward->gameObject();
    // The cards sit in a child of their own because scrolling moves the content, while the mask
    // and viewport around it must stay still.
    RectTransform* row = ui.Rect(reward, "Cards", {0.5f, 0.5f}, {0, 0}, {860, 150});
    auto* scroll = reward->gameObject()->AddComponent<ScrollRect>();
    scroll->content = row;
    scroll->viewport = reward;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 6;
    h->childAlignment = TextAnchor::MiddleCenter;
    w->containerReward = row->transform();
    w->currencyUIPrefab = ModalWindowsBuilder::CurrencyCardTemplate(engine);
    // The strip covers 325 to 475 below the panel's top, across the stats list, so it should be on
    // only when the box contents replace the stats.
    reward->gameObject()->SetActive(false);
    Button* close = MakeButton(ui, p, "ButtonClose", {1, 1}, {-44, -44}, {64, 64}, "", false, 28);
    Caption(close)->SetText("X");
    close->onClick.Bind<W>(w, &W::CloseInfo);
    // Its OK: Enter closes a window opened to read, and the arrows reach its actions from there.
    FocusScope::SetDefault(w->ui.Get(), close->gameObject());
    return w;
}
}  // namespace

ControllerModuleUI* BuildControllerModuleUI(Engine& engine) {
    RectTransform* p = nullptr;
    auto* w = Shell<ControllerModuleUI>(engine, "ItemWindow", p);
    UiBuilder ui(engine.ActiveScene());
    // Each entry ties a caption to its handler and to the window field that keeps the button,
    // through member pointers, so the loop below needs no case per action.
    struct B {
        const char* name;
        const char* id;
        void (ControllerModuleUI::*fn)();
        Handle<Button> ControllerModuleUI::*field;
        bool primary;
    } buttons[] = {
        {"ButtonOpen", "id_open", &ControllerModuleUI::OpenItem, &ControllerModuleUI::buttonOpen, true},
        {"ButtonUpdate", "id_update_item", &ControllerModuleUI::UpdateModule, &ControllerModuleUI::buttonUpdate, true},
        {"ButtonPutInShip", "id_item_put_in_ship", &ControllerModuleUI::PutItem, &ControllerModuleUI::buttonPutInShip,
         true},
        {"ButtonTakeOff", "id_item_take_off", &ControllerModuleUI::TakeOffItem,
         &ControllerModuleUI::buttonTakeOffFromShip, false},
        {"ButtonDelete", "id_item_delete", &ControllerModuleUI::DeleteModule, &ControllerModuleUI::buttonDelete, false},
    };
    // Spans 18 to 102 above the panel's bottom edge, clear of the reward strip, which starts at
    // 125.
    RectTransform* bar = ui.Rect(p, "Buttons", {0.5f, 0}, {0, 60}, {860, 84});
    auto* h = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 12;
    h->childAlignment = TextAnchor::MiddleCenter;
    // Buttons keep their own 200 width. With gaps of 12, four take 836 of the bar's 860; five
    // would take 1048.
    h->childControlWidth = false;
    for (const B& b : buttons) {
        Button* button = MakeButton(ui, bar, b.name, {0.5f, 0.5f}, {0, 0}, {200, 76}, b.id, b.primary, 24);
        button->onClick.Bind<ControllerModuleUI>(w, b.fn);
        w->*(b.field) = button;
    }
    return w;
}

// Shell already makes the whole window, so the panel it hands back goes unused. Sort order 110
// replaces the default 60 that the home window keeps.
InfoModuleUI* BuildInfoModuleUI(Engine& engine, const char* name) {
    RectTransform* p = nullptr;
    return Shell<InfoModuleUI>(engine, name, p, 110);
}

// Call it after the windows are built. A second call replaces the callbacks, so the cards then
// open the window passed last.
void WireCurrencyCards(Engine& engine, InfoModuleUI& window) {
    // The callbacks hold a handle, not the reference, since cards may outlive the window; a tap
    // then does nothing.
    Handle<InfoModuleUI> wh(&window);
    auto wire = [wh](CurrencyUI* card) {
        // A window without a card template passes null here.
        if (!card) return;
        card->openItemInfo = [wh](const ItemRef& item) {
            if (InfoModuleUI* w = wh.Get()) w->OpenInfo(item);
        };
    };
    for (Transform* root : engine.ActiveScene().RootTransforms()) {
        GameObject* go = root->gameObject();
        // Inactive objects are included, as windows are built hidden and their cards would
        // otherwise be missed.
        for (CurrencyUI* card : go->GetComponentsInChildren<CurrencyUI>(true)) wire(card);
        // Templates need not sit under a root of this scene, so they are reached through the
        // fields that point to them.
        for (ModalWindow* modal : go->GetComponentsInChildren<ModalWindow>(true)) wire(modal->prefabCurrencyUI.Get());
        for (WindowInfoItem* w : go->GetComponentsInChildren<WindowInfoItem>(true)) wire(w->currencyUIPrefab.Get());
    }
}
}  // namespace ItemWindowsBuilder
