/*
 * Sells the offers of a shop star on the map. The star's offers give type, value and price, while
 * the drawn goods and the bought and delivered flags live in the run's shopOffers, matched by
 * offer index in Record. Redraw builds the rows, whose buttons call Buy; Buy applies repairs
 * itself and passes goods on to Hand. Hand marks goods delivered only once they are taken, so
 * DeliverPending can finish a sale that a restart cut short.
 */
#include "dungeon/WindowInMapShop.h"

#include "core/LocalizationManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/MapManager.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemIcon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace {
// Fills the first {0} only, and a pattern without one comes back unchanged. "Repair {0}%" with 25
// gives "Repair 25%".
std::string WithNumber(const std::string& pattern, int n) {
    std::string out = pattern;
    if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

void RedrawMap() {
    if (MapManager* map = MapManager::instance) map->UpdateInfo();
}
}  // namespace

void WindowInMapShop::Awake() {
    instance = this;
}

void WindowInMapShop::OnDestroy() {
    // A newer window may already have taken the pointer in its Awake, and then it must stay.
    if (instance == this) instance = nullptr;
}

GameInfoManager* WindowInMapShop::Run() const {
    // A run set on the window itself wins over the map's. The result is null when neither exists,
    // so callers check it.
    if (run) return run.Get();
    MapManager* map = MapManager::instance;
    return map ? map->Run() : nullptr;
}

// The pointer leads into the run's own list: writes through it change the run, and it stops being
// valid when that list is replaced or grows. Look it up again after calls that may do so rather
// than keeping it.
ShopOfferInfo* WindowInMapShop::Record(int offer) {
    GameInfoManager* r = Run();
    if (!r) return nullptr;
    for (ShopOfferInfo& info : r->dangeInfo.shopOffers)
        if (info.offer == offer) return &info;
    return nullptr;
}

void WindowInMapShop::Open(std::function<void()> action) {
    // Replaces the previous closing action without running it.
    action_ = std::move(action);
    if (ui) ui->SetActive(true);
}

void WindowInMapShop::OpenShop(StarInMapShop& star, std::function<void()> action) {
    // Set before Redraw, which reads the offers from it. The rows are built before Open shows the
    // window.
    star_ = &star;
    Say("id_map_shop_description");
    Redraw();
    Open(std::move(action));
}

std::string WindowInMapShop::OfferText(const MapShopOffer& offer, const ShopOfferInfo* info) {
    switch (offer.type) {
        case MapShopOffer::Type::RepairHull:
            return WithNumber(LocalizationManager::GetText("id_map_shop_hull"), offer.value);
        case MapShopOffer::Type::RepairArmor:
            return WithNumber(LocalizationManager::GetText("id_map_shop_armor"), offer.value);
        case MapShopOffer::Type::Items:
            break;
    }
    // Goods are joined into one line, and the count is shown only above 1: one A and three B read
    // "A, B ×3". A missing record or an empty list gives the "nothing" text.
    std::string out;
    if (info)
        for (const ItemInfo& it : info->items) {
            if (!out.empty()) out += ", ";
            out += LocalizationManager::GetText("id_" + it.id + "_name");
            if (it.count > 1) out += " \u00d7" + std::to_string(it.count);
        }
    return out.empty() ? LocalizationManager::GetText("id_map_shop_nothing") : out;
}

// An offer of goods is pictured by its first item only. An empty path means there is no picture,
// and Redraw then hides the icon.
std::string WindowInMapShop::OfferIcon(const MapShopOffer& offer, const ShopOfferInfo* info) {
    switch (offer.type) {
        case MapShopOffer::Type::RepairHull:
            return "Sprites/Layers/Hull";
        case MapShopOffer::Type::RepairArmor:
            return "Sprites/Layers/Armor";
        case MapShopOffer::Type::Items:
            break;
    }
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db || !info || info->items.empty()) return {};
    const IItem* item = db->FindDefinition(info->items.front().id);
    return item ? ItemIconPath(*item) : std::string();
}

void WindowInMapShop::Redraw() {
    // The old rows go before the checks below, so a window without a star or a row template ends
    // up empty rather than showing stale offers.
    for (const Handle<MapShopOfferButton>& b : buttons_)
        if (b) engine().Destroy(b->gameObject());
    buttons_.clear();
    StarInMapShop* star = star_.Get();
    MapShopOfferButton* prefab = prefabOffer.Get();
    if (!star || !prefab) return;
    for (size_t i = 0; i < star->offers.size(); ++i) {
        const MapShopOffer& offer = star->offers[i];
        // The index in the star's list is the key of the run's record, so reordering the offers
        // would attach saved sales to the wrong ones.
        const ShopOfferInfo* info = Record(static_cast<int>(i));
        GameObject* go =
            engine().Instantiate(*prefab->gameObject(), containerOffers ? containerOffers->transform() : nullptr);
        go->name = "Offer_" + std::to_string(i);
        go->SetActive(true);
        auto* row = go->GetComponent<MapShopOfferButton>();
        if (!row) continue;
        // An offer without a record was never drawn for this run. It shows as sold, just as Buy
        // would refuse it.
        const bool sold = !info || info->isBought;
        if (Text* t = row->text.Get()) t->SetText(OfferText(offer, info));
        if (Image* icon = row->icon.Get()) {
            const std::string picture = OfferIcon(offer, info);
            icon->gameObject()->SetActive(!picture.empty());
            if (!picture.empty()) icon->SetSprite(SpriteLibrary::ForUi(picture));
        }
        if (Text* t = row->price.Get())
            t->SetText(sold ? LocalizationManager::GetText("id_map_shop_sold")
                            : WithNumber(LocalizationManager::GetText("id_map_shop_price"), offer.price));
        if (Button* b = row->button.Get()) {
            b->interactable = !sold;
            Handle<WindowInMapShop> self(this);
            const int k = static_cast<int>(i);
            b->onClick.AddListener([self, k] {
                if (self) self->Buy(k);
            });
        }
        buttons_.emplace_back(row);
    }
}

void WindowInMapShop::Say(const std::string& textId) {
    if (Text* t = message.Get()) t->SetText(LocalizationManager::GetText(textId));
}

// Runs the refusals in order (unknown, sold, full, no money) and changes nothing until all have
// passed. Each outcome is also returned, so callers need not read the message.
WindowInMapShop::Purchase WindowInMapShop::Buy(int offer) {
    StarInMapShop* star = star_.Get();
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    if (!star || !r || !db || offer < 0 || offer >= static_cast<int>(star->offers.size())) {
        Log::Error("WindowInMapShop: no offer " + std::to_string(offer) + " to buy");
        return Purchase::Unknown;
    }
    const MapShopOffer& o = star->offers[static_cast<size_t>(offer)];
    ShopOfferInfo* info = Record(offer);
    // Goods whose list is empty count as sold out, so no price is taken for them.
    if (!info || info->isBought || (o.type == MapShopOffer::Type::Items && info->items.empty())) {
        Say("id_map_shop_sold_out");
        return Purchase::Sold;
    }
    const DangeInfo& d = r->dangeInfo;
    // A repair is refused at full value, before the money check, so a player with a whole ship and
    // no scrap is told about the ship.
    if ((o.type == MapShopOffer::Type::RepairHull && d.procHpShip >= 1) ||
        (o.type == MapShopOffer::Type::RepairArmor && d.procArmorShip >= 1)) {
        Say(o.type == MapShopOffer::Type::RepairHull ? "id_map_shop_full_hull" : "id_map_shop_full_armor");
        return Purchase::Full;
    }
    // Having exactly the price is enough: 40 scrap buys an offer at 40.
    if (db->GetCurrencyInfo(Currency::TypeCurrencies::Internal).count < o.price) {
        Say("id_map_shop_no_money");
        return Purchase::NoMoney;
    }
    // The run records the sale first: a restart between the two saves may give the goods away,
    // never take the price for nothing.
    info->isBought = true;
    // A repair takes effect right below and needs no handing over. Goods stay undelivered until
    // taken, which is the state DeliverPending looks for.
    info->isDelivered = o.type != MapShopOffer::Type::Items;
    switch (o.type) {
        case MapShopOffer::Type::RepairHull:
            // The value is in percent while the run keeps fractions, so 25 adds 0.25.
            r->AddHp(static_cast<float>(o.value) / 100.0f);
            break;
        case MapShopOffer::Type::RepairArmor:
            r->AddArmor(static_cast<float>(o.value) / 100.0f);
            break;
        case MapShopOffer::Type::Items:
            // Goods change nothing else in the run at this point, so the sale is written here,
            // before the price is taken.
            r->SaveStageDange();
            break;
    }
    // The false here takes the amount away, where Hand passes true to add items. A free offer
    // skips the call.
    if (o.price > 0) db->AddItems({db->GetNewCurrency(Currency::TypeCurrencies::Internal, o.price)}, false);
    Say("id_map_shop_thanks");
    RedrawMap();
    if (o.type == MapShopOffer::Type::Items) {
        // The goods come on the reward window and the reward inventory, which sit over the shop.
        Close();
        // Looked up again because Close has just run the caller's action, which may have changed
        // the run's list.
        if (ShopOfferInfo* bought = Record(offer)) Hand(*bought, nullptr);
    } else {
        Redraw();
    }
    return Purchase::Bought;
}

// Delivers the goods of one sale, then continues with further undelivered sales, and calls `then`
// after the last one.
void WindowInMapShop::Hand(ShopOfferInfo& info, std::function<void()> then) {
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    // Without a database nothing can be given, so the sale stays undelivered and `then` still runs
    // to keep the caller going.
    if (!db) {
        if (then) then();
        return;
    }
    Handle<GameInfoManager> runHandle(r);
    const int offer = info.offer;
    // May be called long after this method returns, when the player takes the goods. It therefore
    // holds a handle and the offer index and searches the list again instead of keeping the
    // reference to the record.
    auto taken = [runHandle, offer, then] {
        if (!runHandle) return;
        for (ShopOfferInfo& s : runHandle->dangeInfo.shopOffers)
            if (s.offer == offer) s.isDelivered = true;
        runHandle->SaveStageDange();
        // Several sales left over from a restart come one after the other.
        if (WindowInMapShop* shop = instance) shop->DeliverPending(then);
        else if (then) then();
    };
    std::vector<ItemRef> items = db->GetItems(info.items);
    if (deliver.WiredOrWarn()) {
        deliver(std::move(items), taken);
        return;
    }
    // Without the reward screens the shown goods go straight into the hold, the rest to the stock.
    std::vector<ItemInfo> hold = r->dangeInfo.holdSlots;
    std::vector<ItemRef> stock;
    for (const ItemRef& it : items) {
        if (!it) continue;
        if (it->IsShowUI()) hold.push_back(it->GetItemInfo());
        else stock.push_back(it);
    }
    if (!stock.empty()) db->AddItems(stock, true);
    // The list started as a copy of the current slots, so what was already in the hold is passed
    // along with the new goods.
    db->SetModulesHoldDange(hold);
    // No screen to wait for here, so the sale is marked delivered and saved at once.
    taken();
}

// Works as a chain with Hand: if offers 0 and 2 are undelivered, 0 is handed over, its completion
// calls this again and finds 2, and the next call finds nothing and runs `then`.
void WindowInMapShop::DeliverPending(std::function<void()> then) {
    if (GameInfoManager* r = Run())
        for (ShopOfferInfo& info : r->dangeInfo.shopOffers)
            if (info.isBought && !info.isDelivered) {
                // One at a time: the reward window shows one list.
                Hand(info, std::move(then));
                // The loop must stop here: `then` has been moved away, and Hand may already have
                // changed the list being walked.
                return;
            }
    if (then) then();
}

void WindowInMapShop::Close() {
    if (ui) ui->SetActive(false);
    if (action_) {
        // Moved out and cleared before the call, so the action runs once per opening, and if it
        // opens the shop again the new action is not wiped.
        std::function<void()> act = std::move(action_);
        action_ = nullptr;
        act();
    }
}
