#pragma once
// A picture: a sprite tinted by the colour (no sprite draws a plain coloured rectangle). Sliced
// images keep the sprite's border unstretched (one canvas unit per border pixel); filled images show
// only a fillAmount share of themselves, horizontally, vertically or radially from fillOrigin.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

class Image : public Graphic {
    NW_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the corner 0
    // bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the middle of the edge
    // 0 bottom, 1 left, 2 top, 3 right; Radial360 the direction 0 down, 1 right, 2 up, 3 left.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced: draw the middle cell

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetFillAmount(float v);
};
