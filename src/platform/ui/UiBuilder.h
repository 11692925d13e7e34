#pragma once
// Shorthand for screen-building code: makes widget objects with their usual parts in one call
// (a canvas, a panel image, a label, a button with a label, a filled bar, a slider, a text field,
// a joystick). Positions and sizes are canvas units; `at` places the widget's pivot relative to
// `anchor` (a point of the parent, 0..1 on each axis). The parts get fixed names (Label,
// Placeholder, Fill, Handle, Knob) so that scenarios can find them by path.
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

class Scene;
class RectTransform;
class Canvas;
class Image;
class Text;
class Button;
class Slider;
class InputField;
class Joystick;

class UiBuilder {
public:
    explicit UiBuilder(Scene& scene) : scene_(scene) {}

    Canvas* MakeCanvas(const std::string& name, glm::vec2 referenceResolution = {1280, 720}, int sortOrder = 0);
    // A bare rectangle.
    RectTransform* Rect(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
    // A rectangle filling its parent.
    RectTransform* Fill(RectTransform* parent, const std::string& name);
    Image* Panel(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                 Color color, const Sprite& sprite = {});
    Text* Label(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                const std::string& text, int fontSize = 28, TextAnchor align = TextAnchor::MiddleCenter,
                Color color = Color::White());
    // An image with a Button and a child "Label" text filling it.
    Button* MakeButton(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                       const std::string& label, Color color, int fontSize = 28);
    // A filled image (horizontal from the left unless changed).
    Image* Bar(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
               Color color, float fill);
    // A track image with a child "Fill" image and a "Handle".
    Slider* MakeSlider(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                       Color track, Color fill);
    // A box image with child texts "Label" and "Placeholder".
    InputField* MakeInputField(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                               glm::vec2 size, const std::string& placeholder, int fontSize = 28);
    // A round background with a child "Knob".
    Joystick* MakeJoystick(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                           float diameter);

private:
    Scene& scene_;
};
