/*
 * Keeps a fill share set through SetFillAmount between 0 and 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

void Image::SetFillAmount(float v) {
    fillAmount = std::clamp(v, 0.0f, 1.0f);
}
