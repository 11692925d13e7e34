#pragma once
// The engine: one world of scenes, the services every component reaches (time, random, routines,
// tweens, input, resources, clock, device) and the frame loop. One frame is:
//   begin-frame systems (input) -> pending Start calls -> physics steps, each: FixedUpdate, system
//   physics step, routines waiting for a step -> pending Start calls -> Update -> tweens ->
//   routines waiting for a frame, seconds, a condition, a tween or a routine -> LateUpdate ->
//   late-frame systems (visibility, rendering) -> routines waiting for the end of the frame ->
//   destruction -> scene activation -> input transitions cleared.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Tween.h"

class InputTape;
class Physics;

// A subsystem that takes part in the frame loop (physics, visibility, rendering, input back end).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float dt) {}
    virtual void LateFrame() {}
    virtual void OnDestroying(GameObject& go) {}
};

class EventSystem;

struct EngineConfig {
    uint64_t seed = 0;
    bool headless = true;
    // Seconds per frame in headless runs; frame time comes from the caller otherwise.
    float frameStep = 1.0f / 60.0f;
    std::string saveDir;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& Config() const { return config_; }

    Time time;
    Random random;
    RoutineScheduler routines{time};
    TweenManager tweens{random};
    SceneManager scenes{*this};
    std::unique_ptr<Input> input;
    // Routes touches to widgets; runs as the first begin-frame system, so feed input before Step.
    std::unique_ptr<EventSystem> eventSystem;
    Resources resources;

    LocalClock& Clock() const { return *clock_; }
    void SetClock(std::shared_ptr<LocalClock> c) { clock_ = std::move(c); }
    const std::shared_ptr<LocalClock>& ClockShared() const { return clock_; }
    DeviceServices& Device() const { return *device_; }
    // The rigid-body world, made on first use; colliders and rigid bodies join it when enabled.
    Physics& physics();
    void SetDevice(std::shared_ptr<DeviceServices> d) { device_ = std::move(d); }

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    Scene& TemplateScene() { return *templates_; }

    // A new object in the active scene, or under `parent` in the parent's scene.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // A new inert object to be copied with Instantiate.
    GameObject* CreateTemplate(const std::string& name, Transform* parent = nullptr);
    // Deep-copies an object tree (from a template or a live object). References inside the tree
    // are re-pointed at the copy. Without a parent the copy keeps the original's world pose; under
    // a parent it keeps the original's local pose.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    template <class T>
    T* Instantiate(const T& componentOfOriginal, Transform* parent = nullptr) {
        GameObject* copy = Instantiate(*componentOfOriginal.gameObject(), parent);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    // Copies of the template `original` (projectiles, impact flashes) are kept when they are
    // destroyed and made again by the next Instantiate of it: the same objects and components,
    // rebuilt in place by their copy constructors, so a reused copy is set up, hooked (Awake,
    // OnEnable, Start; at its end OnDisable, OnDestroy) and ordered exactly as a new one, and every
    // reference to the copy it was before reads absent. A part that left the copy's tree (a trail
    // let go on impact) goes back when it is destroyed; the copy is reused once all of it has.
    // A kept copy whose objects or components no longer match the template is freed instead.
    void PoolCopiesOf(GameObject& original);
    // Makes copies of the pooled template `original` until `count` of them exist, straight into the
    // pool, so that the first burst of a fight reuses them instead of making its own. They run no
    // hook and touch no scene until they are taken, so preparing them changes nothing in a game.
    void PrewarmPool(GameObject& original, size_t count);
    // Copies of a pooled template that exist, in use or kept (for tests and benchmarks).
    size_t PooledCopies(const GameObject& original) const;
    size_t PooledCopiesKept(const GameObject& original) const;

    // Destroys an object (with its children) or a component at the end of this frame, or after
    // `delay` seconds of scaled time.
    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(GameObject* go);
    void DontDestroyOnLoad(GameObject* go);

    // Searches the active, then the persistent scene.
    GameObject* Find(const std::string& path, bool includeInactive = true);

    void AddSystem(EngineSystem* system);
    // A system whose BeginFrame runs before every other one, the event system included: what it
    // feeds the input reaches this frame's widgets as the platform's own events would.
    void AddInputFeeder(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // A subsystem this engine owns for its whole life (the render world, the audio mixer), made
    // on first use from the engine; it outlives every scene, so teardown hooks may still reach it.
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

    // The replay that records or feeds the input of every step, whoever runs it; null for none.
    void SetTape(InputTape* tape) { tape_ = tape; }
    InputTape* Tape() const { return tape_; }

    // Runs one frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    // Runs one frame of the configured headless step.
    void Step() { Step(config_.frameStep); }
    void RunFrames(int n) {
        for (int i = 0; i < n && !quitRequested_; ++i) Step();
    }
    void RunSeconds(float seconds);

    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    // The player closed the window (or the system asked the app to end): the game may ask first.
    // Without onCloseRequested the game quits at once.
    void RequestClose();
    // Wired where the scenes are built (the quit question of the scene switcher).
    std::function<void()> onCloseRequested;
    int ExitCode() const { return exitCode_; }

    // Used by GameObject and Component.
    void OnComponentAttached(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    size_t LiveComponentCount() const { return liveComponents_; }

private:
    friend class SceneManager;
    friend class Scene;
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    void RunStarts();
    // A place in a frame-hook list; stale once the component went back to its pool.
    struct HookEntry {
        Component* component;
        uint32_t generation;
    };
    template <class Fn>
    void ForEachBehaviour(const std::vector<HookEntry>& list, Fn fn);
    void ProcessDestruction();
    void CompactDead();
    void DestroyNow(GameObject* go);
    void Retire(GameObject* g);
    void KeepPooled(Scene& scene);
    void Adopt(ObjectPool& pool, GameObject* copy);
    GameObject* Reuse(ObjectPool& pool, Scene& into, Transform* parent);
    bool Fits(const PooledCopy& copy, const ObjectPool& pool);
    void Discard(PooledCopy* copy);
    void RemoveComponentNow(Component* c);
    void Forget(Component* c);
    GameObject* CloneTree(const GameObject& src, Scene& into, Transform* parent, CloneContext& ctx);
    // A copy of `original` under `parent` in `into`: a pooled one taken back when it has a pool,
    // else a fresh clone (which joins the pool). Its lifecycle has not run yet.
    GameObject* CopyOf(const GameObject& original, Scene& into, Transform* parent);
    void RunLifecycleTree(GameObject* go);
    void CallSafely(Component& c, void (Component::*hook)(), const char* what);

    EngineConfig config_;
    std::shared_ptr<LocalClock> clock_;
    std::shared_ptr<DeviceServices> device_;
    std::unique_ptr<Scene> persistent_, templates_, active_;
    size_t liveComponents_ = 0;
    // The behaviours that override each frame hook, in the order they were created.
    std::vector<HookEntry> fixedUpdaters_, updaters_, lateUpdaters_;
    bool deadSinceCompact_ = false;
    // Places left in the hook lists by pooled components that went back: dropped in one pass once
    // they outnumber the live ones, not in every frame that returns shots to their pool.
    size_t staleHooks_ = 0;
    // The pools, the inert scene their kept objects belong to, discarded copies to be freed once
    // the hook lists forget them, and scratch lists that keep taking and giving back allocation-free.
    std::vector<std::unique_ptr<ObjectPool>> pools_;
    std::unique_ptr<Scene> pooled_;
    std::vector<std::unique_ptr<PooledCopy>> discarded_;
    std::vector<GameObject*> treeScratch_;
    std::vector<GameObject*> destroyScratch_;
    int destroyDepth_ = 0;
    // While a queue of destructions is worked through, dead roots stay in their scene's list and
    // leave it in one pass at the end: removing each on its own costs the length of the list.
    bool destroyBatch_ = false;
    std::vector<Handle<Component>> pendingStart_;
    struct DelayedDestroy {
        Handle<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<EngineSystem*> systems_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool tearingDown_ = false;
    Physics* physics_ = nullptr;  // the Physics service, once made
    InputTape* tape_ = nullptr;
    size_t inputFeeders_ = 0;
};
