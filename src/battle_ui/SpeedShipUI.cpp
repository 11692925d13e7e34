/*
 * Turns the flight control's slow_speed into a rounded number and a bar. Build creates the
 * widgets, Init binds the control and draws at once, and Update redraws through the handle. Once
 * the control is gone Update does nothing, so the last values stay on screen.
 */
#include "battle_ui/SpeedShipUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/PlayerFlightControl.h"
#include "battle_ui/BarFill.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

std::string SpeedShipUI::SpeedText(float slowSpeed) {
    if (!std::isfinite(slowSpeed)) return "0";
    // In single precision, as the flight control keeps it: 0.35 × 10 is 3.5 there, and shows 4.
    const float tenfold = slowSpeed * 10.0f;
    // The largest finite float prints as 39 digits; with a sign and the terminator that is 41
    // characters.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::nearbyint(tenfold)));
    return buf;
}

float SpeedShipUI::Fill(float slowSpeed, float speed) {
    // A top speed of 0 must not reach the division. 3 of 12 gives 0.25, and a negative throttle is
    // held at 0.
    if (!std::isfinite(slowSpeed) || !std::isfinite(speed) || speed <= 0) return 0;
    return std::clamp(slowSpeed / speed, 0.0f, 1.0f);
}

void SpeedShipUI::Init(PlayerFlightControl& control) {
    control_ = &control;
    Update();
}

void SpeedShipUI::Update() {
    PlayerFlightControl* c = control_.Get();
    if (!c) return;
    if (Text* t = speedText.Get()) t->SetText(SpeedText(c->slow_speed));
    if (Image* im = fill.Get()) im->SetFillAmount(Fill(c->slow_speed, c->speed));
}

SpeedShipUI* SpeedShipUI::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create(engine, "Speed", canvas);
    root->AnchorAt({0.5f, 0}, {0.5f, 0});
    // Between the stick and the module buttons, clear of both.
    root->anchoredPosition = {-120, 26};
    root->SetSize({280, 56});
    auto* speed = root->gameObject()->AddComponent<SpeedShipUI>();

    RectTransform* bar = RectTransform::Create(engine, "Bar", root);
    bar->AnchorAt({0, 0}, {0, 0});
    // The bar's 200 and the number's 70 leave 10 of the root's 280 units between them.
    bar->SetSize({200, 14});
    speed->fill = BarFill::Build(engine, *bar, Color(0.55f, 0.95f, 0.75f, 1));

    RectTransform* number = RectTransform::Create(engine, "Value", root);
    number->AnchorAt({1, 0}, {1, 0});
    number->anchoredPosition = {0, -8};
    number->SetSize({70, 40});
    auto* text = number->gameObject()->AddComponent<Text>();
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleRight;
    text->color = Color(0.8f, 1.0f, 0.9f, 1);
    speed->speedText = text;
    return speed;
}
