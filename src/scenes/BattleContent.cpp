/*
 * Builds the templates a battle copies its objects from and keeps them in caches, so a repeated
 * request gets the same object back. The constructor loads the content catalogue first, because
 * enemy loading and the drop tables read from it. Enemy templates are completed on first request
 * with drops, kill counting, a shield and an explosion. Player ships take the other path:
 * FitBattleBody copies a cached model and the shared shield bubble onto a ship that already
 * exists. Load problems gather in one report.
 */
#include "scenes/BattleContent.h"

#include "battle/BattleTemplates.h"
#include "battle/CameraPosition.h"
#include "battle/DeathCheck.h"
#include "battle/DropReward.h"
#include "battle/HpSystem.h"
#include "battle/ShieldSystem.h"
#include "battle/ShipBody.h"
#include "battle_ui/DistortionFade.h"
#include "items/ContentLoader.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

BattleContent::BattleContent(Engine& engine) : engine_(engine) {
    catalog_ = ContentLoader::Load(engine, engine.resources, report_);
}

// A cached entry is returned even when it is null, so an id that failed to load is not tried or
// reported again.
GameObject* BattleContent::Enemy(const std::string& id) {
    if (auto it = enemies_.find(id); it != enemies_.end()) return it->second;
    GameObject* tpl = BattleTemplates::LoadEnemy(engine_, id, catalog_, report_);
    if (tpl) {
        // The enemy's drop table goes into its DropReward; its death counts and drops.
        auto* drop = tpl->GetComponent<DropReward>();
        if (!drop) drop = tpl->AddComponent<DropReward>();
        // Without a table for this enemy, the DropReward keeps the values it already had.
        if (const Talvenor::Reward* table =
                catalog_.FindReward(BattleTemplates::EnemyDropTable(engine_, id, catalog_))) {
            drop->dropCurrencyList = table->dropCurrencyList;
            drop->dropItemsList = table->dropItemsList;
            drop->dropBoxList = table->dropBoxList;
            drop->isGarantDropRandom = table->isGarantDropRandom;
            drop->maxItemsDrop = table->maxItemsDrop;
        }
        auto* death = tpl->GetComponent<DeathCheck>();
        if (!death) death = tpl->AddComponent<DeathCheck>();
        death->isKillCount = true;
        death->Select();
        if (auto* hp = tpl->GetComponent<HpSystem>()) {
            // A shield effect that came with the template is kept, and an enemy with no shield
            // points gets no bubble.
            if (!hp->shieldEffect && hp->shieldMax.statCount > 0) {
                GameObject* bubble = engine_.Instantiate(*ShieldBubble(), tpl->transform());
                hp->shieldEffect = bubble->GetComponent<ShieldSystem>();
            }
            // A ship goes out with a bang the size of its hull.
            if (!hp->explosionEffect) {
                const auto* sphere = tpl->GetComponent<SphereCollider>();
                // The size is the collider's diameter in the parent's units: radius 3 at scale 2
                // gives 12. Without a sphere the radius counts as 2.5, so scale 1 gives 5.
                const float size = 2.0f * (sphere ? sphere->GetRadius() : 2.5f) * tpl->transform()->GetLocalScale().x;
                hp->explosionEffect = Explosion(engine_, size);
            }
        }
    }
    enemies_[id] = tpl;
    return tpl;
}

std::vector<GameObject*> BattleContent::Asteroids() {
    if (!asteroidsLoaded_) {
        // Set before loading, so rocks that fail are skipped once and an empty list is not loaded
        // again.
        asteroidsLoaded_ = true;
        for (const std::string& id : BattleTemplates::Ids(engine_.resources, BattleTemplates::kAsteroids))
            if (GameObject* rock = BattleTemplates::LoadAsteroid(engine_, id, report_)) asteroids_.push_back(rock);
    }
    return asteroids_;
}

GameObject* BattleContent::Explosion(Engine& engine, float size) {
    GameObject* fx = BattleTemplates::ShipExplosion(engine, size);
    GameObject* shimmer = engine.CreateTemplate("Distortion", fx->transform());
    // The shimmer is a child of the explosion, at 0.6 of its size: an explosion of 5 gets a local
    // scale of 3.
    shimmer->transform()->SetLocalScale(glm::vec3(size * 0.6f));
    auto* mr = shimmer->AddComponent<MeshRenderer>();
    mr->mesh = "Primitives/Sphere";
    mr->sharedMaterial =
        std::make_shared<Material>("Distortion", Material::Shader::Shield, glm::vec4(0.55f, 0.35f, 0.25f, 1.0f));
    auto* fade = shimmer->AddComponent<DistortionFade>();
    fade->lifeTime = 0.6f;
    fade->matProperty = "Vector1_Fill";
    return fx;
}

GameObject* BattleContent::ShieldBubble() {
    if (shield_) return shield_;
    shield_ = engine_.CreateTemplate("ShieldBubble");
    auto* mr = shield_->AddComponent<MeshRenderer>();
    mr->mesh = "Primitives/Sphere";
    mr->sharedMaterial =
        std::make_shared<Material>("ShieldBubble", Material::Shader::Shield, glm::vec4(0.35f, 0.75f, 1.0f, 1.0f));
    auto* system = shield_->AddComponent<ShieldSystem>();
    system->targetRenderer = mr;
    system->minFill = 0;
    system->maxFill = 1;
    return shield_;
}

void BattleContent::FitBattleBody(Ship& ship, GameObject& collisionVolume) {
    GameObject* root = ship.gameObject();
    // The damage model goes on the collision volume, not on the root, so ship.hpSystem is what
    // stops a second call from fitting the ship twice.
    if (root->GetComponent<HpSystem>() || ship.hpSystem) return;
    float radius = 2.5f;
    if (GameObject* model = PlayerModel(ship.shipInfo.id, radius)) {
        GameObject* copy = engine_.Instantiate(*model, root->transform());
        copy->name = "Model";
        // Position and rotation are reset to sit on the ship's root; the model's own scale stays.
        copy->transform()->SetLocalPosition(glm::vec3(0.0f));
        copy->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        ship.cameraPosition = Handle<Component>(copy->GetComponent<CameraPosition>());
    }
    // The damage model sits on the flight rig's collision volume, where projectiles and the
    // enemies' lines of fire meet the ship; its death destroys the visible ship.
    auto* hp = collisionVolume.AddComponent<HpSystem>();
    hp->Configure(ship.hpStats);
    hp->destroyTarget = root;
    GameObject* bubble = engine_.Instantiate(*ShieldBubble(), root->transform());
    bubble->name = "Shield";
    // The bubble template has radius 1, so the model's collision radius serves directly as its
    // scale, or 2.5 when no model loaded.
    bubble->transform()->SetLocalScale(glm::vec3(radius));
    hp->shieldEffect = bubble->GetComponent<ShieldSystem>();
    ship.hpSystem = Handle<Component>(hp);
    ShipBody::AddModuleCells(engine_, ship);
}

GameObject* BattleContent::PlayerModel(const std::string& id, float& radius) {
    auto it = models_.find(id);
    if (it == models_.end()) {
        Model m;
        m.object = BattleTemplates::LoadPlayerShip(engine_, id, report_, &m.radius);
        it = models_.emplace(id, m).first;
    }
    // For a ship without a model the caller's radius is left untouched, so its default stands. The
    // failed load stays cached too.
    if (it->second.object) radius = it->second.radius;
    return it->second.object;
}
