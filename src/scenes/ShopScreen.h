#pragma once
// Builds the shop screen of the home scene: a tab per offer type that has offers, a grid of offer
// panels, the first-pay banner.
class RectTransform;
class Scene;
class Shop;
class UiBuilder;

namespace ShopScreen {
Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root);
}
