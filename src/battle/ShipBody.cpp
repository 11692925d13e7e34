/*
 * Dresses a ship for display outside battle and reads its figures back. FitShowBody adds what the
 * ship still lacks, first the model, then a disabled HpSystem, then the module cells, and hands
 * the modules to the ship before switching their objects off. Read then takes durability from the
 * ship's HpSystem handle and weapon figures from activeModels, so it belongs after the fitting.
 * The model, damage model and cells are each tested for first, so a repeated call does not add
 * them twice.
 */
#include "battle/ShipBody.h"

#include "battle/BattleTemplates.h"
#include "battle/CameraPosition.h"
#include "battle/HpSystem.h"
#include "items/ContentReport.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Transform.h"

namespace ShipBody {
namespace {
constexpr float kCellSide = 1.2f, kCellAhead = 1.5f;
}

void AddModuleCells(Engine& engine, Ship& ship) {
    if (!ship.cellModules.empty()) return;
    Transform* root = ship.transform();
    for (int i = 0; i < ship.countActiveSlots; ++i) {
        GameObject* cell = engine.CreateObject("Cell", root);
        // Slots alternate left and right, and each further pair sits wider and farther back: i = 0
        // and 1 give side -1.2 and 1.2 at 1.5 ahead, i = 2 and 3 give -1.8 and 1.8 at 1.1.
        const float side = (i % 2 == 0 ? -kCellSide : kCellSide) * (1.0f + 0.5f * static_cast<float>(i / 2));
        cell->transform()->SetLocalPosition(glm::vec3(side, 0, kCellAhead - 0.4f * static_cast<float>(i / 2)));
        ship.cellModules.emplace_back(cell->transform());
    }
}

void FitShowBody(Ship& ship, const std::vector<Handle<Module>>& active, const std::vector<Handle<Module>>& passive,
                 bool withModel) {
    Engine& engine = ship.engine();
    GameObject* root = ship.gameObject();
    if (withModel && !root->transform()->Find("Model")) {
        ContentReport report;
        if (GameObject* tpl = BattleTemplates::LoadPlayerShip(engine, ship.shipInfo.id, report)) {
            GameObject* model = engine.Instantiate(*tpl, root->transform());
            model->name = "Model";
            model->transform()->SetLocalPosition(glm::vec3(0.0f));
            model->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
            // Taken from the clone, not from the template, which is destroyed just below.
            ship.cameraPosition = Handle<Component>(model->GetComponent<CameraPosition>());
            engine.Destroy(tpl);
        }
    }
    if (!ship.hpSystem && !root->GetComponent<HpSystem>()) {
        // Nothing shoots at a ship on show: its damage model only holds the figures, so it never
        // starts regenerating.
        auto* hp = root->AddComponent<HpSystem>();
        hp->Configure(ship.hpStats);
        hp->SetEnabled(false);
        ship.hpSystem = Handle<Component>(hp);
    }
    AddModuleCells(engine, ship);
    ship.InitModules(active, passive);
    // The modules only lend their figures here; they never fire or count down.
    for (const std::vector<Handle<Module>>* list : {&active, &passive})
        for (const Handle<Module>& m : *list)
            if (m) m->gameObject()->SetActive(false);
}

Figures Read(Ship& ship) {
    Figures f;
    // The handle is typed as a plain Component, hence the cast; if it is empty or holds another
    // type, the durability figures stay zero.
    if (auto* hp = dynamic_cast<HpSystem*>(ship.hpSystem.Get())) {
        f.hull = hp->hullMax.GetStat(hp->levelStats);
        f.shield = hp->shieldMax.GetStat(hp->levelStats);
        f.armor = hp->armorMax.GetStat(hp->levelStats);
        f.hullRegen = hp->hullRegen;
        f.shieldRegen = hp->shieldRegen;
        f.armorRegen = hp->armorRegen;
        f.hullRes = hp->hullRes;
        f.shieldRes = hp->shieldRes;
        f.armorRes = hp->armorRes;
        f.allRes = hp->allRes;
    }
    int weapons = 0;
    for (const Handle<Module>& m : ship.activeModels)
        if (auto* w = dynamic_cast<Weapon*>(m.Get())) {
            const int level = w->GetItemInfo().level;
            f.damage += w->damage.GetStat(level);
            f.critRate += w->critRate.GetStat(level);
            ++weapons;
        }
    // Damage stays a sum but crit becomes a mean: rates 0.1 and 0.3 give 0.2. The test avoids
    // dividing by zero on an unarmed ship.
    if (weapons) f.critRate /= static_cast<float>(weapons);
    f.activeSlots = ship.cellModules.empty() ? ship.countActiveSlots : static_cast<int>(ship.cellModules.size());
    f.passiveSlots = ship.countPassiveSlots;
    f.holdSlots = ship.countHoldSlots;
    f.speed = ship.speed;
    f.rotate = ship.rotate;
    return f;
}
}  // namespace ShipBody
