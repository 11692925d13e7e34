#pragma once
// The root of a widget tree drawn over the screen. Widgets are laid out in canvas units; the canvas
// scales them to pixels so that a screen designed for the reference resolution fits any screen.
// With Expand (the default) the whole reference area always fits: a screen of another shape gets
// extra room along its longer side, so widgets anchored to the sides and corners keep their
// distances and never run into each other from 4:3 to 21:9. MatchWidthOrHeight blends instead
// (matchWidthOrHeight 0 follows the width, 1 the height), which crops the reference area on one
// side. Root canvases draw in sortOrder, higher on top; a canvas below another canvas is part of
// that one's tree.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"

class Graphic;

class Canvas : public Component {
    NW_COMPONENT(Canvas)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    enum class ScreenMatchMode { Expand, MatchWidthOrHeight };
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    float constantScale = 1.0f;  // pixels per unit with ConstantPixelSize
    int sortOrder = 0;

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

    float ScaleFactor() const;
    glm::vec2 ScreenSize() const;
    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();

    // The canvas on this object or the closest one above it; none when the object is not inside
    // an enabled canvas.
    static Canvas* NearestCanvas(const GameObject* go);
    // Enabled root canvases of the engine in drawing order (sortOrder, then the order they were
    // switched on): the last one is on top.
    static std::vector<Canvas*> RootCanvases(const Engine& engine);
    // Calls `fn` for every enabled graphic on an active object below the root canvases, in
    // drawing order: canvases by sortOrder, then parent before children in sibling order. A
    // switched-off Canvas component hides its subtree.
    static void ForEachGraphic(const Engine& engine, const std::function<void(Graphic&)>& fn);
    // The object is active and below an enabled root canvas with no switched-off canvas between.
    static bool IsInDrawnTree(const GameObject* go);
    // Lays out every layout group below the root canvases, parents first. The event system does
    // this at the start of every frame and the draw list before it is built.
    static void UpdateLayouts(const Engine& engine);
};
