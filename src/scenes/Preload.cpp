/*
 * Runs once at start-up; the name is checked only after loading, and an empty one leaves this
 * scene open with the name panel.
 */
#include "scenes/Preload.h"

#include "core/ManagerScenes.h"
#include "dungeon/Manager.h"
#include "platform/Engine.h"

void Preload::Start() {
    Manager* manager = Manager::instance;
    if (!manager) return;
    manager->LoadData();
    engine().input->SetMultiTouchEnabled(false);
    if (manager->NamePlayer().empty()) {
        if (inputNamePlayerUi) inputNamePlayerUi->SetActive(true);
        return;
    }
    if (manager->managerScenes) manager->managerScenes->LoadScene(1);
}
