// The content-kind mechanism as a new kind uses it: a record with a field table, one entry per
// kind, ids between kinds checked whatever order the kinds come in, and a broken file reported
// once without its references failing too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "items/ContentCatalog.h"
#include "items/ContentFields.h"
#include "items/ContentKind.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

namespace {
// Two kinds that name each other: a route lists its stops; a stop names its route and an enemy.
struct Route {
    std::vector<std::string> stops;
    int countToBoss = 0;
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"stops"});
        v.StringList("stops", stops);
        v.Int("countToBoss", countToBoss, 0, 100);
    }
};
struct Stop {
    std::string route, enemy;
    Handle<Weapon> guard;
    void Fields(FieldVisitor& v) {
        ContentFields::Id(v, "route", route, "route");
        ContentFields::Id(v, "enemy", enemy, "enemy");
        ContentFields::Ref(v, "guard", guard, ContentVisitor::Kind::Module);
    }
};

std::vector<ContentKind> Kinds(int* rulesRun, std::vector<Weapon*>* guards) {
    return {
        // The stops come first and name routes that are read after them.
        ContentKinds::RecordKind<Stop>(
            "stop", "Stops",
            [guards](const Stop& s, const std::string&, ContentKindContext&) { guards->push_back(s.guard.Get()); }),
        ContentKinds::RecordKind<Route>("route", "Routes",
                                        [rulesRun](const Route& r, const std::string& file, ContentKindContext& ctx) {
                                            ++*rulesRun;
                                            if (r.countToBoss > static_cast<int>(r.stops.size()))
                                                ctx.report.Error(file, "countToBoss", "expected at most one per stop");
                                        }),
    };
}
}  // namespace

TEST(ContentKinds, IdsBetweenKindsFieldsAndRulesAreCheckedAndABrokenFileOnce) {
    const fs::path dir = fs::temp_directory_path() / ("nw_kinds_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Stops");
    fs::create_directories(dir / "Routes");
    auto write = [&](const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; };
    write("Routes/north.json", R"({"stops": ["a", "b"], "countToBoss": 2})");
    write("Routes/south.json", R"({"stops": ["c"], "countToBoss": 3})");
    write("Routes/broken.json", R"({"stops": ["a"] "countToBoss": 1})");
    write("Stops/a.json", R"({"route": "north", "enemy": "drone", "guard": "wpn_gun"})");
    write("Stops/e.json", R"({"route": "north", "guard": "wpn_none"})");
    write("Stops/b.json", R"({"route": "nort", "enemy": "drone"})");
    write("Stops/c.json", R"({"route": "broken", "enemy": "dron", "extra": 1})");
    write("Stops/d.json", R"({"route": 5})");

    Engine engine;
    engine.resources = Resources(dir);
    ContentCatalog catalog;
    auto* gun = engine.CreateTemplate("wpn_gun")->AddComponent<Weapon>();
    catalog.modules.emplace_back(gun);
    ContentReport report;
    int rulesRun = 0;
    std::vector<Weapon*> guards;
    ContentIndex index;
    ContentKinds::CheckAll(engine, catalog, Kinds(&rulesRun, &guards), {{"enemy", "drone"}}, report, &index);

    EXPECT_EQ(report.Text(),
              "Stops/b.json: route: expected the id of a route, no such definition \"nort\"\n"
              "Stops/c.json: extra: unknown field\n"
              "Stops/c.json: enemy: expected the id of an enemy, no such definition \"dron\"\n"
              "Stops/d.json: route: expected the id of a route, got a whole number\n"
              "Stops/e.json: guard: expected the id of a module, no such definition \"wpn_none\"\n"
              "Routes/broken.json: line 1, column 29: expected valid JSON, syntax error while parsing object - "
              "unexpected string literal; expected '}'\n"
              "Routes/south.json: countToBoss: expected at most one per stop\n");
    // The rules run for each file that read cleanly, with its catalog references resolved.
    EXPECT_EQ(rulesRun, 2);
    EXPECT_EQ(guards, std::vector<Weapon*>{gun});
    EXPECT_TRUE(index.Has("route", "north"));
    EXPECT_TRUE(index.Has("stop", "d"));
    EXPECT_TRUE(index.Has("enemy", "drone"));
    fs::remove_all(dir);
}
