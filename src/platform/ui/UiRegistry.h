#pragma once
// The widgets of one world that the interface passes walk: canvases and layout groups that are
// switched on, in the order they were switched on. Kept per engine (`engine.Service<UiRegistry>()`),
// so two worlds in one process never see each other's interface.
#include <vector>

class Canvas;
class Engine;
class LayoutGroup;

class UiRegistry {
public:
    explicit UiRegistry(Engine&) {}

    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> layoutGroups;
};
