/*
 * Builds the inventory screen in code: the ship's slots and figures on the left, storage, reward
 * tray and hold on the right. One cell template and one item template are made first and serve all
 * five areas; areas with a fixed number of cells copy the cell at once. Callbacks then tie the
 * parts together: a change or a drag over a cell recomputes the figures, a tap opens the item
 * window picked by the settings, and a message is shown before loot is left behind. The screen
 * ends up hidden until the inventory is opened, and a separate function joins it to a raid's map
 * button and reward window.
 */
#include "scenes/InventoryBuilder.h"

#include <memory>

#include "core/LocalizationText.h"
#include "home_ui/ControllerModuleUI.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/DropArea.h"
#include "home_ui/DropCell.h"
#include "home_ui/InfoModuleUI.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/ShipStats.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/ItemDatabase.h"
#include "items/Module.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/ItemWindowsBuilder.h"
#include "scenes/MenuStyle.h"

namespace InventoryBuilder {
namespace {
using namespace MenuStyle;
// Cells are laid out at this full size in each area and the area's container is scaled as a whole.
// With the gap of 8 a cell takes 148, which is 74 on screen at a scale of 0.5.
constexpr float kCell = 140;
const Color kCellBack{0.08f, 0.10f, 0.22f, 0.95f};
const Color kBadBack{0.35f, 0.14f, 0.08f, 0.9f};
const Color kBadge{0.02f, 0.02f, 0.06f, 0.85f};

// Hands back its argument so that it can wrap a builder call. A decoration that took the pointer
// would catch drops and taps meant for the cell or item under it.
Image* NoRay(Image* img) {
    img->raycastTarget = false;
    return img;
}
Text* NoRay(Text* t) {
    t->raycastTarget = false;
    return t;
}
}  // namespace

// Makes the cell in the template scene, without a parent. BuildArea copies it into the grid, and
// each area also holds it as its cell prefab, so a change here reaches every area.
DropCell* CellTemplate(Engine& engine) {
    UiBuilder ui(engine.TemplateScene());
    RectTransform* root = ui.Rect(nullptr, "Cell", {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    auto* cell = root->gameObject()->AddComponent<DropCell>();
    cell->rectTransform = root;
    // The background takes drops aimed at the cell.
    cell->back = ui.Panel(root, "Back", {0.5f, 0.5f}, {0, 0}, {kCell - 8, kCell - 8}, kCellBack,
                          SpriteLibrary::ForUi("Sprites/UI/Panel"));
    Image* bad = NoRay(ui.Panel(root, "BadBack", {0.5f, 0.5f}, {0, 0}, {kCell - 8, kCell - 8}, kBadBack));
    bad->gameObject()->SetActive(false);
    cell->badBack = bad;
    RectTransform* lines = ui.Rect(root, "Lines", {0.5f, 0}, {0, 6}, {kCell - 20, 6});
    cell->containerLinesConnect = lines->gameObject();
    // The strip is 120 wide and split into halves of 60. Their centres lie 30 in from the left and
    // right ends, so they cover 0 to 60 and 60 to 120 and meet in the middle.
    for (int i = 0; i < 2; ++i) {
        Image* line = NoRay(ui.Panel(lines, "Line" + std::to_string(i), {i * 1.0f, 0.5f},
                                     {i == 0 ? (kCell - 20) / 4 : -(kCell - 20) / 4, 0}, {(kCell - 20) / 2, 6}, kCyan));
        line->type = Image::Type::Filled;
        line->fillMethod = Image::FillMethod::Horizontal;
        // Opposite origins make the halves fill from opposite ends. Both begin at 0, so no line
        // shows until the amount is raised.
        line->fillOrigin = i == 0 ? 0 : 1;
        line->fillAmount = 0;
        cell->lineConnectUI.emplace_back(line);
    }
    // Both sprites are set before the frame is made, since the frame is built with normalSprite.
    cell->normalSprite = SpriteLibrary::ForUi("Sprites/UI/Frame");
    cell->lockSprite = SpriteLibrary::ForUi("Sprites/UI/Ring");
    Image* frame =
        NoRay(ui.Panel(root, "Frame", {0.5f, 0.5f}, {0, 0}, {kCell, kCell}, cell->colorDeactive, cell->normalSprite));
    // The cell's icon is its frame; the picture of a module belongs to the item, not to the cell.
    cell->icon = frame;
    // 140 - 10 = 130, the size of the item template's root, so an item sits in the cell with a
    // margin of 5 on each side.
    cell->cell = ui.Rect(root, "Anchor", {0.5f, 0.5f}, {0, 0}, {kCell - 10, kCell - 10});
    // A padlock drawn from a ring (the shackle) half hidden by a block (the body).
    RectTransform* lock = ui.Rect(root, "LockMark", {0.5f, 0.5f}, {0, 0}, {48, 56});
    NoRay(ui.Panel(lock, "Shackle", {0.5f, 0.5f}, {0, 10}, {34, 34}, cell->colorDeactive,
                   SpriteLibrary::ForUi("Sprites/UI/Ring")));
    // Added after the ring so that it covers the ring's lower part: the ring spans -7 to 27 in
    // height and the block -26 to 6.
    NoRay(ui.Panel(lock, "Body", {0.5f, 0.5f}, {0, -10}, {46, 32}, cell->colorDeactive,
                   SpriteLibrary::ForUi("Sprites/UI/Panel")));
    lock->gameObject()->SetActive(false);
    cell->lockMark = lock->gameObject();
    return cell;
}

// The root serves both as the item's rectangle and as the thing dragged, so the outline, picture
// and badges move together as its children.
DragAndDropItem* ItemTemplate(Engine& engine) {
    UiBuilder ui(engine.TemplateScene());
    RectTransform* root = ui.Rect(nullptr, "Item", {0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* v = root->gameObject()->AddComponent<DragAndDropItem>();
    v->rectTransform = root;
    v->m_DraggingIcon = root;
    v->iconOutline = NoRay(ui.Panel(root, "Outline", {0.5f, 0.5f}, {0, 0}, {124, 124}, Color::White()));
    // The one image here that still takes the pointer, so taps and drags on an item land on it
    // while the outline and badges let them through.
    v->icon = ui.Panel(root, "Icon", {0.5f, 0.5f}, {0, 0}, {104, 104}, Color::White());
    // The badges share this parent, so switching it off hides them together and leaves the
    // picture.
    RectTransform* info = ui.Rect(root, "Info", {0.5f, 0.5f}, {0, 0}, {130, 130});
    v->info = info->gameObject();
    Image* size = NoRay(ui.Panel(info, "TypeModule", {0, 1}, {22, -16}, {40, 28}, kBadge));
    v->backTypeModule = size->gameObject();
    v->typeModule = NoRay(ui.Label(size->rectTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {40, 28}, "", 20,
                                   TextAnchor::MiddleCenter, kGold));
    Image* dmg = NoRay(ui.Panel(info, "TypeDamage", {1, 1}, {-18, -18}, {32, 32}, kBadge));
    v->backTypeDamage = dmg->gameObject();
    dmg->gameObject()->SetActive(false);
    v->typeDamage = NoRay(ui.Panel(dmg->rectTransform(), "Icon", {0.5f, 0.5f}, {0, 0}, {26, 26}, Color::White()));
    Image* count = NoRay(ui.Panel(info, "Count", {1, 0}, {-28, 16}, {52, 28}, kBadge));
    v->backCount = count->gameObject();
    v->count = NoRay(ui.Label(count->rectTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {52, 28}, "", 20,
                              TextAnchor::MiddleCenter, kText));
    return v;
}

// Builds one titled box of cells from a look: its backdrop, optional caption, scaled grid and any
// fixed cells. The templates are also stored on the area for the cells and items it makes later.
DropArea* BuildArea(Engine& engine, RectTransform* parent, const AreaLook& look, const std::string& captionId,
                    DropCell* cellTemplate, DragAndDropItem* itemTemplate) {
    UiBuilder ui(engine.ActiveScene());
    // Rounds up to whole rows: 12 cells in 6 columns give (12 + 5) / 6 = 2. An area with no fixed
    // cells gets the height of one row.
    const int rows = look.cells > 0 ? (look.cells + look.columns - 1) / look.columns : 1;
    // Only the cells are scaled; the margin of 16 and the 56 for caption and padding are not. Two
    // rows of six at 0.66 give 6 * 148 * 0.66 + 16 = 602.08 wide and 2 * 148 * 0.66 + 56 = 251.36
    // high.
    const glm::vec2 size{look.columns * (kCell + 8) * look.scale + 16, rows * (kCell + 8) * look.scale + 56};
    Image* back = ui.Panel(parent, look.name, look.anchor, look.at, size, Color(0.04f, 0.05f, 0.12f, 0.7f));
    RectTransform* r = back->rectTransform();
    // The pivot on the top edge makes the look's position the top of the box, so a box with more
    // rows grows downward.
    r->pivot = {0.5f, 1};
    auto* area = r->gameObject()->AddComponent<DropArea>();
    area->ui = r->gameObject();
    area->area = back;
    area->cellPrefab = cellTemplate;
    area->prefabItem = itemTemplate;
    area->isScale = look.isScale;
    if (!captionId.empty())
        NoRay(LocalLabel(ui, r, "Caption", {0, 1}, {size.x / 2, -20}, {size.x - 20, 32}, captionId, 22,
                         TextAnchor::MiddleLeft, kDim));
    RectTransform* cells = ui.Rect(r, "Cells", {0, 1}, {8, -44}, {look.columns * (kCell + 8), rows * (kCell + 8)});
    // Scaling works around the pivot, so the top left corner stays at 8 and -44, just under the
    // caption, whatever the scale. The size is therefore given in unscaled units.
    cells->pivot = {0, 1};
    cells->transform()->SetLocalScale(glm::vec3(look.scale, look.scale, 1));
    auto* grid = cells->gameObject()->AddComponent<GridLayoutGroup>();
    // A ship shows only its own slots, in the middle of its row.
    if (look.isCellShip) grid->childAlignment = TextAnchor::UpperCenter;
    grid->cellSize = {kCell, kCell};
    grid->spacing = {8, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = look.columns;
    area->containerCells = cells;
    // Fixed areas: their cells and kinds come with the screen.
    for (int i = 0; i < look.cells; ++i) {
        DropCell* c = engine.Instantiate(*cellTemplate, cells->transform());
        c->gameObject()->name = "Cell" + std::to_string(i);
        // The flags are set before InitCell, so the cell already knows its role when it is
        // initialised.
        c->isCellShip = look.isCellShip;
        c->isBattleLockCell = look.isBattleLockCell;
        c->InitCell(look.kind, area, false);
        area->cells.emplace_back(c);
    }
    return area;
}

InventoryUI* Build(Engine& engine, const Settings& settings) {
    UiBuilder ui(engine.ActiveScene());
    Canvas* canvas = ui.MakeCanvas("Inventory", {1280, 720}, 50);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    auto* inv = root->gameObject()->AddComponent<InventoryUI>();
    // The InventoryUI component sits on the canvas root, and what is shown and hidden is this
    // child, so hiding the screen does not switch off the component.
    RectTransform* screen = ui.Fill(root, "Ui");
    // Built hidden, so that its texts wake configured when it first opens.
    screen->gameObject()->SetActive(false);
    // Opaque: over the hangar the ship's figures and buttons would otherwise read through the cells.
    screen->gameObject()->AddComponent<Image>()->color = kScreenBack;
    inv->ui = screen->gameObject();

    DropCell* cellTpl = CellTemplate(engine);
    DragAndDropItem* itemTpl = ItemTemplate(engine);
    Text* title = LocalLabel(ui, screen, "Head", {0, 1}, {240, -40}, {420, 56}, "id_inventory_head", 40,
                             TextAnchor::MiddleLeft, kCyan);

    // The ship, its slots and what they make of it on the left.
    Image* shipPanel = Panel(ui, screen, "Ship", {0, 1}, {300, -80}, {560, 610});
    RectTransform* sp = shipPanel->rectTransform();
    sp->pivot = {0.5f, 1};
    Image* icon = NoRay(ui.Panel(sp, "ShipIcon", {1, 1}, {-60, -50}, {80, 80}, Color::White()));
    // There is no ship picture yet, so the image is switched off until one is set; its object
    // stays active.
    icon->SetEnabled(false);
    inv->shipIcon = icon;
    const bool lock = settings.battleLockShip;
    // One row at 0.72 is 148 * 0.72 + 56 = 162.56 high. From 30 it ends at 192.56, just above the
    // passive slots, which start at 200.
    AreaLook active{"ActiveSlots", {0.5f, 1}, {0, -30}, 4, 4, Module::TypeModules::Active, true, lock, false, 0.72f};
    inv->activeArea = BuildArea(engine, sp, active, "id_inventory_active", cellTpl, itemTpl);
    AreaLook passive{"PassiveSlots", {0.5f, 1}, {0, -200}, 6, 6, Module::TypeModules::Passive, true, lock, false, 0.5f};
    inv->passiveArea = BuildArea(engine, sp, passive, "id_inventory_passive", cellTpl, itemTpl);
    Text* stats = LocalLabel(ui, sp, "Stats", {0.5f, 1}, {0, -460}, {500, 250}, "", 24, TextAnchor::UpperLeft, kText);
    stats->raycastTarget = false;

    // Storage, hold and tray on the right; the mode says which are shown.
    // It ends above the tray's buttons along the bottom edge, which share its side of the screen.
    RectTransform* right = ui.Rect(screen, "Storage", {1, 1}, {-330, -80}, {620, 520});
    // From 80 it reaches down to 600 of 720. The buttons, centred 56 above the bottom edge and 76
    // high, begin at 626.
    right->pivot = {0.5f, 1};
    // No fixed cells: the storage has no set size, so its cells are not made with the screen.
    AreaLook home{"Home", {0.5f, 1}, {0, 0}, 6, 0, Module::TypeModules::Any, false, false, true, 0.66f};
    inv->homeArea = BuildArea(engine, right, home, "id_inventory_home", cellTpl, itemTpl);
    // BuildArea sized this box for a single row, so it is stretched here to the full height of the
    // column.
    inv->homeArea->gameObject()->GetComponent<RectTransform>()->sizeDelta.y = 520;
    AreaLook tray{"Tray", {0.5f, 1}, {0, 0}, 6, 6, Module::TypeModules::Any, false, false, true, 0.66f};
    inv->rewardUI = BuildArea(engine, right, tray, "id_inventory_tray", cellTpl, itemTpl);
    // The tray above is one row at 0.66, or 148 * 0.66 + 56 = 153.68 high, so a hold starting at
    // 200 clears it and both can be shown together. Storage and tray share the same spot.
    AreaLook hold{"Hold", {0.5f, 1}, {0, -200}, 6, 12, Module::TypeModules::Any, false, false, false, 0.66f};
    inv->holdArea = BuildArea(engine, right, hold, "id_inventory_hold", cellTpl, itemTpl);
    for (DropArea* a : {inv->homeArea.Get(), inv->rewardUI.Get(), inv->holdArea.Get()}) a->ui->SetActive(false);

    Button* all =
        MakeButton(ui, screen, "ButtonTakeAll", {1, 0}, {-520, 56}, {240, 76}, "id_inventory_take_all", false, 26);
    all->onClick.Bind<InventoryUI>(inv, &InventoryUI::GetAllReward);
    Button* next =
        MakeButton(ui, screen, "ButtonContinue", {1, 0}, {-180, 56}, {280, 76}, "id_inventory_continue", true, 28);
    next->onClick.Bind<InventoryUI>(inv, &InventoryUI::CheakRewardAndCloseInventory);
    inv->buttonContinuos = next;
    // Shown in the reward tray only, where it asks before loot is left behind.
    FocusScope::SetDefault(screen->gameObject(), next->gameObject());
    Button* back = MakeButton(ui, screen, "ButtonBack", {1, 1}, {-110, -46}, {180, 68}, "id_inventory_back", false, 26);
    back->onClick.Bind<InventoryUI>(inv, &InventoryUI::CloseInventory);
    inv->buttonBack = back;
    // Held upright the ship and its slots stand over the storage, both drawn half as large again,
    // with the title and back button above them and the tray's buttons along the bottom.
    constexpr float kUprightGrow = 1.5f;
    // Takes the size the element has now and changes just its anchor, pivot, position and scale,
    // so it must be called after the size is final.
    auto pose = [](Component* c, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at, float scale) {
        RectTransform* r = c->gameObject()->GetComponent<RectTransform>();
        UprightPose::Set(*r, UprightPose::At(anchor, pivot, at, r->sizeDelta, scale));
    };
    pose(title, {0, 1}, {0.5f, 0.5f}, {330, -66}, kUprightGrow);
    pose(back, {1, 1}, {0.5f, 0.5f}, {-150, -66}, kUprightGrow);
    // The ship panel is 610 * 1.5 = 915 high here, so it runs from 130 to 1045. The storage starts
    // 20 below that, at 1065, and its 520 * 1.5 = 780 take it to 1845. A change to either height
    // moves these numbers.
    pose(shipPanel, {0.5f, 1}, {0.5f, 1}, {0, -130}, kUprightGrow);
    pose(right, {0.5f, 1}, {0.5f, 1}, {0, -1065}, kUprightGrow);
    // Grown, this button is 360 wide and spans 900 to 540 from the right edge, while the next one
    // is 420 wide and spans 460 to 40, which leaves 80 between them.
    pose(all, {1, 0}, {0.5f, 0.5f}, {-720, 96}, kUprightGrow);
    pose(next, {1, 0}, {0.5f, 0.5f}, {-250, 96}, kUprightGrow);
    // Only the reward tray's button moves everything at once.
    Handle<GameObject> allObj = all->gameObject();
    Handle<DropArea> trayArea = inv->rewardUI;

    // Above the cells: takes the release of a drag out of a slot that may not change.
    Image* block = ui.Panel(screen, "BlockBattleCells", {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color(0, 0, 0, 0.25f));
    // Stretching replaces the fixed 1280 by 720, so the cover fills the screen in the upright pose
    // too. It keeps its raycast target, while its label gives it up so that a release over the
    // text still reaches the cover.
    block->rectTransform()->Stretch();
    LocalLabel(ui, block->rectTransform(), "Text", {0.5f, 0}, {0, 160}, {900, 48}, "id_inventory_battle_lock", 28,
               TextAnchor::MiddleCenter, kGold)
        ->raycastTarget = false;
    block->gameObject()->SetActive(false);
    inv->blockBattleCells = block->gameObject();

    // The ship's figures, and while a module hangs over one of its slots, what fitting it there
    // would change.
    Handle<InventoryUI> invH = inv;
    Handle<Text> statsH = stats;
    // Lists the modules the ship would carry if the dragged item were dropped on the target. With
    // A and B fitted: no target gives A and B; C from storage over B's slot gives A and C; A over
    // B's slot gives A and B, as they merely trade places; A over a storage cell gives B. Nothing
    // is moved, so it can run during a drag.
    auto fitted = [invH](DragAndDropItem* moving, DropCell* target) {
        std::vector<IItem*> mods;
        InventoryUI* i = invH.Get();
        if (!i) return mods;
        DragAndDropItem* displaced = target ? target->currentItem.Get() : nullptr;
        // A drop counts as fitting only if the cell belongs to the ship and accepts the item, so a
        // slot of the wrong kind does not add the module to the figures.
        const bool toShip =
            target && target->isCellShip && moving && moving->item() && target->Accepts(*moving->item());
        const bool fromShip = moving && moving->dropCell && moving->dropCell->isCellShip;
        for (DropArea* a : {i->activeArea.Get(), i->passiveArea.Get()})
            if (a)
                for (DragAndDropItem* v : a->GetAllItems()) {
                    // The module already in the slot leaves the ship only when the new one comes
                    // from outside. Within the ship the two swap, and both still count.
                    if (toShip && v == displaced && !fromShip) continue;
                    if (toShip || !target) mods.push_back(v->item());
                    else if (v != moving) mods.push_back(v->item());
                }
        // An item from outside is in neither slot area yet, so it is added by hand. One that came
        // from a slot was already counted by the loop and would otherwise count twice.
        if (toShip && !fromShip && moving) mods.push_back(moving->item());
        return mods;
    };
    // Writes the ship's figures, and beside them the figures after the drop when both an item and
    // a target are given. It does nothing once the inventory or the text is gone, and clears the
    // text when no ship is set.
    auto refresh = [invH, statsH, fitted](DragAndDropItem* moving, DropCell* target) {
        InventoryUI* i = invH.Get();
        Text* t = statsH.Get();
        if (!i || !t) return;
        Ship* ship = i->currentShip.Get();
        if (!ship) {
            t->SetText("");
            return;
        }
        // Two nulls ask for the modules as they are fitted now, which is the base of the
        // comparison.
        const auto now = ShipStats::Compute(*ship, fitted(nullptr, nullptr));
        if (!moving || !target) {
            t->SetText(ShipStats::Rows(now, nullptr));
            return;
        }
        const auto then = ShipStats::Compute(*ship, fitted(moving, target));
        t->SetText(ShipStats::Rows(now, &then));
    };
    // The place where the screen catches up after a change: plain figures without a comparison,
    // and the take-all button shown in Reward mode alone.
    inv->onChanged = [refresh, allObj, trayArea, invH] {
        refresh(nullptr, nullptr);
        if (GameObject* a = allObj.Get())
            a->SetActive(invH && invH->typeInventary == InventoryUI::TypeInventary::Reward);
    };
    for (DropArea* a : {inv->activeArea.Get(), inv->passiveArea.Get(), inv->homeArea.Get(), inv->rewardUI.Get(),
                        inv->holdArea.Get()}) {
        // All five areas report here, because a drag can pass over any of them. Without a cell
        // under the item the text falls back to the plain figures.
        a->onDragOver = [refresh](DragAndDropItem& v, DropCell* c) { refresh(&v, c); };
        a->blockBattleCells = [invH](bool on) {
            if (!invH) return;
            if (on) invH->SetBlockBattleCell();
            else invH->RemoveBlockBattleCell();
        };
    }
    // A tap on an item opens the scene's item window.
    std::function<void(DragAndDropItem&)> open;
    // The settings choose the window once, while the screen is built. The chosen function is then
    // copied to every area, so a tap acts the same wherever the item lies.
    if (settings.home) {
        ControllerModuleUI* w = ItemWindowsBuilder::BuildControllerModuleUI(engine);
        w->inventory = inv;
        w->isHomeScene = true;
        Handle<ControllerModuleUI> wh = w;
        open = [wh](DragAndDropItem& v) {
            if (wh) wh->OpenInfo(v);
        };
        // The home's read-only window, for taps on currency cards (the wallet, prices, rewards).
        ItemWindowsBuilder::WireCurrencyCards(engine, *ItemWindowsBuilder::BuildInfoModuleUI(engine, "CardInfo"));
    } else {
        // Outside the home a single InfoModuleUI serves both the item taps and the currency cards.
        InfoModuleUI* info = ItemWindowsBuilder::BuildInfoModuleUI(engine);
        Handle<InfoModuleUI> wh = info;
        open = [wh](DragAndDropItem& v) {
            if (wh) wh->OpenInfo(v);
        };
        ItemWindowsBuilder::WireCurrencyCards(engine, *info);
    }
    for (DropArea* a :
         {inv->activeArea.Get(), inv->passiveArea.Get(), inv->homeArea.Get(), inv->rewardUI.Get(), inv->holdArea.Get()})
        a->openItemInfo = open;
    // If there is no message window the action runs at once, so the player is not stuck in the
    // tray with nothing to confirm. An empty action is allowed there and does nothing.
    inv->openMessage = [](const std::string& head, const std::string& text, std::function<void()> then) {
        // Its OK leaves the loot behind: the keys start on the way back to it.
        if (WindowMessage* w = WindowMessage::instance) {
            w->OpenMessage(std::move(then), head, text, false, {}, false);
            w->FocusOnClose();
        } else if (then) {
            then();
        }
    };
    screen->gameObject()->SetActive(false);
    // Hidden until onChanged finds the inventory in Reward mode.
    all->gameObject()->SetActive(false);
    return inv;
}
// Joins a built inventory to a raid. Button and reward window are each optional: a null button
// leaves out the map's way in, and a null window leaves out the loot screen along with
// afterReward.
void WireRaid(Engine& engine, InventoryUI& inventory, Button* button, WindowsReward* rewardWindow,
              std::function<void()> afterReward) {
    Handle<InventoryUI> inv = &inventory;
    if (button) button->onClick.Bind<InventoryUI>(&inventory, &InventoryUI::OpenMapInvantary);
    if (!rewardWindow) return;
    // The callback keeps this raw pointer, so the engine must outlive the reward window.
    Engine* e = &engine;
    // The run's ship stays alive for the scene, so the screen can show and save its slots.
    auto ship = std::make_shared<Handle<Ship>>();
    // The handle lies behind a shared pointer so that the callback can store the ship in it, and
    // so that copies of the callback share one ship instead of fetching their own.
    rewardWindow->openInventoryReward = [inv, e, ship, afterReward](const std::vector<ItemRef>& items) {
        InventoryUI* i = inv.Get();
        ItemDatabase* db = ItemDatabase::Current(*e);
        if (!i || !db) return;
        // Fetched at the first reward and reused for later ones; a handle whose ship is gone reads
        // as empty and is filled again.
        if (!*ship) *ship = db->GetShipDange();
        i->OpenInventary(InventoryUI::TypeInventary::Reward, ship->Get(), &items, afterReward);
    };
}
}  // namespace InventoryBuilder
