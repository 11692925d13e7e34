#include "battle/BattleTemplates.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/AutoDestroy.h"
#include "battle/CameraPosition.h"
#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "items/ContentCatalog.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {
using json = nlohmann::json;

// Reads one content file and the typed fields of it, noting every problem.
class Reader {
public:
    Reader(Engine& e, std::string folder, std::string id, ContentReport& report)
        : engine(e), file(std::move(folder) + "/" + id), report_(report) {
        auto text = e.resources.LoadText(file);
        if (!text) {
            report_.Error(file, "", "file not found");
            return;
        }
        root = json::parse(*text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            report_.Error(file, "", "not a JSON object");
            root = json();
        }
    }
    bool ok() const { return root.is_object() && !failed_; }

    float Float(const json& o, const char* key, float fallback, float min, float max, bool required = false) {
        auto it = o.find(key);
        if (it == o.end()) {
            if (required) Fail(key, "missing");
            return fallback;
        }
        if (!it->is_number()) return Fail(key, "expected a number"), fallback;
        const float v = it->get<float>();
        if (!(v >= min && v <= max))
            return Fail(key, "expected a number from " + std::to_string(min) + " to " + std::to_string(max)), fallback;
        return v;
    }
    int Int(const json& o, const char* key, int fallback, int min, int max) {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_number_integer()) return Fail(key, "expected a whole number"), fallback;
        const long long v = it->get<long long>();
        if (v < min || v > max) return Fail(key, "out of range"), fallback;
        return static_cast<int>(v);
    }
    std::string String(const json& o, const char* key, bool required) {
        auto it = o.find(key);
        if (it == o.end()) {
            if (required) Fail(key, "missing");
            return {};
        }
        if (!it->is_string()) return Fail(key, "expected text"), std::string();
        return it->get<std::string>();
    }
    template <size_t N>
    glm::vec<N, float> Vec(const json& o, const char* key, glm::vec<N, float> fallback) {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_array() || it->size() != N)
            return Fail(key, "expected " + std::to_string(N) + " numbers"), fallback;
        glm::vec<N, float> v;
        for (size_t i = 0; i < N; ++i) {
            if (!(*it)[i].is_number()) return Fail(key, "expected numbers"), fallback;
            v[static_cast<int>(i)] = (*it)[i].get<float>();
        }
        return v;
    }
    void Fail(const std::string& field, const std::string& message) {
        failed_ = true;
        report_.Error(file, field, message);
    }

    Engine& engine;
    std::string file;
    json root;

private:
    ContentReport& report_;
    bool failed_ = false;
};

// The model sits on the object itself, so the visibility callbacks reach the object's AI. The
// object is scaled to the model's size; sizes in the files are world units and are divided by the
// returned scale where they are given in the object's own frame.
float AddModel(Reader& r, GameObject& root) {
    const std::string mesh = r.String(r.root, "mesh", true);
    if (!mesh.empty() && !MeshLibrary::Get(mesh)) r.Fail("mesh", "no mesh named '" + mesh + "'");
    const float scale = r.Float(r.root, "scale", 1, 0.01f, 100);
    const glm::vec4 color = r.Vec<4>(r.root, "color", glm::vec4(0.7f, 0.7f, 0.75f, 1.0f));
    root.transform()->localScale = glm::vec3(scale);
    auto* mr = root.AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->sharedMaterial = std::make_shared<Material>(r.file, Material::Shader::Lit, color);
    return scale;
}

SpaceAI::ShipType ShipTypeOf(Reader& r) {
    const std::string s = r.String(r.root, "shipType", false);
    if (s.empty() || s == "Enemy") return SpaceAI::ShipType::Enemy;
    if (s == "Ally") return SpaceAI::ShipType::Ally;
    if (s == "Neytral") return SpaceAI::ShipType::Neytral;
    r.Fail("shipType", "expected Enemy, Ally or Neytral");
    return SpaceAI::ShipType::Enemy;
}

SpaceAI::PathType PathTypeOf(Reader& r) {
    const std::string s = r.String(r.root, "pathType", false);
    if (s.empty() || s == "Generate") return SpaceAI::PathType::Generate;
    if (s == "Waypoint") return SpaceAI::PathType::Waypoint;
    if (s == "Forward") return SpaceAI::PathType::Forward;
    r.Fail("pathType", "expected Generate, Waypoint or Forward");
    return SpaceAI::PathType::Generate;
}
}  // namespace

std::vector<std::string> BattleTemplates::Ids(const Resources& resources, const char* folder) {
    std::vector<std::string> ids;
    for (const std::string& path : resources.List(folder)) {
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() > 5 && name.ends_with(".json")) ids.push_back(name.substr(0, name.size() - 5));
    }
    return ids;
}

GameObject* BattleTemplates::LoadEnemy(Engine& engine, const std::string& id, const ContentCatalog& catalog,
                                       ContentReport& report) {
    Reader r(engine, kEnemies, id, report);
    if (!r.ok()) return nullptr;
    GameObject* root = engine.CreateTemplate(id);
    root->layer = r.Int(r.root, "layer", kEnemyLayer, 10, 31);
    root->tag = "Enemy";
    // The AI turns the ship itself; a bump must not set it spinning.
    auto* body = root->AddComponent<Rigidbody>();
    body->angularDrag = 0;
    body->freezeRotation = true;
    const float scale = AddModel(r, *root);
    root->AddComponent<SphereCollider>()->radius = r.Float(r.root, "radius", 2, 0.1f, 100, true) / scale;

    // Template defaults of an enemy ship; the file may change any of them.
    auto* ai = root->AddComponent<SpaceAI>();
    ai->shipType = ShipTypeOf(r);
    ai->pathType = PathTypeOf(r);
    ai->enemyName = r.String(r.root, "enemyName", true);
    ai->shipLevel = r.Int(r.root, "shipLevel", 1, 1, 1000);
    ai->rotationTime = r.Float(r.root, "rotationTime", 0.5f, 0, 100);
    ai->pathChangeRate = r.Float(r.root, "pathChangeRate", 3, 0.01f, 600);
    ai->actualDistance = r.Float(r.root, "actualDistance", 70, 0, 10000);
    ai->speed = r.Float(r.root, "speed", 35, 0, 1000);
    ai->detectionDistance = r.Float(r.root, "detectionDistance", 25, 0, 1000);
    ai->rayCastOffset = r.Float(r.root, "rayCastOffset", 2.5f, 0, 100);

    auto weapons = r.root.find("weapons");
    if (weapons == r.root.end() || !weapons->is_array() || weapons->empty()) {
        r.Fail("weapons", "expected a list of at least one weapon");
    } else {
        for (size_t i = 0; i < weapons->size(); ++i) {
            const json& w = (*weapons)[i];
            const std::string field = "weapons[" + std::to_string(i) + "]";
            if (!w.is_object()) {
                r.Fail(field, "expected an object");
                continue;
            }
            const std::string module = r.String(w, "module", true);
            auto* def = dynamic_cast<Weapon*>(catalog.Find(ContentVisitor::Kind::Module, module));
            if (!def) {
                r.Fail(field + ".module", "no weapon module '" + module + "' in the item catalogue");
                continue;
            }
            GameObject* copy = engine.Instantiate(*def->gameObject(), root->transform());
            copy->layer = root->layer;
            copy->transform()->localPosition = r.Vec<3>(w, "mount", glm::vec3(0.0f)) / scale;
            copy->transform()->localRotation = glm::quat(1, 0, 0, 0);
            ai->weaponPoint.emplace_back(copy->GetComponent<Weapon>());
        }
    }
    // The protection at the template's level; SpaceAI::SetLevelStats refills it at the level the
    // ship enters the battle with.
    auto* hp = root->AddComponent<HpSystem>();
    hp->shieldMax.statCount = r.Float(r.root, "shield", 0, 0, 1.0e6f, true);
    hp->armorMax.statCount = r.Float(r.root, "armor", 0, 0, 1.0e6f, true);
    hp->hullMax.statCount = r.Float(r.root, "hull", 0, 0.01f, 1.0e6f, true);
    // How the protection grows with the ship's level (with its square, as the player's does).
    const float growth = r.Float(r.root, "levelModify", hp->hullMax.levelModify, 0, 10);
    hp->shieldMax.levelModify = hp->armorMax.levelModify = hp->hullMax.levelModify = growth;
    hp->levelStats = ai->shipLevel;
    hp->shield = hp->shieldMax.GetStat(hp->levelStats);
    hp->armor = hp->armorMax.GetStat(hp->levelStats);
    hp->hull = hp->hullMax.GetStat(hp->levelStats);
    const std::string drop = r.String(r.root, "drop", false);
    if (!drop.empty() && !catalog.FindReward(drop))
        r.Fail("drop", "no drop table '" + drop + "' in the item catalogue");

    if (!r.ok()) {
        engine.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

GameObject* BattleTemplates::LoadAsteroid(Engine& engine, const std::string& id, ContentReport& report) {
    Reader r(engine, kAsteroids, id, report);
    if (!r.ok()) return nullptr;
    GameObject* root = engine.CreateTemplate(id);
    root->layer = r.Int(r.root, "layer", kAsteroidLayer, 10, 31);
    root->tag = "Asteroid";
    const float scale = AddModel(r, *root);
    root->AddComponent<SphereCollider>()->radius = r.Float(r.root, "radius", 1, 0.1f, 1000, true) / scale;
    if (!r.ok()) {
        engine.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

GameObject* BattleTemplates::LoadPlayerShip(Engine& engine, const std::string& id, ContentReport& report,
                                            float* collisionRadius) {
    Reader r(engine, kPlayerShips, id, report);
    if (!r.ok()) return nullptr;
    GameObject* root = engine.CreateTemplate(id);
    root->tag = "Player";
    AddModel(r, *root);
    auto* cp = root->AddComponent<CameraPosition>();
    cp->followDistance = r.Float(r.root, "followDistance", 3, 0, 1000, true);
    cp->cameraElevation = r.Float(r.root, "cameraElevation", 3, -1000, 1000, true);
    cp->positionCameraMenu = r.Vec<3>(r.root, "positionCameraMenu", glm::vec3(0.0f));
    cp->rotationCameraMenu = r.Vec<3>(r.root, "rotationCameraMenu", glm::vec3(0.0f));
    cp->rotationCameraHangar = r.Vec<3>(r.root, "rotationCameraHangar", glm::vec3(0.0f));
    const float radius = r.Float(r.root, "radius", 2, 0.1f, 100, true);
    if (collisionRadius) *collisionRadius = radius;
    if (!r.ok()) {
        engine.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

void BattleTemplates::Check(Engine& engine, const ContentCatalog& catalog, ContentReport& report) {
    auto done = [&engine](GameObject* t) {
        if (t) engine.DestroyImmediate(t);
    };
    for (const std::string& id : Ids(engine.resources, kEnemies)) done(LoadEnemy(engine, id, catalog, report));
    for (const std::string& id : Ids(engine.resources, kAsteroids)) done(LoadAsteroid(engine, id, report));
    const std::vector<std::string> models = Ids(engine.resources, kPlayerShips);
    for (const std::string& id : models) done(LoadPlayerShip(engine, id, report));
    for (const auto& ship : catalog.ships) {
        const std::string& id = ship->shipInfo.id;
        if (std::find(models.begin(), models.end(), id) == models.end())
            report.Error(std::string(kPlayerShips) + "/" + id, "",
                         "no battle model for the catalogue ship '" + id + "'");
    }
}

GameObject* BattleTemplates::ShipExplosion(Engine& engine, float size) {
    GameObject* fx = engine.CreateTemplate("ShipExplosion");
    auto* fire = fx->AddComponent<ParticleSystem>();
    fire->burst = 140;
    fire->lifeMin = 0.5f;
    fire->lifeMax = 1.4f;
    fire->speedMin = size * 0.5f;
    fire->speedMax = size * 2.5f;
    fire->sizeMin = size * 0.15f;
    fire->sizeMax = size * 0.45f;
    fire->drag = 2.0f;
    fire->startColor = glm::vec4(1.0f, 0.8f, 0.4f, 1.0f);
    fire->endColor = glm::vec4(0.8f, 0.15f, 0.05f, 0.0f);
    GameObject* sparksObj = engine.CreateTemplate("Sparks", fx->transform());
    auto* sparks = sparksObj->AddComponent<ParticleSystem>();
    sparks->burst = 60;
    sparks->lifeMin = 0.4f;
    sparks->lifeMax = 1.0f;
    sparks->speedMin = size * 2.0f;
    sparks->speedMax = size * 6.0f;
    sparks->sizeMin = size * 0.04f;
    sparks->sizeMax = size * 0.1f;
    sparks->shape = ParticleSystem::Shape::Spark;
    sparks->startColor = glm::vec4(1.0f, 0.95f, 0.7f, 1.0f);
    sparks->endColor = glm::vec4(1.0f, 0.4f, 0.1f, 0.0f);
    if (AudioClipPtr clip = SoundLibrary::Get("Sounds/Explosion/0")) {
        auto* sound = fx->AddComponent<AudioSource>();
        sound->clip = clip;
        sound->volume = 0.7f;
        sound->playOnAwake = true;
    }
    fx->AddComponent<AutoDestroy>()->lifeTime = 2.5f;
    return fx;
}
