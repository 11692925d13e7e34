#pragma once
// The saved form of one star of a run's map: where it sits in its cell, its icon size, whether
// it is done, whether it is a battle, an event or the shop, and its layout and cell ids.
#include <array>

#include "core/FieldVisitor.h"

struct StarInfo {
    enum class TypeStatusStar { Open = 0, Complite = 1 };
    // A shop star has no template in the layout's star list: its id is -1.
    enum class TypeStar { Battle = 0, Event = 1, Shop = 2 };

    std::array<float, 2> position{0, 0};
    std::array<float, 2> size{0, 0};
    TypeStatusStar typeStatus = TypeStatusStar::Open;
    TypeStar type = TypeStar::Battle;
    int id = 0;
    int idCell = 0;

    StarInfo() = default;
    StarInfo(TypeStatusStar status, TypeStar starType, int starId, int cellId, std::array<float, 2> at,
             std::array<float, 2> extent)
        : position(at), size(extent), typeStatus(status), type(starType), id(starId), idCell(cellId) {}

    void Fields(FieldVisitor& v) {
        v.Floats("position", position, -SaveLimits::kMaxCoordinate, SaveLimits::kMaxCoordinate);
        v.Floats("size", size, 0.0f, SaveLimits::kMaxCoordinate);
        v.Enum("typeStatus", typeStatus, TypeStatusStar::Open, TypeStatusStar::Complite);
        v.Enum("type", type, TypeStar::Battle, TypeStar::Shop);
        v.Int("id", id, -1, SaveLimits::kMaxId);
        v.Int("idCell", idCell, -1, SaveLimits::kMaxId);
    }
    bool operator==(const StarInfo&) const = default;
};
