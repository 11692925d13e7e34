#include "scenes/MapScene.h"

#include <functional>
#include <memory>
#include <set>

#include "core/LocalizationManager.h"
#include "dungeon/DangeContent.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "dungeon/MapManager.h"
#include "dungeon/StructureDange.h"
#include "dungeon/WindowEvent.h"
#include "dungeon/WindowInMapShop.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowFinishGame.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/Reward.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"
#include "scenes/FinishWindowBuilder.h"
#include "scenes/FocusRing.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/ModalWindowsBuilder.h"

namespace {
using namespace MenuStyle;

// The layouts and events, read once per engine.
struct MapContent {
    explicit MapContent(Engine& engine) { data = DangeContent::Load(engine.resources, report); }
    DangeContentData data;
    ContentReport report;
};

const Color kBattleStar{1.0f, 0.55f, 0.35f, 1.0f};
const Color kEventStar{0.45f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec2 kField{820, 320};
// A star's spinning ring, its widest part: two stars of neighbouring cells keep at least this far
// apart centre to centre.
constexpr float kStarRing = 120;

// A pool per enemy group: each ship of the group drawn from its enemies.
Handle<EnemyList> GroupPool(Engine& engine, const DangeEnemyGroup& g) {
    if (g.enemies.size() == 1) return BattleHarness::Pool(engine, g.enemies[0]);
    auto* pool = engine.CreateTemplate("Pool_group")->AddComponent<EnemyList>();
    for (const std::string& id : g.enemies)
        if (GameObject* tpl = engine.Service<BattleContent>().Enemy(id)) pool->enemyList.emplace_back(tpl);
    return pool;
}

std::vector<ShipEnemesInBattle> Enemes(Engine& engine, const DangeStarData& s) {
    std::vector<ShipEnemesInBattle> out;
    for (const DangeEnemyGroup& g : s.groups)
        if (Handle<EnemyList> pool = GroupPool(engine, g)) out.push_back({g.count, pool});
    return out;
}

void FillBattle(Engine& engine, StarInMapBattle& star, const DangeStarData& s) {
    star.enemes = Enemes(engine, s);
    star.idsBattleScene = s.scenes;
}

void FillEvent(Engine& engine, StarInMapEvent& star, const EventData& e) {
    star.imageEvent = e.image;
    star.headEvent = DangeContent::HeadId(e.name);
    star.descriptionEvent = DangeContent::DescriptionId(e.name);
    const ContentCatalog& catalog = engine.Service<BattleContent>().catalog();
    for (size_t i = 0; i < e.answars.size(); ++i) {
        const EventAnswarData& a = e.answars[i];
        AnswarEvent answar;
        answar.text = DangeContent::AnswarId(e.name, i);
        const int check = DangeContent::CheckIndex(a.check);
        answar.typeCheakAnswar = static_cast<AnswarEvent::TypeCheakAnswar>(check < 0 ? 0 : check);
        answar.paidWithScrap = a.paidWithScrap;
        for (size_t j = 0; j < a.variants.size(); ++j) {
            const EventVariantData& v = a.variants[j];
            VariantAnswarEvent variant;
            variant.chance = v.chance;
            if (v.result) variant.textRezult = DangeContent::RezultId(e.name, i, j);
            for (const EventCallData& c : v.events) {
                const int call = DangeContent::CallIndex(c.call);
                if (call < 0) continue;
                EventCall ec;
                ec.type = static_cast<EventCall::Type>(call);
                ec.value = c.value;
                if (ec.type == EventCall::Type::AddItems) ec.reward = catalog.FindReward(c.reward);
                variant.events.push_back(ec);
            }
            answar.variantEvents.push_back(std::move(variant));
        }
        star.answars.push_back(std::move(answar));
    }
}

// A star's look: a coloured disc with its ring and a mark, anchored at its cell's top-left corner.
template <class S>
S* StarObject(UiBuilder& ui, RectTransform* parent, const std::string& name, Color color, const std::string& mark) {
    RectTransform* r = ui.Rect(parent, name, {0, 1}, {0, 0}, {96, 110});
    Image* ring = ui.Panel(r, "Frame", {0.5f, 0.5f}, {0, 0}, {kStarRing, kStarRing}, color.WithAlpha(0.8f),
                           SpriteLibrary::ForUi("Sprites/UI/Ring"));
    ring->raycastTarget = false;
    Image* disc = ui.Panel(r, "Disc", {0.5f, 0.5f}, {0, 0}, {78, 78}, color, SpriteLibrary::ForUi("Sprites/UI/Circle"));
    auto* button = r->gameObject()->AddComponent<Button>();
    button->targetGraphic = disc;
    ui.Label(disc->rectTransform(), "Mark", {0.5f, 0.5f}, {0, 0}, {70, 70}, mark, 40, TextAnchor::MiddleCenter,
             Color(0.03f, 0.04f, 0.1f, 1));
    S* star = r->gameObject()->AddComponent<S>();
    star->rectTransform = r;
    star->frame = ring->rectTransform();
    button->onClick.Bind<StarInMap>(star, &StarInMap::Tap);
    return star;
}

// One layout as an inactive object under `holder`, copied by the map when a run uses it.
StructureDange* BuildLayout(Engine& engine, UiBuilder& ui, RectTransform* holder, const DangeLayoutData& l,
                            const DangeContentData& data) {
    RectTransform* root = ui.Fill(holder, l.idStructure);
    root->gameObject()->SetActive(false);
    auto* layout = root->gameObject()->AddComponent<StructureDange>();
    layout->idStructure = l.idStructure;
    layout->countMaxStarsInMap = l.countMaxStarsInMap;
    layout->countBattles = l.countBattles;
    layout->countEvents = l.countEvents;
    layout->countToBoss = l.countToBoss;

    // The field of cells in the middle of the screen.
    Image* field =
        Panel(ui, root, "Field", {0.5f, 0.5f}, {0, 20}, kField + glm::vec2(40, 40), Color(0.03f, 0.04f, 0.12f, 0.55f));
    RectTransform* fr = field->rectTransform();
    // Held upright the field spans the width, its stars drawn larger, in the room the screen has.
    UprightPose::Set(*fr, UprightPose::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, kField + glm::vec2(40, 40), 1.45f));
    for (size_t i = 0; i < l.cells.size(); ++i) {
        const DangeCellData& c = l.cells[i];
        RectTransform* cell = ui.Rect(fr, "Cell_" + std::to_string(i), {0.5f, 0.5f}, {c.position[0], c.position[1]},
                                      {c.size[0], c.size[1]});
        auto* cim = cell->gameObject()->AddComponent<CellInMap>();
        // The star's spot is drawn inside the cell less its ring, so the ring never leaves the cell
        // and the rings of neighbouring cells never cover each other.
        RectTransform* area = ui.Rect(cell, "Area", {0, 1}, {0, 0},
                                      {std::max(0.0f, c.size[0] - kStarRing), std::max(0.0f, c.size[1] - kStarRing)});
        area->AnchorAt({0, 1}, {0, 1});
        area->anchoredPosition = {kStarRing / 2, -kStarRing / 2};
        cim->container = area;
        layout->containers.emplace_back(cim);
    }

    // Star templates: inactive children of the layout, copied into cells.
    RectTransform* templates = ui.Rect(root, "StarTemplates", {0.5f, 0.5f}, {0, 0}, {0, 0});
    templates->gameObject()->SetActive(false);
    for (size_t i = 0; i < l.stars.size(); ++i) {
        const DangeStarData& s = l.stars[i];
        const std::string name = "Template_" + std::to_string(i);
        if (s.kind == "Event") {
            auto* star = StarObject<StarInMapEvent>(ui, templates, name, kEventStar, "?");
            if (const EventData* e = data.Event(s.event)) FillEvent(engine, *star, *e);
            layout->starsInMapPrefabs.emplace_back(star);
        } else if (s.kind == "Shop") {
            layout->starsInMapPrefabs.emplace_back(StarObject<StarInMapShop>(ui, templates, name, kGold, "$"));
        } else {
            auto* star = StarObject<StarInMapBattle>(ui, templates, name, kBattleStar, "!");
            FillBattle(engine, *star, s);
            layout->starsInMapPrefabs.emplace_back(star);
        }
    }

    // The shop: its template stands beside the star templates, outside their list.
    if (l.shop) {
        auto* shop = StarObject<StarInMapShop>(ui, templates, "Template_Shop", kGold, "$");
        const ContentCatalog& catalog = engine.Service<BattleContent>().catalog();
        for (const DangeShopOfferData& o : l.shop->offers) {
            MapShopOffer offer;
            const int kind = DangeContent::ShopOfferIndex(o.kind);
            offer.type = static_cast<MapShopOffer::Type>(kind < 0 ? 0 : kind);
            offer.value = o.value;
            offer.price = o.price;
            if (offer.type == MapShopOffer::Type::Items) offer.reward = catalog.FindReward(o.reward);
            shop->offers.push_back(offer);
        }
        layout->shopStar = shop;
        layout->shopAfterStars = l.shop->afterStars;
    }

    // The boss: its star outside any cell, the button, the progress bar and text, bottom right.
    Image* bossPanel = Panel(ui, root, "Boss", {1, 0}, {-210, 82}, {380, 130});
    RectTransform* br = bossPanel->rectTransform();
    // Held upright the panels along the bottom edge are drawn larger, still apart.
    UprightPose::Set(*br, UprightPose::At({1, 0}, {0.5f, 0.5f}, {-250, 105}, {380, 130}, 1.25f));
    auto* finish =
        ui.Rect(br, "FinishStar", {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<StarInMapBattle>();
    if (l.boss) FillBattle(engine, *finish, *l.boss);
    layout->finishStar = finish;
    Button* boss = MakeButton(ui, br, "BossButton", {0.5f, 0.5f}, {0, 22}, {340, 64}, "", true, 28);
    boss->onClick.Bind<StructureDange>(layout, &StructureDange::StartBossBattle);
    // Locked, the frame fades well back, not just a shade.
    boss->disabledColor = Color(0.42f, 0.44f, 0.56f, 0.55f);
    layout->boss = boss;
    layout->textButtonBoss = Caption(boss);
    Image* barBack = ui.Panel(br, "ProgressBack", {0.5f, 0.5f}, {-40, -36}, {240, 14}, Color(0.15f, 0.17f, 0.32f, 1),
                              SpriteLibrary::ForUi("Sprites/UI/White"));
    barBack->raycastTarget = false;
    Image* bar = ui.Bar(br, "ProgressBar", {0.5f, 0.5f}, {-40, -36}, {240, 14}, kAccent, 0);
    bar->sprite = SpriteLibrary::ForUi("Sprites/UI/White");
    layout->fillBarBoss = bar;
    layout->textProgressToBoss =
        ui.Label(br, "ProgressText", {0.5f, 0.5f}, {130, -36}, {90, 36}, "", 26, TextAnchor::MiddleRight, kText);
    return layout;
}

// The event window over the map.
GameObject* BuildWindowEvent(UiBuilder& ui) {
    Canvas* canvas = ui.MakeCanvas("EventWindow", {1280, 720}, 60);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    auto* window = root->gameObject()->AddComponent<WindowEvent>();
    RectTransform* u = ui.Fill(root, "Ui");
    ui.Panel(u, "Dim", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Color(0.01f, 0.01f, 0.04f, 0.7f));
    Image* panel = Panel(ui, u, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 560}, kWindowPanel);
    panel->gameObject()->AddComponent<InterfaceScaled>();
    RectTransform* pr = panel->rectTransform();
    window->image = ui.Panel(pr, "Image", {0, 1}, {130, -150}, {180, 180}, Color::White());
    window->image->raycastTarget = false;
    window->headName = ui.Label(pr, "Head", {0, 1}, {560, -70}, {600, 60}, "", 36, TextAnchor::MiddleLeft, kGold);
    Text* d = ui.Label(pr, "Description", {0, 1}, {560, -180}, {600, 150}, "", 24, TextAnchor::UpperLeft, kText);
    d->bestFit = true;
    d->minSize = 14;
    window->description = d;
    RectTransform* answers = ui.Rect(pr, "Answers", {0.5f, 0}, {0, 150}, {820, 250});
    auto* layout = answers->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::LowerCenter;
    window->containerAnswars = answers;
    // The answer button template, inactive.
    RectTransform* holder = ui.Rect(pr, "Templates", {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder->gameObject()->SetActive(false);
    Button* prefab = MakeButton(ui, holder, "Answer", {0.5f, 0.5f}, {0, 0}, {800, 56}, "", false, 24);
    auto* ab = prefab->gameObject()->AddComponent<AnswarButton>();
    ab->button = prefab;
    ab->text = Caption(prefab);
    window->prefabAnswar = ab;
    Button* close = MakeButton(ui, pr, "ButtonClose", {0.5f, 0}, {0, 60}, {320, 72}, "id_event_continue", true, 28);
    close->onClick.Bind<WindowEvent>(window, &WindowEvent::Close);
    close->gameObject()->SetActive(false);
    window->buttonClose = close;
    // Shown only with a result: the answers are a choice, the result's Continue is the way on.
    FocusScope::SetDefault(u->gameObject(), close->gameObject());
    window->ui = u->gameObject();
    u->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return root->gameObject();
}

// The map shop window over the map: the offers as rows of name and price, a message line and
// the button that leaves the shop.
WindowInMapShop* BuildWindowShop(UiBuilder& ui) {
    Canvas* canvas = ui.MakeCanvas("ShopWindow", {1280, 720}, 60);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    auto* window = root->gameObject()->AddComponent<WindowInMapShop>();
    RectTransform* u = ui.Fill(root, "Ui");
    ui.Panel(u, "Dim", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Color(0.01f, 0.01f, 0.04f, 0.7f));
    Image* panel = Panel(ui, u, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 580}, kWindowPanel);
    RectTransform* pr = panel->rectTransform();
    LocalLabel(ui, pr, "Head", {0.5f, 1}, {0, -56}, {800, 60}, "id_map_shop_head", 36, TextAnchor::MiddleCenter, kGold);
    Text* message = ui.Label(pr, "Message", {0.5f, 1}, {0, -116}, {800, 44}, "", 22, TextAnchor::MiddleCenter, kText);
    message->bestFit = true;
    message->minSize = 14;
    window->message = message;
    RectTransform* offers = ui.Rect(pr, "Offers", {0.5f, 0.5f}, {0, -10}, {820, 300});
    auto* layout = offers->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::UpperCenter;
    window->containerOffers = offers;
    // The offer row template, inactive.
    RectTransform* holder = ui.Rect(pr, "Templates", {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder->gameObject()->SetActive(false);
    Button* prefab = MakeButton(ui, holder, "Offer", {0.5f, 0.5f}, {0, 0}, {800, 62}, "", false, 24);
    auto* row = prefab->gameObject()->AddComponent<MapShopOfferButton>();
    row->button = prefab;
    RectTransform* pb = prefab->gameObject()->GetComponent<RectTransform>();
    // The picture of what it gives at the left, the text after it, the price at the right.
    row->icon = ui.Panel(pb, "Icon", {0, 0.5f}, {36, 0}, {48, 48}, Color::White());
    row->icon->raycastTarget = false;
    row->text = ui.Label(pb, "Text", {0, 0.5f}, {330, 0}, {520, 50}, "", 24, TextAnchor::MiddleLeft, kText);
    row->text->bestFit = true;
    row->text->minSize = 14;
    row->text->raycastTarget = false;
    row->price = ui.Label(pb, "Price", {1, 0.5f}, {-110, 0}, {190, 50}, "", 24, TextAnchor::MiddleRight, kGold);
    row->price->raycastTarget = false;
    window->prefabOffer = row;
    Button* close = MakeButton(ui, pr, "ButtonClose", {0.5f, 0}, {0, 60}, {320, 72}, "id_map_shop_leave", true, 28);
    close->onClick.Bind<WindowInMapShop>(window, &WindowInMapShop::Close);
    FocusScope::SetDefault(u->gameObject(), close->gameObject());
    window->ui = u->gameObject();
    u->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return window;
}
}  // namespace

void BuildMapScene(Engine& engine, Scene& scene) {
    Backdrop(engine, "Azure Drift", 0.8f);
    MapContent& content = engine.Service<MapContent>();
    if (!content.report.Ok()) Log::Error("map: content problems:\n" + content.report.Text());

    UiBuilder ui(scene);
    // Background layers the tilt moves, behind the map.
    Canvas* backCanvas = ui.MakeCanvas("MapBack", {1280, 720}, 5);
    RectTransform* backRoot = backCanvas->gameObject()->GetComponent<RectTransform>();
    std::vector<Handle<Transform>> backs;
    const Color glow[] = {Color(0.5f, 0.3f, 1.0f, 0.12f), Color(0.3f, 0.8f, 1.0f, 0.08f)};
    for (int i = 0; i < 2; ++i) {
        Image* layer = ui.Panel(
            backRoot, "Back" + std::to_string(i), {0.5f, 0.5f}, {i == 0 ? -260.0f : 300.0f, i == 0 ? 80.0f : -90.0f},
            {700.0f - i * 160, 700.0f - i * 160}, glow[i], SpriteLibrary::ForUi("Sprites/UI/Circle"));
        layer->raycastTarget = false;
        backs.emplace_back(layer->transform());
    }

    Canvas* canvas = ui.MakeCanvas("Map", {1280, 720}, 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    auto* map = root->gameObject()->AddComponent<MapManager>();
    map->backs = backs;

    // Top bar: save and exit, the title, the run currency.
    Button* toBase = MakeButton(ui, root, "ButtonToBase", {0, 1}, {130, -56}, {220, 76}, "id_to_base", false, 26);
    toBase->onClick.Bind<MapManager>(map, &MapManager::LoadMainMenu);
    LocalLabel(ui, root, "Title", {0.5f, 1}, {0, -56}, {520, 64}, "id_map_title", 40, TextAnchor::MiddleCenter, kCyan);
    Image* wallet = Panel(ui, root, "Wallet", {1, 1}, {-120, -56}, {200, 76});
    Handle<CurrencyUI> cardHandle;
    {
        RectTransform* r = ui.Rect(wallet->rectTransform(), "Scrap", {0.5f, 0.5f}, {0, 0}, {180, 60});
        auto* card = r->gameObject()->AddComponent<CurrencyUI>();
        // A tap tells what the run's currency is (the read-only item window).
        r->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
        r->gameObject()->AddComponent<Button>()->onClick.Bind<CurrencyUI>(card, &CurrencyUI::OpenInfo);
        Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {34, 0}, {46, 46}, Color::White());
        icon->raycastTarget = false;
        card->imageObj = icon->gameObject();
        card->icon = icon;
        card->value = ui.Label(r, "Value", {0, 0.5f}, {116, 0}, {110, 40}, "", 26, TextAnchor::MiddleLeft, kGold);
        cardHandle = card;
    }

    // The ship's hull and armour, bottom left.
    Image* ship = Panel(ui, root, "Ship", {0, 0}, {170, 82}, {300, 130});
    RectTransform* sr = ship->rectTransform();
    UprightPose::Set(*sr, UprightPose::At({0, 0}, {0.5f, 0.5f}, {210, 105}, {300, 130}, 1.25f));
    LocalLabel(ui, sr, "HullLabel", {0, 1}, {90, -40}, {150, 34}, "id_stat_hull", 24, TextAnchor::MiddleLeft, kHull);
    map->hpPlayer = ui.Label(sr, "HullValue", {0, 1}, {230, -40}, {110, 34}, "", 26, TextAnchor::MiddleRight, kText);
    LocalLabel(ui, sr, "ArmorLabel", {0, 1}, {90, -90}, {150, 34}, "id_stat_armor", 24, TextAnchor::MiddleLeft, kArmor);
    map->armorPlayer =
        ui.Label(sr, "ArmorValue", {0, 1}, {230, -90}, {110, 34}, "", 26, TextAnchor::MiddleRight, kText);

    // The layout in use sits here; the templates wait inactive beside it.
    RectTransform* field = ui.Fill(root, "Layout");
    map->container = field;
    RectTransform* holder = ui.Fill(root, "Layouts");
    holder->gameObject()->SetActive(false);
    for (const DangeLayoutData& l : content.data.layouts)
        map->structures.emplace_back(BuildLayout(engine, ui, holder, l, content.data));

    // The hooks to the screens above the map's layer.
    map->showInternalCurrency = [cardHandle](int count) {
        ItemDatabase* db = cardHandle ? ItemDatabase::Current(cardHandle->engine()) : nullptr;
        if (db) cardHandle->Init(db->GetNewCurrency(Currency::TypeCurrencies::Internal, count), true, false);
    };
    map->openMessage = [](std::function<void()> action, const std::string& head, const std::string& description) {
        if (WindowMessage* w = WindowMessage::instance)
            w->OpenMessage(std::move(action), head, description, false, {}, false);
        else action();
    };
    Handle<MapManager> mapHandle = map;
    // What runs once the reward inventory of a map reward closes (the shop's goods are then taken).
    auto afterTray = std::make_shared<std::function<void()>>();
    // The reward window with `items` of kind Home or MapDange, titled by what they came from;
    // `taken` runs once the items are where they go: credited (Home), or past the reward
    // inventory's tray (MapDange).
    auto openReward = [mapHandle, afterTray](std::vector<ItemRef> items, int typeReward, std::function<void()> taken,
                                             const std::string& headId) {
        WindowsReward* w = WindowsReward::instance;
        const auto kind = static_cast<WindowsReward::TypeReward>(typeReward);
        auto redraw = [mapHandle] {
            if (mapHandle) mapHandle->UpdateInfo();
        };
        if (w && kind == WindowsReward::TypeReward::MapDange && w->openInventoryReward.WiredOrWarn()) {
            *afterTray = [taken, redraw] {
                if (taken) taken();
                redraw();
            };
            w->OpenWindow(std::move(items), redraw, false, kind, headId);
            return;
        }
        // The star that pays them is already saved as completed (an event's answer, a bought
        // good), so what goes to the stock is credited and saved now, and the window only shows
        // it: a quit while it is open must not keep the star and lose the pay. For the same reason
        // the goods count as taken at once.
        ItemDatabase* db = mapHandle ? ItemDatabase::Current(mapHandle->engine()) : nullptr;
        if (db) db->AddItems(items, true);
        if (taken) taken();
        redraw();
        if (w) w->OpenCreditedWindow(std::move(items), redraw, headId);
    };
    // Loot that waits in the run keeps the title of what it came from (the battle, the event).
    map->offerLoot = [openReward](std::vector<ItemRef> items, const std::string& headId, std::function<void()> taken) {
        openReward(std::move(items), static_cast<int>(WindowsReward::TypeReward::MapDange), std::move(taken), headId);
    };
    map->openReward = [openReward](std::vector<ItemRef> items, int typeReward, const std::string& headId) {
        openReward(std::move(items), typeReward, nullptr, headId);
    };

    // The run's ship and its hold, read-only for the fitting during the raid; bottom centre,
    // between the ship's figures and the boss panel.
    Button* inventoryButton =
        MakeButton(ui, root, "ButtonInventory", {0.5f, 0}, {0, 70}, {240, 76}, "id_inventory_head", false, 26);
    UprightPose::Set(*inventoryButton->gameObject()->GetComponent<RectTransform>(),
                     UprightPose::At({0.5f, 0}, {0.5f, 0.5f}, {0, 80}, {240, 76}, 1.25f));

    GameObject* eventWindow = BuildWindowEvent(ui);
    WindowInMapShop* shop = BuildWindowShop(ui);
    shop->deliver = [openReward](std::vector<ItemRef> items, std::function<void()> taken) {
        bool shown = false;
        for (const ItemRef& it : items) shown = shown || (it && it->IsShowUI());
        openReward(std::move(items), shown ? 2 : 0, std::move(taken), "id_map_shop_head");
    };
    root->gameObject()->SetActive(true);
    RectTransform* modal = ModalWindowsBuilder::BuildAll(engine);
    InventoryUI* inventory = InventoryBuilder::Build(engine, {.battleLockShip = true});
    // Map rewards with items for the hold go through the reward inventory's tray, like a battle's.
    InventoryBuilder::WireRaid(engine, *inventory, inventoryButton, WindowsReward::instance, [afterTray] {
        std::function<void()> run = std::move(*afterTray);
        *afterTray = nullptr;
        if (run) run();
    });

    // A run whose boss was won before the program closed ends here, over the map.
    Handle<WindowFinishGame> finishWindow = FinishWindowBuilder::Build(engine);
    map->openFinishWindow = [finishWindow](const std::string& head, bool isWin) {
        if (finishWindow) finishWindow->OpenWindow(head, isWin);
    };

    // Keyboard and controller: windows first, then the shop and the event, then the stars and
    // buttons of the map, whose way back is save and exit (which asks first).
    FocusNavigator* focus = FocusRing::Build(engine);
    FocusRing::AddModalWindows(*focus, modal);
    FocusRing::AddItemWindows(*focus);
    FocusRing::AddLayer(*focus, finishWindow->gameObject(), "Ui", nullptr);
    FocusRing::AddLayer(*focus, inventory->gameObject(), "Ui", "ButtonBack");
    FocusRing::AddLayer(*focus, shop->gameObject(), "Ui", "Panel/ButtonClose");
    FocusRing::AddLayer(*focus, eventWindow, "Ui", "Panel/ButtonClose");
    focus->AddLayer(root->gameObject(), toBase);
}
