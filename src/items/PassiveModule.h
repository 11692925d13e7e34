#pragma once
// A passive module: a list of stats that it adds to the ship it is fitted to.
#include <vector>

#include "items/Module.h"

class PassiveModule : public Module {
    NW_COMPONENT(PassiveModule)
public:
    PassiveModule() { typeModule = TypeModules::Passive; }
    std::vector<Param> stats;

    void Fields(FieldVisitor& v) override {
        Module::Fields(v);
        v.List("stats", stats);
    }

    void InitParam() override { textTypeModule = TypeSizeCellName(typeSizeCell); }
    std::vector<Param> GetParametrUpdate() override { return stats; }
};
