#pragma once
// The moves the modal windows animate with: a decoration line sliding along x or stretching in x,
// and a group or text fading. A duration of 0 or less snaps to the end value at once. Each window
// keeps the handles so that reopening can stop a half-finished animation.
#include <vector>

#include "items/ItemRef.h"
#include "platform/Tween.h"

class CanvasGroup;
class Engine;
class RectTransform;
class Text;

class WindowTweens {
public:
    WindowTweens() = default;
    // A copied window starts with no animation of its own.
    WindowTweens(const WindowTweens&) {}
    WindowTweens& operator=(const WindowTweens&) { return *this; }

    TweenHandle MoveX(Engine& engine, RectTransform* line, float x, float duration);
    TweenHandle ScaleX(Engine& engine, RectTransform* line, float scale, float duration);
    TweenHandle Fade(Engine& engine, CanvasGroup* group, float alpha, float duration);
    TweenHandle Fade(Engine& engine, Text* text, float alpha, float duration);
    // A tween that only waits; used when the line that marks the end is missing.
    TweenHandle Wait(Engine& engine, float duration);
    // Stops every tween made since the last call, without completing them.
    void KillAll();

private:
    TweenHandle Keep(TweenHandle t);
    std::vector<TweenHandle> running_;
};

// The screen width in pixels, as the windows' lines measure their moves.
int WindowScreenWidth(const Engine& engine);

// Destroys the live items of a list that a window held and nothing takes on. Catalog definitions
// and items already gone are left alone.
void DiscardLiveItems(Engine& engine, const std::vector<ItemRef>& items);
