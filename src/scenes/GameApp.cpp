#include "scenes/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "battle/BattleScenario.h"
#include "battle/GameController.h"
#include "core/CoreScenario.h"
#include "core/LocalizationManager.h"
#include "items/ContentReport.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/InputTape.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/Scenario.h"
#include "platform/Storage.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderStatsOverlay.h"
#include "platform/render/RenderWorld.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiScenarioSteps.h"
#include "scenes/Autopilot.h"
#include "scenes/BattleRecordSteps.h"
#include "scenes/BattleScene.h"
#include "scenes/BattleUiSteps.h"
#include "scenes/DirectStartTexts.h"
#include "scenes/Fleet.h"
#include "scenes/FocusRing.h"
#include "scenes/HomeScene.h"
#include "scenes/MapScene.h"
#include "scenes/PreloadScene.h"
#include "scenes/ProgressionScenarioSteps.h"
#include "scenes/RunPilot.h"
#include "scenes/SampleScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/ShowcaseScene.h"
#include "scenes/UiDemoScene.h"

namespace {
// The local time of a piloted run: a fixed start moved on by the game's own time, so a run with
// the same seed sees the same dates (missions, chests, the run's begin) on any day it is played.
class GameTimeClock : public LocalClock {
public:
    explicit GameTimeClock(const Engine& engine, DateTime start = DateTime::FromCivil(2027, 1, 4, 10, 0, 0))
        : engine_(engine), start_(start) {}
    DateTime Now() const override { return start_.AddSeconds(static_cast<int64_t>(engine_.time.unscaledTime)); }

private:
    const Engine& engine_;
    DateTime start_;
};
}  // namespace

void RegisterGameScenes(Engine& engine, const Options* options, InputTape* tape,
                        std::function<void(const std::string&)> onSummary) {
    engine.scenes.Register(0, "Preload", BuildPreloadScene);
    engine.scenes.Register(1, "Home", BuildHomeScene);
    engine.scenes.Register(2, "Map", BuildMapScene);
    engine.scenes.Register(-1, "sample", BuildSampleScene);
    engine.scenes.Register(-1, "showcase", BuildShowcaseScene);
    engine.scenes.Register(-1, "ui_demo", BuildUiDemoScene);
    SandboxSettings sandbox;
    if (options) {
        sandbox.bot = options->bot;
        // A bot run prints its fight's summary; a headless one also ends the program with it,
        // while a window stays open on the verdict until it is closed.
        sandbox.printSummary = options->bot;
        sandbox.quitAtEnd = options->bot && options->headless && options->script.empty();
        if (options->enemies >= 0) sandbox.enemyCount = options->enemies;
    }
    const bool replay = options && !options->replay.empty() && tape;
    // A replay ends its battles as the recording did; one of a battle alone (an older file) ends
    // the program with the battle when played without a window.
    bool battleQuits = sandbox.quitAtEnd || (replay && options->headless);
    if (replay && tape->version >= 2) sandbox.quitAtEnd = battleQuits = tape->quitAtEnd;
    else if (tape && !replay) tape->quitAtEnd = battleQuits;
    if (tape) {
        tape->attachBot = [] {
            if (GameController* gc = GameController::instance) {
                if (!AttachBattleBot(*gc)) Log::Error("replay: the battle has no flight control for the bot");
            } else {
                Log::Error("replay: the recording attached the flight bot, but no battle is on");
            }
        };
    }
    engine.scenes.Register(-1, "sandbox", [sandbox](Engine& e, Scene& scene) { BuildSandboxScene(e, scene, sandbox); });
    // Battle scenes from their data files, build index 3 onwards.
    BattleSceneSettings battle;
    battle.bot = sandbox.bot;
    battle.quitAtEnd = battleQuits;
    battle.onSummary = std::move(onSummary);
    RegisterBattleScenes(engine, battle);
}

namespace {
// The scenario steps that act on the game only through what they feed the input (or only look):
// a recording keeps what they fed. Every other step sets the game's state itself, and a replay
// runs it again where it ran.
bool ActsThroughInput(const std::vector<std::string>& words) {
    static const std::set<std::string> kInput = {"tap",    "type", "key",    "pad",  "press", "release",
                                                 "hold",   "drag", "swipe",  "move", "accel", "axis",
                                                 "window", "wait", "assert", "log",  "end",   "screenshot"};
    if (words.empty()) return true;
    // The bot's attaching is kept where it happens, whoever attaches it.
    if (words[0] == "battle" && words.size() > 1 && words[1] == "bot") return true;
    return kInput.count(words[0]) > 0;
}
}  // namespace

void AddGameScenarioSteps(ScenarioRunner& runner) {
    AddCoreScenarioSteps(runner);
    AddBattleScenarioSteps(runner);
    AddBattleRecordSteps(runner);
    AddProgressionScenarioSteps(runner);
    AddBattleUiSteps(runner);
    FocusRing::AddScenarioSteps(runner);
}

int RunGame(const Options& given) {
    Log::SetConsoleLevel(given.logLevel);
    // A replay names the scene, the seed, the frame step and the options it was recorded with; one
    // of version 2 also brings the save folder it started from.
    Options options = given;
    std::unique_ptr<InputTape> tape;
    // A replay's own save folder when none is given, removed at the end.
    struct TempFolder {
        std::string path;
        ~TempFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } tempSaves;
    if (!given.replay.empty()) {
        std::string error;
        auto read = InputTape::Read(given.replay, &error);
        if (!read) {
            std::fprintf(stderr, "nebula-wardens: --replay: %s\n", error.c_str());
            return 1;
        }
        tape = std::make_unique<InputTape>(std::move(*read));
        options.scene = tape->scene;
        options.seed = tape->seed;
        options.frameStep = tape->frameStep;
        options.bot = tape->bot;
        if (tape->version >= 2) {
            options.enemies = tape->enemies;
            if (options.saveDir.empty()) {
                std::error_code ec;
                std::string pattern =
                    (std::filesystem::temp_directory_path(ec) / "nebula-wardens-replay-XXXXXX").string();
                if (ec || !mkdtemp(pattern.data())) {
                    std::fprintf(stderr,
                                 "nebula-wardens: --replay: cannot make a save folder; give one with --save-dir\n");
                    return 1;
                }
                tempSaves.path = pattern;
                options.saveDir = pattern;
            }
            if (!tape->WriteSaves(options.saveDir, &error)) {
                std::fprintf(stderr, "nebula-wardens: --replay: %s\n", error.c_str());
                return 1;
            }
        }
    } else if (!given.record.empty()) {
        tape = std::make_unique<InputTape>();
    }
    const bool recording = tape && given.replay.empty();
    std::string summaryLine;
    EngineConfig config;
    config.headless = options.headless;
    config.frameStep = options.frameStep;
    config.seed = options.seed ? *options.seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    if (config.saveDir.empty()) {
        std::fprintf(stderr,
                     "nebula-wardens: no folder for saves: neither HOME nor XDG_DATA_HOME is set; "
                     "give one with --save-dir FOLDER\n");
        return 1;
    }
    // What the options name is checked before anything is created or played: a bad script,
    // screenshot target or scene leaves no save folder behind and plays nothing.
    if (StartCheck check = CheckStartTargets(options); check.exitCode != 0) {
        std::fprintf(stderr, "nebula-wardens: %s\n", check.error.c_str());
        return check.exitCode;
    }

    Engine engine(config);
    RegisterGameScenes(engine, &options, tape.get(), [&summaryLine](const std::string& line) { summaryLine = line; });
    if (recording) {
        tape->seed = config.seed;
        tape->scene = options.scene;
        tape->frameStep = options.frameStep;
        tape->bot = options.bot;
        tape->enemies = options.enemies;
    }
    const bool replayingRun = tape && !recording && tape->version >= 2;
    if (!options.scene.empty() && !engine.scenes.Exists(options.scene)) {
        std::fprintf(stderr, "nebula-wardens: no scene '%s'\n", options.scene.c_str());
        return 2;
    }
    if (!config.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config.saveDir, ec);
        // A player still gets to play (the save notice tells them nothing is kept); the tools that
        // exist to leave saves behind stop here instead.
        const bool leavesSaves = options.autoplay || options.runPilot || !options.makeFleet.empty() || recording;
        if (ec) {
            std::fprintf(stderr, "nebula-wardens: cannot use save folder '%s': %s%s\n", config.saveDir.c_str(),
                         ec.message().c_str(), leavesSaves ? "" : "; playing without saving");
            if (leavesSaves) return 2;
        }
    }
    // A first start shows its texts in the language of the user's environment.
    auto device = std::make_shared<RecordingDevice>();
    device->language = LanguageFromEnvironment();
    if (replayingRun) device->language = static_cast<SystemLanguage>(tape->language);
    if (recording) tape->language = static_cast<int>(device->language);
    engine.SetDevice(device);
    if (options.runPilot || !options.makeFleet.empty()) engine.SetClock(std::make_shared<GameTimeClock>(engine));
    // A recorded play's local time runs with the game's own from the date it began at, so its
    // replay sees the same dates (missions, chests, the run's begin) on any day it is played.
    if (recording) tape->clockStart = engine.Clock().Now().seconds;
    if (recording || replayingRun) engine.SetClock(std::make_shared<GameTimeClock>(engine, DateTime{tape->clockStart}));

    // Graphics when there is a window to show or a picture to take; plain headless runs (tests,
    // scenarios, the bot) need neither a GPU nor SDL. The platform is declared after the engine
    // and the renderer after the platform, so they close in the right order.
    const bool graphics = !options.headless || !options.screenshot.empty();
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<GlRenderer> renderer;
    if (graphics) {
        platform = std::make_unique<SdlPlatform>(engine);
        PlatformConfig pc;
        pc.headless = options.headless;
        std::string error;
        if (!platform->Open(pc, &error)) {
            std::fprintf(stderr, "nebula-wardens: %s\n", error.c_str());
            return 1;
        }
        renderer = std::make_unique<GlRenderer>(platform->gles());
        if (!renderer->Init(&error)) {
            std::fprintf(stderr, "nebula-wardens: renderer: %s\n", error.c_str());
            return 1;
        }
        // No sound card, or a dummy driver: the game runs silently.
        if (!options.headless) platform->OpenAudio();
    }

    // Rewarded videos: a countdown in a window, scripted answers headless.
    AdService& ads = engine.Service<Advertising>().service();
    ads.Initialize("nebula-wardens-desktop");
    if (auto* desktop = dynamic_cast<DesktopAdService*>(&ads))
        desktop->textOf = [](const std::string& id) { return LocalizationManager::GetText(id); };

    // From here on every step the engine runs, whoever runs it, is recorded (or given back).
    if (recording) {
        std::string error;
        auto saves = InputTape::ReadFolder(config.saveDir, &error);
        if (!saves) {
            std::fprintf(stderr, "nebula-wardens: --record: %s\n", error.c_str());
            return 1;
        }
        tape->saves = std::move(*saves);
        tape->Record(engine);
    } else if (tape) {
        tape->Play(engine);
    }
    // What a recorded script did to the game directly is done again at the same point.
    ScenarioRunner replaySteps;
    if (replayingRun) {
        AddGameScenarioSteps(replaySteps);
        tape->runStep = [&replaySteps, &engine](const std::string& line) {
            if (auto error = replaySteps.RunWithoutWaiting(engine, line))
                Log::Error("replay: the step '" + line + "' failed: " + *error);
        };
    }
    // Written when the play ends, however it ends (a script, a pilot, the window closed).
    auto finishRecording = [&]() -> bool {
        tape->summary = summaryLine;
        tape->Stop(engine);
        std::string error;
        if (!tape->Write(given.record, &error)) {
            std::fprintf(stderr, "nebula-wardens: --record: %s\n", error.c_str());
            return false;
        }
        std::printf("replay %s: %llu frames, %zu events, %zu stick values, digest %s\n", given.record.c_str(),
                    static_cast<unsigned long long>(tape->frames), tape->entries.size(), tape->sticks.size(),
                    InputTape::HexDigest(tape->digest).c_str());
        return true;
    };

    const std::string startScene = options.scene.empty() ? std::string() : options.scene;
    if (!startScene.empty()) LoadTextsForDirectStart(engine);
    if (!startScene.empty() ? !engine.scenes.LoadSceneNow(startScene) : !engine.scenes.LoadSceneNow(0)) {
        std::fprintf(stderr, "nebula-wardens: no scene '%s'\n", startScene.c_str());
        return 2;
    }

    GlyphAtlas glyphs;
    auto render = [&] {
        std::vector<UiDrawCommand> ui = UiDrawList::Build(engine, glyphs);
        renderer->Render(engine, platform->drawableWidth(), platform->drawableHeight(), &ui, &glyphs);
    };
    auto screenshot = [&](const std::string& file) -> std::optional<std::string> {
        render();
        Bitmap shot = renderer->ReadFrame();
        std::string error;
        if (!shot.SavePng(file, &error)) return error;
        std::printf("screenshot %s: %dx%d, %d draw calls (%d for the world)\n", file.c_str(), shot.width, shot.height,
                    renderer->drawCalls(), renderer->worldDrawCalls());
        return std::nullopt;
    };
    if (renderer)
        UiScenarioSteps::ScreenshotHandler(engine) = [&](Engine&, const std::string& f) { return screenshot(f); };
    struct HandlerReset {
        Engine& engine;
        ~HandlerReset() { UiScenarioSteps::ScreenshotHandler(engine) = nullptr; }
    } handlerReset{engine};
    // The debug overlay (F3), kept across scene loads.
    Handle<RenderStatsOverlay> stats;
    if (renderer) {
        stats = RenderStatsOverlay::Create(engine.PersistentScene());
        stats->gameObject()->SetActive(options.scene == "showcase");
    }

    if (!options.script.empty()) {
        ScenarioRunner runner;
        AddGameScenarioSteps(runner);
        if (platform) runner.resizeWindow = [&platform](int w, int h) { platform->Resize(w, h); };
        if (recording)
            runner.beforeCommand = [&tape](const std::vector<std::string>& words, const std::string& line) {
                if (!ActsThroughInput(words)) tape->NoteStep(line);
            };
        ScenarioResult r = runner.RunFile(engine, options.script);
        std::fprintf(r.ok ? stdout : stderr, "%s\n", r.message.c_str());
        if (recording && !finishRecording()) return 1;
        return r.ok ? 0 : 1;
    }

    if (options.autoplay) {
        AutopilotSettings settings;
        settings.hours = options.hours;
        settings.until = options.autoplayUntil;
        Autopilot pilot(engine, settings);
        const int code = pilot.Run(stdout);
        // The last frame, where it reached its goal or stopped.
        if (!options.screenshot.empty())
            if (auto err = screenshot(options.screenshot)) std::fprintf(stderr, "nebula-wardens: %s\n", err->c_str());
        return code;
    }

    // A fleet for the balance simulator: the profile in the save folder is given it, then the
    // program ends.
    if (!options.makeFleet.empty()) {
        ContentReport report;
        std::optional<FleetData> fleet = FleetData::Load(engine, options.makeFleet, report);
        if (!fleet) {
            std::fprintf(stderr, "nebula-wardens: --make-fleet: %s\n", report.Text().c_str());
            return 1;
        }
        GameObject* maker = engine.PersistentScene().CreateObject("FleetMaker");
        maker->AddComponent<FleetMaker>()->fleet = *fleet;
    }

    // A pilot plays one run from the start screens and ends the program with its report:
    // 0 won, 3 lost, 5 not played to an end (not started, stuck, over its time limit).
    if (options.runPilot) {
        RunPilotPolicy policy;
        if (!options.mode.empty()) policy.mode = options.mode;
        if (options.difficulty >= 0) policy.difficulty = options.difficulty;
        const std::string reportFile = options.pilotReport;
        RunPilot::Start(engine, policy, [&engine, reportFile](const RunPilotReport& report) {
            std::printf("%s\n", report.Line().c_str());
            std::fflush(stdout);
            if (!reportFile.empty()) {
                std::ofstream out(reportFile, std::ios::trunc);
                out << report.Json() << "\n";
                if (!out) Log::Error("runpilot: cannot write the report to " + reportFile);
            }
            using R = RunPilotReport::Result;
            engine.RequestQuit(report.result == R::Won ? 0 : report.result == R::Lost ? 3 : 5);
        });
    }

    int frames = 0;
    bool rendered = false;
    if (platform) platform->FrameSeconds();
    while (!engine.QuitRequested() && (options.frames < 0 || frames < options.frames)) {
        // A replay of a whole play runs as many frames as were recorded, and stops where it first
        // went otherwise.
        if (replayingRun && (tape->frame() >= tape->frames || !tape->divergence().empty())) break;
        if (platform) platform->PumpEvents();
        if (stats && engine.input->GetKeyDown("F3")) stats->gameObject()->SetActive(!stats->gameObject()->activeSelf());
        // A recorded play runs on the fixed frame step, in a window too, so it can be played again.
        if (options.headless || tape) engine.Step();
        else engine.Step(std::min(platform->FrameSeconds(), 0.1f));
        ++frames;
        // Headless, only the frame that is kept is drawn (and the one before, so the overlay
        // can show a draw-call count).
        if (renderer && options.headless && frames == options.frames - 1) render();
        if (renderer && !options.headless) {
            render();
            renderer->Present(platform->drawableWidth(), platform->drawableHeight());
            platform->Swap();
            rendered = true;
        }
    }

    (void)rendered;
    if (recording) {
        if (!finishRecording()) return 1;
    } else if (replayingRun) {
        tape->Stop(engine);
        const uint64_t played = tape->frame();
        std::string otherwise = tape->divergence();
        if (otherwise.empty() && played < tape->frames)
            otherwise = "it ended at frame " + std::to_string(played) + " of " + std::to_string(tape->frames);
        const uint64_t digest = tape->PlayDigest(engine);
        if (otherwise.empty() && digest != tape->digest)
            otherwise = "at its end (frame " + std::to_string(played) + ", scene " + engine.ActiveScene().Name() +
                        "): digest " + InputTape::HexDigest(digest) + ", recorded " +
                        InputTape::HexDigest(tape->digest);
        if (otherwise.empty() && summaryLine != tape->summary)
            otherwise = "with another battle summary\n  recorded: " + tape->summary + "\n  replayed: " + summaryLine;
        if (!otherwise.empty()) {
            std::fprintf(stderr, "nebula-wardens: the replay went otherwise %s\n", otherwise.c_str());
            return 4;
        }
        std::printf("replay %s: same digest %s (%llu frames)\n", given.replay.c_str(),
                    InputTape::HexDigest(digest).c_str(), static_cast<unsigned long long>(played));
    } else if (tape) {
        tape->Stop(engine);
        if (summaryLine != tape->summary) {
            std::fprintf(stderr, "nebula-wardens: the replay went otherwise\n  recorded: %s\n  replayed: %s\n",
                         tape->summary.c_str(), summaryLine.c_str());
            return 4;
        }
        std::printf("replay %s: same summary\n", given.replay.c_str());
    }
    if (!options.screenshot.empty()) {
        if (auto err = screenshot(options.screenshot)) {
            std::fprintf(stderr, "nebula-wardens: %s\n", err->c_str());
            return 1;
        }
    }
    // A whole play given back is done once it went as recorded, however its battles ended.
    return replayingRun ? 0 : engine.ExitCode();
}
