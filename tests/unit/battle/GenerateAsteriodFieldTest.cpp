/*
 * Scatters rocks around a field object in a seeded engine and checks how they are placed, moved,
 * collected and cleared. Each test builds its own Field, which makes two templates and the
 * component, then calls Spawn, Shake, SelectAll or DestroySpawned. Results are read from
 * spawnedList and from the children of the field's transform, which have to agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/GenerateAsteriodField.h"
#include "platform/Engine.h"

namespace {
struct Field {
    Engine e{Config()};
    // Static, so it needs nothing from the half-built Field when it initialises the engine. The
    // fixed seed makes the random draws repeat.
    static EngineConfig Config() {
        EngineConfig c;
        c.seed = 11;
        return c;
    }
    GenerateAsteriodField* field = nullptr;
    Field(int count, float radius) {
        GameObject* a = e.CreateTemplate("RockA");
        GameObject* b = e.CreateTemplate("RockB");
        GameObject* go = e.CreateObject("Field");
        // Away from the origin, so rocks scattered around the world's centre instead of the field
        // would fail the bounds check.
        go->transform()->SetPosition({100, 0, -50});
        field = go->AddComponent<GenerateAsteriodField>();
        field->asteroids = {a, b};
        field->asteroidCount = count;
        field->spawnRadius = radius;
    }
};

bool WholeDegreesBelow180(const glm::quat& q) {
    // Re-derive each angle of the Euler triple: the draws are whole numbers in [0, 180).
    const glm::vec3 e = QuatToEuler(q);
    const glm::quat back = EulerToQuat(glm::round(e));
    // q and -q are the same rotation, so the sign is dropped; a value near 1 means rounding to
    // whole degrees changed nothing.
    return std::abs(glm::dot(back, q)) > 0.99999f;
}
}  // namespace

TEST(GenerateAsteriodField, SpawnScattersCopiesOfTheTemplatesInsideTheCubeAsChildren) {
    Field f(40, 30);
    f.field->Spawn();
    ASSERT_EQ(f.field->spawnedList.size(), 40u);
    EXPECT_EQ(f.field->transform()->ChildCount(), 40);
    int seen[2] = {0, 0};
    for (auto& h : f.field->spawnedList) {
        GameObject* go = h.Get();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->transform()->GetParent(), f.field->transform());
        const glm::vec3 d = go->transform()->GetPosition() - glm::vec3(100, 0, -50);
        // The limit holds per axis, as for a cube: a rock offset by (30, 30, 30) passes although
        // it is about 52 away.
        for (int i = 0; i < 3; ++i) EXPECT_LE(std::abs(d[i]), 30.0f + 1e-3f);
        EXPECT_TRUE(WholeDegreesBelow180(go->transform()->GetRotation()));
        ++seen[go->name == "RockA" ? 0 : 1];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST(GenerateAsteriodField, ShakeMovesEveryRockAndDestroySpawnedClearsThem) {
    Field f(10, 30);
    f.field->Spawn();
    std::vector<glm::vec3> before;
    for (auto& h : f.field->spawnedList) before.push_back(h->transform()->GetPosition());
    f.field->Shake();
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (glm::distance(before[i], f.field->spawnedList[i]->transform()->GetPosition()) > 1e-3f) ++moved;
    EXPECT_EQ(moved, 10);

    f.field->DestroySpawned();
    EXPECT_TRUE(f.field->spawnedList.empty());
    EXPECT_EQ(f.field->transform()->ChildCount(), 0);
}

TEST(GenerateAsteriodField, SelectAllTakesTheCurrentChildrenInOrder) {
    Field f(0, 10);
    GameObject* x = f.e.CreateObject("X", f.field->transform());
    GameObject* y = f.e.CreateObject("Y", f.field->transform());
    f.field->spawnedList.emplace_back(x);  // stale entry is replaced
    f.field->SelectAll();
    ASSERT_EQ(f.field->spawnedList.size(), 2u);
    EXPECT_EQ(f.field->spawnedList[0].Get(), x);
    EXPECT_EQ(f.field->spawnedList[1].Get(), y);
}

TEST(GenerateAsteriodField, SameSeedSameField) {
    // Each Field owns its engine, so neither draws from the other's random sequence.
    Field a(15, 40), b(15, 40);
    a.field->Spawn();
    b.field->Spawn();
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(a.field->spawnedList[i]->name, b.field->spawnedList[i]->name);
        EXPECT_EQ(a.field->spawnedList[i]->transform()->GetPosition(),
                  b.field->spawnedList[i]->transform()->GetPosition());
    }
}
