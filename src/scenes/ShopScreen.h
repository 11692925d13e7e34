#pragma once
#include <functional>
#include <optional>

#include "core/ChestInfo.h"

// Builds the shop screen of the home scene: a tab per offer type that has offers, a grid of offer
// panels (special offers with their video button), the timed chests' tab and the first-pay banner.
class RectTransform;
class Scene;
class Shop;
class UiBuilder;

namespace ShopScreen {
// Where the timed chests keep their records and how a rewarded video is shown; without records
// there are no chests (their tab is absent), without videos no video chest and no special offers.
struct Hooks {
    std::function<std::optional<ChestInfo>(int id)> read;
    std::function<void(const ChestInfo&)> write;
    using ShowAd = std::function<bool(std::function<void(bool finished)> done)>;
    ShowAd showAd;
};

Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root, const Hooks* hooks = nullptr);
}  // namespace ShopScreen
