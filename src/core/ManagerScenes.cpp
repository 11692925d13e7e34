#include "core/ManagerScenes.h"

#include "core/LoadIcon.h"
#include "platform/Engine.h"

void ManagerScenes::LoadScene(int numberScene) {
    StartCoroutine(LoadProcess(numberScene));
}

void ManagerScenes::LoadScene(const std::string& nameScene) {
    StartCoroutine(LoadProcess(nameScene));
}

Routine ManagerScenes::LoadProcess(int numberScene) {
    return LoadOperation(engine().scenes.LoadSceneAsync(numberScene));
}

Routine ManagerScenes::LoadProcess(std::string nameScene) {
    return LoadOperation(engine().scenes.LoadSceneAsync(nameScene));
}

Routine ManagerScenes::LoadOperation(std::shared_ptr<AsyncOperation> operation) {
    // An unknown scene was already reported by the scene manager; the overlay stays hidden.
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    operation->priority = -1;

    if (LoadIcon* icon = LoadIcon::instance) co_await WaitForCompletion(icon->StartLoad());
    // 0.9 is where a held-back load has finished loading and waits for activation.
    while (operation->progress < 0.9f) co_await NextFrame{};
    if (LoadIcon* icon = LoadIcon::instance) co_await WaitForCompletion(icon->EndLoad());
    operation->allowSceneActivation = true;
}

void ManagerScenes::Quit() {
    // The message window (home screens) joins here: when one exists in the scene, it asks with
    // "id_exit_game_name" / "id_exit_game_description" and quits only on confirmation.
    engine().Device().Quit();
    engine().RequestQuit();
}
