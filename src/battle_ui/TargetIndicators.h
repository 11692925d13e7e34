#pragma once
// The layer of enemy markers on the battle interface and the one way in for the two things that
// change them: the enemies' visibility reports and the turret lock's choice of target. A ship gets
// its marker (an AddTargetIndicatorCanvas) at its first report.
#include <vector>

#include "battle/TurretLock.h"
#include "battle_ui/TargetIndicatorInCanvas.h"
#include "platform/Component.h"
#include "platform/Fresh.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

class TargetIndicators : public Component {
    NW_COMPONENT(TargetIndicators)
public:
    Handle<TargetIndicatorInCanvas> indicatorPrefab;
    Handle<RectTransform> layer;
    // The lock that selects; once it is gone (with the player's ship) no marker stays selected.
    Handle<TurretLock> lock;
    // The interface's panels (health bars, the enemy panel, the count, the buttons): a marker never
    // sits under one of them. Hidden ones do not count.
    std::vector<Handle<RectTransform>> panels;

    void Update() override;

    // The visibility report: on screen is the plain change, off screen the forced one that also
    // clears the selection.
    void Report(Transform& ship, bool onScreen);
    // The lock: the new target is selected, the previous one goes back to on screen.
    void Select(Transform& ship, bool selected);
    // The ship's marker, made at the first call; none (with a log line) once it has been destroyed.
    TargetIndicatorInCanvas* For(Transform& ship);
    // The screen rectangles of the panels now shown, worked out once a frame for all the markers
    // (each would otherwise lay out every panel up its hierarchy again; panels do not move while
    // the markers are placed).
    const std::vector<UiRect>& PanelRects() const;

    // Builds the layer (a full-screen rectangle under `canvas`) with its marker template.
    static TargetIndicators* Build(Engine& engine, RectTransform* canvas);

private:
    bool lockSeen_ = false;
    struct PanelCache {
        bool valid = false;
        uint64_t frame = 0;
        std::vector<UiRect> rects;
    };
    mutable Fresh<PanelCache> panelCache_;
};
