#pragma once
#include <functional>
#include <optional>

#include "core/ChestInfo.h"

// Builds the shop screen of the home scene: a tab per offer type that has offers, a grid of offer
// panels, and the timed chests' tab.
class RectTransform;
class Scene;
class Shop;
class UiBuilder;

namespace ShopScreen {
// Where the timed chests keep their records and how a video is shown; without records there are
// no chests (their tab is absent), without videos no video chest.
struct ChestHooks {
    std::function<std::optional<ChestInfo>(int id)> read;
    std::function<void(const ChestInfo&)> write;
    std::function<bool(std::function<void(bool finished)> done)> showAd;
};

Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root, const ChestHooks* chests = nullptr);
}  // namespace ShopScreen
