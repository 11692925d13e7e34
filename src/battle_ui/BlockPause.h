#pragma once
// The pause of a battle: the pause button (or Escape, or the phone's back key) shows the pause
// screen and stops the battle's time; resuming hides it and lets time run again; leaving goes
// back to base with the battle's progress dropped, time running, multi-touch off and the menu's
// music, the way the home screen expects to be entered.
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class RectTransform;

class BlockPause : public Component {
    NW_COMPONENT(BlockPause)
public:
    Handle<GameObject> ui;  // the pause screen
    // Starts the menu music and loads the home scene; the scene wires it (without it leaving
    // only logs).
    std::function<void()> exitToHome;

    void ActivatePause();
    void DeactivatePause();
    void ExitToMainMenu();
    bool Paused() const;
    // Escape and the back key open the pause screen, and close it again.
    void Update() override;
    // A battle torn down while paused (by any way out) must not leave the next scene frozen.
    void OnDestroy() override;

    // Builds the pause button (top right, under the enemy count) and the hidden pause screen
    // under `canvas`.
    static BlockPause* Build(Engine& engine, RectTransform* canvas);

private:
    bool loggedUnwired_ = false;
    bool stopped_ = false;  // this block set the time scale to 0
};
