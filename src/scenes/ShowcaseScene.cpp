#include "scenes/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"

namespace {
// Turns its object at a steady rate (asteroids tumbling, drones spinning).
class ShowcaseSpin : public Component {
    NW_COMPONENT(ShowcaseSpin)
public:
    glm::vec3 degreesPerSecond{0.0f};
    void Update() override { transform()->Rotate(degreesPerSecond * engine().time.deltaTime); }
};

// Flies straight ahead and starts over from where it began once it has gone `range`.
class ShowcaseShot : public Component {
    NW_COMPONENT(ShowcaseShot)
public:
    float speed = 50.0f;
    float range = 20.0f;
    float startDelay = 0.0f;
    glm::vec3 origin{0.0f};
    void Start() override {
        origin = transform()->GetPosition();
        travelled_ = -startDelay * speed;
    }
    void Update() override {
        travelled_ += speed * engine().time.deltaTime;
        if (travelled_ > range) {
            travelled_ -= range;
            if (auto* t = gameObject()->GetComponent<TrailRenderer>()) t->Clear();
        }
        transform()->SetPosition(origin + transform()->Forward() * std::max(0.0f, travelled_));
    }

private:
    float travelled_ = 0;
};

// Flares the bubble's "Vector1_Fill" on a beat of hits and lets it fade back, as a shield does
// while it is being shot.
class ShowcaseShieldPulse : public Component {
    NW_COMPONENT(ShowcaseShieldPulse)
public:
    float minFill = 0.05f, maxFill = 1.0f, fadeIntence = 0.9f, showIntence = 0.6f;
    float interval = 0.35f;
    void Start() override {
        GetMat().SetFloat("Vector1_Fill", minFill);
        next_ = 0.2f;
    }
    void Update() override {
        Material& m = GetMat();
        float fill = m.GetFloat("Vector1_Fill");
        if (fill > minFill) fill -= engine().time.deltaTime * fadeIntence;
        next_ -= engine().time.deltaTime;
        if (next_ <= 0) {
            next_ += interval;
            if (fill < maxFill) fill = std::min(fill + showIntence, maxFill);
        }
        m.SetFloat("Vector1_Fill", fill);
    }

private:
    Material& GetMat() { return gameObject()->GetComponent<MeshRenderer>()->GetMaterial(); }
    float next_ = 0;
};

// Sets off its particle systems every `period` seconds, with a flash that fades.
class ShowcaseExplosion : public Component {
    NW_COMPONENT(ShowcaseExplosion)
public:
    float period = 2.2f;
    float firstAt = 1.15f;
    void Start() override { next_ = firstAt; }
    void Update() override {
        float dt = engine().time.deltaTime;
        age_ += dt;
        next_ -= dt;
        if (next_ <= 0) {
            next_ += period;
            age_ = 0;
            for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->Play();
            if (auto* s = gameObject()->GetComponent<AudioSource>()) s->Play();
        }
        if (auto* flash = gameObject()->GetComponent<BillboardRenderer>()) {
            float k = std::exp(-age_ * 5.0f);
            flash->color = glm::vec4(1.0f, 0.75f, 0.4f, k);
            flash->size = 6.0f + age_ * 10.0f;
        }
    }

private:
    float next_ = 0, age_ = 10;
};

MaterialPtr Lit(const char* name, glm::vec4 color, float emission = 0) {
    auto m = std::make_shared<Material>(name, Material::Shader::Lit, color);
    m->emission = emission;
    return m;
}

GameObject* MeshObject(Engine& e, const std::string& name, const std::string& mesh, MaterialPtr mat, glm::vec3 pos,
                       glm::vec3 euler = glm::vec3(0.0f), float scale = 1.0f, Transform* parent = nullptr) {
    GameObject* go = e.CreateObject(name, parent);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(mat);
    if (parent) {
        go->transform()->localPosition = pos;
        go->transform()->SetLocalEulerAngles(euler);
    } else {
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
    }
    go->transform()->localScale = glm::vec3(scale);
    return go;
}

void EngineGlow(Engine& e, Transform* ship, glm::vec3 local, float size, glm::vec4 color) {
    GameObject* g = e.CreateObject("EngineGlow", ship);
    g->transform()->localPosition = local;
    auto* b = g->AddComponent<BillboardRenderer>();
    b->size = size;
    b->color = color;
}

void Shot(Engine& e, glm::vec3 from, glm::vec3 to, glm::vec4 color, float delay, const char* mesh, float speed) {
    GameObject* go = e.CreateObject("Projectile");
    go->transform()->SetPosition(from);
    go->transform()->SetForward(glm::normalize(to - from));
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::make_shared<Material>("Bolt", Material::Shader::Additive, color);
    r->sharedMaterial->emission = 1.5f;
    auto* glow = go->AddComponent<BillboardRenderer>();
    glow->size = 1.6f;
    glow->color = glm::vec4(glm::vec3(color), 0.8f);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.18f;
    trail->width = 0.35f;
    trail->color = glm::vec4(glm::vec3(color), 0.9f);
    auto* s = go->AddComponent<ShowcaseShot>();
    s->range = glm::length(to - from);
    s->speed = speed;
    s->startDelay = delay;
}

ParticleSystem* Burst(Engine& e, Transform* parent, int count, float speedMin, float speedMax, float life, float sizeMin,
                      float sizeMax, glm::vec4 c0, glm::vec4 c1, ParticleSystem::Shape shape, unsigned seed) {
    GameObject* go = e.CreateObject("Burst", parent);
    auto* p = go->AddComponent<ParticleSystem>();
    p->burst = count;
    p->speedMin = speedMin;
    p->speedMax = speedMax;
    p->lifeMin = life * 0.6f;
    p->lifeMax = life;
    p->sizeMin = sizeMin;
    p->sizeMax = sizeMax;
    p->startColor = c0;
    p->endColor = c1;
    p->shape = shape;
    p->playOnStart = false;
    p->maxParticles = count;
    p->seed = seed;
    return p;
}
}  // namespace

void BuildShowcaseScene(Engine& e, Scene& scene) {
    RenderWorld& world = RenderWorld::For(e);
    world.skyIndex = 0;

    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 55.0f;
    camObj->transform()->SetPosition({-5.5f, 2.6f, -8.5f});
    camObj->transform()->LookAt(glm::vec3(2.0f, 0.4f, 9.0f));

    GameObject* sun = e.CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.93f, 0.85f};
    light->intensity = 1.15f;
    light->ambient = {0.14f, 0.13f, 0.26f};
    sun->transform()->SetForward(glm::normalize(glm::vec3(0.55f, -0.45f, 0.7f)));

    // The player's ship and two wingmen.
    auto hull = Lit("Hull", glm::vec4(1.0f));
    GameObject* ship = MeshObject(e, "Player", "Ships/Falcon", hull, {0, 0, 0}, {0, 8, -10});
    ship->tag = "Player";
    EngineGlow(e, ship->transform(), {-0.55f, 0.05f, -1.75f}, 0.9f, {0.35f, 0.75f, 1.0f, 0.7f});
    EngineGlow(e, ship->transform(), {0.55f, 0.05f, -1.75f}, 0.9f, {0.35f, 0.75f, 1.0f, 0.7f});
    GameObject* wingL = MeshObject(e, "Wingman", "Ships/Lancer", hull, {-6.5f, -1.4f, 5.0f}, {4, 5, 6});
    EngineGlow(e, wingL->transform(), {0, 0.05f, -2.15f}, 1.4f, {0.4f, 0.8f, 1.0f, 0.9f});
    GameObject* wingR = MeshObject(e, "Wingman", "Ships/Manta", hull, {5.5f, 1.6f, 7.0f}, {-3, 12, -14});
    EngineGlow(e, wingR->transform(), {-0.8f, 0.1f, -1.35f}, 1.1f, {0.4f, 0.8f, 1.0f, 0.9f});
    EngineGlow(e, wingR->transform(), {0.8f, 0.1f, -1.35f}, 1.1f, {0.4f, 0.8f, 1.0f, 0.9f});

    // Enemies: a shielded raider under fire, drones, a cruiser further off.
    auto enemyHull = Lit("EnemyHull", glm::vec4(1.0f));
    const glm::vec3 raiderPos(3.0f, 1.2f, 24.0f);
    GameObject* raider = MeshObject(e, "Raider", "Enemies/Raider", enemyHull, raiderPos, {-6, 200, 12}, 1.3f);
    EngineGlow(e, raider->transform(), {0, 0, -1.5f}, 1.5f, {1.0f, 0.35f, 0.3f, 0.9f});
    {
        auto shieldMat = std::make_shared<Material>("Shield", Material::Shader::Shield, glm::vec4(0.35f, 0.7f, 1.0f, 1.0f));
        GameObject* bubble = MeshObject(e, "Shield", "Primitives/Sphere", shieldMat, {0, 0, 0}, {0, 0, 0}, 2.3f,
                                        raider->transform());
        bubble->AddComponent<ShowcaseShieldPulse>();
    }
    GameObject* drone1 = MeshObject(e, "Drone", "Enemies/Drone", enemyHull, {-7.0f, 3.5f, 30.0f}, {10, 160, 0}, 1.2f);
    drone1->AddComponent<ShowcaseSpin>()->degreesPerSecond = {0, 0, 40};
    GameObject* drone2 = MeshObject(e, "Drone", "Enemies/Drone", enemyHull, {15.0f, 2.0f, 38.0f}, {-5, 190, 0}, 1.2f);
    drone2->AddComponent<ShowcaseSpin>()->degreesPerSecond = {0, 0, -30};
    MeshObject(e, "Cruiser", "Enemies/Cruiser", enemyHull, {-20.0f, 6.0f, 62.0f}, {0, 130, 8}, 1.6f);

    // Asteroids: a seeded field, many copies of a few meshes.
    MaterialPtr rocks[3] = {Lit("RockWarm", {1.05f, 0.9f, 0.78f, 1.0f}), Lit("RockCool", {0.8f, 0.85f, 0.95f, 1.0f}),
                            Lit("RockDark", {0.75f, 0.62f, 0.6f, 1.0f})};
    auto rock = rocks[0];
    for (int i = 0; i < 60; ++i) {
        glm::vec3 p(e.random.Range(-45.0f, 45.0f), e.random.Range(-16.0f, 14.0f), e.random.Range(10.0f, 95.0f));
        // Keep the line of fight clear so the ships read against the sky.
        if (p.x > -10 && p.x < 16 && p.y > -6 && p.y < 7 && p.z < 45) continue;
        float s = e.random.Range(0.6f, 2.8f);
        GameObject* a = MeshObject(e, "Asteroid", "Asteroids/" + std::to_string(e.random.Range(0, 8)), rocks[i % 3], p,
                                   {float(e.random.Range(0, 180)), float(e.random.Range(0, 180)), float(e.random.Range(0, 180))}, s);
        a->AddComponent<ShowcaseSpin>()->degreesPerSecond = glm::vec3(e.random.Range(-12.0f, 12.0f), e.random.Range(-12.0f, 12.0f), 0);
    }
    GameObject* bigRock = MeshObject(e, "Asteroid", "Asteroids/2", rock, {-13.0f, -4.5f, 12.0f}, {20, 40, 10}, 4.2f);
    bigRock->AddComponent<ShowcaseSpin>()->degreesPerSecond = {2, 4, 0};
    MeshObject(e, "Asteroid", "Asteroids/5", rock, {16.0f, 5.0f, 18.0f}, {60, 10, 30}, 3.0f);

    // Fire: kinetic rounds and thermal bolts from the player's guns, electric orbs coming back.
    const glm::vec4 kinetic(1.0f, 0.72f, 0.22f, 1.0f), thermal(1.0f, 0.38f, 0.16f, 1.0f), electric(0.3f, 0.95f, 1.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        float side = i % 2 ? 0.9f : -0.9f;
        Shot(e, {side, 0.0f, 2.0f}, raiderPos + glm::vec3(side * 0.3f, 0, -2.0f), i < 2 ? kinetic : thermal, i * 0.11f,
             "Projectiles/Bolt", 42.0f);
    }
    Shot(e, {-6.5f, -1.2f, 8.0f}, raiderPos + glm::vec3(-1, 0.3f, -2), kinetic, 0.05f, "Projectiles/Bolt", 40.0f);
    Shot(e, {-6.5f, -1.2f, 8.0f}, raiderPos + glm::vec3(-1, 0.3f, -2), kinetic, 0.3f, "Projectiles/Bolt", 40.0f);
    Shot(e, {-7.0f, 3.5f, 28.5f}, {-0.5f, 0.5f, 3.0f}, electric, 0.15f, "Projectiles/Orb", 28.0f);
    Shot(e, {-7.0f, 3.5f, 28.5f}, {-0.5f, 0.5f, 3.0f}, electric, 0.6f, "Projectiles/Orb", 28.0f);

    // An exploding drone.
    GameObject* boom = e.CreateObject("Explosion");
    boom->transform()->SetPosition({11.0f, -3.0f, 29.0f});
    auto* flash = boom->AddComponent<BillboardRenderer>();
    flash->size = 0;
    Burst(e, boom->transform(), 90, 2.0f, 9.0f, 1.3f, 0.8f, 1.8f, {1.0f, 0.8f, 0.4f, 1.0f}, {0.6f, 0.1f, 0.05f, 0.0f},
          ParticleSystem::Shape::SoftDot, 7);
    Burst(e, boom->transform(), 70, 10.0f, 22.0f, 0.9f, 0.12f, 0.25f, {1.0f, 0.9f, 0.6f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f},
          ParticleSystem::Shape::Spark, 8);
    ParticleSystem* ring = Burst(e, boom->transform(), 1, 0.0f, 0.01f, 0.8f, 3.0f, 3.0f, {0.9f, 0.6f, 1.0f, 0.9f},
                                 {0.4f, 0.2f, 1.0f, 0.0f}, ParticleSystem::Shape::Ring, 9);
    ring->sizeEnd = 4.0f;
    boom->AddComponent<ShowcaseExplosion>();
    auto* bang = boom->AddComponent<AudioSource>();
    bang->clip = SoundLibrary::Get("Sounds/Explosion/0");

    // Music, as the menu plays it.
    GameObject* music = e.CreateObject("Music");
    auto* player = music->AddComponent<AudioSource>();
    player->clip = SoundLibrary::Get("Music/Menu/0");
    player->loop = true;
    player->volume = 0.6f;
    player->playOnAwake = true;
    (void)scene;
}
