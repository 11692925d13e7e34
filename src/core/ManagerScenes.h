#pragma once
// Switches scenes, always behind the loading overlay. Its load routines run on this component,
// which lives on the persistent manager object, so a routine keeps running while the old scene
// is torn down.
#include <string>

#include "platform/Component.h"

class ManagerScenes : public Component {
    NW_COMPONENT(ManagerScenes)
public:
    void LoadScene(int numberScene);
    void LoadScene(const std::string& nameScene);
    // The load routines; the battle controller also starts them directly.
    Routine LoadProcess(int numberScene);
    Routine LoadProcess(std::string nameScene);
    // Quits at once when the scene has no message window; otherwise asks first.
    void Quit();

    bool WantsUpdate() const override { return false; }

private:
    Routine LoadOperation(std::shared_ptr<struct AsyncOperation> operation);
};
