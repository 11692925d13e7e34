/*
 * Builds the engine, item database and player profile that the item tests run on. The constructor
 * puts both managers on one object and links each to the other. The Add helpers fill in a
 * template's fields and then list it in the matching catalog of the database. Start comes after
 * them when a test needs a profile: it initialises the filled catalogs and only then creates the
 * player. The stock helpers read the player's items directly, so they need that profile to exist.
 */
#pragma once
// A small item world for the item tests: an engine, a database and a profile on one active
// object, and helpers that make inert definitions in the template scene the way content does.
#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "items/ActiveModule.h"
#include "items/Box.h"
#include "items/CargoModule.h"
#include "items/ItemDatabase.h"
#include "items/PassiveModule.h"
#include "items/PerkItem.h"
#include "items/PlayerManager.h"
#include "items/Reward.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"

struct ItemWorld {
    using TC = Currency::TypeCurrencies;

    Engine engine;
    ItemDatabase* db = nullptr;
    PlayerManager* pm = nullptr;

    explicit ItemWorld(uint64_t seed = 1) : engine(MakeConfig(seed)) {
        GameObject* go = engine.CreateObject("Manager");
        db = go->AddComponent<ItemDatabase>();
        pm = go->AddComponent<PlayerManager>();
        pm->itemDatabase = db;
        db->playerManager = pm;
    }

    static EngineConfig MakeConfig(uint64_t seed) {
        EngineConfig c;
        c.seed = seed;
        return c;
    }

    Currency* AddCurrency(const std::string& id, TC type, bool stack = true) {
        auto* c = engine.CreateTemplate(id)->AddComponent<Currency>();
        c->typeCurrency = type;
        c->isStack = stack;
        c->isUI = false;
        // The id is given only to CreateTemplate and is not set on the currency here, so InitId
        // has to run before the definition is listed.
        c->InitId();
        db->currencies.emplace_back(c);
        return c;
    }
    // The four currencies the game looks up by type.
    void AddStandardCurrencies() {
        AddCurrency("donat", TC::Donat);
        AddCurrency("money", TC::Common);
        AddCurrency("scrap", TC::Internal);
        AddCurrency("exp", TC::Exp);
    }
    template <class T = Weapon>
    T* AddModule(const std::string& id, RarityItem rarity = RarityItem::Common) {
        auto* m = engine.CreateTemplate(id)->AddComponent<T>();
        m->rarity = rarity;
        m->InitId();
        db->modules.emplace_back(m);
        return m;
    }
    Box* AddBox(const std::string& id) {
        auto* b = engine.CreateTemplate(id)->AddComponent<Box>();
        // The reward sits on the box's own template object.
        b->reward = b->gameObject()->AddComponent<Talvenor::Reward>();
        b->InitId();
        db->boxes.emplace_back(b);
        return b;
    }
    PerkItem* AddPerk(const std::string& id, Param::StatName stat, float mod) {
        auto* p = engine.CreateTemplate(id)->AddComponent<PerkItem>();
        p->perkModCount.statName = stat;
        p->perkModCount.modCount = mod;
        p->InitId();
        db->perkItems.emplace_back(p);
        return p;
    }
    // The order of the calls matters: a fresh profile owns the first ship added and no other.
    Ship* AddShip(const std::string& id, Currency* blueprint, RarityItem rarity = RarityItem::Common) {
        auto* s = engine.CreateTemplate(id)->AddComponent<Ship>();
        s->blueprint = blueprint;
        s->rarity = rarity;
        s->InitId();
        db->allShips.emplace_back(s);
        return s;
    }
    // Standard module, catalog init and a fresh profile (no save folder: nothing is written).
    void Start(Module* standard) {
        db->stadartModule = standard;
        db->Init();
        // Null stands for "no saved player", which makes the manager create a new one. The
        // standard module must be set by then, because the new player receives it.
        pm->InitPlayer(nullptr);
    }

    // This is the live list, not a copy. A reference to one of its records can dangle once the
    // list grows.
    std::vector<ItemInfo>& Stock() { return pm->player->items; }
    // Gives 0 both for a missing record and for a balance of zero, so a test that cares about the
    // difference has to look at the stock.
    int Balance(const std::string& id) {
        for (const ItemInfo& i : Stock())
            if (i.id == id) return i.count;
        return 0;
    }
    // Only makes the item; the stock changes when it is passed on to AddItems.
    ItemRef Amount(TC type, int count) { return db->GetNewCurrency(type, count); }
};
