// The battle's scenery pieces: distant sprites facing the camera, random sizes, the random sky and
// the shimmer after an explosion; and that their draws leave the game's own alone.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle_ui/DistortionFade.h"
#include "battle_ui/LoadMaterials.h"
#include "battle_ui/LookAtSpriteLod.h"
#include "battle_ui/SizeChanger.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkyPresets.h"

namespace {
struct Scenery : ::testing::Test {
    Engine e;
    Camera* camera = nullptr;
    void SetUp() override {
        GameObject* cam = e.CreateObject("MainCamera");
        cam->tag = "MainCamera";
        // Off both side axes, so a sprite has to turn about more than one axis to face it.
        cam->transform()->SetPosition({10, 5, -20});
        camera = cam->AddComponent<Camera>();
    }
    void RunFor(double seconds) {
        const double end = e.time.time + seconds;
        while (e.time.time + 1e-9 < end) e.Step();
    }
};
}  // namespace

TEST_F(Scenery, ADistantSpriteTakesAPictureATiltAndFacesTheCamera) {
    GameObject* holder = e.CreateObject("Holder");
    holder->transform()->SetPosition({0, 0, 500});
    GameObject* picture = e.CreateObject("Sprite", holder->transform());
    auto* mr = picture->AddComponent<MeshRenderer>();
    mr->mesh = "Primitives/Quad";
    mr->sharedMaterial = std::make_shared<Material>("Glow", Material::Shader::Additive);
    // Kept so that the original can be examined after the renderer has switched to its own copy.
    const MaterialPtr shared = mr->sharedMaterial;
    auto* lod = picture->AddComponent<LookAtSpriteLod>();
    lod->randSprites = {"Sprites/FX/Glow", "Sprites/UI/Circle"};
    // A temporary generator peeks at the next game draw; the same peek after the first frame must
    // agree.
    const uint32_t gameDrawBefore = Random(e.random).NextU32();
    e.Step();
    EXPECT_TRUE(mr->HasOwnMaterial()) << "the picture goes on its own copy of the material";
    EXPECT_TRUE(mr->GetMaterial().texture == "Sprites/FX/Glow" || mr->GetMaterial().texture == "Sprites/UI/Circle");
    EXPECT_EQ(shared->texture, "") << "the shared material is untouched";
    EXPECT_EQ(Random(e.random).NextU32(), gameDrawBefore) << "scenery draws leave the game's draws alone";
    // The random tilt goes to the parent, which leaves the picture's own rotation free for facing
    // the camera.
    const glm::vec3 tilt = holder->transform()->GetEulerAngles();
    EXPECT_NE(holder->transform()->GetRotation(), glm::quat(1, 0, 0, 0)) << tilt.x;
    // The tilt is drawn for x and y, each from 0 up to but not including 180 degrees, and z stays
    // 0.
    const glm::vec3 up = lod->VectorRandom();
    EXPECT_EQ(up.z, 0);
    EXPECT_TRUE(up.x >= 0 && up.x < 180 && up.y >= 0 && up.y < 180);

    // Allows a little over a tenth of a second for the turn, so the test does not demand one on
    // each frame.
    RunFor(0.12);
    const glm::vec3 toCamera = glm::normalize(camera->transform()->GetPosition() - picture->transform()->GetPosition());
    // 0.999 allows roughly 2.5 degrees of error.
    EXPECT_GT(glm::dot(picture->transform()->Forward(), toCamera), 0.999f);
    // It keeps facing a moving camera.
    camera->transform()->SetPosition({-200, 40, 0});
    RunFor(0.11);
    const glm::vec3 again = glm::normalize(camera->transform()->GetPosition() - picture->transform()->GetPosition());
    EXPECT_GT(glm::dot(picture->transform()->Forward(), again), 0.999f);
}

// Neither a missing picture list nor a missing parent may stop the component: each is logged, and
// the turning towards the camera still works.
TEST_F(Scenery, ASpriteWithoutPicturesOrParentSaysSoAndStillFaces) {
    GameObject* picture = e.CreateObject("Lonely");
    picture->transform()->SetPosition({0, 0, 300});
    picture->AddComponent<LookAtSpriteLod>();
    LogCapture log;
    e.Step();
    EXPECT_TRUE(log.Contains("no pictures"));
    EXPECT_TRUE(log.Contains("no parent"));
    RunFor(0.12);
    const glm::vec3 toCamera = glm::normalize(camera->transform()->GetPosition() - picture->transform()->GetPosition());
    EXPECT_GT(glm::dot(picture->transform()->Forward(), toCamera), 0.999f);
}

TEST_F(Scenery, SizesStayWithinTheirRange) {
    auto* size = e.CreateObject("Rock")->AddComponent<SizeChanger>();
    size->sizeMin = 2;
    size->sizeMax = 5;
    bool differ = false;
    for (int i = 0; i < 50; ++i) {
        size->ChangeSize();
        const glm::vec3 s = size->transform()->GetLocalScale();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(s[k], 2);
            EXPECT_LE(s[k], 5);
        }
        // One unequal pair in 50 tries is enough. If a single draw served all three axes, x and y
        // would always be equal.
        differ = differ || s.x != s.y;
    }
    EXPECT_TRUE(differ) << "each axis is drawn on its own";
}

// The names come from presets 1 and 2, so a sky index left at 0 would fail the check.
TEST_F(Scenery, TheSkyIsOneOfTheList) {
    const std::string a = SkyPresets::Get(1).name, b = SkyPresets::Get(2).name;
    auto* skies = e.CreateObject("Sky")->AddComponent<LoadMaterials>();
    skies->skyboxMat = {a, b};
    e.Step();
    const int index = RenderWorld::For(e).skyIndex;
    EXPECT_TRUE(index == 1 || index == 2) << index;

    LogCapture log;
    // A value that the first half cannot have produced. Both an empty list and an unknown name
    // must leave it as it is, so a bad setup keeps the current sky.
    RenderWorld::For(e).skyIndex = 3;
    e.CreateObject("NoSky")->AddComponent<LoadMaterials>();
    e.CreateObject("BadSky")->AddComponent<LoadMaterials>()->skyboxMat = {"No Such Sky"};
    e.Step();
    EXPECT_TRUE(log.Contains("no skies"));
    EXPECT_TRUE(log.Contains("No Such Sky"));
    EXPECT_EQ(RenderWorld::For(e).skyIndex, 3);
}

// The component counts its own lifeTime down and copies what is left into the material property.
// After one frame and 0.2 seconds, a little under 0.3 of the 0.5 remains.
TEST_F(Scenery, TheShimmerCountsItsLifeDownAndGoes) {
    GameObject* shimmer = e.CreateObject("Distortion");
    auto* mr = shimmer->AddComponent<MeshRenderer>();
    mr->mesh = "Primitives/Sphere";
    mr->sharedMaterial = std::make_shared<Material>("Bubble", Material::Shader::Shield);
    const MaterialPtr shared = mr->sharedMaterial;
    auto* fade = shimmer->AddComponent<DistortionFade>();
    fade->lifeTime = 0.5f;
    fade->matProperty = "Vector1_Fill";
    Handle<GameObject> alive = shimmer;
    e.Step();
    RunFor(0.2);
    // The -1 is what a missing property would return, so a value that was never written cannot
    // pass for a lifetime.
    const float left = mr->GetMaterial().GetFloat("Vector1_Fill", -1);
    EXPECT_NEAR(left, fade->lifeTime, 1e-6f);
    EXPECT_GT(left, 0.2f);
    EXPECT_LT(left, 0.35f);
    EXPECT_FALSE(shared->HasProperty("Vector1_Fill")) << "only its own copy is driven";
    // More than 0.6 seconds have passed by now, so the object is destroyed and mr and fade must
    // not be used after this; only the handle can be asked.
    RunFor(0.4);
    EXPECT_FALSE(alive);
}
