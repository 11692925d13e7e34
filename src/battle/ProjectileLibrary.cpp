/*
 * Turns a weapon's projectile record and look file into pooled templates and fits weapons with
 * what they need to fire. Mount and TemplateFor both go through LookFor, which reads a file once
 * and caches the result; Build combines that look with the weapon's bullet record and asks
 * BuildExplosion for the impact flash. The key from KeyOf names the file, both cache entries and
 * the templates, so weapons with equal keys share whatever the first of them produced. Check uses
 * neither cache and reports as errors what LookFor only logs.
 */
#include "battle/ProjectileLibrary.h"

#include <set>

#include "battle/AutoDestroy.h"
#include "battle/Bullet.h"
#include "battle/BulletAnimate.h"
#include "items/ContentCatalog.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"
#include "items/Module.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace {
// Copies of each shot and impact flash made with its template: about what a heavy volley needs.
constexpr size_t kPrewarmedCopies = 48;

// Copies (live items, enemy weapons) keep their definition's name, which is the catalog id; the
// record id is not used because enemy weapons take the standard module's record.
std::string KeyOf(const Weapon& weapon) {
    // The object's name wins; the record id serves only a weapon without an object or with an
    // unnamed one.
    if (weapon.gameObject() && !weapon.gameObject()->name.empty()) return weapon.gameObject()->name;
    return weapon.moduleInfo.id;
}

// The look a weapon without its own file gets: the damage type's colour and sound.
ProjectileLook StockLook(Weapon::DamageType type) {
    // Only the colour is set here. The other fields keep the ProjectileLook defaults, and the
    // empty shotSound is what makes Mount pick the damage type's sound.
    ProjectileLook look;
    switch (type) {
        case Weapon::DamageType::Kinetick:
            look.color = {1.0f, 0.72f, 0.2f, 1.0f};
            break;
        case Weapon::DamageType::Thermo:
            look.color = {1.0f, 0.35f, 0.12f, 1.0f};
            break;
        case Weapon::DamageType::Electro:
            look.color = {0.3f, 0.9f, 1.0f, 1.0f};
            break;
    }
    return look;
}

glm::vec4 Vec4(const std::array<float, 4>& c) {
    return {c[0], c[1], c[2], c[3]};
}
}  // namespace

GameObject* ProjectileLibrary::TemplateFor(Engine& engine, const Weapon& weapon) {
    return engine.Service<ProjectileLibrary>().TemplateFor(weapon);
}

// The returned reference points into a std::map, whose entries stay in place when others are
// added. Mount relies on this: it holds the look while TemplateFor may call LookFor again.
const ProjectileLook& ProjectileLibrary::LookFor(const Weapon& weapon) {
    const std::string key = KeyOf(weapon);
    auto it = looks_.find(key);
    if (it != looks_.end()) return it->second;
    ProjectileLook look = StockLook(weapon.damageType);
    const std::string path = kFolder + key;
    if (std::optional<std::string> text = engine_.resources.LoadText(path)) {
        ContentReport report;
        ContentReader reader(report);
        // Reading into a copy keeps a faulty file from leaving a half-filled look: on any reported
        // error the whole file is dropped for the stock look.
        ProjectileLook read = look;
        reader.Read(path + ".json", *text, MakeRecordRef(read));
        if (report.Ok()) look = read;
        else Log::Warning(report.Text());
    }
    // The stock look is cached too, so a missing or faulty file is tried, and warned about, once
    // per key.
    return looks_.emplace(key, look).first->second;
}

GameObject* ProjectileLibrary::TemplateFor(const Weapon& weapon) {
    const std::string key = KeyOf(weapon);
    auto it = templates_.find(key);
    // An entry whose template no longer exists counts as absent and is rebuilt, which is why the
    // result is assigned below rather than emplaced.
    if (it != templates_.end() && it->second) return it->second.Get();
    GameObject* made = Build(weapon, LookFor(weapon));
    templates_[key] = made;
    return made;
}

// Derives a spread for each particle from the look's single values, which act as the upper bounds.
// The default look gives lives of 0.25 to 0.5 s, speeds of 1.8 to 6 and sizes of 0.3 to 0.6.
GameObject* ProjectileLibrary::BuildExplosion(const std::string& name, const ProjectileLook& look) {
    GameObject* fx = engine_.CreateTemplate(name);
    auto* particles = fx->AddComponent<ParticleSystem>();
    particles->burst = look.explosionBurst;
    particles->lifeMin = look.explosionLife * 0.5f;
    particles->lifeMax = look.explosionLife;
    particles->speedMin = look.explosionSpeed * 0.3f;
    particles->speedMax = look.explosionSpeed;
    particles->sizeMin = look.explosionSize * 0.5f;
    particles->sizeMax = look.explosionSize;
    particles->startColor = Vec4(look.color);
    // Sparks fade to transparent and shift towards red, since green and blue drop faster: (1,
    // 0.72, 0.2) ends at about (0.6, 0.144, 0.02).
    particles->endColor = glm::vec4(look.color[0] * 0.6f, look.color[1] * 0.2f, look.color[2] * 0.1f, 0.0f);
    particles->shape = ParticleSystem::Shape::Spark;
    // Without a clip of that name the flash is simply silent.
    if (AudioClipPtr clip = SoundLibrary::Get(look.explosionSound)) {
        auto* sound = fx->AddComponent<AudioSource>();
        sound->clip = clip;
        sound->volume = 0.5f;
        sound->playOnAwake = true;
    }
    // The margin lets the longest-lived particle finish first: a life of 0.5 s keeps the object
    // for 0.6 s.
    fx->AddComponent<AutoDestroy>()->lifeTime = look.explosionLife + 0.1f;
    // Every hit makes one and a fight makes hundreds: they are reused, not made and freed, and
    // enough of them are made with the template that a first volley does not make its own.
    engine_.PoolCopiesOf(*fx);
    // Prewarming comes after the last component and setting, so the copies are made from a
    // finished template.
    engine_.PrewarmPool(*fx, kPrewarmedCopies);
    return fx;
}

// Flight values come from the weapon's bullet record, appearance from the look. The root carries
// physics and Bullet, while model and trail are children that can be scaled, shaken or detached
// without touching the physics.
GameObject* ProjectileLibrary::Build(const Weapon& weapon, const ProjectileLook& look) {
    const std::string key = KeyOf(weapon);
    GameObject* root = engine_.CreateTemplate(key + "_projectile");
    auto* body = root->AddComponent<Rigidbody>();
    // With no drag, the body does not slow down by itself in flight.
    body->drag = 0;
    body->angularDrag = 0;
    auto* trigger = root->AddComponent<SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(look.radius);

    GameObject* model = engine_.CreateTemplate("Model", root->transform());
    // The scale applies to the model child only, so it leaves the trigger radius on the root
    // unchanged.
    model->transform()->SetLocalScale(glm::vec3(look.scale));
    auto* mesh = model->AddComponent<MeshRenderer>();
    mesh->mesh = look.mesh;
    mesh->sharedMaterial = std::make_shared<Material>(key, Material::Shader::Additive, Vec4(look.color));
    mesh->sharedMaterial->emission = 1;

    auto* bullet = root->AddComponent<Bullet>();
    const BulletInfo& info = weapon.bullet;
    bullet->isTraking = info.isTraking;
    bullet->lifeTime = info.lifeTime;
    bullet->speed = info.speed;
    bullet->trakingWait = info.trakingWait;
    bullet->trakingFreeze = info.trakingFreeze;
    bullet->isIndestruction = info.isIndestruction;
    bullet->damageType = weapon.damageType;
    bullet->lockExplosion = look.lockExplosion;
    bullet->explosion = BuildExplosion(key + "_impact", look);

    if (look.trailTime > 0) {
        // The trail has its own object because it must outlive the shot. Its lifetime covers the
        // whole flight, the fade and a margin: a 3 s shot with a 0.15 s trail gives 3.65 s.
        GameObject* trailObject = engine_.CreateTemplate("Trail", root->transform());
        auto* trail = trailObject->AddComponent<TrailRenderer>();
        trail->time = look.trailTime;
        trail->width = look.trailWidth;
        trail->color = Vec4(look.color);
        // Let go on impact, the trail fades out where it is and then goes.
        trailObject->AddComponent<AutoDestroy>()->lifeTime = info.lifeTime + look.trailTime + 0.5f;
        bullet->unParentObj.emplace_back(trailObject->transform());
    }
    if (look.vibrate) {
        auto* anim = root->AddComponent<BulletAnimate>();
        anim->animType = BulletAnimate::AnimType::Vibrate;
        // Shaking the model instead of the root keeps the trigger sphere on its true path.
        anim->animTarget = model->transform();
        anim->animPower = look.animPower;
        anim->animDuration = look.animDuration;
    }
    // Shots (with their trails and physics bodies) are reused rather than made and freed per shot.
    engine_.PoolCopiesOf(*root);
    engine_.PrewarmPool(*root, kPrewarmedCopies);
    return root;
}

// Only the owner is overwritten; spawn points, shot sound and projectile template are filled in
// where missing, so values set beforehand survive and mounting again adds no second set of
// muzzles.
void ProjectileLibrary::Mount(Weapon& weapon, Transform* owner) {
    weapon.wpParent = owner;
    const ProjectileLook& look = LookFor(weapon);
    if (weapon.bulletSpawnPoint.empty() && owner) {
        // Empty cells are skipped. If none is usable the list stays empty and the muzzles below
        // take over.
        if (const Ship* ship = owner->gameObject()->GetComponent<Ship>())
            for (const Handle<Transform>& cell : ship->cellModules)
                if (cell) weapon.bulletSpawnPoint.push_back(cell);
    }
    if (weapon.bulletSpawnPoint.empty()) {
        std::vector<ProjectileLook::Muzzle> muzzles = look.muzzles;
        // A look without muzzles still gets one, at the default position (0, 0, 1), so the weapon
        // ends up with at least one spawn point.
        if (muzzles.empty()) muzzles.push_back({});
        for (size_t i = 0; i < muzzles.size(); ++i) {
            GameObject* point = engine_.CreateObject("Muzzle" + std::to_string(i), weapon.transform());
            const auto& p = muzzles[i].position;
            point->transform()->SetLocalPosition({p[0], p[1], p[2]});
            weapon.bulletSpawnPoint.emplace_back(point->transform());
        }
    }
    if (!weapon.shotSound) {
        const std::string name = look.shotSound.empty()
                                     ? std::string("Sounds/Shot/") + Weapon::DamageTypeName(weapon.damageType) + "/0"
                                     : look.shotSound;
        // Volume and playback flags are applied only together with a sound found here; a weapon
        // that brought its own sound keeps its own settings.
        if (AudioClipPtr clip = SoundLibrary::Get(name)) {
            auto* sound = weapon.gameObject()->AddComponent<AudioSource>();
            sound->clip = clip;
            sound->volume = look.shotVolume;
            weapon.shotSound = sound;
            weapon.stopPlay = look.stopPlay;
            weapon.noDubPlay = look.noDubPlay;
        }
    }
    if (!weapon.bulletPrefab) weapon.bulletPrefab = TemplateFor(weapon);
}

// Works in two passes: from each weapon to its file, then from each file back to a weapon. The
// first pass collects the ids that the second compares against.
void ProjectileLibrary::Check(const ContentCatalog& catalog, const Resources& resources, ContentReport& report) {
    std::set<std::string> weapons;
    for (const auto& m : catalog.modules) {
        const Weapon* weapon = dynamic_cast<const Weapon*>(m.Get());
        if (!weapon) continue;
        const std::string id = ContentCatalog::IdOf(weapon);
        // Recorded before the file is looked up, so the set holds every weapon id, including those
        // whose file is missing.
        weapons.insert(id);
        const std::string path = kFolder + id;
        std::optional<std::string> text = resources.LoadText(path);
        if (!text) {
            report.Error(path + ".json", "", "expected the projectile file of weapon \"" + id + "\", it is missing");
            continue;
        }
        ProjectileLook look;
        ContentReader reader(report);
        reader.Read(path + ".json", *text, MakeRecordRef(look));
        // An empty name is accepted for the mesh and both sounds; only a name that resolves to
        // nothing is an error.
        if (!look.mesh.empty() && !MeshLibrary::Get(look.mesh))
            report.Error(path + ".json", "mesh", "expected a mesh name, no mesh \"" + look.mesh + "\"");
        if (!look.shotSound.empty() && !SoundLibrary::Get(look.shotSound))
            report.Error(path + ".json", "shotSound", "expected a sound name, no sound \"" + look.shotSound + "\"");
        if (!look.explosionSound.empty() && !SoundLibrary::Get(look.explosionSound))
            report.Error(path + ".json", "explosionSound",
                         "expected a sound name, no sound \"" + look.explosionSound + "\"");
    }
    for (const std::string& file : resources.List("Battle/Projectiles")) {
        // Reduces a path to its bare id: "Battle/Projectiles/laser.json" becomes "laser". Without
        // a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        std::string stem = file.substr(file.rfind('/') + 1);
        if (const size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
        // A stem the index marks as unreadable is not reported, because its weapon is absent from
        // the set for another reason than a stray file.
        if (!weapons.count(stem) && !catalog.index.Unreadable("weapon", stem))
            report.Error(file, "", "expected the id of a weapon module, \"" + stem + "\" is none");
    }
}
