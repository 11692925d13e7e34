#pragma once
// Switches scenes, always behind the loading overlay. Its load routines run on this component,
// which lives on the persistent manager object, so a routine keeps running while the old scene
// is torn down.
#include <functional>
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
    // Quits at once when the scene has no message window; otherwise asks first, with
    // "id_exit_game_name" / "id_exit_game_description", and quits only on OK. A quit button, the
    // window's close button, Escape on the home screen and the phone's back key all come here.
    void Quit();

    // Wired where the scenes are built: shows the quit question (head, description) in the current
    // scene's message window with `quit` as its OK action and returns true, or returns false when
    // the scene has no message window.
    std::function<bool(std::function<void()> quit, const std::string& head, const std::string& description)> askQuit;

    bool WantsUpdate() const override { return false; }

private:
    Routine LoadOperation(std::shared_ptr<struct AsyncOperation> operation);
    bool askQuitMissingLogged_ = false;
};
