#include "scenes/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/CoreScenario.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/Scenario.h"
#include "platform/Storage.h"
#include "scenes/PreloadScene.h"
#include "scenes/SampleScene.h"
#include "scenes/UiDemoScene.h"

void RegisterGameScenes(Engine& engine) {
    engine.scenes.Register(0, "Preload", BuildPreloadScene);
    // A stand-in home scene until the home screens register theirs.
    if (!engine.scenes.Exists(1)) engine.scenes.Register(1, "Home", [](Engine&, Scene& scene) { scene.CreateObject("Home"); });
    engine.scenes.Register(-1, "sample", BuildSampleScene);
    engine.scenes.Register(-1, "ui_demo", BuildUiDemoScene);
}

int RunGame(const Options& options) {
    EngineConfig config;
    config.headless = options.headless;
    config.frameStep = options.frameStep;
    config.seed = options.seed ? *options.seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    if (!config.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config.saveDir, ec);
        if (ec) {
            std::fprintf(stderr, "nebula-wardens: cannot use save folder '%s': %s\n", config.saveDir.c_str(),
                         ec.message().c_str());
            return 2;
        }
    }

    Engine engine(config);
    RegisterGameScenes(engine);
    const std::string startScene = options.scene.empty() ? std::string() : options.scene;
    if (!startScene.empty() ? !engine.scenes.LoadSceneNow(startScene) : !engine.scenes.LoadSceneNow(0)) {
        std::fprintf(stderr, "nebula-wardens: no scene '%s'\n", startScene.c_str());
        return 2;
    }

    if (!options.script.empty()) {
        ScenarioRunner runner;
        AddCoreScenarioSteps(runner);
        ScenarioResult r = runner.RunFile(engine, options.script);
        std::fprintf(r.ok ? stdout : stderr, "%s\n", r.message.c_str());
        return r.ok ? 0 : 1;
    }

    int frames = 0;
    while (!engine.QuitRequested() && (options.frames < 0 || frames < options.frames)) {
        engine.Step();
        ++frames;
    }
    return engine.ExitCode();
}
