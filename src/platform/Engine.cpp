#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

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
    eventSystem = std::make_unique<EventSystem>(*this);
    AddSystem(eventSystem.get());
}

Engine::~Engine() {
    tearingDown_ = true;
    active_.reset();
    persistent_.reset();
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
    if (go->scene->IsInert()) return;
    if (dynamic_cast<Transform*>(&c)) return;  // no hooks to call
    c.registered_ = true;
    behaviours_.push_back(&c);
    const unsigned hooks = c.FrameHooks();
    if (hooks & Component::kFixedUpdate) fixedUpdaters_.push_back(&c);
    if (hooks & Component::kUpdate) updaters_.push_back(&c);
    if (hooks & Component::kLateUpdate) lateUpdaters_.push_back(&c);
    if (go->activeInHierarchy()) ActivateComponent(c);
}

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
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    CallSafely(c, &Component::OnDisable, "OnDisable");
}

void Engine::RunStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : batch) {
            Component* c = h.Get();
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            CallSafely(*c, &Component::Start, "Start");
        }
    }
}

template <class Fn>
void Engine::ForEachBehaviour(const std::vector<Component*>& list, Fn fn) {
    // Components registered by the hooks are appended and not started yet: this pass skips them.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->IsAlive() || !c->started_ || !c->enabled_ || !c->enabledCalled_) continue;
        fn(*c);
    }
}

void Engine::Step(float dt) {
    const float ud = std::clamp(dt, 0.0f, time.maximumDeltaTime);
    time.unscaledDeltaTime = ud;
    time.deltaTime = ud * time.timeScale;
    time.unscaledTime += ud;
    time.time += time.deltaTime;
    ++time.frameCount;

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    RunStarts();

    const double frameTime = time.time;
    const float frameDelta = time.deltaTime;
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
    input->EndFrame();
}

void Engine::RunSeconds(float seconds) {
    int frames = static_cast<int>(seconds / config_.frameStep + 0.5f);
    RunFrames(std::max(1, frames));
}

void Engine::Destroy(Object* target, float delay) {
    if (!target || !target->IsAlive()) return;
    if (delay > 0) {
        delayed_.push_back({Handle<Object>(target), time.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->destroyQueued_ || dynamic_cast<Transform*>(c)) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(target);
}

void Engine::DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    DestroyNow(go);
    CompactDead();
}

void Engine::DestroyNow(GameObject* go) {
    if (!go->IsAlive()) return;
    std::vector<GameObject*> all;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        all.push_back(g);
        for (Transform* c : g->transform()->Children()) collect(c->gameObject());
    };
    collect(go);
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
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            routines.StopAll(c.get());  // OnDestroy of a neighbour may have started one
            c->MarkDead();
            deadSinceCompact_ = true;
        }
        g->MarkDead();
        deadSinceCompact_ = true;
    }
    Transform* t = go->transform();
    if (Transform* p = t->parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), t), ch.end());
        t->parent_ = nullptr;
    } else if (destroyBatch_) {
        go->scene->deadRoots_ = true;
    } else {
        go->scene->RemoveRoot(t);
    }
}

void Engine::RemoveComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    DeactivateComponent(*c);
    routines.StopAll(c);
    if (c->awoken_) {
        c->awoken_ = false;
        CallSafely(*c, &Component::OnDestroy, "OnDestroy");
    }
    c->MarkDead();
    deadSinceCompact_ = true;
    routines.StopAll(c);
    for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->erase(std::remove(list->begin(), list->end(), c), list->end());
    c->gameObject()->listensCache_ = -1;
    auto& list = c->gameObject()->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Engine::ProcessDestruction() {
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
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue) {
            Object* o = h.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) RemoveComponentNow(c);
        }
    }
    destroyBatch_ = false;
    CompactDead();
}

void Engine::CompactDead() {
    // Only the engine ends objects and components; nothing to drop while none died.
    if (!deadSinceCompact_) return;
    deadSinceCompact_ = false;
    for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), [](Component* c) { return !c->IsAlive(); }),
                    list->end());
    for (Scene* s : {active_.get(), persistent_.get(), templates_.get()}) {
        if (!s) continue;
        // Before the objects go: the dead roots still point at them.
        s->DropDeadRoots();
        auto& objs = s->objects_;
        objs.erase(std::remove_if(objs.begin(), objs.end(), [](const auto& g) { return !g->IsAlive(); }), objs.end());
    }
}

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

Physics& Engine::physics() {
    if (!physics_) physics_ = &Service<Physics>();
    return *physics_;
}

void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
}
void Engine::AddInputFeeder(EngineSystem* system) {
    systems_.insert(systems_.begin(), system);
}
void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    std::unique_ptr<Scene> old = std::move(active_);
    if (old) old->Clear();
    active_ = std::move(scene);
}

GameObject* Engine::CloneTree(const GameObject& src, Scene& into, Transform* parent, CloneContext& ctx) {
    auto owned = std::make_unique<GameObject>(src.name, &into);
    GameObject* go = owned.get();
    into.objects_.push_back(std::move(owned));
    go->tag = src.tag;
    go->layer = src.layer;
    go->activeSelf_ = src.activeSelf_;
    ctx.Map(&src, go);
    for (auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->CloneComponent();
        copy->gameObject_ = go;
        go->listensCache_ = -1;
        ctx.Map(c.get(), copy.get());
        if (!go->transform_) go->transform_ = dynamic_cast<Transform*>(copy.get());
        go->components_.push_back(std::move(copy));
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
    std::vector<Transform*> children = go->transform_->Children();
    for (Transform* ch : children)
        if (ch->gameObject()->IsAlive()) RunLifecycleTree(ch->gameObject());
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    Scene& into = parent ? *parent->gameObject()->scene : *active_;
    glm::vec3 wp = original.transform_->GetPosition();
    glm::quat wr = original.transform_->GetRotation();
    GameObject* copy;
    {
        CloneContext ctx;
        copy = CloneTree(original, into, parent, ctx);
        ctx.Finish();
    }
    if (!parent) {
        copy->transform_->localPosition = wp;
        copy->transform_->localRotation = wr;
    }
    if (!into.IsInert()) RunLifecycleTree(copy);
    return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    Scene& into = parent ? *parent->gameObject()->scene : *active_;
    GameObject* copy;
    {
        CloneContext ctx;
        copy = CloneTree(original, into, parent, ctx);
        ctx.Finish();
    }
    copy->transform_->SetPosition(position);
    copy->transform_->SetRotation(rotation);
    if (!into.IsInert()) RunLifecycleTree(copy);
    return copy;
}
