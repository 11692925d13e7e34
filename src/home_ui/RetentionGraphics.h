#pragma once
// The graphic of a press-and-hold: a spinning ring, a fill that shows how far the hold has got,
// and the percentage as text.
#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RetentionGraphics : public Component {
    NW_COMPONENT(RetentionGraphics)
public:
    Handle<Image> circle;
    Handle<Image> fill;
    Handle<Text> value;
    Handle<Image> back;

    // Starts the grow, spin and fill; the returned fill tween ends when the hold is complete.
    TweenHandle StartRetention(float timeRetention);
    // Stops the animation without completing the hold.
    void Stop();
    // After the frame's tweens, so the text matches the fill drawn this frame.
    void LateUpdate() override;

private:
    TweenHandle scale_, spin_, fill_;
};
