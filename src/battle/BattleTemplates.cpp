/*
 * Turns the JSON files of the battle folders into inert template objects. Each loader fills a
 * field record through ReadFile, which reports faults and returns false before a template is
 * created, then copies the record's values onto the components of a new template. Lengths that
 * belong to the object's own frame are divided by the model scale on the way. An enemy's weapons
 * are instantiated from the item catalogue, so the catalogue has to be filled first. ShipExplosion
 * stands apart: it reads no battle file and takes its settings from the code.
 */
#include "battle/BattleTemplates.h"

#include <algorithm>
#include <array>

#include "battle/AutoDestroy.h"
#include "battle/CameraPosition.h"
#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "items/ContentCatalog.h"
#include "items/ContentFields.h"
#include "items/ContentReader.h"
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
// The look every battle file shares: the mesh, its scale (the object's, so sizes in the object's
// own frame are divided by it) and its colour.
struct ModelFields {
    std::string mesh;
    float scale = 1;
    std::array<float, 4> color{0.7f, 0.7f, 0.75f, 1.0f};

    // The records below call this with their own visitor, so these fields sit at the top level of
    // the file beside the record's own, not in a nested object. The lower bound on scale also
    // keeps the loaders' divisions by it away from zero.
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"mesh"});
        v.String("mesh", mesh);
        v.Float("scale", scale, 0.01f, 100);
        v.Floats("color", color, 0, 1);
    }
};

// The id a file gives itself must be its file name, the id everything else uses.
struct OwnId {
    // Optional: ReadFile compares it with the file name only when it is not empty.
    std::string id;
    void Fields(FieldVisitor& v) { v.String("id", id); }
};

struct EnemyWeaponFields {
    std::string module;
    // Offset from the ship's centre before model scaling; LoadEnemy divides it by the scale.
    std::array<float, 3> mount{0, 0, 0};
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"module"});
        ContentFields::Id(v, "module", module, "weapon");
        v.Floats("mount", mount, -1000, 1000);
    }
};

// Battle/Enemies/<id>: an enemy ship.
struct EnemyFields {
    OwnId own;
    ModelFields model;
    // A file may override the layer, but the range in Fields keeps it among those the enemy
    // feelers see.
    int layer = BattleTemplates::kEnemyLayer;
    float radius = 2;
    SpaceAI::ShipType shipType = SpaceAI::ShipType::Enemy;
    SpaceAI::PathType pathType = SpaceAI::PathType::Generate;
    std::string enemyName;
    int shipLevel = 1;
    float rotationTime = 0.5f, pathChangeRate = 3, actualDistance = 70, speed = 35, detectionDistance = 25,
          rayCastOffset = 2.5f;
    std::vector<EnemyWeaponFields> weapons;
    float shield = 0, armor = 0, hull = 0;
    // Taken from a default Param, so a file that omits the field follows that type's own default
    // instead of a second copy of the number.
    float levelModify = Param{}.levelModify;
    // LoadEnemy checks this reference but does not store it on the template; EnemyDropTable reads
    // the file again to return it.
    std::string drop;

    void Fields(FieldVisitor& v) {
        static const char* const kShipTypes[] = {"Enemy", "Ally", "Neytral"};
        static const char* const kPathTypes[] = {"Generate", "Waypoint", "Forward"};
        ContentFields::Required(v, {"enemyName", "radius", "weapons", "shield", "armor", "hull"});
        own.Fields(v);
        model.Fields(v);
        v.Int("layer", layer, 10, 31);
        v.Float("radius", radius, 0.1f, 100);
        ContentFields::Enum(v, "shipType", shipType, kShipTypes);
        ContentFields::Enum(v, "pathType", pathType, kPathTypes);
        v.String("enemyName", enemyName);
        v.Int("shipLevel", shipLevel, 1, 1000);
        v.Float("rotationTime", rotationTime, 0, 100);
        v.Float("pathChangeRate", pathChangeRate, 0.01f, 600);
        v.Float("actualDistance", actualDistance, 0, 10000);
        v.Float("speed", speed, 0, 1000);
        v.Float("detectionDistance", detectionDistance, 0, 1000);
        v.Float("rayCastOffset", rayCastOffset, 0, 100);
        v.List("weapons", weapons);
        v.Float("shield", shield, 0, 1.0e6f);
        v.Float("armor", armor, 0, 1.0e6f);
        // Shield and armor may be zero, but the hull may not, so an enemy always starts with
        // something to destroy.
        v.Float("hull", hull, 0.01f, 1.0e6f);
        // How the protection grows with the ship's level (with its square, as the player's does).
        v.Float("levelModify", levelModify, 0, 10);
        ContentFields::Id(v, "drop", drop, "drop table");
    }
};

// Battle/Asteroids/<id>: a static obstacle.
struct AsteroidFields {
    OwnId own;
    ModelFields model;
    int layer = BattleTemplates::kAsteroidLayer;
    float radius = 1;
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"radius"});
        own.Fields(v);
        model.Fields(v);
        v.Int("layer", layer, 10, 31);
        v.Float("radius", radius, 0.1f, 1000);
    }
};

// Battle/PlayerShips/<id>: the battle model of a catalogue ship and its camera settings.
struct PlayerShipFields {
    OwnId own;
    ModelFields model;
    // Handed to the caller of LoadPlayerShip rather than put on a collider, so it is never divided
    // by the model scale.
    float radius = 2;
    float followDistance = 3, cameraElevation = 3;
    std::array<float, 3> positionCameraMenu{0, 0, 0}, rotationCameraMenu{0, 0, 0}, rotationCameraHangar{0, 0, 0};
    void Fields(FieldVisitor& v) {
        ContentFields::Required(v, {"radius", "followDistance", "cameraElevation"});
        own.Fields(v);
        model.Fields(v);
        v.Float("radius", radius, 0.1f, 100);
        v.Float("followDistance", followDistance, 0, 1000);
        v.Float("cameraElevation", cameraElevation, -1000, 1000);
        v.Floats("positionCameraMenu", positionCameraMenu, -1000, 1000);
        v.Floats("rotationCameraMenu", rotationCameraMenu, -360, 360);
        v.Floats("rotationCameraHangar", rotationCameraHangar, -360, 360);
    }
};

glm::vec3 Vec(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

// Reads "<folder>/<id>" through the record's field table. False (reported) when the file is
// missing or has any fault; the references to other definitions are checked against `index`.
template <class R>
bool ReadFile(Engine& engine, const char* folder, const std::string& id, R& record, const ContentIndex& index,
              ContentReport& report) {
    // The reports name the file with its extension, while LoadText is given the same path without
    // it.
    const std::string file = std::string(folder) + "/" + id + ".json";
    auto text = engine.resources.LoadText(std::string(folder) + "/" + id);
    if (!text) {
        report.Error(file, "", "expected the file, it is missing");
        return false;
    }
    // The report may already hold issues from other files, so success is judged by growth, not by
    // emptiness. With 3 issues before and 3 after, the file is good; with 4 it is refused.
    const size_t before = report.Issues().size();
    ContentReader reader(report);
    if (!reader.Read(file, *text, MakeRecordRef(record))) return false;
    // References can be checked only after Read has gone through the fields and met them.
    reader.CheckIds(index);
    if (!record.own.id.empty() && record.own.id != id)
        report.Error(file, "id", "expected \"" + id + "\" (the file's name), got \"" + record.own.id + "\"");
    // Mesh names are known to the mesh library, not to the content index, so CheckIds cannot cover
    // them.
    if (!record.model.mesh.empty() && !MeshLibrary::Get(record.model.mesh))
        report.Error(file, "mesh", "expected a mesh name, no mesh \"" + record.model.mesh + "\"");
    return report.Issues().size() == before;
}

// The model sits on the object itself, so the visibility callbacks reach the object's AI. The
// object is scaled to the model's size; returns the scale.
float AddModel(const ModelFields& m, const std::string& name, GameObject& root) {
    root.transform()->SetLocalScale(glm::vec3(m.scale));
    auto* mr = root.AddComponent<MeshRenderer>();
    mr->mesh = m.mesh;
    // Each template gets a material of its own, named after its content file, so changing one
    // model's colour leaves the others alone.
    mr->sharedMaterial = std::make_shared<Material>(name, Material::Shader::Lit,
                                                    glm::vec4(m.color[0], m.color[1], m.color[2], m.color[3]));
    return m.scale;
}
}  // namespace

std::vector<std::string> BattleTemplates::Ids(const Resources& resources, const char* folder) {
    std::vector<std::string> ids;
    for (const std::string& path : resources.List(folder)) {
        std::string name = path.substr(path.find_last_of('/') + 1);
        // Strips the five characters of ".json": "rock.json" gives "rock". A file called just
        // ".json" is skipped, as its id would be empty.
        if (name.size() > 5 && name.ends_with(".json")) ids.push_back(name.substr(0, name.size() - 5));
    }
    return ids;
}

// Builds the ship in dependency order: the body and model first, since the scale is needed for the
// collider and the weapon mounts, then the AI, its weapons and the protection. Both the id check
// in ReadFile and the weapon lookup use the catalogue.
GameObject* BattleTemplates::LoadEnemy(Engine& engine, const std::string& id, const ContentCatalog& catalog,
                                       ContentReport& report) {
    EnemyFields f;
    if (!ReadFile(engine, kEnemies, id, f, catalog.index, report)) return nullptr;
    // Created only after the file has passed, so a refused file leaves no object to remove.
    GameObject* root = engine.CreateTemplate(id);
    root->SetLayer(f.layer);
    root->tag = "Enemy";
    // The AI turns the ship itself; a bump must not set it spinning.
    auto* body = root->AddComponent<Rigidbody>();
    body->angularDrag = 0;
    body->freezeRotation = true;
    const float scale = AddModel(f.model, std::string(kEnemies) + "/" + id, *root);
    // The object's scale enlarges the collider too, so the division restores the radius the file
    // asks for: radius 2 at scale 4 is stored as 0.5 and measures 2 in the world.
    root->AddComponent<SphereCollider>()->SetRadius(f.radius / scale);

    auto* ai = root->AddComponent<SpaceAI>();
    ai->shipType = f.shipType;
    ai->pathType = f.pathType;
    ai->enemyName = f.enemyName;
    ai->shipLevel = f.shipLevel;
    ai->rotationTime = f.rotationTime;
    ai->pathChangeRate = f.pathChangeRate;
    ai->actualDistance = f.actualDistance;
    ai->speed = f.speed;
    ai->detectionDistance = f.detectionDistance;
    ai->rayCastOffset = f.rayCastOffset;
    for (const EnemyWeaponFields& w : f.weapons) {
        auto* def = dynamic_cast<Weapon*>(catalog.Find(ContentVisitor::Kind::Module, w.module));
        if (!def) continue;  // the id check has reported it
        // The ship gets its own copy as a child, so the catalogue's weapon stays untouched and two
        // ships never share one.
        GameObject* copy = engine.Instantiate(*def->gameObject(), root->transform());
        copy->SetLayer(root->layer());
        // Divided for the same reason as the radius: a mount at x = 4 on a ship of scale 2 becomes
        // a local x of 2.
        copy->transform()->SetLocalPosition(Vec(w.mount) / scale);
        // The identity rotation (w comes first) lines the weapon up with the ship, whatever
        // rotation the copy came with.
        copy->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        ai->weaponPoint.emplace_back(copy->GetComponent<Weapon>());
    }
    // The protection at the template's level; SpaceAI::SetLevelStats refills it at the level the
    // ship enters the battle with.
    auto* hp = root->AddComponent<HpSystem>();
    // The base values and the growth factor go in before GetStat is called below, because the
    // current layers are filled from these maxima.
    hp->shieldMax.statCount = f.shield;
    hp->armorMax.statCount = f.armor;
    hp->hullMax.statCount = f.hull;
    hp->shieldMax.levelModify = hp->armorMax.levelModify = hp->hullMax.levelModify = f.levelModify;
    hp->levelStats = ai->shipLevel;
    hp->shield = hp->shieldMax.GetStat(hp->levelStats);
    hp->armor = hp->armorMax.GetStat(hp->levelStats);
    hp->hull = hp->hullMax.GetStat(hp->levelStats);
    // An enemy must be armed. The template is already built by now, so it is destroyed at once and
    // a nullptr result leaves nothing behind.
    if (f.weapons.empty()) {
        report.Error(std::string(kEnemies) + "/" + id + ".json", "weapons", "expected a list of at least one weapon");
        engine.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

std::string BattleTemplates::EnemyDropTable(Engine& engine, const std::string& id, const ContentCatalog& catalog) {
    // Loading the enemy has already reported whatever is wrong with its file.
    ContentReport quiet;
    EnemyFields f;
    // The whole file must be good: a fault in an unrelated field, such as the mesh, also gives an
    // empty string.
    return ReadFile(engine, kEnemies, id, f, catalog.index, quiet) ? f.drop : std::string();
}

GameObject* BattleTemplates::LoadAsteroid(Engine& engine, const std::string& id, ContentReport& report) {
    AsteroidFields f;
    // An empty index is enough, because the asteroid's field table holds no references to other
    // definitions.
    if (!ReadFile(engine, kAsteroids, id, f, ContentIndex{}, report)) return nullptr;
    GameObject* root = engine.CreateTemplate(id);
    root->SetLayer(f.layer);
    root->tag = "Asteroid";
    const float scale = AddModel(f.model, std::string(kAsteroids) + "/" + id, *root);
    root->AddComponent<SphereCollider>()->SetRadius(f.radius / scale);
    return root;
}

// Makes only the model and its camera settings; no collider, body or layer is set here. On failure
// `collisionRadius` is left as it was, so check the returned pointer before using it.
GameObject* BattleTemplates::LoadPlayerShip(Engine& engine, const std::string& id, ContentReport& report,
                                            float* collisionRadius) {
    PlayerShipFields f;
    if (!ReadFile(engine, kPlayerShips, id, f, ContentIndex{}, report)) return nullptr;
    GameObject* root = engine.CreateTemplate(id);
    root->tag = "Player";
    AddModel(f.model, std::string(kPlayerShips) + "/" + id, *root);
    auto* cp = root->AddComponent<CameraPosition>();
    cp->followDistance = f.followDistance;
    cp->cameraElevation = f.cameraElevation;
    cp->positionCameraMenu = Vec(f.positionCameraMenu);
    cp->rotationCameraMenu = Vec(f.rotationCameraMenu);
    cp->rotationCameraHangar = Vec(f.rotationCameraHangar);
    if (collisionRadius) *collisionRadius = f.radius;
    return root;
}

// Each call makes a new template. Speeds and particle sizes grow with `size` while lifetimes stay
// fixed, so a bigger ship bursts wider in the same time: at size 4 the fire flies at 2 to 10 and
// the sparks at 8 to 24.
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
    // The sparks need their own particle settings, so they sit on a child object, which goes when
    // the parent is destroyed.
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
    // Without the clip the explosion is still built, just silent.
    if (AudioClipPtr clip = SoundLibrary::Get("Sounds/Explosion/0")) {
        auto* sound = fx->AddComponent<AudioSource>();
        sound->clip = clip;
        sound->volume = 0.7f;
        sound->playOnAwake = true;
    }
    // Longer than the longest particle life of 1.4 seconds, so neither burst is cut off while
    // visible.
    fx->AddComponent<AutoDestroy>()->lifeTime = 2.5f;
    return fx;
}
