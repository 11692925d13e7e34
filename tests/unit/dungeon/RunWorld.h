#pragma once
// A small game world for run-state, battle and window tests: an engine with its own save folder,
// the save manager, an item database with a standard gun, three currencies, a box and one ship,
// the player profile and the run state, wired as the game wires them. Restart() builds a new
// world over the same save folder, as closing and starting the program would.
#include <stdlib.h>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "items/Box.h"
#include "items/Currency.h"
#include "items/ItemDatabase.h"
#include "items/Module.h"
#include "items/PlayerManager.h"
#include "items/Ship.h"
#include "platform/Engine.h"

class RunWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The text table is process-wide: a test before this one may have loaded a language,
        // and these worlds expect the bare ids.
        LocalizationManager::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "nw-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Build();
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Restart() {
        engine.reset();
        Build();
    }

    bool HasFile(const std::string& name) const { return std::filesystem::exists(folder / name); }
    std::optional<DangeInfo> SavedRun() { return saves->GetSave<DangeInfo>(SaveManager::TypeSave::GameInfo); }
    int Balance(Currency::TypeCurrencies type) { return db->GetCurrencyInfo(type).count; }
    void SetBalance(Currency::TypeCurrencies type, int count) { db->GetPlayerCurrencyInfo(type)->count = count; }
    ShipInfo& HangarShip() { return *players->GetInfoShip(players->player->idShipHangar); }

    // A live item of a definition, with `count`.
    ItemRef Live(Component* definition, int count) {
        IItem* def = dynamic_cast<IItem*>(definition);
        ItemInfo info = def->GetItemInfo();
        info.count = count;
        return db->GetNewItem(info);
    }

    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    SaveManager* saves = nullptr;
    ItemDatabase* db = nullptr;
    PlayerManager* players = nullptr;
    GameInfoManager* run = nullptr;
    Module* gun = nullptr;
    Module* laser = nullptr;
    Currency* common = nullptr;
    Currency* donat = nullptr;
    Currency* internal = nullptr;
    Currency* exp = nullptr;
    Box* box = nullptr;
    Ship* shipDef = nullptr;

    // A template item of `id` (tests add their own before calling db->Init() again).
    template <class T>
    T* Definition(const std::string& id) {
        GameObject* go = engine->CreateTemplate(id);
        T* t = go->AddComponent<T>();
        t->GetItemInfo().id = id;
        return t;
    }

private:
    void Build() {
        EngineConfig config;
        config.saveDir = folder.string();
        engine = std::make_unique<Engine>(config);

        gun = Definition<Module>("std_gun");
        laser = Definition<Module>("wpn_laser");
        common = Definition<Currency>("cur_common");
        common->typeCurrency = Currency::TypeCurrencies::Common;
        donat = Definition<Currency>("cur_donat");
        donat->typeCurrency = Currency::TypeCurrencies::Donat;
        internal = Definition<Currency>("cur_internal");
        internal->typeCurrency = Currency::TypeCurrencies::Internal;
        internal->isUI = false;
        exp = Definition<Currency>("cur_exp");
        exp->typeCurrency = Currency::TypeCurrencies::Exp;
        exp->isUI = false;
        box = Definition<Box>("box_small");
        GameObject* shipGo = engine->CreateTemplate("ship_a");
        shipDef = shipGo->AddComponent<Ship>();
        shipDef->shipInfo.id = "ship_a";

        GameObject* managers = engine->CreateObject("Managers");
        engine->DontDestroyOnLoad(managers);
        saves = managers->AddComponent<SaveManager>();
        db = managers->AddComponent<ItemDatabase>();
        players = managers->AddComponent<PlayerManager>();
        run = managers->AddComponent<GameInfoManager>();
        db->modules = {gun, laser};
        db->currencies = {common, donat, internal, exp};
        db->boxes = {box};
        db->allShips = {shipDef};
        db->stadartModule = gun;
        db->playerManager = players;
        players->itemDatabase = db;
        players->saveManager = saves;
        run->saveManager = saves;
        run->itemDatabase = db;
        run->playerManager = players;

        db->Init();
        players->InitPlayer(saves->GetSave<Player>(SaveManager::TypeSave::Player)
                                ? std::make_unique<Player>(*saves->GetSave<Player>(SaveManager::TypeSave::Player))
                                : nullptr);
        run->Init(saves->GetSave<DangeInfo>(SaveManager::TypeSave::GameInfo));
    }
};
