/*
 * Drives the item window through a built home inventory: each test opens the inventory, takes a
 * cell from one of its areas and hands it to OpenInfo, then reads the window's buttons or rows, or
 * presses one. Upgrading and box opening pass through a second window, reached by its static
 * instance, whose confirm button has to be pressed and which then gets simulated time to finish.
 * The player's items are filled in before Open, because the tests look for their cells in the
 * storage area straight after it. Results are compared in the places that must agree: the cell,
 * the saved player items and the balance.
 */
#include <gtest/gtest.h>

#include <map>

#include "dungeon/RunWorld.h"
#include "home_ui/ControllerModuleUI.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/Reward.h"
#include "items/Weapon.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/ModalWindowsBuilder.h"

namespace {
using Mode = InventoryUI::TypeInventary;

class ItemWindowTest : public RunWorld {
protected:
    // The window's instance is read only after both builders and one frame have run. The fatal
    // assert here also keeps a test body from starting with a null window.
    void SetUp() override {
        RunWorld::SetUp();
        engine->input->SetScreenSize({1280, 720});
        ModalWindowsBuilder::BuildAll(*engine);
        inv = InventoryBuilder::Build(*engine, {.home = true});
        engine->Step();
        window = ControllerModuleUI::instance;
        ASSERT_TRUE(window);
    }
    // The ownership flag is written to the hangar ship before the inventory opens on it, so cases
    // that alternate between owned and not owned each set their own state.
    void Open(bool shipOwned) {
        ship = db->GetShipHangar();
        ship->shipInfo.isOpen = shipOwned;
        inv->OpenInventary(Mode::Home, ship.Get(), nullptr, nullptr);
    }
    // Which of open, upgrade, put in, take off, delete the window shows.
    std::vector<bool> Buttons() {
        // The list below fixes the meaning of each position in the expected vectors: a box gives
        // {true, false, false, false, true}, which is open and delete.
        std::vector<bool> out;
        for (const Handle<Button>& b : {window->buttonOpen, window->buttonUpdate, window->buttonPutInShip,
                                        window->buttonTakeOffFromShip, window->buttonDelete})
            out.push_back(b->gameObject()->activeSelf());
        return out;
    }
    InventoryUI* inv = nullptr;
    ControllerModuleUI* window = nullptr;
    Handle<Ship> ship;
};
}  // namespace

TEST_F(ItemWindowTest, TheButtonsThatApplyToTheItem) {
    struct Case {
        const char* what;
        // A factory rather than an item: the table is built before the first Open, while the items
        // are made inside the loop, one for each case.
        std::function<ItemRef()> item;
        bool inShip, shipOwned;
        std::vector<bool> shown;  // open, upgrade, put in, take off, delete
    };
    // Neighbouring rows change one condition at a time. Moving the module into the ship swaps put
    // in for take off, level 100 drops upgrade, and a ship not owned drops put in while upgrade
    // and delete stay.
    const Case cases[] = {
        {"a module in the storage", [&] { return Live(laser, 1); }, false, true, {false, true, true, false, true}},
        {"a module in a ship slot", [&] { return Live(laser, 1); }, true, true, {false, true, false, true, true}},
        {"a module at its top level",
         [&] {
             ItemRef r = Live(laser, 1);
             r->GetItemInfo().level = 100;
             return r;
         },
         false,
         true,
         {false, false, true, false, true}},
        {"a module for a ship not owned",
         [&] { return Live(laser, 1); },
         false,
         false,
         {false, true, false, false, true}},
        {"a box", [&] { return Live(box, 1); }, false, true, {true, false, false, false, true}},
        {"a currency", [&] { return Live(common, 5); }, false, true, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.shipOwned);
        // The window is given just the cell, so the area that cell was added to is what separates
        // a stored module from a fitted one.
        DropArea* area = c.inShip ? inv->activeArea.Get() : inv->homeArea.Get();
        DragAndDropItem* v = area->AddItem(c.item());
        ASSERT_TRUE(v);
        window->OpenInfo(*v);
        EXPECT_EQ(Buttons(), c.shown);
        window->CloseInfo();
    }
}

TEST_F(ItemWindowTest, AnUpgradePaysRaisesTheLevelAndMirrorsThePriceOfTheLevelBefore) {
    // Without this record the storage would have no credits cell to compare with the balance.
    players->player->items.push_back(db->GetCurrencyInfo(Currency::TypeCurrencies::Common));
    SetBalance(Currency::TypeCurrencies::Common, 1000);
    // The info is copied before its level is changed, so the laser definition itself does not
    // become level 3.
    players->player->items.push_back([&] {
        ItemInfo i = laser->GetItemInfo();
        i.count = 1;
        i.level = 3;
        return i;
    }());
    Open(true);
    DragAndDropItem* module = nullptr;
    DragAndDropItem* credits = nullptr;
    for (DragAndDropItem* v : inv->homeArea->GetAllItems()) {
        if (v->item()->GetItemInfo().id == "wpn_laser") module = v;
        if (v->item()->GetItemInfo().id == "cur_common") credits = v;
    }
    ASSERT_TRUE(module && credits);
    // The price is read while the module is still level 3, since after the upgrade the same call
    // would be made on a level 4 item. A price of zero would let the balance checks pass with
    // nothing paid, hence the assert.
    const int price = module->item()->GetCostUpdate()[0]->GetItemInfo().count;
    ASSERT_GT(price, 0);
    int progress = 0;
    window->addItemUpgradeProgress = [&](int n) { progress += n; };
    window->OpenInfo(*module);
    window->buttonUpdate->Press();
    WindowUpdate* w = WindowUpdate::instance;
    ASSERT_TRUE(w && w->ui->activeSelf());
    w->buttonNext->Press();
    engine->RunSeconds(1.5f);
    EXPECT_EQ(module->item()->GetItemInfo().level, 4);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), 1000 - price);
    EXPECT_EQ(credits->item()->GetItemInfo().count, 1000 - price) << "the storage mirrors the level-3 price";
    // The saved list is checked apart from the cell: a level raised just on screen would pass the
    // checks above and fail here.
    bool saved = false;
    for (const ItemInfo& i : players->player->items) saved = saved || (i.id == "wpn_laser" && i.level == 4);
    EXPECT_TRUE(saved);
}

TEST_F(ItemWindowTest, OpeningOneBoxOfAStackOpensOneAndItsContentsReachTheStorageOnce) {
    // The box's drop table: a guaranteed 40 of the common currency.
    auto* table = box->gameObject()->AddComponent<Talvenor::Reward>();
    Talvenor::CurrencyDrop coins;
    coins.currency.emplace_back(common);
    coins.count = 40;
    coins.garantedDrop = true;
    table->dropCurrencyList = {coins};
    box->reward = table;
    ItemInfo boxes = box->GetItemInfo();
    // Three boxes in one record, so opening has to lower a count and not drop the whole record.
    boxes.count = 3;
    players->player->items.push_back(boxes);
    Open(true);
    DragAndDropItem* v = nullptr;
    for (DragAndDropItem* d : inv->homeArea->GetAllItems())
        if (d->item()->GetItemInfo().id == "box_small") v = d;
    ASSERT_TRUE(v);
    window->OpenInfo(*v);
    window->buttonOpen->Press();
    // The count falls on the press of open, before the reward window is confirmed.
    EXPECT_EQ(v->item()->GetItemInfo().count, 2) << "one box of the three";
    WindowsReward* reward = WindowsReward::instance;
    ASSERT_TRUE(reward && reward->ui->activeSelf());
    reward->buttonNext->Press();
    engine->RunSeconds(1.5f);
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), 40) << "credited once, mirrored storage and stock agree";
    // Counts are summed over the records, so the check holds however the two remaining boxes are
    // split among them.
    int boxesLeft = 0;
    for (const ItemInfo& i : players->player->items)
        if (i.id == "box_small") boxesLeft += i.count;
    EXPECT_EQ(boxesLeft, 2);
}

TEST_F(ItemWindowTest, StatRowsWriteEachFigureAsItsKind) {
    // Odd content values, as the balance tables leave them.
    Weapon* odd = Definition<Weapon>("wpn_odd");
    // Level and mod contributions are zeroed, which leaves statCount as the sole source of the
    // figure in the row.
    auto stat = [](Param& p, Param::StatName name, float value, const char* id) {
        p.statName = name;
        p.statCount = value;
        p.levelModify = 0;
        p.modCount = 0;
        p.nameID = id;
    };
    stat(odd->damage, Param::StatName::Damage, 8.16f, "id_stat_damage");
    stat(odd->caseMax, Param::StatName::CaseMax, 12.12f, "id_stat_caseMax");
    stat(odd->critRate, Param::StatName::CritRate, 5.025f, "id_stat_critRate");
    stat(odd->critDamage, Param::StatName::CritDamage, 60, "id_stat_critDamage");
    stat(odd->reloadPause, Param::StatName::ReloadPause, 3, "id_stat_reloadPause");
    stat(odd->activateRate, Param::StatName::ActivateRate, 0.7f, "id_stat_activateRate");
    stat(odd->fireError, Param::StatName::FireError, 2, "id_stat_fireError");
    db->modules.emplace_back(odd);
    db->Init();
    Open(true);
    DragAndDropItem* v = inv->homeArea->AddItem(Live(odd, 1));
    ASSERT_TRUE(v);
    v->item()->GetItemInfo().level = 1;
    window->isInfo = true;
    window->OpenInfo(*v);
    // Keying by name makes row order irrelevant, while comparing whole maps still catches a
    // missing or an unexpected stat.
    std::map<std::string, std::string> shown;
    for (const Handle<InfoModuleParametrUI>& row : window->infoModuleParametrs)
        shown[row->nameParametr->text] = row->value->text;
    // Damage keeps one decimal, so 8.16 reads 8.2; the magazine figure 12.12 becomes a whole 12;
    // the two critical stats get a percent sign, so 5.025 reads 5%. Whole values such as 3 show no
    // trailing zero.
    const std::map<std::string, std::string> want = {
        {"id_stat_damage", "8.2"},     {"id_stat_caseMax", "12"},    {"id_stat_critRate", "5%"},
        {"id_stat_critDamage", "60%"}, {"id_stat_reloadPause", "3"}, {"id_stat_activateRate", "0.7"},
        {"id_stat_fireError", "2"},
    };
    EXPECT_EQ(shown, want);
}
