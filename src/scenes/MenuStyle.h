#pragma once
// The look shared by the plain home and raid screens: a starfield backdrop with a slowly turning
// camera, framed panels, touch-sized buttons and texts bound to the text tables.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

class Button;
class Engine;
class GameObject;
class Image;
class RectTransform;
class UiBuilder;

namespace MenuStyle {
inline const Color kPanel{0.05f, 0.06f, 0.14f, 0.86f};
// A window that opens over another screen: opaque, so the buttons below do not read through it.
inline const Color kWindowPanel{0.05f, 0.06f, 0.14f, 1.0f};
inline const Color kAccent{0.56f, 0.38f, 1.0f, 1.0f};
inline const Color kCyan{0.45f, 0.85f, 1.0f, 1.0f};
inline const Color kGold{1.0f, 0.84f, 0.45f, 1.0f};
inline const Color kText{0.92f, 0.94f, 1.0f, 1.0f};
inline const Color kDim{0.62f, 0.68f, 0.86f, 1.0f};
inline const Color kHull{0.36f, 0.88f, 0.48f, 1.0f};
inline const Color kArmor{1.0f, 0.69f, 0.25f, 1.0f};
inline const Color kDanger{1.0f, 0.36f, 0.36f, 1.0f};

// Sky preset `sky`, a sun and a camera at the origin looking along +z that drifts about the
// vertical axis at `turnDegreesPerSecond` (0: it stays).
GameObject* Backdrop(Engine& engine, const std::string& sky, float turnDegreesPerSecond);
// Turns its object steadily (a ship on show).
void Spin(GameObject& object, glm::vec3 degreesPerSecond);
// A framed, half-transparent panel.
Image* Panel(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
             glm::vec2 size, Color tint = kPanel);
// A text that shows the current language's text of `id` and follows language changes.
Text* LocalLabel(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                 glm::vec2 size, const std::string& id, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
                 Color color = kText);
// A button with a lit frame; `primary` ones are brighter. The caption follows `id` when given.
Button* MakeButton(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, const std::string& id, bool primary, int fontSize = 30);
// The caption text of a button made above.
Text* Caption(Button* button);
// "{0}" and "{1}" in `pattern` replaced by the values, in one pass: placeholders inside the values
// are not replaced. Values are taken as they are; escape a player's text for a rich-text label.
std::string Format(const std::string& pattern, const std::string& a, const std::string& b = {});
// A whole percentage, truncated: 0.999 reads 99%.
std::string Percent(float fraction);
}  // namespace MenuStyle
