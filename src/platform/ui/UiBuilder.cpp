/*
 * Creates widget objects in the scene and wires their parts together. Rect and Fill make the bare
 * transforms, Panel and Label put a graphic on a Rect, and the compound widgets start from a Panel
 * and hang children under it. The interactive component goes on the same object as the background
 * image; the slider, input field and joystick are handed their child parts once those exist. The
 * returned pointer lets the caller adjust whatever was left at its default.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Created without a parent, unlike the other widgets. Canvases with a higher sortOrder are drawn
// later and so appear on top.
Canvas* UiBuilder::MakeCanvas(const std::string& name, glm::vec2 ref, int sortOrder) {
    RectTransform* r = RectTransform::Create(scene_, name);
    Canvas* c = r->gameObject()->AddComponent<Canvas>();
    c->referenceResolution = ref;
    c->sortOrder = sortOrder;
    return c;
}

RectTransform* UiBuilder::Rect(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                               glm::vec2 size) {
    RectTransform* r = RectTransform::Create(scene_, name, parent);
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its actual size. The central pivot makes `at` the position of the centre: anchor (0, 1),
    // at (100, -40) and size (160, 40) leave 20 units to the parent's left edge and 20 to its top.
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = glm::vec2(0.5f);
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return r;
}

RectTransform* UiBuilder::Fill(RectTransform* parent, const std::string& name) {
    RectTransform* r = RectTransform::Create(scene_, name, parent);
    r->Stretch();
    return r;
}

Image* UiBuilder::Panel(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        Color color, const Sprite& sprite) {
    Image* img = Rect(parent, name, anchor, at, size)->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    // Only a sprite with a border is sliced; other images keep the type they were created with.
    if (sprite.HasBorder()) img->type = Image::Type::Sliced;
    return img;
}

Text* UiBuilder::Label(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                       const std::string& text, int fontSize, TextAnchor align, Color color) {
    Text* t = Rect(parent, name, anchor, at, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = color;
    return t;
}

Button* UiBuilder::MakeButton(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size, const std::string& label, Color color, int fontSize) {
    Image* img = Panel(parent, name, anchor, at, size, color);
    Button* b = img->gameObject()->AddComponent<Button>();
    // The text needs an object of its own under the image. Text turns its raycastTarget off when
    // constructed, so the label does not take presses meant for the button.
    RectTransform* lr = Fill(img->rectTransform(), "Label");
    Text* t = lr->gameObject()->AddComponent<Text>();
    t->text = label;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    // A long label shrinks from fontSize down to 10 at the smallest.
    t->bestFit = true;
    t->minSize = 10;
    return b;
}

Image* UiBuilder::Bar(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                      Color color, float fill) {
    Image* img = Panel(parent, name, anchor, at, size, color);
    // Set after Panel, which may choose a type itself. The fill also works without a sprite,
    // because the drawing code cuts the rectangle and not just the texture.
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->SetFillAmount(fill);
    // A bar only shows a value, so it should not catch pointer input.
    img->raycastTarget = false;
    return img;
}

Slider* UiBuilder::MakeSlider(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size, Color track, Color fill) {
    Image* bg = Panel(parent, name, anchor, at, size, track);
    RectTransform* f = Fill(bg->rectTransform(), "Fill");
    Image* fi = f->gameObject()->AddComponent<Image>();
    fi->color = fill;
    fi->raycastTarget = false;
    RectTransform* h = RectTransform::Create(scene_, "Handle", bg->rectTransform());
    // The handle is pinned to the middle of the track's left edge. Its side is 1.4 times the
    // track's height, so a track 20 high gets a handle of 28 by 28 that stands out above and
    // below.
    h->anchorMin = h->anchorMax = glm::vec2(0, 0.5f);
    h->sizeDelta = {size.y * 1.4f, size.y * 1.4f};
    Image* hi = h->gameObject()->AddComponent<Image>();
    hi->color = Color::White();
    Slider* s = bg->gameObject()->AddComponent<Slider>();
    s->fillRect = f;
    s->handleRect = h;
    // Writes the slider's current value back once both parts are assigned, without notifying
    // listeners while the widget is still being built.
    s->SetValueWithoutNotify(s->value());
    return s;
}

InputField* UiBuilder::MakeInputField(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                                      glm::vec2 size, const std::string& placeholder, int fontSize) {
    Image* box = Panel(parent, name, anchor, at, size, Color(0.1f, 0.12f, 0.2f, 1));
    // Makes both texts with the same inset, font size and alignment, so typed text starts where
    // the placeholder did. Wrapping is off to keep the content on one line. The width delta is
    // added to the parent's width: a box of 300 leaves 276.
    auto text = [&](const std::string& n, const std::string& s, Color c) {
        RectTransform* r = Fill(box->rectTransform(), n);
        r->sizeDelta = {-24, 0};  // a little room on both sides
        Text* t = r->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
        t->color = c;
        return t;
    };
    Text* label = text("Label", "", Color::White());
    Text* ph = text("Placeholder", placeholder, Color(1, 1, 1, 0.4f));
    InputField* f = box->gameObject()->AddComponent<InputField>();
    f->textComponent = label;
    f->placeholder = ph;
    return f;
}

Joystick* UiBuilder::MakeJoystick(RectTransform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                                  float diameter) {
    Image* bg = Panel(parent, name, anchor, at, {diameter, diameter}, Color(1, 1, 1, 0.15f));
    // The knob is centred on the background and is 0.4 of its diameter: 80 for a joystick of 200.
    Image* knob = Panel(bg->rectTransform(), "Knob", {0.5f, 0.5f}, {0, 0}, {diameter * 0.4f, diameter * 0.4f},
                        Color(1, 1, 1, 0.6f));
    // Lets a touch on the knob reach the background, whose object holds the Joystick.
    knob->raycastTarget = false;
    Joystick* j = bg->gameObject()->AddComponent<Joystick>();
    j->handle = knob->rectTransform();
    return j;
}
