/*
 * Supplies the widgets and the backdrop that the plain menu screens are put together from. The
 * builders create their objects through the engine or the UiBuilder passed in, set the look and
 * return a raw pointer, so the caller can place or wire the result further. The two private
 * components turn their own transform by the frame's delta time, which keeps their speed the same
 * at any frame rate. The text helpers at the end work on their arguments alone and keep no state.
 */
#include "scenes/MenuStyle.h"

#include <cmath>

#include "core/LocalizationText.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkyPresets.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace {
// Turns the camera slowly about the vertical axis, so the starfield drifts behind the screen.
class BackdropDrift : public Component {
    NW_COMPONENT(BackdropDrift)
public:
    float degreesPerSecond = 1.5f;
    void Update() override {
        angle_ += degreesPerSecond * engine().time.deltaTime;
        // The pitch swings between -9 and -3 degrees. The sine runs on the turned angle, not on
        // time, so one swing takes about 126 degrees of turn: 84 seconds at 1.5 degrees per
        // second, longer when the turn is slower.
        transform()->SetEulerAngles({-6.0f + 3.0f * std::sin(angle_ * 0.05f), angle_, 0});
    }

private:
    float angle_ = 0;
};

class ShowSpin : public Component {
    NW_COMPONENT(ShowSpin)
public:
    glm::vec3 degreesPerSecond{0.0f};
    void Update() override { transform()->Rotate(degreesPerSecond * engine().time.deltaTime); }
};
}  // namespace

namespace MenuStyle {

GameObject* Backdrop(Engine& engine, const std::string& sky, float turnDegreesPerSecond) {
    RenderWorld& world = RenderWorld::For(engine);
    // A name that matches no preset leaves the sky that was already set.
    for (int i = 0; i < SkyPresets::Count(); ++i)
        if (sky == SkyPresets::Get(i).name) world.skyIndex = i;
    GameObject* cam = engine.CreateObject("MainCamera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 60.0f;
    if (turnDegreesPerSecond != 0) cam->AddComponent<BackdropDrift>()->degreesPerSecond = turnDegreesPerSecond;
    GameObject* sun = engine.CreateObject("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();
    return cam;
}

void Spin(GameObject& object, glm::vec3 degreesPerSecond) {
    object.AddComponent<ShowSpin>()->degreesPerSecond = degreesPerSecond;
}

Image* Panel(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
             glm::vec2 size, Color tint) {
    Image* back = ui.Panel(parent, name, anchor, at, size, tint, SpriteLibrary::ForUi("Sprites/UI/Panel"));
    // The frame follows the panel's size, inset a little.
    RectTransform* fr = ui.Fill(back->rectTransform(), "Frame");
    // The rectangle stretches with its parent, so a negative size is an inset: a 600 by 260 panel
    // gets a 590 by 250 frame.
    fr->sizeDelta = {-10, -10};
    Image* frame = fr->gameObject()->AddComponent<Image>();
    frame->color = Color(1, 1, 1, 0.55f);
    frame->sprite = SpriteLibrary::ForUi("Sprites/UI/Frame");
    if (frame->sprite.HasBorder()) frame->type = Image::Type::Sliced;
    // The frame lies over the panel and must not take presses meant for it.
    frame->raycastTarget = false;
    return back;
}

Text* LocalLabel(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                 glm::vec2 size, const std::string& id, int fontSize, TextAnchor align, Color color) {
    Text* t = ui.Label(parent, name, anchor, at, size, "", fontSize, align, color);
    t->bestFit = true;
    t->minSize = 12;
    // An empty id leaves a plain, empty label for the caller to fill.
    if (!id.empty()) {
        // On a live object Awake has already run, before the id was known: show it now.
        auto* local = t->gameObject()->AddComponent<LocalizationText>();
        local->id = id;
        local->UpdateText();
    }
    return t;
}

Button* MakeButton(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, const std::string& id, bool primary, int fontSize) {
    Button* b = ui.MakeButton(parent, name, anchor, at, size, "", Color::White(), fontSize);
    Image* img = b->gameObject()->GetComponent<Image>();
    img->sprite = SpriteLibrary::ForUi(primary ? "Sprites/UI/Button" : "Sprites/UI/ButtonDark");
    if (img->sprite.HasBorder()) img->type = Image::Type::Sliced;
    b->targetGraphic = img;
    Text* caption = Caption(b);
    caption->color = primary ? Color::White() : kText;
    if (!id.empty()) caption->gameObject()->AddComponent<LocalizationText>()->id = id;
    return b;
}

Text* Caption(Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
}

std::string Format(const std::string& pattern, const std::string& a, const std::string& b) {
    // One pass over the pattern: a value that itself holds "{1}" (a pilot's name) stays as it is.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length test comes before the look ahead, so a pattern ending in "{1" is copied as it
        // stands, and so is "{2}". "{0}/{1}" with "3" and "5" gives "3/5".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            out += pattern[i + 1] == '0' ? a : b;
            // With the loop's own step this passes the three characters of the placeholder.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Percent(float fraction) {
    // Nothing is clamped: 0.456 gives 45% and 1.5 gives 150%.
    return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}

}  // namespace MenuStyle
