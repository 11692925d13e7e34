/*
 * Runs each scene change as a coroutine: the load starts with activation held back, the overlay
 * fades in, loading finishes, the icon fades out, and only then may the new scene activate. Both
 * LoadProcess forms differ only in how they name the scene and share LoadOperation.
 */
#include "core/ManagerScenes.h"

#include "core/LoadIcon.h"
#include "core/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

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
    // Without this the new scene could appear before the overlay has finished fading in.
    operation->allowSceneActivation = false;
    operation->priority = -1;

    if (LoadIcon* icon = LoadIcon::instance) co_await WaitForCompletion(icon->StartLoad());
    // 0.9 is where a held-back load has finished loading and waits for activation.
    while (operation->progress < 0.9f) co_await NextFrame{};
    // The instance is looked up again because the overlay may have changed during the waits above.
    if (LoadIcon* icon = LoadIcon::instance) co_await WaitForCompletion(icon->EndLoad());
    operation->allowSceneActivation = true;
}

void ManagerScenes::Quit() {
    Engine& e = engine();
    // Captures the engine rather than this component, since the question window may call it much
    // later.
    auto quit = [&e] {
        e.Device().Quit();
        e.RequestQuit();
    };
    if (!askQuit) {
        if (!askQuitMissingLogged_) Log::Error("(ManagerScenes) no quit question is wired: quitting without asking");
        askQuitMissingLogged_ = true;
        quit();
        return;
    }
    // True means the window is showing and now holds `quit`; false falls through to quitting at
    // once.
    if (askQuit(quit, LocalizationManager::GetText("id_exit_game_name"),
                LocalizationManager::GetText("id_exit_game_description")))
        return;
    quit();
}
