// Saved records through the record serializer: exact file form, round trips, untrusted input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ChestInfo.h"
#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/HelpClone.h"
#include "core/ItemInfo.h"
#include "core/Player.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "core/SettingsInfo.h"
#include "core/StoreSave.h"

namespace {

ItemInfo Item(std::string id, int level, int count, std::vector<std::string> perks = {}) {
    ItemInfo i;
    i.id = std::move(id);
    i.level = level;
    i.count = count;
    for (auto& p : perks) i.perks.push_back(PerkInfo{p});
    return i;
}

ShipInfo Ship(std::string id) {
    ShipInfo s;
    s.id = std::move(id);
    return s;
}

// Sends a record the way of a save file: JSON, Base64, back to JSON, back to a record. The checks
// are EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value;
// value_or then supplies an empty text or a default record, so a failed step is reported without
// reading an empty optional.
template <class R>
R RoundTrip(const R& r) {
    std::optional<std::string> json = SaveCodec::Decode(SaveCodec::Encode(RecordJson::ToJson(r)));
    EXPECT_TRUE(json);
    std::optional<R> back = RecordJson::FromJson<R>(json.value_or(""));
    EXPECT_TRUE(back);
    return back.value_or(R{});
}

// Keys follow one fixed order and no spaces are written, so a record has one exact file form; a
// reordered or renamed key would change these bytes. The 41 bytes of JSON leave two over after the
// last group of three, hence the single = at the end.
TEST(RecordJson, DocumentedItemFileReadsAndIsReproducedByteForByte) {
    const std::string json = R"({"perks":[],"id":"x","level":3,"count":5})";
    const std::string file = SaveCodec::Base64Encode(json);
    EXPECT_EQ(file, "eyJwZXJrcyI6W10sImlkIjoieCIsImxldmVsIjozLCJjb3VudCI6NX0=");

    std::optional<std::string> decoded = SaveCodec::Decode(file);
    ASSERT_TRUE(decoded);
    std::optional<ItemInfo> item = RecordJson::FromJson<ItemInfo>(*decoded);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "x");
    EXPECT_EQ(item->level, 3);
    EXPECT_EQ(item->count, 5);
    EXPECT_TRUE(item->perks.empty());

    EXPECT_EQ(SaveCodec::Encode(RecordJson::ToJson(*item)), file);
}

// The texts are compared whole, so key order counts too. 0.1f is written as 0.1, without the
// digits of its binary error, and whole floats keep a .0, as in 64.0. Enums go out as their
// numbers, OpenMedium as 4. Optional fields without a value, such as currentShip, are written as
// null, not left out.
TEST(RecordJson, WritesCompactKeysInFieldOrderEnumsAsIntegersShortestFloats) {
    struct Case {
        std::string written;
        std::string expected;
    };
    DangeInfo run;
    run.procHpShip = 0.1f;
    run.procArmorShip = 0.75f;
    run.infoStars.emplace_back(StarInfo::TypeStatusStar::Complite, StarInfo::TypeStar::Event, 4, 9,
                               std::array<float, 2>{12.5f, -3.3f}, std::array<float, 2>{64, 64});
    ModePlayOpen open;
    open.idNextOpenMode = "m2";
    open.modeStageOpen = ModePlayInfo::ModeStage::OpenMedium;
    run.modePlayOpens.push_back(open);

    const Case cases[] = {
        {RecordJson::ToJson(SettingsInfo{}),
         R"({"volumeCommonSound":1.0,"language":1,"quality":3,"interfaceScale":100,"colorBlind":false})"},
        {RecordJson::ToJson(Ship("s1")),
         R"({"activeModules":[],"passiveModules":[],"id":"s1","isOpen":false,"level":1,"grade":1,"gradeMax":5})"},
        {RecordJson::ToJson(Item("w", 2, 1, {"p1", "p2"})),
         R"({"perks":[{"id":"p1"},{"id":"p2"}],"id":"w","level":2,"count":1})"},
        {RecordJson::ToJson(run),
         R"({"modePlayOpens":[{"idNextOpenMode":"m2","modePlay":{"instanceID":0},"modeStageOpen":4}],)"
         R"("holdSlots":[],"infoStars":[{"position":[12.5,-3.3],"size":[64.0,64.0],"typeStatus":1,"type":1,)"
         R"("id":4,"idCell":9}],"currentShip":null,"idStructure":"","dateBegin":"","procHpShip":0.1,)"
         R"("procArmorShip":0.75,"countEnemyDestroy":0,"damagePlayer":0,"getExp":0,"levelEnemy":0,)"
         R"("isCreating":false,"shopOffers":[],"battleWon":null,"eventDrawn":null,"holdCells":[]})"},
        {RecordJson::ToJson(StoreSave{}), R"({"offerStorInfos":[],"isFirstPay":false})"},
        {RecordJson::ToJson(EventInfo{}), R"({"chestInfos":[],"missionInfos":[],"timePlayerIO":""})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Records are compared with their own ==, so a field that the serializer forgets shows up here
// only if == covers it and its value differs from the default. A new field therefore needs a
// non-default value in this test as well.
TEST(RecordJson, EveryRootRecordReadsBackFieldByField) {
    Player player;
    player.ships = {Ship("a"), Ship("b")};
    player.ships[0].isOpen = true;
    player.ships[0].activeModules = {Item("gun", 7, 1, {"crit"}), Item("laser", 2, 1)};
    player.ships[1].passiveModules = {Item("armor", 3, 1, {"p", "q"})};
    player.ships[1].grade = 3;
    player.ships[1].level = 41;
    player.items = {Item("coins", 1, 123456), Item("gems", 1, 0)};
    player.namePlayer = "Пилот \"Ace\"\n\\/";
    player.idShipHangar = "b";
    player.countCellsHome = 28;
    player.level = 9;
    EXPECT_EQ(RoundTrip(player), player);

    DangeInfo run(player.ships[0], "layout", 5, {}, "01/02/2026 03:04:05", Item("std", 1, 1));
    run.holdSlots = {Item("ore", 1, 12)};
    // 0.1f, 0.2f and 1e-3f have no exact decimal counterpart in binary, so the runs compare equal
    // only if the digits written are enough to read back the very same float.
    run.infoStars.emplace_back(StarInfo::TypeStatusStar::Open, StarInfo::TypeStar::Battle, 1, 2,
                               std::array<float, 2>{0.1f, 0.2f}, std::array<float, 2>{3.25f, 1e-3f});
    run.procHpShip = 0.3f;
    run.countEnemyDestroy = 17;
    EXPECT_EQ(RoundTrip(run), run);

    EventInfo events;
    events.chestInfos = {ChestInfo{2, 3, "12/31/2025 23:59:59"}};
    events.missionInfos = {MissionInfo{"kill", 40, true, false}, MissionInfo{"dmg", 0, false, true}};
    events.timePlayerIO = "01/01/2026 00:00:00";
    EXPECT_EQ(RoundTrip(events), events);

    Company company;
    company.modePlays = {ModePlayInfo{"m1", ModePlayInfo::ModeStage::CompliteHard}, ModePlayInfo{"m2", {}}};
    EXPECT_EQ(RoundTrip(company), company);

    StoreSave store;
    store.offerStorInfos = {OfferStorInfo{"o", "d", 2}};
    store.isFirstPay = true;
    EXPECT_EQ(RoundTrip(store), store);

    SettingsInfo settings;
    settings.volumeCommonSound = 0.37f;
    settings.language = 0;
    settings.quality = 1;
    EXPECT_EQ(RoundTrip(settings), settings);
}

// A skipped key may hold a nested object or null, not just a plain value. Fields without a key
// keep their defaults, so grade stays 1 and gradeMax 5, and files with more or fewer keys still
// load.
TEST(RecordJson, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
    std::optional<ShipInfo> ship =
        RecordJson::FromJson<ShipInfo>(R"({"future":{"a":[1,2]},"id":"s","level":4,"extra":null})");
    ASSERT_TRUE(ship);
    ShipInfo expected = Ship("s");
    expected.level = 4;
    EXPECT_EQ(*ship, expected);
}

// One bad value fails the whole read, not just its field. The message starts with the path to it,
// with list positions counted from zero: perks[1] is the 7 after a good first perk. Broken JSON
// has no expected path, so there only the presence of a message is checked.
TEST(RecordJson, TextOfTheWrongShapeGivesNoRecordAndSaysWhere) {
    struct Case {
        const char* json;
        const char* where;  // empty: any message
    };
    const Case cases[] = {
        {"", ""},
        {"[]", "the record: expected an object"},
        {"42", "the record: expected an object"},
        {"{\"id\":\"x\"", ""},
        {R"({"level":"3"})", "level: expected an integer"},
        {R"({"level":3.5})", "level: expected an integer"},
        {R"({"perks":{}})", "perks: expected an array of objects"},
        {R"({"perks":[{"id":1}]})", "perks[0].id: expected a string"},
        {R"({"perks":[{"id":"a"},7]})", "perks[1]: expected an object"},
    };
    for (const Case& c : cases) {
        ItemInfo item;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(c.json, MakeRecordRef(item), &error)) << c.json;
        if (*c.where) {
            EXPECT_EQ(error, c.where) << c.json;
        } else {
            EXPECT_FALSE(error.empty()) << c.json;
        }
        EXPECT_FALSE(RecordJson::FromJson<ItemInfo>(c.json)) << c.json;
    }
    EXPECT_FALSE(RecordJson::FromJson<DangeInfo>(R"({"currentShip":{"isOpen":1}})"));
    EXPECT_FALSE(RecordJson::FromJson<StarInfo>(R"({"position":[1,"a"]})"));
}

// Well-formed numbers outside a field's range do not fail the read; they move to the nearest
// bound. Numbers too wide for int do the same instead of wrapping: -2147483649 is one below the
// smallest 32-bit int and gives level 1, not a large positive level.
TEST(RecordJson, UntrustedNumbersAreClampedIntoRange) {
    std::optional<ItemInfo> item =
        RecordJson::FromJson<ItemInfo>(R"({"level":99999999999999999999,"count":-5000000000})");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->level, SaveLimits::kMaxLevel);
    EXPECT_EQ(item->count, -SaveLimits::kMaxCount);

    // An exponent is accepted in an integer field when the value is whole, so 1e3 reads as 1000,
    // while 3.5 is refused in the test above.
    std::optional<ShipInfo> ship = RecordJson::FromJson<ShipInfo>(R"({"level":-2147483649,"grade":0,"gradeMax":1e3})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->gradeMax, 1000);
    ship = RecordJson::FromJson<ShipInfo>(R"({"level":-2147483649,"grade":0,"gradeMax":5000000})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->level, 1);
    EXPECT_EQ(ship->grade, 1);
    EXPECT_EQ(ship->gradeMax, ShipInfo::kMaxGrade);

    // The two shares stop at 0 and 1. Enum numbers are clamped as well, so 9 becomes Complite and
    // -4 becomes Battle instead of turning into values without a name.
    std::optional<DangeInfo> run = RecordJson::FromJson<DangeInfo>(
        R"({"procHpShip":7.5,"procArmorShip":-1,"infoStars":[{"typeStatus":9,"type":-4,"position":[1e30,0]}]})");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->procHpShip, 1.0f);
    EXPECT_EQ(run->procArmorShip, 0.0f);
    EXPECT_EQ(run->infoStars.at(0).typeStatus, StarInfo::TypeStatusStar::Complite);
    EXPECT_EQ(run->infoStars.at(0).type, StarInfo::TypeStar::Battle);
    EXPECT_EQ(run->infoStars.at(0).position[0], SaveLimits::kMaxCoordinate);

    std::optional<SettingsInfo> settings = RecordJson::FromJson<SettingsInfo>(R"({"language":5,"quality":-1})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->language, 1);
    EXPECT_EQ(settings->quality, 0);
}

// A balance may go below zero (a price paid past the check); what is written must read back as
// the same record, through a file and through a copy.
TEST(RecordJson, NegativeBalancesSurviveTheFileAndACopy) {
    // The last count is the lower bound itself, which clamping has to leave alone. A floor of zero
    // in the reader or the writer would turn a debt into an empty balance.
    for (int count : {-150, -1, -SaveLimits::kMaxCount}) {
        SCOPED_TRACE(count);
        ItemInfo money = Item("cur_gold", 1, count);
        EXPECT_EQ(RoundTrip(money).count, count);
        EXPECT_EQ(HelpClone::Clone(money).count, count);
        Player p;
        p.items.push_back(money);
        EXPECT_EQ(RoundTrip(p), p);
    }
}

// Numbers past what the reader's float can hold: in a key the record lacks they are ignored like
// any other value, in a known field they are clamped like any other out-of-range number.
TEST(RecordJson, NumbersTooLargeForTheReaderAreIgnoredOrClamped) {
    struct Case {
        const char* text;
        int level;
        int count;
    };
    // The largest float is about 3.4e38, so 1e39 is just past it, while 1e400 and -2.5e308 are
    // past double as well. In a known field the sign picks the bound: level -1E+500 becomes 1 and
    // count 1e400 becomes kMaxCount. The tiny 1e-400 reads as 0.
    const Case cases[] = {
        {R"({"extra":1e39,"id":"a","level":3,"count":4})", 3, 4},
        {R"({"extra":-1e39,"id":"a","level":3,"count":4})", 3, 4},
        {R"({"extra":[1e400,{"deep":-2.5e308}],"id":"a","level":3,"count":4})", 3, 4},
        {R"({"id":"a","level":1e39,"count":-1e39})", SaveLimits::kMaxLevel, -SaveLimits::kMaxCount},
        {R"({"id":"a","level":-1E+500,"count":1e400})", 1, SaveLimits::kMaxCount},
        // A number-like text inside a string is not a number.
        {R"({"id":"1e39","level":2,"count":1e-400})", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        ItemInfo item;
        ASSERT_TRUE(RecordJson::Read(c.text, MakeRecordRef(item), &error)) << error;
        EXPECT_EQ(item.level, c.level);
        EXPECT_EQ(item.count, c.count);
    }
    std::optional<ShipInfo> ship = RecordJson::FromJson<ShipInfo>(R"({"id":"s","unknownSpeed":1e39})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->id, "s");
    std::optional<DangeInfo> run = RecordJson::FromJson<DangeInfo>(R"({"procHpShip":1e39,"procArmorShip":-1e39})");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->procHpShip, 1.0f);
    EXPECT_EQ(run->procArmorShip, 0.0f);
}

// The writer applies the ranges too, so an out-of-range value in memory does not reach the file:
// NaN, which no comparison can place in a range, becomes 0.0, quality -3 becomes 0 and
// interfaceScale 900 becomes 200.
TEST(RecordJson, WriterNeverEmitsValuesOutsideTheirRangeOrInvalidText) {
    SettingsInfo s;
    s.volumeCommonSound = std::numeric_limits<float>::quiet_NaN();
    s.quality = -3;
    s.interfaceScale = 900;
    EXPECT_EQ(RecordJson::ToJson(s),
              R"({"volumeCommonSound":0.0,"language":1,"quality":0,"interfaceScale":200,"colorBlind":false})");
    // The byte FF cannot occur in UTF-8, and SaveCodec::Decode refuses a text that is not valid
    // UTF-8. Writing U+FFFD in its place costs one character and keeps the file readable.
    PerkInfo p{"bad\xff"};
    EXPECT_EQ(RecordJson::ToJson(p), "{\"id\":\"bad\xEF\xBF\xBD\"}");
}

// The writer puts null for a run without a ship, so the reader has to accept it. For a list, null
// means the same as [].
TEST(RecordJson, NullListAndNullNestedRecordReadAsEmpty) {
    std::optional<DangeInfo> run = RecordJson::FromJson<DangeInfo>(R"({"holdSlots":null,"currentShip":null})");
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->holdSlots.empty());
    EXPECT_FALSE(run->currentShip);
}

// The copy is changed first and the source after it, down to a perk inside a module, so a nested
// list shared between the two would be caught.
TEST(HelpClone, CopiesAreIndependentOfTheirSource) {
    ShipInfo source = Ship("s");
    source.activeModules = {Item("gun", 1, 1, {"p"})};
    ShipInfo copy = HelpClone::Clone(source);
    EXPECT_EQ(copy, source);
    copy.activeModules[0].perks[0].id = "changed";
    copy.level = 9;
    EXPECT_EQ(source.activeModules[0].perks[0].id, "p");
    source.activeModules.clear();
    EXPECT_EQ(copy.activeModules.size(), 1u);

    std::vector<ItemInfo> list = {Item("a", 1, 1), Item("b", 2, 3, {"x"})};
    std::vector<ItemInfo> listCopy = HelpClone::CloneList(list);
    EXPECT_EQ(listCopy, list);
    listCopy[1].perks.clear();
    list[0].count = 99;
    EXPECT_EQ(list[1].perks.size(), 1u);
    EXPECT_EQ(listCopy[0].count, 1);

    EXPECT_TRUE(HelpClone::CloneList(std::vector<ItemInfo>{}).empty());
}

// The level cap is 20 times the grade. Below it LevelUp adds a level; at the cap it raises the
// grade and leaves the level, so 20/1 goes to 20/2 and the next call to 21/2. At the cap of the
// highest grade, as with 100/5 or 20/1 with gradeMax 1, it changes nothing.
TEST(ShipInfo, LevelUpClimbsLevelsThenPromotesGrade) {
    struct Case {
        int level, grade, gradeMax;
        int wantLevel, wantGrade;
    };
    const Case cases[] = {
        {1, 1, 5, 2, 1},   {19, 1, 5, 20, 1},  {20, 1, 5, 20, 2},   {20, 2, 5, 21, 2},
        {40, 2, 5, 40, 3}, {99, 5, 5, 100, 5}, {100, 5, 5, 100, 5}, {20, 1, 1, 20, 1},
    };
    for (const Case& c : cases) {
        ShipInfo s;
        s.level = c.level;
        s.grade = c.grade;
        s.gradeMax = c.gradeMax;
        s.LevelUp();
        EXPECT_EQ(s.level, c.wantLevel) << c.level << "/" << c.grade;
        EXPECT_EQ(s.grade, c.wantGrade) << c.level << "/" << c.grade;
        EXPECT_EQ(s.GetMaxLevel(), 20 * s.grade);
    }
}

// Level, grade, the open flag and both module lists return to their defaults. gradeMax is 4 here,
// not the default 5, which shows that it is kept and not reset.
TEST(ShipInfo, ResetInfoKeepsIdAndGradeMax) {
    ShipInfo s = Ship("keep");
    s.isOpen = true;
    s.level = 33;
    s.grade = 2;
    s.gradeMax = 4;
    s.activeModules = {Item("a", 1, 1)};
    s.passiveModules = {Item("b", 1, 1)};
    s.ResetInfo();
    ShipInfo expected = Ship("keep");
    expected.gradeMax = 4;
    EXPECT_EQ(s, expected);
}

// The constructor copies the catalog in order and opens the first ship, which also becomes the
// hangar ship. Opening or levelling the player's copy must leave the catalog as it was.
TEST(Records, NewPlayerOwnsOnlyTheFirstShipAndHoldsTheStandardModule) {
    std::vector<ShipInfo> catalog = {Ship("first"), Ship("second"), Ship("third")};
    const ItemInfo standard = Item("std", 1, 1);
    Player p(0, catalog, standard);
    ASSERT_EQ(p.ships.size(), 3u);
    EXPECT_TRUE(p.ships[0].isOpen);
    EXPECT_FALSE(p.ships[1].isOpen);
    EXPECT_FALSE(p.ships[2].isOpen);
    EXPECT_EQ(p.ships[2].id, "third");
    EXPECT_EQ(p.items, std::vector<ItemInfo>{standard});
    EXPECT_EQ(p.idShipHangar, "first");
    EXPECT_EQ(p.countCellsHome, 20);
    EXPECT_EQ(p.level, 1);
    EXPECT_TRUE(p.namePlayer.empty());
    p.ships[0].level = 5;
    EXPECT_EQ(catalog[0].level, 1) << "the catalog shares no record with the player";
    EXPECT_FALSE(catalog[0].isOpen);
}

// The run holds its own copy of the ship, and the standard module goes into that copy when the
// active list is empty. The passive armor does not count for this, and a ship that brings a gun
// keeps its list unchanged. isCreating is true here, while a default-built run has it false.
TEST(Records, NewRunGivesAShipWithoutActiveModulesTheStandardModule) {
    const ItemInfo standard = Item("std", 1, 1);
    ShipInfo bare = Ship("s");
    bare.passiveModules = {Item("armor", 1, 1)};
    DangeInfo run(bare, "layout", 3, {ModePlayOpen{}}, "01/01/2026 10:00:00", standard);
    ASSERT_TRUE(run.currentShip);
    EXPECT_EQ(run.currentShip->activeModules, std::vector<ItemInfo>{standard});
    EXPECT_TRUE(bare.activeModules.empty()) << "the player's ship record is not changed";
    EXPECT_TRUE(run.isCreating);
    EXPECT_EQ(run.levelEnemy, 3);
    EXPECT_EQ(run.idStructure, "layout");
    EXPECT_EQ(run.dateBegin, "01/01/2026 10:00:00");
    EXPECT_EQ(run.modePlayOpens.size(), 1u);

    ShipInfo armed = Ship("s");
    armed.activeModules = {Item("gun", 2, 1)};
    DangeInfo run2(armed, "l", 0, {}, "", standard);
    EXPECT_EQ(run2.currentShip->activeModules, armed.activeModules);
}

TEST(Records, NewSettingsFollowTheDeviceLanguage) {
    EXPECT_EQ(SettingsInfo(SystemLanguage::Russian).language, 0);
    EXPECT_EQ(SettingsInfo(SystemLanguage::English).language, 1);
    EXPECT_EQ(SettingsInfo(SystemLanguage::Other).language, 1);
    EXPECT_EQ(SettingsInfo(SystemLanguage::Russian).quality, 3);
    EXPECT_EQ(SettingsInfo(SystemLanguage::Russian).volumeCommonSound, 1.0f);
}

}  // namespace

namespace {
// Configured values of a content template go through the same visitor as saved records.
struct TemplateFields {
    std::vector<int> weights;
    std::vector<float> curve;
    std::vector<std::string> names;
    int anything = 0;
    std::optional<ItemInfo> reward;

    // One function serves both directions: each call ties a key to a field, which the reader fills
    // and the writer puts out in this order. The two numbers are inclusive bounds for each
    // element; Int without bounds leaves -2000000000 as it is.
    void Fields(FieldVisitor& v) {
        v.IntList("weights", weights, 0, 100);
        v.FloatList("curve", curve, 0.0f, 1.0f);
        v.StringList("names", names);
        v.Int("anything", anything);
        v.Optional("reward", reward);
    }
};

// Elements are clamped one by one and the list keeps its length: 5, 500, -1 become 5, 100, 0. The
// reward names just an id, so its level and count come from the defaults and are written out in
// full.
TEST(RecordJson, PlainValueListsAndOptionalRecordsOfTemplates) {
    std::optional<TemplateFields> t = RecordJson::FromJson<TemplateFields>(
        R"({"weights":[5,500,-1],"curve":[0.25,2],"names":["a","б"],"anything":-2000000000,"reward":{"id":"r"}})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->weights, (std::vector<int>{5, 100, 0}));
    EXPECT_EQ(t->curve, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(t->names, (std::vector<std::string>{"a", "б"}));
    EXPECT_EQ(t->anything, -2000000000);
    ASSERT_TRUE(t->reward);
    EXPECT_EQ(t->reward->id, "r");
    EXPECT_EQ(RecordJson::ToJson(*t),
              R"({"weights":[5,100,0],"curve":[0.25,1.0],"names":["a","б"],"anything":-2000000000,)"
              R"("reward":{"perks":[],"id":"r","level":1,"count":0}})");

    std::string error;
    TemplateFields bad;
    // A bad element of a plain list is reported under the list's name without its position, unlike
    // perks[1] in a list of records. A nested record puts its key in front, as in reward.level.
    EXPECT_FALSE(RecordJson::Read(R"({"names":["a",3]})", MakeRecordRef(bad), &error));
    EXPECT_EQ(error, "names: expected an array of strings");
    EXPECT_FALSE(RecordJson::Read(R"({"reward":{"level":true}})", MakeRecordRef(bad), &error));
    EXPECT_EQ(error, "reward.level: expected an integer");
}
}  // namespace
