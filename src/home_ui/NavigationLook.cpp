/*
 * Switches a navigation button between its chosen and idle look: the background fill runs over 0.3
 * seconds, while colours and side line change at once.
 */
#include "home_ui/NavigationLook.h"

#include "platform/GameObject.h"
#include "platform/ui/UiTween.h"

void NavigationLook::ShowChosen(bool chosen) {
    if (back) UiTween::Fill(*back, chosen ? 1.0f : 0.0f, 0.3f);
    const Color shade = chosen ? colorBlackRed : colorGray;
    if (icon) icon->color = shade;
    if (backProgress) backProgress->color = shade;
    if (text) text->color = chosen ? colorOrange : colorGray;
    if (rightLine) rightLine->gameObject()->SetActive(chosen);
}
