#include "scenes/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "core/LocalizationManager.h"
#include "dungeon/Manager.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/DropArea.h"
#include "home_ui/DropCell.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowUpdate.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "items/Weapon.h"
#include "modes/ModePlayManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scenario.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameApp.h"
#include "scenes/RunPilot.h"

namespace {

// The currencies whose earnings and spending the summary reports.
const char* const kTracked[] = {"cur_credit", "cur_crystal", "cur_alloy", "cur_core", "cur_relic"};
const char* const kDifficulty[] = {"easy", "medium", "hard"};

constexpr const char* kReward = "ModalWindows/WindowsReward/Ui/Panel/Elements/ButtonNext";
constexpr const char* kMessage = "ModalWindows/WindowMessage/Ui";
constexpr const char* kUpdateNext = "ModalWindows/WindowUpdate/Ui/Panel/Elements/ButtonNext";
constexpr const char* kUpdateClose = "ModalWindows/WindowUpdate/Ui/Panel/Elements/ButtonClose";
constexpr const char* kItemButtons = "ItemWindow/Ui/Panel/Buttons/";
constexpr const char* kItemClose = "ItemWindow/Ui/Panel/ButtonClose";
constexpr const char* kPlay = "Home/PlayGame/Ui/";

// The fitting policy's order: guns before devices (a ship without a gun cannot win), then rarity,
// then level. A module replaces a fitted one only when it ranks strictly higher, so fitting never
// goes round in circles.
long long Rank(const IItem& item) {
    const bool gun = dynamic_cast<const Weapon*>(const_cast<IItem&>(item).ItemComponent()) != nullptr;
    return (gun ? 1'000'000LL : 0) + static_cast<long long>(item.Rarity()) * 10'000 + item.GetItemInfo().level;
}

struct CellItem {
    int index = -1;
    IItem* item = nullptr;
};

std::vector<CellItem> ItemsOf(const DropArea* area) {
    std::vector<CellItem> out;
    if (!area) return out;
    for (size_t i = 0; i < area->cells.size(); ++i) {
        const DropCell* cell = area->cells[i].Get();
        const DragAndDropItem* visual = cell ? cell->currentItem.Get() : nullptr;
        if (visual && visual->item()) out.push_back({static_cast<int>(i), visual->item()});
    }
    return out;
}

std::string CellPath(const std::string& area, int index) {
    return "Inventory/Ui/" + area + "/Cells/Cell" + std::to_string(index) + "/Anchor/Item";
}

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

bool Autopilot::KnownStop(const std::string& until) {
    return until.empty() || until == "dungeon" || until == "easy" || until == "medium" || until == "hard";
}

Autopilot::Autopilot(Engine& engine, AutopilotSettings settings)
    : engine_(engine), settings_(std::move(settings)), runner_(std::make_unique<ScenarioRunner>()) {
    AddGameScenarioSteps(*runner_);
}

Autopilot::~Autopilot() = default;

bool Autopilot::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

bool Autopilot::Do(const std::string& line) {
    Log::Debug("autopilot: " + line);
    ScenarioResult r = runner_->Run(engine_, line, "autopilot");
    Sample();
    if (!r.ok) return Fail(r.message);
    return true;
}

bool Autopilot::Holds(const std::string& assertion) const {
    std::string error;
    auto words = ScenarioRunner::Tokenize(assertion, error);
    return words && !runner_->Check(engine_, *words).has_value();
}

bool Autopilot::WaitFor(const std::function<bool()>& until, double seconds, const std::string& what) {
    const double limit = engine_.time.unscaledTime + seconds;
    while (!until()) {
        if (engine_.QuitRequested()) return Fail("the game quit while waiting for " + what);
        if (engine_.time.unscaledTime > limit) return Fail("timed out after " + Fixed(seconds, 0) + " s: " + what);
        engine_.Step();
        Sample();
    }
    return true;
}

// A window's buttons are laid out in the frame after it opens (a tap before that lands where the
// last opening put them), and a message window takes no tap while it fades in. So, as a person
// would, the autopilot takes in the window for half a second before it taps.
bool Autopilot::WaitShown(const std::string& path, double seconds) {
    return Do("wait until shown " + path + " true timeout " + Fixed(seconds, 0)) && Do("wait realseconds 0.5");
}

// A list longer than its window is scrolled as a person would, with a finger inside the window,
// until the widget sits wholly in the part of the window that `cover` (a bar drawn over the
// window's bottom edge, or nothing) leaves free.
bool Autopilot::ScrollIntoView(const std::string& viewport, const std::string& item, const std::string& cover) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        GameObject* view = engine_.Find(viewport, true);
        GameObject* target = engine_.Find(item, true);
        RectTransform* vr = view ? view->GetComponent<RectTransform>() : nullptr;
        RectTransform* tr = target ? target->GetComponent<RectTransform>() : nullptr;
        if (!vr || !tr) return Fail("cannot scroll " + viewport + " to " + item + ": no such widget");
        UiRect free = vr->ScreenRect();
        if (GameObject* bar = cover.empty() ? nullptr : engine_.Find(cover, true))
            if (RectTransform* br = bar->GetComponent<RectTransform>()) {
                const float top = br->ScreenRect().Max().y;
                if (top > free.y && top < free.Max().y) {
                    free.height -= top - free.y;
                    free.y = top;
                }
            }
        const UiRect r = tr->ScreenRect();
        const float below = free.y - r.y, above = r.Max().y - free.Max().y;
        if (below <= 0 && above <= 0) return true;
        // Up moves the contents up and brings what lies below into the window.
        const float step = std::min(free.height * 0.6f, std::max(below, above) + 20.0f);
        const float x = free.x + free.width * 0.1f;
        const float y0 = below > 0 ? free.y + free.height * 0.2f : free.Max().y - free.height * 0.2f;
        const float y1 = below > 0 ? y0 + step : y0 - step;
        if (!Do("swipe " + Fixed(x, 0) + " " + Fixed(y0, 0) + " " + Fixed(x, 0) + " " + Fixed(y1, 0) + " frames 20") ||
            !Do("wait frames 30"))
            return false;
    }
    return Fail("cannot scroll " + viewport + " far enough to show " + item);
}

double Autopilot::Hours() const {
    return engine_.time.unscaledTime / 3600.0;
}

void Autopilot::Milestone(const std::string& text) {
    if (out_)
        std::fprintf(out_, "autopilot: %6.2f h  level %2d  %s\n", Hours(), PlayerLevel(), text.c_str()),
            std::fflush(out_);
}

// Earnings and spending are the rises and falls of each balance between two looks; the autopilot
// looks after every tap and every frame it waits, so nothing nets out but what one frame both paid
// and credited.
void Autopilot::Sample() {
    ItemDatabase* db = ItemDatabase::Current(engine_);
    if (!db) return;
    for (const char* id : kTracked) {
        const long long now = db->GetCurrencyInfo(id).count;
        auto it = lastBalance_.find(id);
        if (it != lastBalance_.end()) {
            if (now > it->second) flow_[id].earned += now - it->second;
            else flow_[id].spent += it->second - now;
        }
        lastBalance_[id] = now;
    }
}

int Autopilot::PlayerLevel() const {
    const Manager* m = Manager::instance;
    const PlayerManager* players = m ? m->playerManager.Get() : nullptr;
    return players && players->player ? players->player->level : 0;
}

std::string Autopilot::RaidId() const {
    const Manager* m = Manager::instance;
    const ModePlayManager* modes = m ? m->modePlayManager.Get() : nullptr;
    if (!modes) return {};
    for (ModePlay* mode : modes->GetModes(ModePlay::ModeType::Dange)) return mode->Id();
    return {};
}

int Autopilot::RaidStage() const {
    const Manager* m = Manager::instance;
    const ModePlayManager* modes = m ? m->modePlayManager.Get() : nullptr;
    ModePlay* raid = modes ? modes->GetMode(RaidId()) : nullptr;
    return raid ? static_cast<int>(raid->Stage()) : 0;
}

bool Autopilot::NameEntry() {
    // The local clock stands still at a fixed date and moves with the simulated time, so a seed
    // gives the same mission draws on any day it is played.
    return Do("clock set 2027-01-04 09:00:00") && WaitShown("InputNamePlayer/ui", 10) &&
           Do("type InputNamePlayer/ui/InputName \"" + settings_.pilotName + "\"") &&
           Do("tap InputNamePlayer/ui/SaveButton") && Do("wait until scene Home timeout 10") && Do("wait seconds 1");
}

bool Autopilot::GoHome() {
    // The loading overlay fades out first, and takes the taps while it does.
    return Do("wait until scene Home timeout 20") && Do("wait seconds 1") && Do("tap Home/Tabs/Tab_Home") &&
           Do("wait frames 2");
}

bool Autopilot::CloseRewardWindow() {
    if (!WaitShown(kReward, 10)) return false;
    return Do(std::string("tap ") + kReward) && Do("wait seconds 1");
}

// Missions: every tab, every mission whose claim button can be pressed.
bool Autopilot::ClaimMissions() {
    if (!Do("tap Home/Tabs/Tab_Missions") || !Do("wait frames 2")) return false;
    for (const char* tab : {"Tab_Story", "Tab_Daily", "Tab_Weekly", "Tab_Monthly", "Tab_Contract"}) {
        if (!Do(std::string("tap Home/Missions/Ui/") + tab) || !Do("wait frames 2")) return false;
        for (int k = 0; k < 64; ++k) {
            const std::string claim = "Home/Missions/Ui/List/Content/Mission_" + std::to_string(k) + "/ButtonClaim";
            if (!Holds("exists " + claim)) break;
            if (!Holds("shown " + claim + " true") || !Holds("interactable " + claim + " true")) continue;
            if (!ScrollIntoView("Home/Missions/Ui/List", claim, "Home/Tabs") || !Do("tap " + claim) ||
                !CloseRewardWindow())
                return false;
            ++claims_;
        }
    }
    return Do("tap Home/Tabs/Tab_Home") && Do("wait frames 2");
}

bool Autopilot::OpenInventory() {
    return Do("tap Home/Tabs/Tab_Hangar") && Do("wait until active Hangar/Ui true timeout 5") &&
           Do("tap Hangar/Ui/ButtonInventory") && Do("wait until active Inventory/Ui true timeout 5") &&
           Do("wait frames 2");
}

bool Autopilot::CloseInventory() {
    return Do("tap Inventory/Ui/ButtonBack") && Do("wait frames 2");
}

// Boxes: every box in the storage is opened at once, one of a stack at a time.
bool Autopilot::OpenBoxes() {
    for (int guard = 0; guard < 200; ++guard) {
        InventoryUI* inv = InventoryUI::instance;
        if (!inv) return Fail("no inventory screen");
        int box = -1;
        for (const CellItem& c : ItemsOf(inv->homeArea.Get()))
            if (c.item->TypeModule() == Module::TypeModules::Box) {
                box = c.index;
                break;
            }
        if (box < 0) return true;
        if (!Do("tap " + CellPath("Storage/Home", box)) || !WaitShown(std::string(kItemButtons) + "ButtonOpen", 5) ||
            !Do(std::string("tap ") + kItemButtons + "ButtonOpen") || !CloseRewardWindow() || !Do("wait frames 2"))
            return false;
        ++boxes_;
    }
    return true;
}

// Fitting: for the active and then the passive slots, the best-ranked module in the storage goes
// into a free slot, or takes the place of the lowest-ranked fitted one when it ranks higher.
bool Autopilot::FitBest() {
    for (int guard = 0; guard < 60; ++guard) {
        InventoryUI* inv = InventoryUI::instance;
        if (!inv) return Fail("no inventory screen");
        bool acted = false;
        for (Module::TypeModules kind : {Module::TypeModules::Active, Module::TypeModules::Passive}) {
            DropArea* slots = kind == Module::TypeModules::Active ? inv->activeArea.Get() : inv->passiveArea.Get();
            const std::string slotPath = kind == Module::TypeModules::Active ? "Ship/ActiveSlots" : "Ship/PassiveSlots";
            if (!slots) continue;
            CellItem best;
            for (const CellItem& c : ItemsOf(inv->homeArea.Get()))
                if (c.item->TypeModule() == kind && (!best.item || Rank(*c.item) > Rank(*best.item))) best = c;
            if (!best.item) continue;
            if (slots->FirstFittingFreeCell(*best.item)) {
                if (!Do("tap " + CellPath("Storage/Home", best.index)) ||
                    !WaitShown(std::string(kItemButtons) + "ButtonPutInShip", 5) ||
                    !Do(std::string("tap ") + kItemButtons + "ButtonPutInShip") || !Do("wait frames 2"))
                    return false;
                ++fits_;
                acted = true;
                break;
            }
            CellItem worst;
            for (const CellItem& c : ItemsOf(slots))
                if (!worst.item || Rank(*c.item) < Rank(*worst.item)) worst = c;
            if (worst.item && Rank(*best.item) > Rank(*worst.item)) {
                if (!Do("tap " + CellPath(slotPath, worst.index)) ||
                    !WaitShown(std::string(kItemButtons) + "ButtonTakeOff", 5) ||
                    !Do(std::string("tap ") + kItemButtons + "ButtonTakeOff") || !Do("wait frames 2"))
                    return false;
                acted = true;
                break;
            }
        }
        if (!acted) return true;
    }
    return true;
}

// Scrapping: the storage keeps four cells free for what the next battle or raid brings (a full
// storage starts nothing); above that, the worst-ranked module in it is scrapped for its refund
// (the question asks for OK to be held down, so a slip of the finger scraps nothing).
bool Autopilot::ScrapSurplus() {
    const Manager* m = Manager::instance;
    const PlayerManager* players = m ? m->playerManager.Get() : nullptr;
    const int capacity = players && players->player ? players->player->countCellsHome : 0;
    for (int guard = 0; guard < 100; ++guard) {
        InventoryUI* inv = InventoryUI::instance;
        if (!inv) return Fail("no inventory screen");
        const std::vector<CellItem> stored = ItemsOf(inv->homeArea.Get());
        if (static_cast<int>(stored.size()) <= capacity - 4) return true;
        CellItem worst;
        for (const CellItem& c : stored) {
            const auto kind = c.item->TypeModule();
            if (kind != Module::TypeModules::Active && kind != Module::TypeModules::Passive) continue;
            if (!worst.item || Rank(*c.item) < Rank(*worst.item)) worst = c;
        }
        if (!worst.item) return true;
        if (!Do("tap " + CellPath("Storage/Home", worst.index)) ||
            !WaitShown(std::string(kItemButtons) + "ButtonDelete", 5) ||
            !Do(std::string("tap ") + kItemButtons + "ButtonDelete") ||
            !WaitShown(std::string(kMessage) + "/Panel/ButtonOk", 5) ||
            !Do(std::string("hold ") + kMessage + "/Panel/ButtonOk 2") || !CloseRewardWindow() || !Do("wait frames 2"))
            return false;
        ++scrapped_;
    }
    return true;
}

// Upgrades: the fitted module of the lowest level first, while the upgrade window says the price
// can be paid (it offers the shop instead when it cannot: a material short, or the credits). A
// module that cannot be paid for is passed over until the next visit, and the next one tried.
bool Autopilot::Upgrade() {
    const std::string shopText = LocalizationManager::GetText("id_shop");
    std::set<std::string> short_;
    for (int guard = 0; guard < 100; ++guard) {
        InventoryUI* inv = InventoryUI::instance;
        if (!inv) return Fail("no inventory screen");
        std::string path;
        int lowest = 0;
        for (const auto& [area, name] : {std::pair{inv->activeArea.Get(), "Ship/ActiveSlots"},
                                         std::pair{inv->passiveArea.Get(), "Ship/PassiveSlots"}})
            for (const CellItem& c : ItemsOf(area))
                if (!c.item->IsMaxLevel() && !short_.count(CellPath(name, c.index)) &&
                    (path.empty() || c.item->GetItemInfo().level < lowest)) {
                    lowest = c.item->GetItemInfo().level;
                    path = CellPath(name, c.index);
                }
        if (path.empty()) return true;
        if (!Do("tap " + path) || !WaitShown(std::string(kItemButtons) + "ButtonUpdate", 5) ||
            !Do(std::string("tap ") + kItemButtons + "ButtonUpdate") || !WaitShown(kUpdateNext, 5))
            return false;
        WindowUpdate* window = WindowUpdate::instance;
        const bool payable = window && window->textButtonNext && window->textButtonNext->text != shopText;
        if (!payable) {
            short_.insert(path);
            if (!Do(std::string("tap ") + kUpdateClose) || !Do("wait seconds 1") ||
                (Holds(std::string("shown ") + kItemClose + " true") && !Do(std::string("tap ") + kItemClose)) ||
                !Do("wait frames 2"))
                return false;
            continue;
        }
        if (!Do(std::string("tap ") + kUpdateNext) || !Do("wait seconds 1")) return false;
        if (Holds(std::string("shown ") + kItemClose + " true") && !Do(std::string("tap ") + kItemClose)) return false;
        if (!Do("wait frames 2")) return false;
        ++upgrades_;
    }
    return true;
}

// The ship of the hangar is raised when it is no higher than its lowest fitted module, and only
// when the upgrade window says its price can be paid.
bool Autopilot::UpgradeShip() {
    const std::string shopText = LocalizationManager::GetText("id_shop");
    if (!Do("tap Hangar/Ui/ButtonUpShip") || !WaitShown(kUpdateNext, 5)) return false;
    WindowUpdate* window = WindowUpdate::instance;
    const bool payable = window && window->textButtonNext && window->textButtonNext->text != shopText;
    if (!payable) return Do(std::string("tap ") + kUpdateClose) && Do("wait seconds 1");
    if (!Do(std::string("tap ") + kUpdateNext) || !Do("wait seconds 1")) return false;
    ++upgrades_;
    return true;
}

// The shop's chests, the best first, bought with what the upgrades left: at most three a visit,
// each only when the upgrade window offers to pay for it. Returns how many were bought.
int Autopilot::BuyBoxes() {
    const std::string shopText = LocalizationManager::GetText("id_shop");
    if (!Do("tap Home/Tabs/Tab_Shop") || !Do("wait frames 2") || !Do("tap Home/Shop/Tabs/Tab_Chest") ||
        !Do("wait frames 2"))
        return -1;
    int bought = 0;
    for (const char* offer : {"offer_box_legendary", "offer_box_mythic", "offer_box_rare", "offer_box_supply"}) {
        const std::string buy = std::string("Home/Shop/Offers/") + offer + "/ButtonBuy";
        while (bought < 3 && Holds("shown " + buy + " true") && Holds("interactable " + buy + " true")) {
            if (!Do("tap " + buy) || !WaitShown(kUpdateNext, 5)) return -1;
            WindowUpdate* window = WindowUpdate::instance;
            if (!window || !window->textButtonNext || window->textButtonNext->text == shopText) {
                if (!Do(std::string("tap ") + kUpdateClose) || !Do("wait seconds 1")) return -1;
                break;
            }
            if (!Do(std::string("tap ") + kUpdateNext) || !Do("wait seconds 1")) return -1;
            if (Holds(std::string("shown ") + kReward + " true") && !CloseRewardWindow()) return -1;
            ++bought;
            ++boxesBought_;
        }
    }
    return Do("tap Home/Tabs/Tab_Home") && Do("wait frames 2") ? bought : -1;
}

bool Autopilot::FittingPass() {
    if (!OpenInventory() || !OpenBoxes() || !FitBest() || !ScrapSurplus() || !Upgrade() || !CloseInventory())
        return false;
    // Back in the hangar: the ship, when it lags behind its modules.
    const Manager* m = Manager::instance;
    PlayerManager* players = m ? m->playerManager.Get() : nullptr;
    const ShipInfo* ship = players && players->player ? players->GetInfoShip(players->player->idShipHangar) : nullptr;
    int lowestModule = 1 << 30;
    if (ship)
        for (const auto* list : {&ship->activeModules, &ship->passiveModules})
            for (const ItemInfo& info : *list) lowestModule = std::min(lowestModule, info.level);
    if (ship && ship->level <= lowestModule && !UpgradeShip()) return false;
    return Do("tap Hangar/Ui/ButtonBack") && Do("wait frames 2") && Do("tap Home/Tabs/Tab_Home") && Do("wait frames 2");
}

bool Autopilot::Housekeeping() {
    if (!ClaimMissions() || !FittingPass()) return false;
    const int bought = BuyBoxes();
    if (bought < 0) return false;
    // What the boxes held is fitted at once.
    return bought == 0 || FittingPass();
}

std::string Autopilot::NextCampaign() const {
    const Manager* m = Manager::instance;
    const ModePlayManager* modes = m ? m->modePlayManager.Get() : nullptr;
    if (!modes) return {};
    for (ModePlay::ModeType group : {ModePlay::ModeType::Company_1, ModePlay::ModeType::Company_2})
        for (ModePlay* mode : modes->GetModes(group))
            if (mode->Stage() == ModePlay::ModeStage::OpenEazy) return mode->Id();
    return {};
}

// The campaign: the first battle in the list that is open and not yet won on Easy; when every
// open one is won (the raids wait for a higher level), or after a loss, the last battle won is
// flown again for experience and credits before the harder one is tried once more.
bool Autopilot::PlayCampaign() {
    const Manager* m = Manager::instance;
    const ModePlayManager* modes = m ? m->modePlayManager.Get() : nullptr;
    if (!modes) return Fail("no game modes");
    std::string next, lastWon;
    ModePlay::ModeType nextGroup = ModePlay::ModeType::Company_1, lastWonGroup = nextGroup;
    for (ModePlay::ModeType group : {ModePlay::ModeType::Company_1, ModePlay::ModeType::Company_2})
        for (ModePlay* mode : modes->GetModes(group)) {
            const auto stage = mode->Stage();
            if (stage == ModePlay::ModeStage::OpenEazy && next.empty()) {
                next = mode->Id();
                nextGroup = group;
            }
            if (stage >= ModePlay::ModeStage::OpenMedium) {
                lastWon = mode->Id();
                lastWonGroup = group;
            }
        }
    std::string pick = next;
    ModePlay::ModeType group = nextGroup;
    if (pick.empty() || (lostInARow_[pick] > 0 && !lastWon.empty())) {
        pick = lastWon;
        group = lastWonGroup;
    }
    if (pick.empty()) return Fail("no campaign battle is open");
    const bool training = pick != next;

    const std::string groupName = group == ModePlay::ModeType::Company_1 ? "Mode_Company_1" : "Mode_Company_2";
    const std::string panel = std::string(kPlay) + "List/Content/Panel_" + pick;
    if (!Do("tap Home/Tabs/Tab_Play") || !Do("wait frames 2") || !Do(std::string("tap ") + kPlay + groupName) ||
        !Do("wait frames 2") || !ScrollIntoView(std::string(kPlay) + "List", panel, "Home/Tabs") ||
        !Do("tap " + panel) || !Do(std::string("tap ") + kPlay + "Complexity_0") ||
        !Do(std::string("tap ") + kPlay + "ButtonStart") || !Do("wait frames 2"))
        return false;
    // A question before the start (no active module): the autopilot flies anyway.
    if (Holds(std::string("shown ") + kMessage + " true") && !Do(std::string("tap ") + kMessage + "/Panel/ButtonOk"))
        return false;
    if (!Do("wait until exists GameController timeout 20") || !Do("wait frames 2") || !Do("battle bot")) return false;
    if (!WaitFor([this] { return Holds("battle outcome win") || Holds("battle outcome lose"); }, 1800,
                 "the end of campaign battle " + pick))
        return false;
    const bool won = Holds("battle outcome win");
    if (won && !CloseRewardWindow()) return false;
    // A lost one says so first; its OK goes home.
    if (!won && (!WaitShown(std::string(kMessage) + "/Panel/ButtonOk", 10) ||
                 !Do(std::string("tap ") + kMessage + "/Panel/ButtonOk")))
        return false;
    failure_.clear();
    if (!GoHome()) return false;
    if (won) {
        ++campaign_.won;
        if (!training) lostInARow_[pick] = 0;
        if (!training) Milestone("campaign " + pick + " won");
    } else {
        ++campaign_.lost;
        ++lostInARow_[pick];
        Milestone("campaign " + pick + " lost (" + std::to_string(lostInARow_[pick]) + " in a row)");
    }
    if (training && won) lostInARow_[next] = 0;
    return true;
}

// A raid is played by the run pilot, from the home screen (raids, the mode, the difficulty,
// Launch) over the star map to the finish window and home again.
bool Autopilot::PlayRaid(int difficulty) {
    if (!Do("tap Home/Tabs/Tab_Home") || !Do("wait frames 2")) return false;
    RunPilotPolicy policy;
    policy.mode = RaidId();
    policy.difficulty = difficulty;
    policy.pilotName = settings_.pilotName;
    // A raid takes minutes; one still going after an hour is stuck, and the hour is better spent.
    policy.timeLimitSeconds = 3600;
    auto report = std::make_shared<std::optional<RunPilotReport>>();
    RunPilot* pilot = RunPilot::Start(engine_, policy, [report](const RunPilotReport& r) { *report = r; });
    if (!pilot) return Fail("the run pilot could not be started");
    Milestone("raid " + policy.mode + " on " + kDifficulty[difficulty] + " started");
    const bool ended =
        WaitFor([report] { return report->has_value(); }, policy.timeLimitSeconds + 600, "the end of the raid");
    // One pilot at a time: this one has done its run.
    engine_.Destroy(pilot->gameObject());
    if (!ended) return false;
    const RunPilotReport& r = **report;
    using R = RunPilotReport::Result;
    if (r.result != R::Won && r.result != R::Lost)
        return Fail(std::string("the raid was not played to its end: ") + RunPilotReport::ResultName(r.result) +
                    (r.why.empty() ? "" : " (" + r.why + ")"));
    (r.result == R::Won ? raids_[difficulty].won : raids_[difficulty].lost)++;
    campaignFirst_ = r.result == R::Lost;
    std::string text = std::string("raid on ") + kDifficulty[difficulty] + (r.result == R::Won ? " won" : " lost") +
                       ": " + std::to_string(r.starsCompleted) + " stars, " + std::to_string(r.battlesWon) +
                       " battles won, " + Fixed(r.seconds / 60.0, 1) + " min";
    if (r.result == R::Lost && !r.lostScene.empty())
        text += ", lost in " + r.lostScene + (r.killer.empty() ? "" : " to " + r.killer);
    Milestone(text);
    return GoHome();
}

int Autopilot::Run(std::FILE* out) {
    out_ = out;
    Sample();
    int code = 0;
    std::string result = "goal";
    auto finish = [&](int exitCode, std::string why) {
        code = exitCode;
        result = std::move(why);
    };
    if (!NameEntry()) {
        finish(1, "fault");
    } else {
        Milestone("pilot named, home");
        double clockHours = Hours();
        for (;;) {
            if (Hours() >= settings_.hours) {
                finish(3, "hours-limit");
                break;
            }
            // The local clock follows the simulated time in whole minutes.
            if (const long long minutes = static_cast<long long>((Hours() - clockHours) * 60); minutes > 0) {
                if (!Do("clock advance " + std::to_string(minutes * 60))) {
                    finish(1, "fault");
                    break;
                }
                clockHours += minutes / 60.0;
            }
            if (!Housekeeping()) {
                finish(1, "fault");
                break;
            }
            if (PlayerLevel() != lastLevel_) {
                if (lastLevel_ > 0) Milestone("level " + std::to_string(PlayerLevel()) + " reached");
                lastLevel_ = PlayerLevel();
            }
            const int stage = RaidStage();
            const bool raidOpen = stage >= static_cast<int>(ModePlay::ModeStage::OpenEazy);
            // The raid's own stage says what has been won: Easy raises it to OpenMedium, Medium to
            // OpenHard, Hard to CompliteHard.
            const int wonUpTo = stage >= static_cast<int>(ModePlay::ModeStage::CompliteHard) ? 3
                                : stage >= static_cast<int>(ModePlay::ModeStage::OpenHard)   ? 2
                                : stage >= static_cast<int>(ModePlay::ModeStage::OpenMedium) ? 1
                                                                                             : 0;
            const bool canEnter = raidOpen && Holds(std::string("interactable Home/MainMenu/Menu/ButtonRaids true"));
            if (settings_.until == "dungeon" && canEnter) break;
            if ((settings_.until == "easy" && wonUpTo >= 1) || (settings_.until == "medium" && wonUpTo >= 2) ||
                wonUpTo >= 3)
                break;
            // After a lost raid the campaign's next open battle is tried once first, for what it
            // pays.
            const bool raid = canEnter && !(campaignFirst_ && !NextCampaign().empty());
            const bool ok = raid ? PlayRaid(wonUpTo) : PlayCampaign();
            if (!raid) campaignFirst_ = false;
            if (!ok) {
                finish(1, "fault");
                break;
            }
        }
    }
    if (code == 0) Milestone("goal reached" + (settings_.until.empty() ? std::string() : " (" + settings_.until + ")"));
    summary_ = "autopilot: result=" + result + " time=" + Fixed(Hours(), 2) +
               "h level=" + std::to_string(PlayerLevel()) + " campaign=" + std::to_string(campaign_.won) + "/" +
               std::to_string(campaign_.lost);
    for (int d = 0; d < 3; ++d)
        summary_ += std::string(" ") + kDifficulty[d] + "=" + std::to_string(raids_[d].won) + "/" +
                    std::to_string(raids_[d].lost);
    for (const char* id : kTracked) {
        const Flow& f = flow_[id];
        if (f.earned == 0 && f.spent == 0 && std::string(id) != "cur_credit") continue;
        summary_ += std::string(" ") + (id + 4) + "=+" + std::to_string(f.earned) + "/-" + std::to_string(f.spent);
    }
    summary_ += " upgrades=" + std::to_string(upgrades_) + " boxes=" + std::to_string(boxes_) +
                " bought=" + std::to_string(boxesBought_) + " scrapped=" + std::to_string(scrapped_) +
                " missions=" + std::to_string(claims_);
    if (out) std::fprintf(out, "%s\n", summary_.c_str());
    if (code == 1 && !failure_.empty()) std::fprintf(stderr, "nebula-wardens: autopilot: %s\n", failure_.c_str());
    if (code == 3)
        std::fprintf(stderr, "nebula-wardens: autopilot: the limit of %s simulated hours ran out first\n",
                     Fixed(settings_.hours, 1).c_str());
    return code;
}
