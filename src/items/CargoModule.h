#pragma once
// Cargo: loot that only fills a hold cell and is sold or carried home.
#include "items/Module.h"

class CargoModule : public Module {
    NW_COMPONENT(CargoModule)
public:
    CargoModule() { typeModule = TypeModules::Cargo; }
    void InitParam() override {
        typeModule = TypeModules::Cargo;
        textTypeModule.clear();
    }
    std::vector<Param> GetParametrUpdate() override { return {}; }
};
