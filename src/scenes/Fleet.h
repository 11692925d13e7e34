#pragma once
// A fleet: what a player owns at a stated point of the progression (pilot level, the hangar's ship
// with its level and fitted modules, the modes unlocked), as content under "Fleets/". The balance
// simulator starts its runs from one: a fresh profile is given the fleet and saved, and every run
// plays from a copy of that save folder.
#include <optional>
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "platform/Component.h"

class ContentReport;
class Engine;
struct ContentCatalog;
class Resources;

struct FleetModuleData {
    std::string id;
    int level = 1;
    void Fields(FieldVisitor& v);
};

struct FleetModeData {
    std::string id;
    std::string stage;  // Close, OpenEazy, ... CompliteHard: as the Company file names them
    void Fields(FieldVisitor& v);
};

struct FleetData {
    std::string ship;
    int shipLevel = 1;
    int playerLevel = 1;
    std::vector<FleetModuleData> active;
    std::vector<FleetModuleData> passive;
    std::vector<FleetModeData> modes;
    void Fields(FieldVisitor& v);

    static constexpr const char* kFolder = "Fleets";
    // The rules between fields and files: the ship exists, the modules fit its slots and kinds,
    // the modes have files and the stages exist.
    static void Check(const FleetData& fleet, const std::string& file, const ContentCatalog& catalog,
                      const Resources& resources, ContentReport& report);
    // The fleet of that id, read and checked; nothing (with the problems in `report`) otherwise.
    static std::optional<FleetData> Load(Engine& engine, const std::string& id, ContentReport& report);
    // The stage's index in the saved mode record, or -1 for an unknown name.
    static int StageIndex(const std::string& name);
};

// Gives the loaded profile the fleet once the managers have read the saves, saves it and ends the
// program (0, or 1 when the profile could not take it).
class FleetMaker : public Component {
    NW_COMPONENT(FleetMaker)
public:
    FleetData fleet;
    std::string pilotName = "Pilot";
    void Update() override;

private:
    int framesReady_ = 0;
    bool done_ = false;
};
