#pragma once
// Turns the content files under "Items/" into the item catalog. "Items/Catalog" lists the ids of
// every kind in configured order; each id X of a kind is the file "Items/<Folder>/X" (Currencies,
// Modules, Boxes, Perks, Ships, Rewards) read through the definition's field list into an inert
// template named X. Check adds the rules that span files: the looked-up currencies, ship
// blueprints, module classes, drop-table groups and every text id in both languages.
#include "items/ContentCatalog.h"
#include "items/ContentReport.h"

class Engine;
class ItemDatabase;
class PlayerManager;
class Resources;

class ContentLoader {
public:
    static constexpr const char* kCatalogPath = "Items/Catalog";

    // Reads every file into templates of `engine`; each problem is added to `report`.
    static ContentCatalog Load(Engine& engine, const Resources& resources, ContentReport& report);
    // The rules a single file cannot show, and the text tables of both languages.
    static void Check(const ContentCatalog& catalog, const Resources& resources, ContentReport& report);
    // Configures the database's lists and the profile's experience curve from the catalog.
    static void Apply(const ContentCatalog& catalog, ItemDatabase& database, PlayerManager* playerManager);
    // Start-up of the game: Load, then Apply; each content problem becomes a developer-log error.
    // False when there was any (the game still runs with what did load).
    static bool LoadInto(Engine& engine, ItemDatabase& database, PlayerManager* playerManager);
};
