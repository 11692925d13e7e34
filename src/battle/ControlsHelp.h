#pragma once
// The battle's controls overlay and the controller's menu buttons: F1, the controller's Back
// button or the on-screen help button show and hide a panel that lists the controls of the
// keyboard, the mouse and touch, and the controller; the controller's Start button asks the scene
// to pause the battle through `onPause`.
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class ControlsHelp : public Component {
    NW_COMPONENT(ControlsHelp)
public:
    Handle<GameObject> panel;
    // Names the controller the game listens to, or says there is none (kept current while shown).
    Handle<Text> padStatus;
    // Wired by the scene that owns a pause; until then Start logs once that it has nowhere to go.
    std::function<void()> onPause;

    void Update() override;
    void Toggle();
    void Show(bool shown);
    bool Shown() const;
    void Pause();

private:
    bool warned_ = false;
};
