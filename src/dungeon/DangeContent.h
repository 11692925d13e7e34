#pragma once
// Map layouts and map events as content data. "Dange/Catalog" lists the layout ids, each the file
// "Dange/Layouts/<id>"; every file "Events/<name>" is an event. Files are read strictly through
// their field tables by the one content reader; the Check functions add the rules that span
// fields and files (--validate-content runs them as the "map layout" and "map event" kinds). The
// scenes turn these records into layout templates.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "items/ContentReport.h"

class Resources;

struct DangeEnemyGroup {
    int count = 1;
    // Enemy template ids; each ship of the group is drawn from them with equal weight.
    std::vector<std::string> enemies;
    void Fields(FieldVisitor& v) {
        v.Int("count", count, 1, 50);
        v.StringList("enemies", enemies);
    }
};

struct DangeCellData {
    std::array<float, 2> position{0, 0};  // centre in the map panel, canvas units
    std::array<float, 2> size{200, 150};
    void Fields(FieldVisitor& v) {
        v.Floats("position", position, -5000.0f, 5000.0f);
        v.Floats("size", size, 0.0f, 5000.0f);
    }
};

struct DangeStarData {
    std::string kind;  // "Battle", "Event" or "Shop"
    // Battle: scene names ("battle_rim") and enemy groups.
    std::vector<std::string> scenes;
    std::vector<DangeEnemyGroup> groups;
    // Event: the event's name in "Events/".
    std::string event;
    void Fields(FieldVisitor& v) {
        v.String("kind", kind);
        v.StringList("scenes", scenes);
        v.List("groups", groups);
        v.String("event", event);
    }
};

// One offer of a layout's map shop; prices are in the run currency.
struct DangeShopOfferData {
    std::string kind;  // "RepairHull", "RepairArmor" or "Items"
    int value = 0;     // repairs: the percentage restored
    int price = 0;
    std::string reward;  // Items: the drop table the goods are drawn from
    void Fields(FieldVisitor& v) {
        v.String("kind", kind);
        v.Int("value", value, 0, 100);
        v.Int("price", price, 0, 1000000);
        v.String("reward", reward);
    }
};

// The map shop of a layout: it appears once per run, in a free cell, when `afterStars` stars
// are completed.
struct DangeShopData {
    int afterStars = 0;
    std::vector<DangeShopOfferData> offers;
    void Fields(FieldVisitor& v) {
        v.Int("afterStars", afterStars, 0, 1000);
        v.List("offers", offers);
    }
};

struct DangeLayoutData {
    std::string idStructure;
    int countMaxStarsInMap = 10;
    int countBattles = 0;
    int countEvents = 0;
    int countToBoss = 0;
    std::vector<DangeCellData> cells;
    std::vector<DangeStarData> stars;
    std::optional<DangeStarData> boss;
    std::optional<DangeShopData> shop;
    void Fields(FieldVisitor& v) {
        v.String("idStructure", idStructure);
        v.Int("countMaxStarsInMap", countMaxStarsInMap, 0, 1000);
        v.Int("countBattles", countBattles, 0, 1000);
        v.Int("countEvents", countEvents, 0, 1000);
        v.Int("countToBoss", countToBoss, 0, 1000);
        v.List("cells", cells);
        v.List("stars", stars);
        v.Optional("boss", boss);
        v.Optional("shop", shop);
    }
};

struct EventCallData {
    std::string call;  // AddHealingHp, AddHealingArmor, SetZeroInternalCurrency, AddItems
    int value = 0;
    std::string reward;  // drop table id of AddItems
    void Fields(FieldVisitor& v) {
        v.String("call", call);
        v.Int("value", value, -100, 100);
        v.String("reward", reward);
    }
};

struct EventVariantData {
    float chance = 1;
    // The outcome shows its result text ("id_<name>_answar_<i>_variantRezult_<j>").
    bool result = false;
    std::vector<EventCallData> events;
    void Fields(FieldVisitor& v) {
        v.Float("chance", chance, -1000.0f, 1000.0f);
        v.Bool("result", result);
        v.List("events", events);
    }
};

struct EventAnswarData {
    std::string check = "Empty";  // Empty, NoFullPlayerHp, NoFullPlayerArmor, FullPlayerHp, FullPlayerArmor
    std::vector<EventVariantData> variants;
    bool paidWithScrap = false;  // offered only while some scrap is held
    void Fields(FieldVisitor& v) {
        v.String("check", check);
        v.List("variants", variants);
        v.Bool("paidWithScrap", paidWithScrap);
    }
};

struct EventData {
    std::string name;   // the file's name; its text ids derive from it
    std::string image;  // sprite path of the picture
    std::vector<EventAnswarData> answars;
    void Fields(FieldVisitor& v) {
        v.String("image", image);
        v.List("answars", answars);
    }
};

struct DangeContentData {
    std::vector<DangeLayoutData> layouts;
    std::vector<EventData> events;
    const DangeLayoutData* Layout(const std::string& id) const;
    const EventData* Event(const std::string& name) const;
};

namespace DangeContent {
inline constexpr const char* kLayoutCatalog = "Dange/Catalog";
inline constexpr const char* kLayouts = "Dange/Layouts";
inline constexpr const char* kEvents = "Events";

DangeContentData Load(const Resources& resources, ContentReport& report);

// What the other kinds hold, for the references between files.
struct Known {
    std::function<bool(const std::string& scene)> scene;  // "battle_<name>"
    std::function<bool(const std::string& enemy)> enemy;
    std::function<bool(const std::string& reward)> reward;
    std::function<bool(const std::string& event)> event;
    std::function<bool(const std::string& textId)> text;  // in both languages
    std::function<bool(const std::string& sprite)> sprite;
};
void CheckLayout(const DangeLayoutData& layout, const std::string& file, const Known& known, ContentReport& report);
void CheckEvent(const EventData& event, const std::string& file, const Known& known, ContentReport& report);
// The catalog lists every layout file once, and only those.
void CheckCatalog(const Resources& resources, ContentReport& report);
// Both of the above over loaded data (tests).
void Check(const DangeContentData& data, const Known& known, ContentReport& report);

// The text ids of an event, in the order they are pasted into the text tables.
std::string HeadId(const std::string& name);
std::string DescriptionId(const std::string& name);
std::string AnswarId(const std::string& name, size_t i);
std::string RezultId(const std::string& name, size_t i, size_t j);
// Index of a check name, -1 when unknown.
int CheckIndex(const std::string& check);
int CallIndex(const std::string& call);
// Index of a shop offer kind (MapShopOffer::Type), -1 when unknown.
int ShopOfferIndex(const std::string& kind);
// The texts the map shop window shows, checked in both tables.
const std::vector<std::string>& ShopTextIds();
}  // namespace DangeContent
