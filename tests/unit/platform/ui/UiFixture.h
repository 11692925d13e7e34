#pragma once
// A fresh engine with one 800 x 600 canvas at one pixel per unit, and helpers that place widgets
// by pixel rectangle and drive a finger through whole frames.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        engine->input->SetScreenSize({800, 600});
        canvasRect = RectTransform::Create(*engine, "Canvas", static_cast<Transform*>(nullptr));
        canvas = canvasRect->gameObject()->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    }
    void TearDown() override { engine.reset(); }

    // A widget whose rectangle is (x, y, w, h) pixels inside `parent` (the canvas by default).
    RectTransform* Widget(const std::string& name, float x, float y, float w, float h,
                          RectTransform* parent = nullptr) {
        RectTransform* r = RectTransform::Create(*engine, name, parent ? parent : canvasRect);
        r->anchorMin = r->anchorMax = glm::vec2(0.0f);
        r->pivot = glm::vec2(0.0f);
        glm::vec2 origin = parent ? parent->ScreenRect().Min() : glm::vec2(0.0f);
        r->anchoredPosition = glm::vec2(x, y) - origin;
        r->sizeDelta = {w, h};
        return r;
    }
    Image* ImageAt(const std::string& name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
        return Widget(name, x, y, w, h, parent)->gameObject()->AddComponent<Image>();
    }

    // One finger: down, moves in `steps` frames, up; a frame after each change.
    void Press(glm::vec2 p, int finger = 0) {
        engine->input->BeginTouch(finger, p);
        engine->Step();
    }
    void MoveTo(glm::vec2 p, int finger = 0) {
        engine->input->MoveTouch(finger, p);
        engine->Step();
    }
    void Release(glm::vec2 p, int finger = 0) {
        engine->input->EndTouch(finger, p);
        engine->Step();
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }

    std::unique_ptr<Engine> engine;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};
