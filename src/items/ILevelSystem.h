#pragma once
// Everything the player can upgrade: whether it can be upgraded now, what the next step costs
// (as currency items whose count is the amount) and which stats change with it.
#include <vector>

#include "items/ItemRef.h"
#include "items/Param.h"

class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;
    virtual bool IsUpdated() const = 0;
    virtual void SetIsUpdated(bool value) = 0;
    virtual std::vector<ItemRef> GetCostUpdate() = 0;
    virtual std::vector<Param> GetParametrUpdate() = 0;
};
