/*
 * Runs the world frame by frame and manages the life of its objects, from creation and copying
 * through lifecycle hooks to destruction or reuse. Attaching a component registers it in the
 * frame-hook lists and queues its Start; Step works through both between fixed steps, tweens,
 * routines and systems. Destroy only queues, ProcessDestruction settles the queue near the frame's
 * end, and CompactDead then drops the dead from lists and scenes. Copies of pooled templates are
 * retired instead of freed, and Reuse rebuilds them. Hook lists hold plain pointers, so an entry
 * must leave them before its component is freed.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <typeinfo>

#include "platform/InputTape.h"
#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

// A template whose copies are reused, and one such copy: its objects in the order of the
// template's tree (depth first, children in sibling order), and the objects that went back.
struct ObjectPool {
    // A handle rather than a pointer, so that Fits can tell when the template is gone.
    Handle<GameObject> original;
    // Owns the record of each copy, whether it is in use or kept; kept only points into this list.
    std::vector<std::unique_ptr<PooledCopy>> copies;
    std::vector<PooledCopy*> kept;  // every part back: ready to be reused
};

struct PooledCopy {
    ObjectPool* pool = nullptr;
    // In the order Flatten gives. An object's poolIndex_ is its place here and in held, and Reuse
    // pairs the same place with the template's tree.
    std::vector<GameObject*> members;
    // Owned here while back in the pool; null while the object is in a scene.
    std::vector<std::unique_ptr<GameObject>> held;
    // Parts retired since the copy was last handed out; Retire counts it up and Reuse sets it back
    // to zero.
    size_t back = 0;
};

namespace {
// The template's tree, depth first with children in sibling order: the order CloneTree copies in.
void Flatten(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->Children()) Flatten(c->gameObject(), out);
}
}  // namespace

// The seed is read from config before config is moved into config_. That holds because random is
// declared before config_ in the class, and members are initialised in the order of declaration.
Engine::Engine(EngineConfig config)
    : random(config.seed),
      input(std::make_unique<Input>()),
      resources(Resources::DefaultRoot()),
      config_(std::move(config)),
      clock_(std::make_shared<SystemClock>()),
      device_(std::make_shared<RecordingDevice>()) {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1, false);
    templates_ = std::make_unique<Scene>(*this, "Templates", -1, true);
    active_ = std::make_unique<Scene>(*this, "Empty", -1, false);
    pooled_ = std::make_unique<Scene>(*this, "Pooled", -1, true);
    eventSystem = std::make_unique<EventSystem>(*this);
    AddSystem(eventSystem.get());
}

Engine::~Engine() {
    tearingDown_ = true;
    active_.reset();
    persistent_.reset();
    // Everything that went back to a pool has: the kept objects go with their pools, and the
    // hook lists, which may still name them, go first.
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pools_.clear();
    discarded_.clear();
    // Objects held by a pool have this scene as their scene, so it goes after the pools and the
    // discarded copies that own them.
    pooled_.reset();
    templates_.reset();
    routines.StopEverything();
    // Moved out first: a service's destructor may still look another one up.
    physics_ = nullptr;
    auto services = std::move(services_);
    services.clear();
}

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    Scene& s = parent ? *parent->gameObject()->scene : *active_;
    return s.CreateObject(name, parent);
}

GameObject* Engine::CreateTemplate(const std::string& name, Transform* parent) {
    return templates_->CreateObject(name, parent);
}

void Engine::OnComponentAttached(Component& c) {
    GameObject* go = c.gameObject();
    // Components in an inert scene are not registered: they enter no hook list, do not count as
    // live, and ActivateComponent turns them away.
    if (go->scene->IsInert()) return;
    if (dynamic_cast<Transform*>(&c)) return;  // no hooks to call
    c.registered_ = true;
    ++liveComponents_;
    // The places in the hook lists are taken before Awake runs, so components that Awake creates
    // stand behind this one and run after it.
    const unsigned hooks = c.FrameHooks();
    const HookEntry entry{&c, c.hookGeneration_};
    if (hooks & Component::kFixedUpdate) fixedUpdaters_.push_back(entry);
    if (hooks & Component::kUpdate) updaters_.push_back(entry);
    if (hooks & Component::kLateUpdate) lateUpdaters_.push_back(entry);
    if (go->activeInHierarchy()) ActivateComponent(c);
}

// A hook that throws is logged and the frame goes on. Callers change their flags before the call,
// so a failed hook is not tried again: a component whose Awake threw still gets OnEnable.
void Engine::CallSafely(Component& c, void (Component::*hook)(), const char* what) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.gameObject()->name +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " failed");
    }
}

void Engine::ActivateComponent(Component& c) {
    if (!c.registered_ || !c.IsAlive()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        CallSafely(c, &Component::Awake, "Awake");
    }
    // Awake may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject()->activeInHierarchy()) {
        c.enabledCalled_ = true;
        CallSafely(c, &Component::OnEnable, "OnEnable");
        // A component disabled and enabled again before its Start is queued twice. RunStarts skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

// Pairs each OnDisable with an earlier OnEnable. The flag is cleared before the hook, so a hook
// that leads back here does not run OnDisable a second time.
void Engine::DeactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    CallSafely(c, &Component::OnDisable, "OnDisable");
}

void Engine::RunStarts() {
    // Start hooks may create objects that queue more Starts. Each batch is moved out before it is
    // walked, and the loop goes on until no new ones come, so those start in the same call.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : batch) {
            Component* c = h.Get();
            // A component that is inactive now is dropped, not kept waiting: started_ stays false,
            // so ActivateComponent queues it again when it is next enabled.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            CallSafely(*c, &Component::Start, "Start");
        }
    }
}

template <class Fn>
void Engine::ForEachBehaviour(const std::vector<HookEntry>& list, Fn fn) {
    // Components registered by the hooks are appended and not started yet: this pass skips them.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i].component;
        // A component reused before the list was compacted stands in it twice, with its old and
        // its new generation. Without this check its hook would run twice in one pass.
        if (list[i].generation != c->hookGeneration_) continue;  // gone back to its pool
        if (!c->IsAlive() || !c->started_ || !c->enabled_ || !c->enabledCalled_) continue;
        fn(*c);
    }
}

void Engine::Step(float dt) {
    if (tape_) tape_->StepBegins(*this);
    // A negative dt counts as zero and a long one is cut, for unscaled time too. With a maximum of
    // 0.1 and a time scale of 0.5, a dt of 2 gives an unscaled delta of 0.1 and a scaled one of
    // 0.05.
    const float ud = std::clamp(dt, 0.0f, time.maximumDeltaTime);
    time.unscaledDeltaTime = ud;
    time.deltaTime = ud * time.timeScale;
    time.unscaledTime += ud;
    time.time += time.deltaTime;
    ++time.frameCount;

    for (size_t i = 0; i < systems_.size(); ++i) {
        // The input feeders come first; what is fed after them is fed during the frame.
        if (i == inputFeeders_ && tape_) tape_->FeedersDone();
        systems_[i]->BeginFrame();
    }
    // With feeders only, or no systems at all, the loop never reaches the index where it would
    // tell the tape, so it is told here.
    if (tape_ && inputFeeders_ >= systems_.size()) tape_->FeedersDone();
    RunStarts();

    // The fixed steps put their own values in time.time and time.deltaTime, so the frame's values
    // are saved here and put back after each step.
    const double frameTime = time.time;
    const float frameDelta = time.deltaTime;
    // Runs the steps that fit into the frame time and leaves the rest for later frames. With a
    // step of 0.02, fixedTime 0 and frame time 0.05, steps run at 0.02 and 0.04, and 0.01 is
    // carried over. The small tolerance keeps rounding from pushing a step that is just due into
    // the next frame; a step of zero would never end the loop, hence the first test.
    while (time.fixedDeltaTime > 0 && time.fixedTime + time.fixedDeltaTime <= frameTime + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        time.time = time.fixedTime;
        time.deltaTime = time.fixedDeltaTime;
        ForEachBehaviour(fixedUpdaters_,
                         [this](Component& c) { CallSafely(c, &Component::FixedUpdate, "FixedUpdate"); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(time.fixedDeltaTime);
        ++time.fixedStepCount;
        routines.ResumeFixedStep();
        time.inFixedStep = false;
        time.time = frameTime;
        time.deltaTime = frameDelta;
        // Objects made during this step get their Start before the next step, since
        // ForEachBehaviour skips components not yet started. The frame's time is already back, so
        // Start sees that and not the step's.
        RunStarts();
    }

    ForEachBehaviour(updaters_, [this](Component& c) { CallSafely(c, &Component::Update, "Update"); });
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    routines.ResumeFrame();
    ForEachBehaviour(lateUpdaters_, [this](Component& c) { CallSafely(c, &Component::LateUpdate, "LateUpdate"); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateFrame();
    routines.ResumeEndOfFrame();

    ProcessDestruction();
    scenes.Process();
    if (tape_) tape_->FrameEnds(*this);
    input->EndFrame();
    if (tape_) tape_->StepEnds(*this);
}

void Engine::RequestClose() {
    // The game may ask first: a replay closes again where the recording was closed.
    if (tape_ && tape_->recording()) tape_->NoteClose();
    if (onCloseRequested) onCloseRequested();
    else RequestQuit(0);
}

// Rounds to the nearest whole frame and runs at least one. At 60 frames a second 0.5 seconds is 30
// frames, while 0.001 seconds rounds to zero and is raised to one.
void Engine::RunSeconds(float seconds) {
    int frames = static_cast<int>(seconds / config_.frameStep + 0.5f);
    RunFrames(std::max(1, frames));
}

void Engine::Destroy(Object* target, float delay) {
    if (!target || !target->IsAlive()) return;
    // The delay counts in scaled time, so it stands still while the time scale is zero.
    // destroyQueued_ is not set yet, so an object with a pending delay can still be destroyed
    // earlier.
    if (delay > 0) {
        delayed_.push_back({Handle<Object>(target), time.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        // A Transform cannot be destroyed on its own, as the object's place in the tree depends on
        // it. The request is ignored.
        if (c->destroyQueued_ || dynamic_cast<Transform*>(c)) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(target);
}

// Skips the queue: the hooks run during the call, and CompactDead then frees the dead objects.
// Plain pointers to an unpooled target must not be used afterwards.
void Engine::DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    DestroyNow(go);
    CompactDead();
}

// Ends a whole tree in passes: OnDisable everywhere, then OnDestroy with the systems told object
// by object, then the cut from the parent, and only then are parts marked dead or retired. During
// the hooks every part can therefore still reach the others as live objects.
void Engine::DestroyNow(GameObject* go) {
    if (!go->IsAlive()) return;
    // Hooks may destroy more at once: only the outermost call uses the kept list.
    std::vector<GameObject*> nested;
    std::vector<GameObject*>& all = destroyDepth_ == 0 ? destroyScratch_ : nested;
    ++destroyDepth_;
    all.clear();
    Flatten(go, all);
    for (GameObject* g : all)
        for (size_t i = 0; i < g->components_.size(); ++i) DeactivateComponent(*g->components_[i]);
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            routines.StopAll(c);
            if (c->awoken_) {
                c->awoken_ = false;
                CallSafely(*c, &Component::OnDestroy, "OnDestroy");
            }
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDestroying(*g);
    }
    Transform* t = go->transform();
    // Parent and scene are read after the hooks, which may have moved the object.
    const bool root = !t->parent_;
    if (Transform* p = t->parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), t), ch.end());
        t->parent_ = nullptr;
        t->PoseChanged();
    }
    Scene* scene = go->scene;
    for (GameObject* g : all) {
        // A pooled part is retired instead of marked dead and does not set deadSinceCompact_, so a
        // frame that only returns copies to their pools needs no sweep of the scenes.
        if (g->poolCopy_) {
            Retire(g);
            continue;
        }
        for (auto& c : g->components_) {
            routines.StopAll(c.get());  // OnDestroy of a neighbour may have started one
            if (c->registered_) --liveComponents_;
            c->registered_ = false;
            c->MarkDead();
            deadSinceCompact_ = true;
        }
        g->MarkDead();
        deadSinceCompact_ = true;
    }
    // A pooled root leaves the list at once, even in a batch. Retiring alone does not make
    // CompactDead reach DropDeadRoots, so the old entry could still be there when Reuse adds the
    // revived root, which would then be listed twice.
    if (root && go->poolCopy_) {
        // Recent roots are near the end.
        auto& roots = scene->roots_;
        for (size_t i = roots.size(); i-- > 0;)
            if (roots[i] == t) {
                roots.erase(roots.begin() + static_cast<long>(i));
                break;
            }
    } else if (root) {
        if (destroyBatch_) scene->deadRoots_ = true;
        else scene->RemoveRoot(t);
    }
    all.clear();
    --destroyDepth_;
}

// Puts one part back and hands the copy to kept when the last part is in. If a copy has three
// parts and one was let go, destroying the other two brings back to 2; the copy becomes reusable
// only when the third is destroyed.
void Engine::Retire(GameObject* g) {
    PooledCopy& copy = *g->poolCopy_;
    for (auto& c : g->components_) {
        routines.StopAll(c.get());  // OnDestroy of a neighbour may have started one
        if (c->registered_) {
            --liveComponents_;
            const unsigned hooks = c->FrameHooks();
            staleHooks_ += ((hooks & Component::kFixedUpdate) ? 1u : 0u) + ((hooks & Component::kUpdate) ? 1u : 0u) +
                           ((hooks & Component::kLateUpdate) ? 1u : 0u);
        }
        c->registered_ = false;
        // Makes the component's entries in the hook lists stale without searching for them.
        // CompactDead drops them later, guided by the count in staleHooks_.
        ++c->hookGeneration_;
        c->Retire();
    }
    g->Retire();
    // A part whose parent is not of its own copy leaves that parent (a flash that stuck to a hull);
    // parts keep their links to each other, which are made again on reuse anyway.
    Transform* t = g->transform();
    if (Transform* p = t->parent_; p && p->gameObject()->poolCopy_ != g->poolCopy_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), t), ch.end());
        t->parent_ = nullptr;
        t->PoseChanged();
    }
    // The object stays in its scene's list, as an object that is not alive, until it is reused.
    if (++copy.back == copy.members.size()) copy.pool->kept.push_back(&copy);
}

void Engine::KeepPooled(Scene& scene) {
    // A scene that goes frees its objects: the ones back in a pool move to the pool instead.
    for (auto& owned : scene.objects_) {
        GameObject* g = owned.get();
        if (!g || !g->poolCopy_ || g->IsAlive()) continue;
        // Reuse looks for part i in held[i], so the slot must be the part's own index. The scene's
        // slot is left null.
        g->poolCopy_->held[static_cast<size_t>(g->poolIndex_)] = std::move(owned);
        g->scene = pooled_.get();
    }
}

// Takes one component off a living object and frees it here. On a pooled copy this leaves fewer
// components than the template has, so Fits normally rejects the copy later and it is discarded.
void Engine::RemoveComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    DeactivateComponent(*c);
    routines.StopAll(c);
    if (c->awoken_) {
        c->awoken_ = false;
        CallSafely(*c, &Component::OnDestroy, "OnDestroy");
    }
    c->MarkDead();
    if (c->registered_) --liveComponents_;
    c->registered_ = false;
    deadSinceCompact_ = true;
    routines.StopAll(c);
    // The component is freed at the end of this method, so its entries have to go now: CompactDead
    // reads through the pointer in each entry.
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), [c](const HookEntry& e) { return e.component == c; }),
                    list->end());
    c->gameObject()->ComponentsChanged();
    auto& list = c->gameObject()->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Engine::ProcessDestruction() {
    // Drops delays whose target is already gone and hands those now due to Destroy, which queues
    // them for the rounds below. A delay of 2 asked for at time 5 falls due in the first frame
    // whose time reaches 7.
    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].target) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (delayed_[i].at <= time.time) {
            Object* o = delayed_[i].target.Get();
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
            Destroy(o, 0);
        } else {
            ++i;
        }
    }
    // Destruction hooks may destroy more; settle them in the same frame, within reason.
    destroyBatch_ = true;
    // Each round takes the queue as it stands, and what its hooks destroy forms the next round.
    // After 16 rounds the remainder stays queued for the next frame, so hooks that keep destroying
    // new objects cannot hang this one.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue) {
            Object* o = h.Get();
            // An earlier entry may have ended this one already, as when a parent and its child are
            // both queued.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) RemoveComponentNow(c);
        }
    }
    destroyBatch_ = false;
    CompactDead();
}

void Engine::CompactDead() {
    // Only the engine ends objects and components; nothing to drop while none died. Pooled parts
    // going back leave stale places only, dropped here once there are many.
    const size_t hookPlaces = fixedUpdaters_.size() + updaters_.size() + lateUpdaters_.size();
    // With 300 stale entries, a total of 500 places is compacted because 600 exceeds 500, but a
    // total of 700 waits. The floor of 256 keeps short lists from being rebuilt often.
    const bool manyStale = staleHooks_ > 256 && staleHooks_ * 2 > hookPlaces;
    if (!deadSinceCompact_ && !manyStale) return;
    const bool freeObjects = deadSinceCompact_;
    deadSinceCompact_ = false;
    staleHooks_ = 0;
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const HookEntry& e) {
                                       return e.generation != e.component->hookGeneration_ || !e.component->IsAlive();
                                   }),
                    list->end());
    // The hook lists no longer name the discarded copies' components.
    discarded_.clear();
    if (!freeObjects) return;
    for (Scene* s : {active_.get(), persistent_.get(), templates_.get()}) {
        if (!s) continue;
        // Before the objects go: the dead roots still point at them.
        s->DropDeadRoots();
        auto& objs = s->objects_;
        // Pooled objects that went back stay, to be reused.
        objs.erase(std::remove_if(objs.begin(), objs.end(),
                                  [](const auto& g) { return !g || (!g->IsAlive() && !g->poolCopy_); }),
                   objs.end());
    }
}

// Moves the whole tree that go belongs to, starting at its root, and not just go. Objects in inert
// scenes or already persistent are left alone.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform()->Root()->gameObject();
    if (root->scene == persistent_.get() || root->scene->IsInert()) return;
    root->scene->MoveSubtreeTo(root, *persistent_);
}

GameObject* Engine::Find(const std::string& path, bool includeInactive) {
    if (GameObject* g = active_->Find(path, includeInactive)) return g;
    return persistent_->Find(path, includeInactive);
}

// Service searches a map by type, so the pointer is remembered after the first call. The
// destructor clears it before the services go.
Physics& Engine::physics() {
    if (!physics_) physics_ = &Service<Physics>();
    return *physics_;
}

// Systems are not owned: a system has to be removed before it is destroyed, or the next Step calls
// through a dangling pointer.
void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
}
// Feeders fill the front of systems_ and inputFeeders_ is their number, which Step uses to find
// where they end. Adding A and then B gives B, A, then the rest, with a count of 2, so the feeder
// added last runs first.
void Engine::AddInputFeeder(EngineSystem* system) {
    systems_.insert(systems_.begin(), system);
    ++inputFeeders_;
}
void Engine::RemoveSystem(EngineSystem* system) {
    auto at = std::find(systems_.begin(), systems_.end(), system);
    if (at == systems_.end()) return;
    // Only a place inside the front part belongs to a feeder; the count has to shrink with it, or
    // Step would take an ordinary system for one.
    if (static_cast<size_t>(at - systems_.begin()) < inputFeeders_) --inputFeeders_;
    systems_.erase(at);
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    std::unique_ptr<Scene> old = std::move(active_);
    // active_ is null while the old scene clears, which CompactDead allows for. The old scene
    // itself is freed on return, once the new one is in place.
    if (old) old->Clear();
    active_ = std::move(scene);
}

void Engine::PoolCopiesOf(GameObject& original) {
    if (original.pool_) return;
    auto pool = std::make_unique<ObjectPool>();
    pool->original = &original;
    original.pool_ = pool.get();
    pools_.push_back(std::move(pool));
}

void Engine::PrewarmPool(GameObject& original, size_t count) {
    ObjectPool* pool = original.pool_;
    if (!pool) return;
    // Copies in use count too: with 3 in use and a count of 8, five more are made.
    while (pool->copies.size() < count) {
        CloneContext ctx;
        GameObject* copy = CloneTree(original, *pooled_, nullptr, ctx);
        ctx.Finish();
        Adopt(*pool, copy);
        PooledCopy& record = *pool->copies.back();
        pooled_->RemoveRoot(copy->transform_);
        // As a copy that went back: every part retired and held by the pool.
        for (size_t i = 0; i < record.members.size(); ++i) {
            GameObject* g = record.members[i];
            for (auto& c : g->components_) {
                ++c->hookGeneration_;
                c->Retire();
            }
            g->Retire();
            // Ownership passes from the pooled scene to the record, the state Reuse expects of a
            // part that is not in any scene.
            record.held[i] = pooled_->Release(g);
        }
        record.back = record.members.size();
        pool->kept.push_back(&record);
    }
}

size_t Engine::PooledCopies(const GameObject& original) const {
    return original.pool_ ? original.pool_->copies.size() : 0;
}

size_t Engine::PooledCopiesKept(const GameObject& original) const {
    return original.pool_ ? original.pool_->kept.size() : 0;
}

// Has to run before the copy's hooks, which may rearrange its tree: only then is members[i] sure
// to be the copy of the template's object i.
void Engine::Adopt(ObjectPool& pool, GameObject* copy) {
    auto record = std::make_unique<PooledCopy>();
    record->pool = &pool;
    Flatten(copy, record->members);
    record->held.resize(record->members.size());
    for (size_t i = 0; i < record->members.size(); ++i) {
        record->members[i]->poolCopy_ = record.get();
        record->members[i]->poolIndex_ = static_cast<int>(i);
    }
    pool.copies.push_back(std::move(record));
}

// Compares the number of objects and, object by object, the types and order of components. Parent
// links are not compared, since Reuse sets them anew from the template. It reads the template as
// it is now, so a template changed after its copies were made rejects them.
bool Engine::Fits(const PooledCopy& copy, const ObjectPool& pool) {
    const GameObject* original = pool.original.Get();
    if (!original) return false;
    treeScratch_.clear();
    Flatten(const_cast<GameObject*>(original), treeScratch_);
    if (treeScratch_.size() != copy.members.size()) return false;
    for (size_t i = 0; i < treeScratch_.size(); ++i) {
        const auto& want = treeScratch_[i]->components_;
        const auto& have = copy.members[i]->components_;
        if (want.size() != have.size()) return false;
        for (size_t j = 0; j < want.size(); ++j)
            if (const std::type_info& a = typeid(*want[j]), &b = typeid(*have[j]);
                (&a != &b && a != b) || !have[j]->RebuildsAsItself())
                return false;
    }
    return true;
}

void Engine::Discard(PooledCopy* copy) {
    ObjectPool& pool = *copy->pool;
    for (size_t i = 0; i < copy->members.size(); ++i) {
        // Without poolCopy_ a part still listed in a scene is swept by CompactDead like any dead
        // object. Parts in held are freed together with the record.
        copy->members[i]->poolCopy_ = nullptr;
        for (auto& c : copy->members[i]->components_) c->MarkDead();
        copy->members[i]->MarkDead();
    }
    for (auto it = pool.copies.begin(); it != pool.copies.end(); ++it)
        if (it->get() == copy) {
            // Freed at the next compaction: the hook lists may still name its components.
            discarded_.push_back(std::move(*it));
            pool.copies.erase(it);
            break;
        }
    deadSinceCompact_ = true;
}

GameObject* Engine::Reuse(ObjectPool& pool, Scene& into, Transform* parent) {
    PooledCopy* copy = nullptr;
    while (!pool.kept.empty() && !copy) {
        PooledCopy* candidate = pool.kept.back();
        pool.kept.pop_back();
        if (Fits(*candidate, pool)) copy = candidate;  // Fits leaves the template's tree in treeScratch_
        else Discard(candidate);
    }
    if (!copy) return nullptr;
    const std::vector<GameObject*>& from = treeScratch_;
    {
        CloneContext ctx;
        for (size_t i = 0; i < from.size(); ++i) {
            const GameObject& src = *from[i];
            GameObject* go = copy->members[i];
            // Objects and components are both mapped from original to copy, so that Finish, called
            // after the last part, can re-point references between parts whatever their order.
            ctx.Map(&src, go);
            go->name = src.name;
            go->tag = src.tag;
            go->layer_ = src.layer_;
            go->activeSelf_ = src.activeSelf_;
            go->destroyQueued_ = false;
            go->ComponentsChanged();
            go->Revive();
            Transform* t = go->transform_;
            // The child list keeps its storage through the rebuild.
            std::vector<Transform*> children = std::move(t->children_);
            children.clear();
            for (size_t j = 0; j < src.components_.size(); ++j) {
                Component* c = go->components_[j].get();
                c->RebuildAsCopyOf(*src.components_[j]);
                ctx.Map(src.components_[j].get(), c);
            }
            t->children_ = std::move(children);
            if (i == 0) {
                t->parent_ = parent;
            } else {
                // Depth first: the parent's copy is already placed.
                const Transform* srcParent = src.transform_->parent_;
                // For a tree of root, a, b under a, and c under root, c at index 3 passes b and a
                // and stops at index 0, so its parent is members[0].
                for (size_t k = i; k-- > 0;)
                    if (from[k]->transform_ == srcParent) {
                        t->parent_ = copy->members[k]->transform_;
                        break;
                    }
            }
            // Parts come in the template's order and each parent's child list was emptied on its
            // own earlier turn, so appending restores the sibling order.
            if (t->parent_) t->parent_->children_.push_back(t);
            else into.roots_.push_back(t);
            // Takes the part from the pool's hold or from the scene that still lists it. A part
            // already listed in this scene stays where it is, as adding it again would give it two
            // owners.
            if (copy->held[i]) {
                into.objects_.push_back(std::move(copy->held[i]));
            } else if (go->scene != &into) {
                if (std::unique_ptr<GameObject> owned = go->scene->Release(go))
                    into.objects_.push_back(std::move(owned));
            }
            go->scene = &into;
        }
        ctx.Finish();
    }
    copy->back = 0;
    return copy->members[0];
}

// Copies one object and then its children in the order Flatten uses, and runs no hooks. All levels
// share ctx, and the caller calls Finish once after the whole tree, as a reference may point to a
// part not copied yet.
GameObject* Engine::CloneTree(const GameObject& src, Scene& into, Transform* parent, CloneContext& ctx) {
    auto owned = std::make_unique<GameObject>(src.name, &into);
    GameObject* go = owned.get();
    into.objects_.push_back(std::move(owned));
    go->tag = src.tag;
    go->layer_ = src.layer_;
    go->activeSelf_ = src.activeSelf_;
    ctx.Map(&src, go);
    for (auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->CloneComponent();
        copy->gameObject_ = go;
        ctx.Map(c.get(), copy.get());
        if (!go->transform_) go->transform_ = dynamic_cast<Transform*>(copy.get());
        go->components_.push_back(std::move(copy));
        go->ComponentsChanged();
    }
    Transform* t = go->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        into.roots_.push_back(t);
    }
    for (Transform* ch : src.transform_->Children()) CloneTree(*ch->gameObject(), into, t, ctx);
    return go;
}

void Engine::RunLifecycleTree(GameObject* go) {
    go->lastActiveInHierarchy_ = go->activeInHierarchy();
    for (size_t i = 0; i < go->components_.size(); ++i) OnComponentAttached(*go->components_[i]);
    // Works on a copy of the child list, because the hooks of each child may change the tree while
    // it is walked.
    std::vector<Transform*> children = go->transform_->Children();
    for (Transform* ch : children)
        if (ch->gameObject()->IsAlive()) RunLifecycleTree(ch->gameObject());
}

GameObject* Engine::CopyOf(const GameObject& original, Scene& into, Transform* parent) {
    // Copies made into an inert scene bypass the pool: they run no lifecycle and would take a kept
    // copy out of use.
    const bool pooled = original.pool_ && !into.IsInert();
    if (pooled)
        if (GameObject* reused = Reuse(*original.pool_, into, parent)) return reused;
    CloneContext ctx;
    GameObject* copy = CloneTree(original, into, parent, ctx);
    ctx.Finish();
    if (pooled) Adopt(*original.pool_, copy);
    return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    Scene& into = parent ? *parent->gameObject()->scene : *active_;
    glm::vec3 wp = original.transform_->GetPosition();
    glm::quat wr = original.transform_->GetRotation();
    GameObject* copy = CopyOf(original, into, parent);
    if (!parent) {
        copy->transform_->SetLocalPosition(wp);
        copy->transform_->SetLocalRotation(wr);
    }
    // The lifecycle runs last, so Awake and OnEnable already see the final pose, parent and scene.
    if (!into.IsInert()) RunLifecycleTree(copy);
    return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    Scene& into = parent ? *parent->gameObject()->scene : *active_;
    GameObject* copy = CopyOf(original, into, parent);
    // Position and rotation are set in world space, also under a parent, and before the hooks run.
    copy->transform_->SetPosition(position);
    copy->transform_->SetRotation(rotation);
    if (!into.IsInert()) RunLifecycleTree(copy);
    return copy;
}
