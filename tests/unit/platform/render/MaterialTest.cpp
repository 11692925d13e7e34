/*
 * Checks that renderers share a material until one asks for its own, that world bounds track the
 * transform, and that quality levels stay in range. Objects are built in a bare Engine and read
 * back directly, with no frame stepped and nothing drawn. GetMaterial is the call that makes the
 * private copy, while DrawMaterial reads whichever material applies, so the tests use DrawMaterial
 * where they must not trigger a copy.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

TEST(MeshRenderer, MaterialCopiesArePerObject) {
    Engine engine;
    auto shared = std::make_shared<Material>("Shield", Material::Shader::Shield, glm::vec4(0.3f, 0.6f, 1.0f, 0.5f));
    shared->SetFloat("Vector1_Fill", 0.1f);
    GameObject* tmpl = engine.CreateTemplate("Bubble");
    tmpl->AddComponent<MeshRenderer>()->sharedMaterial = shared;

    MeshRenderer* a = engine.Instantiate(*tmpl)->GetComponent<MeshRenderer>();
    MeshRenderer* b = engine.Instantiate(*tmpl)->GetComponent<MeshRenderer>();
    EXPECT_EQ(a->sharedMaterial, b->sharedMaterial);

    // The reference must point at a's private copy, since writing through it may not reach the
    // template, b or shared.
    Material& own = a->GetMaterial();
    own.SetFloat("Vector1_Fill", 0.9f);
    own.color.a = 1.0f;
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(&a->GetMaterial(), &own);  // asked twice, copied once
    EXPECT_FLOAT_EQ(b->DrawMaterial().GetFloat("Vector1_Fill"), 0.1f);
    EXPECT_FLOAT_EQ(shared->GetFloat("Vector1_Fill"), 0.1f);
    EXPECT_FLOAT_EQ(shared->color.a, 0.5f);
    EXPECT_FLOAT_EQ(a->DrawMaterial().GetFloat("Vector1_Fill"), 0.9f);
    EXPECT_EQ(a->DrawMaterial().shader, Material::Shader::Shield);

    // A copy of an object with its own material starts out sharing that material.
    MeshRenderer* c = engine.Instantiate(*a->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_FALSE(c->HasOwnMaterial());
    // The value goes into c's new copy, so a keeps 0.9 although c started from a's material.
    c->GetMaterial().SetFloat("Vector1_Fill", 0.4f);
    EXPECT_FLOAT_EQ(a->DrawMaterial().GetFloat("Vector1_Fill"), 0.9f);

    EXPECT_FALSE(own.HasProperty("Missing"));
    EXPECT_FLOAT_EQ(own.GetFloat("Missing", 7.0f), 7.0f);
}

TEST(MeshRenderer, WorldBoundsFollowTransform) {
    Engine engine;
    MeshRenderer* r = engine.CreateObject("Cube")->AddComponent<MeshRenderer>();
    r->mesh = "Primitives/Cube";
    r->transform()->SetPosition({10, 0, 0});
    r->transform()->SetLocalScale(glm::vec3(2.0f));
    // Scale 2 gives the unit cube a half width of 1, so around x = 10 it spans 9 to 11.
    Bounds b = r->WorldBounds();
    EXPECT_NEAR(b.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 11.0f, 1e-5f);
    r->transform()->SetEulerAngles({0, 45, 0});  // rotated cube: wider box
    // Half width at 45 degrees is cos 45 + sin 45 = 1.414 for half sides of 1.
    EXPECT_NEAR(r->WorldBounds().Extents().x, std::sqrt(2.0f), 1e-4f);
    r->mesh = "No/Such";  // unknown meshes still occupy their position
    EXPECT_TRUE(r->WorldBounds().Contains({10, 0, 0}));
}

TEST(QualitySettings, NamedLevelsAndClampedIndex) {
    Engine engine;
    QualitySettings& q = RenderWorld::For(engine).quality;
    ASSERT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    EXPECT_EQ(q.GetQualityLevel(), 3);
    q.SetQualityLevel(0);
    EXPECT_EQ(q.Current().name, "Low");
    EXPECT_LT(q.Current().particleBudget, QualitySettings::Levels()[3].particleBudget);
    // Valid indices run from 0 to 3, so 99 lands on 3 and -1 below on 0.
    q.SetQualityLevel(99);
    EXPECT_EQ(q.GetQualityLevel(), 3);
    q.SetQualityLevel(-1);
    EXPECT_EQ(q.GetQualityLevel(), 0);
    Engine other;  // every engine starts at the default level
    EXPECT_EQ(RenderWorld::For(other).quality.GetQualityLevel(), 3);
}
