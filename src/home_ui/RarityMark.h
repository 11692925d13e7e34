#pragma once
// The colour-blind-safe sign of an item's rarity: a small shape at the bottom left corner of where its
// rarity outline goes (a ring, a dot, a triangle, a square, a diamond, a star from Common up),
// shown while the player has the rarity shapes on. The outline's owner calls Show with the item's
// rarity whenever it shows an item; the mark follows the setting every frame, so switching
// it in the settings window changes every cell on screen at once.
#include <optional>

#include "items/RarityItem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RarityMark : public Component {
    NW_COMPONENT(RarityMark)
public:
    Handle<GameObject> badge;
    Handle<Text> shape;
    std::optional<RarityItem> rarity;

    void LateUpdate() override { Refresh(); }
    void Refresh();

    // The mark of `outline` (made on first use, as the outline's sibling "RarityMark", with this
    // component on their parent), set to `rarity`; none hides it.
    static RarityMark* Show(Image* outline, std::optional<RarityItem> rarity);
    // The shape of each rarity, all different: the sign stays readable without colour.
    static const char* Shape(RarityItem rarity);
};
