#pragma once
// One timed chest of the home as content: "Chests/<name>.json". `id` is the key of its saved
// record; `isAD` makes it a video chest (opened by a rewarded video, `countMaxOpen` times a
// period) instead of a paid one (price `gain` × openings in `currency`). `image` names its
// picture ("Sprites/Chests/<name>").
#include <string>
#include <vector>

#include "core/FieldVisitor.h"

class ContentReport;
class Resources;

struct ChestContent {
    std::string name;  // the file's name, also its text ids ("id_<name>_name")
    int id = 0;
    bool isAD = false;
    std::string currency;
    int gain = 0;
    int countHourToRemoveCost = 24;
    int countMaxOpen = 0;
    std::string reward;  // drop table
    std::string image;   // the sprite of its picture, shown on its panel and with its loot
    int order = 0;

    void Fields(FieldVisitor& v);

    static constexpr const char* kFolder = "Chests";
    static std::vector<ChestContent> LoadAll(const Resources& resources, ContentReport& report);
    // The rules between fields and between chests: positive period, a price currency for a paid
    // chest, a limit for a video chest, unique record ids.
    static void Check(const ChestContent& chest, const std::string& file, ContentReport& report);
};
