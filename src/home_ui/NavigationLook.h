#pragma once
// The look that the mode-selection screen's group buttons and difficulty buttons share: the fill
// behind the chosen button, the colours of its icon, progress back and label, and its side line.
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct NavigationLook {
    Color colorBlackRed{0.20f, 0.05f, 0.08f, 1.0f};
    Color colorGray{0.55f, 0.58f, 0.70f, 1.0f};
    Color colorOrange{1.0f, 0.62f, 0.22f, 1.0f};
    Handle<Image> back, icon, backProgress, rightLine;
    Handle<Text> text;

    // Chosen: the back fills in, the icon and progress back darken, the label turns orange and the
    // side line shows; otherwise all of it greys out again.
    void ShowChosen(bool chosen);
};
