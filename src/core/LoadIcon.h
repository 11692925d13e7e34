#pragma once
// The loading overlay that covers every scene change: a full-screen backing that blocks the
// pointer while it shows, and an icon of four lines that fades in and moves in a square cycle
// until the load has finished.
#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class LoadIcon : public Component {
    NW_COMPONENT(LoadIcon)
public:
    static inline LoadIcon* instance = nullptr;

    Handle<CanvasGroup> canvasGroup;  // fades the icon
    Handle<GameObject> canvas;        // the overlay's canvas object; survives scene changes
    Handle<Image> back;               // full-screen backing; blocks input while it is a ray-cast target
    Handle<Image> lineOne, lineTwo, lineThree, lineFour;
    float offset = 24;    // canvas units each line moves from the centre along one axis
    float speed = 0.35f;  // seconds per move step

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Shows the overlay and returns the icon's fade-in tween (2 seconds).
    TweenHandle StartLoad();
    // Fades the icon out and returns that tween (1 second); then HideBack runs.
    TweenHandle EndLoad();
    void MoveUp();
    void MoveRight();
    void MoveDown();
    void MoveLeft();
    void HideBack();

    bool IsLoad() const { return isLoad; }

private:
    enum class Axis { X, Y };
    // Moves the lines (four, three, two, one) on `axis` to the given multiples of offset; when
    // lineOne arrives, `next` runs.
    void Step(Axis axis, float four, float three, float two, float one, void (LoadIcon::*next)());
    TweenHandle MoveLine(Image* line, Axis axis, float to);

    bool isLoad = false;
};
