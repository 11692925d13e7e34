/*
 * Maps the text of a battle scene onto BattleSceneData and refuses it once anything is reported
 * against it. ReadBattleScene hands a ContentReader the record, whose Fields names each key with
 * its range and passes nested poses, fields and groups to their own Fields. Rules that compare
 * several values run afterwards, when the values are in place. Both stages write to the same
 * ContentReport, and its issue count decides the result.
 */
#include "scenes/BattleSceneData.h"

#include "items/ContentFields.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"

namespace {
constexpr float kFar = 100000;

void Vec3(FieldVisitor& v, const char* key, glm::vec3& value) {
    // The visitor works on a float array, so the vector is copied in first and back out after; its
    // old value thus serves as the starting value.
    std::array<float, 3> a{value.x, value.y, value.z};
    v.Floats(key, a, -kFar, kFar);
    value = {a[0], a[1], a[2]};
}

// The boss of a boss battle: an enemy id and a pose, written as one object.
struct BossTarget {
    // References into the scene data: visiting this record fills bossEnemy and bossPose directly,
    // so it must not outlive them.
    std::string& enemy;
    BattleScenePose& pose;
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"enemy"});
        ContentFields::Id(v, "enemy", enemy, "enemy");
        pose.Fields(v);
    }
};

struct StandInFight {
    std::vector<StandInGroup>& enemies;
    int& level;
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"enemies"});
        v.Int("level", level, 0, 1000);
        v.List("enemies", enemies);
    }
};
}  // namespace

void BattleScenePose::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"position"});
    Vec3(v, "position", position);
    Vec3(v, "rotation", rotation);
}

void AsteroidFieldData::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"center", "radius", "count"});
    Vec3(v, "center", center);
    v.Float("radius", radius, 0.01f, kFar);
    v.Int("count", count, 0, 2000);
    v.Float("minScale", minScale, 0.01f, 1000);
    // Must stand between the two visits: with minScale 2 and no maxScale in the file, the upper
    // bound becomes 2 instead of staying at the default 1, below the minimum.
    maxScale = minScale;
    v.Float("maxScale", maxScale, 0.01f, 1000);
}

void StandInGroup::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"enemy", "count"});
    ContentFields::Id(v, "enemy", enemy, "enemy");
    v.Int("count", count, 1, 100);
}

void BattleSceneData::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"name", "playerStartPos", "enemyStartPoints"});
    v.String("name", name);
    v.Float("prepareToStart", prepareToStart, 0, 3600);
    v.Float("maxEnemy", maxEnemy, 1, 1000);
    v.List("playerStartPos", playerStartPos);
    v.List("enemyStartPoints", enemyStartPoints);
    v.List("asteroidFields", asteroidFields);
    ContentFields::Id(v, "sky", sky, "sky");
    v.Bool("bossBattle", bossBattle);
    // An empty enemy id means there is no boss, so clearing the record empties the id and leaves
    // the pose as it was.
    BossTarget boss{bossEnemy, bossPose};
    v.OptionalRecord("bossBattleTarget", OptionalRecordRef{
                                             &boss,
                                             [](void* h) { return !static_cast<BossTarget*>(h)->enemy.empty(); },
                                             [](void* h) { return MakeRecordRef(*static_cast<BossTarget*>(h)); },
                                             [](void* h) { static_cast<BossTarget*>(h)->enemy.clear(); },
                                         });
    StandInFight fight{standInEnemies, standInLevel};
    v.Record("standInFight", MakeRecordRef(fight));
}

std::optional<BattleSceneData> ReadBattleScene(const std::string& text, const std::string& file, ContentReport& report,
                                               const ContentIndex* index) {
    // The report may already hold issues from other files, so the count is taken before reading.
    const size_t before = report.Issues().size();
    BattleSceneData d;
    ContentReader reader(report);
    if (!reader.Read(file, text, MakeRecordRef(d))) return std::nullopt;
    if (index) reader.CheckIds(*index);
    // The rules a field table cannot say.
    if (d.playerStartPos.empty() && !report.Has(file, "playerStartPos"))
        report.Error(file, "playerStartPos", "expected a list of at least one pose");
    // An issue already reported for the key explains the empty list, so a second message is held
    // back.
    if (d.enemyStartPoints.empty() && !report.Has(file, "enemyStartPoints"))
        report.Error(file, "enemyStartPoints", "expected a list of at least one pose");
    for (size_t i = 0; i < d.asteroidFields.size(); ++i)
        if (d.asteroidFields[i].maxScale < d.asteroidFields[i].minScale)
            report.Error(file, "asteroidFields[" + std::to_string(i) + "].maxScale", "expected minScale or more");
    if (d.bossBattle && d.bossEnemy.empty() && !report.Has(file, "bossBattleTarget.enemy"))
        report.Error(file, "bossBattleTarget", "expected the boss of a boss battle, there is none");
    // With 2 earlier issues, a count still at 2 returns the scene; a third, even from the id
    // check, discards it.
    if (report.Issues().size() != before) return std::nullopt;
    return d;
}
