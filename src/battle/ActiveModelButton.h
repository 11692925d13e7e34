#pragma once
// The battle button of one active module (a weapon or a device): held with a finger or key F it
// activates the module again and again (so does its own key 1-6 or controller button); a cooldown reported by the
// module greys the button, fills its cooldown image and counts the seconds down, and names the module on the shared
// banner.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "battle/CooldownCommonUI.h"
#include "items/Module.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

class ActiveModelButton : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
    NW_COMPONENT(ActiveModelButton)
public:
    Handle<CooldownCommonUI> cooldownCommonUI;
    Handle<Image> frame;
    Handle<Image> cooldownImage;
    Handle<Image> icon;
    std::string lockSprite;
    Handle<Text> timeCooldownText;
    // Which module button this is (0-based), for the key and controller button that hold it; -1:
    // held by touch and key F only.
    int slot = -1;
    // The held look, whatever holds the button (a finger, F, its key or controller button): the
    // frame lights up in this tint and the button sinks to this scale, so a player on a keyboard
    // or a controller sees which module fires as clearly as one with a thumb on the glass.
    Color heldTint = Color(0.55f, 0.85f, 1.0f, 1.0f);
    float heldScale = 0.9f;

    void Init(Module* module);
    void Lock();

    void OnPointerDown(PointerEventData& e) override {
        isActive_ = true;
        ShowHeld(activeModel_.Get() != nullptr);
    }
    void OnPointerUp(PointerEventData& e) override {
        isActive_ = false;
        ShowHeld(false);
    }
    void OnDisable() override { ShowHeld(false); }
    void OnPointerClick(PointerEventData& e) override {}
    void Update() override;

    Routine ActivateProcess();
    Routine CooldownProcess(float timeCooldown);

    Module* ActiveModel() const { return activeModel_.Get(); }
    bool IsActive() const { return isActive_; }
    // Whether the held look is on now.
    bool ShowsHeld() const { return shownHeld_; }

private:
    void ShowHeld(bool held);
    bool shownHeld_ = false;
    Color frameColor_ = Color::White();
    glm::vec3 restScale_{1.0f};
    Handle<Module> activeModel_;
    bool isActive_ = false;
    RoutineHandle activateRoutine_;
};
