#pragma once
// Makes, once per weapon id and engine, the inert projectile template a weapon fires (a trigger
// sphere with a rigid body and a Bullet set from the weapon's projectile record, its model, trail
// and impact flash from "Battle/Projectiles/<id>"), and mounts weapons on ships: owner, muzzles, shot
// sound and projectile. An engine service: engine.Service<ProjectileLibrary>().
#include <map>
#include <string>

#include "battle/ProjectileLook.h"
#include "platform/Object.h"

class ContentReport;
class Engine;
class GameObject;
class Resources;
class Transform;
class Weapon;
struct ContentCatalog;

class ProjectileLibrary {
public:
    static constexpr const char* kFolder = "Battle/Projectiles/";

    explicit ProjectileLibrary(Engine& engine) : engine_(engine) {}

    // The template for this weapon's projectiles (made on first use).
    GameObject* TemplateFor(const Weapon& weapon);
    static GameObject* TemplateFor(Engine& engine, const Weapon& weapon);
    // The look of the weapon's projectiles: its file, or the stock look of its damage type.
    const ProjectileLook& LookFor(const Weapon& weapon);

    // Readies a weapon on a ship: `owner` is its wpParent. Without spawn points it fires from the
    // owner's module cells when the owner is a ship that has them (the player's ship), else from
    // the muzzles of its file (children of the weapon). It gets its shot sound and its projectile
    // template when missing.
    void Mount(Weapon& weapon, Transform* owner);

    // Every weapon of the catalog has a readable projectile file; every file belongs to a weapon.
    static void Check(const ContentCatalog& catalog, const Resources& resources, ContentReport& report);

private:
    GameObject* Build(const Weapon& weapon, const ProjectileLook& look);
    GameObject* BuildExplosion(const std::string& name, const ProjectileLook& look);

    Engine& engine_;
    std::map<std::string, ProjectileLook> looks_;
    std::map<std::string, Handle<GameObject>> templates_;
};
