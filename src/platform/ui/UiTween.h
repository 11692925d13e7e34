#pragma once
// Value tweens of widget properties (colour, alpha, group alpha, fill amount, anchored position),
// targeted at the widget so that destroying it kills them. Each starts from the current value.
#include <glm/vec2.hpp>

#include "platform/Tween.h"
#include "platform/ui/Color.h"

class Graphic;
class CanvasGroup;
class Image;
class RectTransform;

class UiTween {
public:
    static TweenHandle Color(Graphic& g, ::Color end, float duration);
    // The graphic's own alpha.
    static TweenHandle Fade(Graphic& g, float alpha, float duration);
    static TweenHandle Alpha(CanvasGroup& group, float alpha, float duration);
    static TweenHandle Fill(Image& image, float amount, float duration);
    static TweenHandle AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
    static TweenHandle AnchorPosX(RectTransform& rect, float x, float duration);
};
