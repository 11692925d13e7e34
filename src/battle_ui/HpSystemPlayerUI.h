#pragma once
// The player's health display: three segmented bars (shield, armour, hull), each hidden while its
// layer is empty, and the layer icon that names the layer now taking the hits. It follows the
// ship's damage model after every hit and whenever a layer changes otherwise (regeneration,
// repairs), so a regenerating shield never shows stale.
#include <vector>

#include "battle/HpSystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class HpSystemPlayerUI : public Component {
    NW_COMPONENT(HpSystemPlayerUI)
public:
    std::vector<Handle<Image>> elementsHP, elementsShield, elementsArmor;
    Handle<GameObject> hpSystemUI, shieldSystemUI, armorSystemUI;
    Handle<Image> icon, frame;
    std::string iconShield, iconArmor, iconHp;
    Color colorShield, colorArmor, colorHp;

    // What one bar shows: whether it is shown at all, and each segment's fill.
    struct Bar {
        bool shown = false;
        std::vector<float> fills;
    };
    // The bar of `current` out of `max` in `segments` segments. A segment is max ÷ segments
    // rounded to 2 decimals (halves to even); the segments before the partly filled one are full,
    // that one holds the rest of the segment rounded to 2 decimals, those after it are empty.
    // Exactly 0 hides the bar. The current value is held within [0, max]; a maximum of 0 or one
    // too small to divide, no segments, or a value that is not a number give empty segments.
    static Bar Segments(float current, float max, int segments);

    void Init(HpSystem& hpSystem);
    void UpdateHpSystem();
    void InitSystem(GameObject* system, const std::vector<Handle<Image>>& elements, float currentValue, float maxValue);
    void UpdateInfoIcon();
    static void SetValue(Image& image, float value);
    void Update() override;

    HpSystem* System() const { return hpSystem_.Get(); }

    // Builds the display in the top left corner of `canvas` with `segments` segments a bar.
    static HpSystemPlayerUI* Build(Engine& engine, RectTransform* canvas, int segments);

private:
    Handle<HpSystem> hpSystem_;
    float shown_[3] = {-1, -1, -1};  // the layer values last drawn
};
