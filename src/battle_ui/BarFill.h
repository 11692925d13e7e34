#pragma once
// A bar of the battle interface: a dark track over the whole of its rectangle and, on it, a fill
// named "Fill" that grows from the left edge. The owner sets the fill's amount.
#include "platform/ui/Color.h"

class Engine;
class Image;
class RectTransform;

namespace BarFill {
Image* Build(Engine& engine, RectTransform& bar, Color fill);
}
