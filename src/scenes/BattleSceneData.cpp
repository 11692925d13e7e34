#include "scenes/BattleSceneData.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

struct BadField {
    std::string field, expected;
};

const Json* Member(const Json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

float Number(const Json& o, const char* key, float fallback, const std::string& where, bool required = false) {
    const Json* v = Member(o, key);
    if (!v) {
        if (required) throw BadField{where + key, "a number"};
        return fallback;
    }
    if (!v->is_number()) throw BadField{where + key, "a number"};
    return v->get<float>();
}

glm::vec3 Vec3(const Json& o, const char* key, const std::string& where, bool required) {
    const Json* v = Member(o, key);
    if (!v) {
        if (required) throw BadField{where + key, "three numbers"};
        return glm::vec3(0.0f);
    }
    if (!v->is_array() || v->size() != 3) throw BadField{where + key, "three numbers"};
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!(*v)[i].is_number()) throw BadField{where + key, "three numbers"};
        out[i] = (*v)[i].get<float>();
    }
    return out;
}

BattleScenePose Pose(const Json& o, const std::string& where) {
    if (!o.is_object()) throw BadField{where, "an object with position and rotation"};
    return {Vec3(o, "position", where + ".", true), Vec3(o, "rotation", where + ".", false)};
}

std::vector<BattleScenePose> Poses(const Json& root, const char* key) {
    const Json* v = Member(root, key);
    if (!v || !v->is_array() || v->empty()) throw BadField{key, "a list of at least one pose"};
    std::vector<BattleScenePose> out;
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(Pose((*v)[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

std::string String(const Json& o, const char* key, const std::string& where, bool required) {
    const Json* v = Member(o, key);
    if (!v) {
        if (required) throw BadField{where + key, "a text"};
        return {};
    }
    if (!v->is_string()) throw BadField{where + key, "a text"};
    return v->get<std::string>();
}
}  // namespace

std::optional<BattleSceneData> ParseBattleScene(const std::string& text, const std::string& source,
                                                std::string& error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = source + ": (file): a JSON object";
        return std::nullopt;
    }
    try {
        BattleSceneData d;
        d.name = String(root, "name", "", true);
        d.prepareToStart = Number(root, "prepareToStart", 0, "");
        d.maxEnemy = Number(root, "maxEnemy", 3, "");
        if (d.prepareToStart < 0) throw BadField{"prepareToStart", "a number of seconds of 0 or more"};
        if (d.maxEnemy < 1) throw BadField{"maxEnemy", "a number of 1 or more"};
        d.playerStartPos = Poses(root, "playerStartPos");
        d.enemyStartPoints = Poses(root, "enemyStartPoints");
        if (const Json* fields = Member(root, "asteroidFields")) {
            if (!fields->is_array()) throw BadField{"asteroidFields", "a list"};
            for (size_t i = 0; i < fields->size(); ++i) {
                const Json& f = (*fields)[i];
                const std::string where = "asteroidFields[" + std::to_string(i) + "].";
                if (!f.is_object()) throw BadField{where, "an object"};
                AsteroidFieldData a;
                a.center = Vec3(f, "center", where, true);
                a.radius = Number(f, "radius", 0, where, true);
                a.count = static_cast<int>(Number(f, "count", 0, where, true));
                a.minScale = Number(f, "minScale", 1, where);
                a.maxScale = Number(f, "maxScale", a.minScale, where);
                if (a.radius <= 0) throw BadField{where + "radius", "a number above 0"};
                if (a.count < 0 || a.count > 2000) throw BadField{where + "count", "a whole number from 0 to 2000"};
                if (a.minScale <= 0 || a.maxScale < a.minScale)
                    throw BadField{where + "maxScale", "scales above 0 with minScale <= maxScale"};
                d.asteroidFields.push_back(a);
            }
        }
        d.sky = String(root, "sky", "", false);
        if (const Json* boss = Member(root, "bossBattle")) {
            if (!boss->is_boolean()) throw BadField{"bossBattle", "true or false"};
            d.bossBattle = boss->get<bool>();
        }
        if (const Json* target = Member(root, "bossBattleTarget")) {
            d.bossEnemy = String(*target, "enemy", "bossBattleTarget.", true);
            d.bossPose = Pose(*target, "bossBattleTarget");
        }
        if (d.bossBattle && d.bossEnemy.empty()) throw BadField{"bossBattleTarget", "the boss of a boss battle"};
        if (const Json* fight = Member(root, "standInFight")) {
            if (!fight->is_object()) throw BadField{"standInFight", "an object with enemies and level"};
            const float level = Number(*fight, "level", 0, "standInFight.");
            if (level < 0 || level > 1000) throw BadField{"standInFight.level", "a whole number from 0 to 1000"};
            d.standInLevel = static_cast<int>(level);
            const Json* enemies = Member(*fight, "enemies");
            if (!enemies || !enemies->is_array() || enemies->empty())
                throw BadField{"standInFight.enemies", "a list of at least one enemy group"};
            for (size_t i = 0; i < enemies->size(); ++i) {
                const std::string where = "standInFight.enemies[" + std::to_string(i) + "].";
                const Json& g = (*enemies)[i];
                if (!g.is_object()) throw BadField{where, "an object with enemy and count"};
                StandInGroup group{String(g, "enemy", where, true),
                                   static_cast<int>(Number(g, "count", 0, where, true))};
                if (group.count < 1 || group.count > 100)
                    throw BadField{where + "count", "a whole number from 1 to 100"};
                d.standInEnemies.push_back(group);
            }
        }
        return d;
    } catch (const BadField& bad) {
        error = source + ": " + bad.field + ": " + bad.expected;
    } catch (const nlohmann::json::exception& e) {
        error = source + ": (file): " + e.what();
    }
    return std::nullopt;
}
