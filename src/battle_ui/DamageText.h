#pragma once
// One floating damage number over a ship that was hit: coloured by the damage type (a critical
// hit has its own colour and a larger size), it drifts sideways, fades and is gone after one
// second. It lives on the overlay interface and follows the point of the hit on screen.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

class DamageText : public Component {
    NW_COMPONENT(DamageText)
public:
    Handle<Text> text;
    float fadeTime = 0;  // kept for the template; the fade's timing is fixed
    Color critColor = Color::White();
    Color useColor = Color::White();
    std::vector<Color> damageColor;  // by Weapon::DamageType
    // The number's size on the overlay; a critical hit multiplies it by 1.25.
    int overlayFontSize = 30;
    // Where the hit landed, in the world; the drift is added on screen, in canvas units.
    glm::vec3 worldPosition{0.0f};
    glm::vec2 drift{0.0f};

    void ShowText(float damageCount, bool isCrit, Weapon::DamageType damageType);
    void LateUpdate() override;

    // The shown digits: rounded to the nearest whole number, halves to even.
    static std::string Digits(float damageCount);
    // The size on a world-space layer, where the text shrinks with distance: distance (truncated)
    // × 45 ÷ 90 in whole numbers, then × 1.25 (truncated) for a critical hit.
    static int WorldFontSize(float distance, bool isCrit);
    // The size on the overlay: constant, × 1.25 for a critical hit, within a readable range.
    static int OverlayFontSize(int base, bool isCrit);
    static constexpr int kMinFontSize = 16;
    static constexpr int kMaxFontSize = 72;

    // The template: a text with the damage colours of the game's triangle (kinetic amber, thermal
    // orange-red, electric cyan) and a pale gold for critical hits, inert until copied.
    static DamageText* BuildTemplate(Engine& engine);

private:
    // Its life is worked out from its age each frame rather than run by tweens and a routine: a
    // fight shows a number per hit, and each tween and routine is an allocation, set up and freed.
    void Place();
    float age_ = 0;
    float side_ = 0, rise_ = 0;
    bool showing_ = false;
};
