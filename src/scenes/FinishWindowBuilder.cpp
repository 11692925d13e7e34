/*
 * Builds the finish window in code: it makes the canvas, attaches WindowFinishGame to its root and
 * hands that component the labels, images, buttons and areas it works with. Value labels start
 * empty and the factor bar starts at zero, while fixed captions are made from text ids. The root
 * is inactive during the build and is switched on last, after the inner Ui object has been
 * switched off. The window component thus ends up on an active object with its visible part
 * hidden.
 */
#include "scenes/FinishWindowBuilder.h"

#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowFinishGame.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/ModalWindowsBuilder.h"

namespace {
using namespace MenuStyle;

CurrencyUI* Card(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at) {
    // Taking positions as centres, the icon covers 5 to 55 of the card's 200 units and the value
    // 60 to 200, so the two do not overlap.
    RectTransform* r = ui.Rect(parent, name, {0.5f, 0.5f}, at, {200, 60});
    auto* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {30, 0}, {50, 50}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {130, 0}, {140, 44}, "", 30, TextAnchor::MiddleLeft, kGold);
    return card;
}
}  // namespace

namespace FinishWindowBuilder {

WindowFinishGame* Build(Engine& engine) {
    UiBuilder ui(engine.ActiveScene());
    Canvas* canvas = ui.MakeCanvas("FinishWindow", {1280, 720}, 90);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // The window's fields are filled step by step below, so its object stays inactive until all of
    // them are set.
    root->gameObject()->SetActive(false);
    auto* w = root->gameObject()->AddComponent<WindowFinishGame>();
    RectTransform* u = ui.Fill(root, "Ui");
    // Much larger than the 1280 by 720 canvas, so the dimming still reaches the edges where a
    // screen shows more than that area.
    ui.Panel(u, "Dim", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Color(0.01f, 0.01f, 0.04f, 0.78f));
    Image* panel = Panel(ui, u, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 600});
    panel->gameObject()->AddComponent<InterfaceScaled>();
    RectTransform* p = panel->rectTransform();
    w->headText = ui.Label(p, "Head", {0.5f, 1}, {0, -52}, {900, 70}, "", 50, TextAnchor::MiddleCenter, kGold);

    // Statistics, two columns of captions and values on the left.
    struct Row {
        const char* name;
        const char* id;
        // Points to the window's field that takes this row's value label, so one assignment in the
        // loop can fill a different field for each row.
        Handle<Text> WindowFinishGame::*field;
    };
    const Row rows[] = {
        {"Kills", "id_finish_kills", &WindowFinishGame::countEnemyDestroy},
        {"Stars", "id_finish_stars", &WindowFinishGame::pointComplite},
        {"Time", "id_finish_time", &WindowFinishGame::timeGame},
        {"Damage", "id_finish_damage", &WindowFinishGame::damage},
        {"Hull", "id_stat_hull", &WindowFinishGame::procHpPlayer},
        {"Armor", "id_stat_armor", &WindowFinishGame::procArmorPlayer},
        {"Scrap", "id_finish_scrap", &WindowFinishGame::getCurrencyInternal},
        {"Exp", "id_finish_exp", &WindowFinishGame::getExp},
    };
    // The figures and the conversion end above the hold's box under them.
    RectTransform* stats = ui.Rect(p, "Stats", {0, 1}, {250, -230}, {440, 260});
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Rows step down by 32 from 110, so the eighth is at 110 - 7 * 32 = -114. Its caption, 32
        // high, then ends at -130, the lower edge of the 260 high area; a ninth row would fall
        // outside it.
        const float y = 110 - static_cast<float>(i) * 32;
        LocalLabel(ui, stats, std::string(rows[i].name) + "Label", {0.5f, 0.5f}, {-80, y}, {270, 32}, rows[i].id, 22,
                   TextAnchor::MiddleLeft, kDim);
        w->*(rows[i].field) = ui.Label(stats, std::string(rows[i].name) + "Value", {0.5f, 0.5f}, {140, y}, {160, 36},
                                       "", 26, TextAnchor::MiddleRight, kText);
    }

    // The conversion on the right: run currency -> credits at the factor.
    RectTransform* convert = ui.Rect(p, "Convert", {1, 1}, {-250, -240}, {440, 260});
    LocalLabel(ui, convert, "Head", {0.5f, 0.5f}, {0, 100}, {420, 40}, "id_finish_convert", 26,
               TextAnchor::MiddleCenter, kCyan);
    // The two cards are 200 wide and centred at -110 and 110, which leaves a gap of 20 around the
    // middle, where the arrow stands.
    w->internalCurrency = Card(ui, convert, "Internal", {-110, 40});
    ui.Label(convert, "Arrow", {0.5f, 0.5f}, {0, 40}, {40, 40}, ">", 32, TextAnchor::MiddleCenter, kDim);
    w->commonCurrency = Card(ui, convert, "Common", {110, 40});
    // Has the same place and size as the bar made next, so the part that the bar leaves unfilled
    // shows as a dark track.
    Image* back = ui.Panel(convert, "FactorBack", {0.5f, 0.5f}, {-30, -30}, {300, 16}, Color(0.15f, 0.17f, 0.32f, 1),
                           SpriteLibrary::ForUi("Sprites/UI/White"));
    back->raycastTarget = false;
    Image* fill = ui.Bar(convert, "FactorFill", {0.5f, 0.5f}, {-30, -30}, {300, 16}, kGold, 0);
    fill->sprite = SpriteLibrary::ForUi("Sprites/UI/White");
    w->fillCofConvert = fill;
    w->cofConvertText =
        ui.Label(convert, "Factor", {0.5f, 0.5f}, {170, -30}, {80, 36}, "", 28, TextAnchor::MiddleLeft, kText);
    // The button is made with an empty caption id; the window receives the caption itself through
    // textButtonAd.
    Button* ad = MakeButton(ui, convert, "ButtonAd", {0.5f, 0.5f}, {0, -90}, {380, 64}, "", false, 24);
    ad->onClick.Bind<WindowFinishGame>(w, &WindowFinishGame::ShowAd);
    w->buttonAd = ad;
    w->textButtonAd = Caption(ad);

    // The hold's modules, covered after a loss.
    Image* hold = Panel(ui, p, "Hold", {0.5f, 0}, {0, 160}, {920, 140}, Color(0.03f, 0.04f, 0.12f, 0.7f));
    RectTransform* hr = hold->rectTransform();
    // The cards' room, inside the box's frame; the window scales the row to fit it.
    RectTransform* row = ui.Rect(hr, "Cards", {0.5f, 0.5f}, {0, 0}, {880, 116});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The row is left empty here: the window gets the area and a card template, not finished
    // cards.
    w->areaRewardModules = row;
    w->prefabCurrencyUI = ModalWindowsBuilder::CurrencyCardTemplate(engine);
    RectTransform* cover = ui.Fill(hr, "Cover");
    ui.Panel(cover, "Back", {0.5f, 0.5f}, {0, 0}, {920, 140}, Color(0.08f, 0.02f, 0.04f, 0.85f));
    LocalLabel(ui, cover, "Text", {0.5f, 0.5f}, {0, 0}, {880, 60}, "id_finish_hold_lost", 26, TextAnchor::MiddleCenter,
               kDanger);
    w->blockAreaRewardModules = cover->gameObject();
    // The hold starts uncovered, and the window holds the cover through blockAreaRewardModules.
    cover->gameObject()->SetActive(false);

    Button* finish = MakeButton(ui, p, "ButtonFinish", {0.5f, 0}, {0, 50}, {360, 72}, "id_finish_to_base", true, 30);
    finish->onClick.Bind<WindowFinishGame>(w, &WindowFinishGame::FinishGame);
    w->buttonFinish = finish;
    // The confirm button, not the video button, is the default focus inside Ui.
    FocusScope::SetDefault(u->gameObject(), finish->gameObject());

    w->ui = u->gameObject();
    // Ui goes off before the root comes on, so the window does not show in between.
    u->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return w;
}

}  // namespace FinishWindowBuilder
