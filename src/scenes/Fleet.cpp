/*
 * Reads a described fleet from a content file and writes it into the player's profile.
 * FleetData::Load parses the record and runs Check against the item catalog and the mode files,
 * returning a fleet only when neither added an issue. FleetMaker::Update then waits for the
 * managers, sets the ship, its modules, the levels and the mode stages, and saves. It ends the
 * program with exit code 0, or 1 when the ship or item database is missing or the save manager
 * reports trouble.
 */
#include "scenes/Fleet.h"

#include <algorithm>
#include <iterator>

#include "core/ModePlayInfo.h"
#include "core/ModePlayOpen.h"
#include "core/SaveManager.h"
#include "dungeon/Manager.h"
#include "items/ActiveModule.h"
#include "items/ContentCatalog.h"
#include "items/ContentFields.h"
#include "items/ContentKind.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"
#include "items/PassiveModule.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "modes/ModePlayManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scenes/BattleContent.h"

namespace {
// A name's place in this list is its stage number: "OpenMedium" is 4. FleetMaker::Update casts
// that number to ModePlayInfo::ModeStage, so the order must match the enum. Fleet files must use
// these exact spellings.
constexpr const char* kStages[] = {"Invis",      "Close",          "OpenEazy", "CompliteEasy",
                                   "OpenMedium", "CompliteMedium", "OpenHard", "CompliteHard"};
constexpr const char* kModes = "Modes";
}  // namespace

void FleetModuleData::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"id"});
    v.String("id", id);
    v.Int("level", level, 1, SaveLimits::kMaxLevel);
}

void FleetModeData::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"id", "stage"});
    v.String("id", id);
    v.String("stage", stage);
}

void FleetData::Fields(FieldVisitor& v) {
    // shipLevel and passive are not required; a file that leaves them out keeps the values the
    // record was made with.
    ContentFields::Required(v, {"ship", "playerLevel", "active", "modes"});
    v.String("ship", ship);
    v.Int("shipLevel", shipLevel, 1, SaveLimits::kMaxLevel);
    v.Int("playerLevel", playerLevel, 1, SaveLimits::kMaxLevel);
    v.List("active", active);
    v.List("passive", passive);
    v.List("modes", modes);
}

int FleetData::StageIndex(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kStages)); ++i)
        if (name == kStages[i]) return i;
    // Check reports this -1 as an unknown stage, so a fleet that came through Load holds only
    // names with a valid index.
    return -1;
}

// Goes on after each problem, so one run can report several. An empty active list is an error,
// while an empty passive list is fine.
void FleetData::Check(const FleetData& fleet, const std::string& file, const ContentCatalog& catalog,
                      const Resources& resources, ContentReport& report) {
    const Ship* ship = nullptr;
    for (const auto& s : catalog.ships)
        if (s && s->shipInfo.id == fleet.ship) ship = s.Get();
    if (!ship) {
        report.Error(file, "ship", "expected a ship of the catalogue, got \"" + fleet.ship + "\"");
    } else {
        // Slot limits belong to the ship, so they are tested only once the ship is found. A list
        // may be shorter than the slot count but not longer.
        if (static_cast<int>(fleet.active.size()) > ship->countActiveSlots)
            report.Error(file, "active",
                         "the " + fleet.ship + " has " + std::to_string(ship->countActiveSlots) + " active slots");
        if (static_cast<int>(fleet.passive.size()) > ship->countPassiveSlots)
            report.Error(file, "passive",
                         "the " + fleet.ship + " has " + std::to_string(ship->countPassiveSlots) + " passive slots");
    }
    if (fleet.active.empty()) report.Error(file, "active", "expected at least one weapon or device");
    for (const FleetModuleData& m : fleet.active) {
        Component* c = catalog.Find(ContentVisitor::Kind::Module, m.id);
        if (!c) report.Error(file, "active", "expected a module of the catalogue, got \"" + m.id + "\"");
        // The test on c keeps an unknown id from being reported a second time as a module of the
        // wrong type.
        if (c && !dynamic_cast<Weapon*>(c) && !dynamic_cast<ActiveModule*>(c))
            report.Error(file, "active", "\"" + m.id + "\" is no weapon or active device");
    }
    for (const FleetModuleData& m : fleet.passive) {
        Component* c = catalog.Find(ContentVisitor::Kind::Module, m.id);
        if (!c) report.Error(file, "passive", "expected a module of the catalogue, got \"" + m.id + "\"");
        if (c && !dynamic_cast<PassiveModule*>(c))
            report.Error(file, "passive", "\"" + m.id + "\" is no passive module");
    }
    // Modes are matched by the names of their files, so no mode has to be loaded for this check.
    const std::vector<std::string> modes = ContentKinds::FileIds(resources, kModes);
    for (const FleetModeData& m : fleet.modes) {
        if (std::find(modes.begin(), modes.end(), m.id) == modes.end())
            report.Error(file, "modes", "expected a mode file, got \"" + m.id + "\"");
        if (StageIndex(m.stage) < 0) report.Error(file, "modes", "no stage \"" + m.stage + "\"");
    }
}

std::optional<FleetData> FleetData::Load(Engine& engine, const std::string& id, ContentReport& report) {
    const std::string file = ContentKinds::FileName(kFolder, id);
    std::optional<std::string> text = engine.resources.LoadText(std::string(kFolder) + "/" + id);
    if (!text) {
        report.Error(file, "", "no such fleet");
        return std::nullopt;
    }
    // The report may already hold issues from elsewhere. Comparing the count before and after
    // makes the load fail only for issues added while reading or checking this fleet.
    const size_t before = report.Issues().size();
    FleetData fleet;
    ContentReader reader(report);
    if (!reader.Read(file, *text, MakeRecordRef(fleet))) return std::nullopt;
    Check(fleet, file, engine.Service<BattleContent>().catalog(), engine.resources, report);
    if (report.Issues().size() != before) return std::nullopt;
    return fleet;
}

void FleetMaker::Update() {
    if (done_) return;
    Manager* m = Manager::instance;
    PlayerManager* players = m ? m->playerManager.Get() : nullptr;
    // Until the player and the mode manager exist, each frame returns here without being counted.
    if (!players || !players->player || !m->modePlayManager) return;
    // The managers have read the saves; a frame more lets the preload finish its start.
    if (++framesReady_ < 3) return;
    // Set before the work, so that frames still running after a quit request do not write the
    // profile again.
    done_ = true;
    Player& p = *players->player;
    ShipInfo* ship = players->GetInfoShip(fleet.ship);
    ItemDatabase* db = m->itemDatabase.Get();
    if (!ship || !db) {
        Log::Error("fleet: the profile has no ship \"" + fleet.ship + "\"");
        engine().RequestQuit(1);
        return;
    }
    // A profile that already has a pilot name keeps it.
    if (p.namePlayer.empty()) players->SetNamePlayer(pilotName);
    p.level = fleet.playerLevel;
    ship->isOpen = true;
    ship->level = fleet.shipLevel;
    // Turns the fleet's module entries into item records, one piece of each. The results replace
    // the ship's module lists, so whatever was fitted before is dropped.
    auto records = [this](const std::vector<FleetModuleData>& list) {
        std::vector<ItemInfo> out;
        for (const FleetModuleData& d : list) {
            ItemInfo info;
            info.id = d.id;
            info.level = d.level;
            info.count = 1;
            out.push_back(info);
        }
        return out;
    };
    ship->activeModules = records(fleet.active);
    ship->passiveModules = records(fleet.passive);
    p.idShipHangar = fleet.ship;
    players->Save();
    std::vector<ModePlayOpen> open;
    for (const FleetModeData& mode : fleet.modes) {
        ModePlayOpen o;
        o.idNextOpenMode = mode.id;
        // The cast relies on Check having refused unknown stages, since StageIndex would give -1
        // for them.
        o.modeStageOpen = static_cast<ModePlayInfo::ModeStage>(FleetData::StageIndex(mode.stage));
        open.push_back(o);
    }
    m->modePlayManager->OpenNewModes(open);
    // The simulator starts its runs from this folder: a fleet that did not reach the disk must
    // not be reported as made.
    if (m->saveManager && (!m->saveManager->WritesFiles() || m->saveManager->HasStorageProblem())) {
        Log::Error("fleet: the profile could not be saved in '" + m->saveManager->saveFolder + "'");
        engine().RequestQuit(1);
        return;
    }
    Log::Info("fleet: the profile holds the fleet (" + fleet.ship + " level " + std::to_string(fleet.shipLevel) +
              ", pilot level " + std::to_string(fleet.playerLevel) + ")");
    engine().RequestQuit(0);
}
