/*
 * Offers a press to three takers in turn, stopping at the first that uses it: the open message
 * window, then backFirst, then the scene switcher's Quit.
 */
#include "home_ui/BackKeyQuit.h"

#include "core/ManagerScenes.h"
#include "dungeon/Manager.h"
#include "home_ui/WindowMessage.h"
#include "platform/Engine.h"
#include "platform/Gamepad.h"

void BackKeyQuit::Update() {
    const Input& in = *engine().input;
    // "AC Back" is the name the phone's back key arrives under.
    if (!in.GetKeyDown("Escape") && !in.GetKeyDown("AC Back") && !in.GetKeyDown("Gamepad B") &&
        !in.gamepad().GetButtonDown(PadButton::B))
        return;
    if (WindowMessage* w = WindowMessage::instance; w && w->ui && w->ui->activeInHierarchy()) {
        w->CloseMessage();
        return;
    }
    if (backFirst && backFirst()) return;
    // Reached only when backFirst is unset or returned false.
    if (Manager* m = Manager::instance; m && m->managerScenes) m->managerScenes->Quit();
}
