#pragma once
// Reads the game modes ("Modes/Modes" lists their ids in display order, each "Modes/<id>" is one
// mode), the mission templates (one "Missions/<id>" per mission) and the mission packs
// ("MissionPacks/<name>") into inert templates, strictly through field lists, and checks what one
// file cannot show: unlock targets, battle scenes, layouts, enemies, follow-ups, pack entries,
// progress maxima and the texts of both languages.
#include <functional>
#include <string>
#include <vector>

#include "items/ContentCatalog.h"
#include "items/ContentIndex.h"
#include "items/ContentReport.h"
#include "modes/Mission.h"
#include "modes/MissionLoader.h"
#include "modes/ModePlay.h"

class Engine;
class Resources;

struct ProgressionCatalog {
    std::vector<Handle<ModePlay>> modes;
    std::vector<Handle<Mission>> missions;
    Handle<MissionLoader> startPack, dailyPack, weeklyPack, monthlyPack;
};

class ProgressionContent {
public:
    // The enemy pool (an EnemyList) of an enemy template id; none for an unknown id.
    using EnemyPools = std::function<Handle<Component>(const std::string& enemy)>;

    // The star-map layouts dungeon modes may name while the map's own layouts are not in the
    // content (when a "Dange" folder exists, its files are the layouts).
    static const std::vector<std::string>& AgreedLayouts();

    static ProgressionCatalog Load(Engine& engine, const Resources& resources, const ContentCatalog& items,
                                   const EnemyPools& pools, ContentReport& report);
    // `index` (optional) holds the ids of the other content kinds: battle scenes and map layouts
    // are taken from it when it has them.
    static void Check(const ProgressionCatalog& catalog, const Resources& resources, ContentReport& report,
                      const ContentIndex* index = nullptr);
};
