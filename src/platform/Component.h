#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks: Awake when the
// component first becomes active, OnEnable/OnDisable as it is switched, Start before its first
// update, Update each frame, FixedUpdate each physics step, LateUpdate after the frame's updates,
// OnDestroy when it is removed. Frame routines started on a component end with it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

class GameObject;
class Transform;
class Engine;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    // Copies keep configuration only; runtime state (owner, routines, lifecycle) starts fresh.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Each concrete component returns a copy of itself (see NW_COMPONENT).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Engine use (pooled objects): becomes, in place, a fresh copy of `original`, a component of
    // the same type, exactly as CloneComponent would make it, keeping its object and identity.
    virtual void RebuildAsCopyOf(const Component& original) = 0;
    // Whether RebuildAsCopyOf makes this very type (a subclass that does not declare itself with
    // NW_COMPONENT would be rebuilt as its base).
    virtual bool RebuildsAsItself() const = 0;
    virtual const char* TypeName() const = 0;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Engine& engine() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine on this component; it runs up to its first wait at once.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Which optional hooks this type overrides; lets the engine skip empty calls.
    virtual bool WantsUpdate() const { return true; }
    // True for types that override OnBecameVisible/OnBecameInvisible: only renderers of objects
    // with such a component are tested against the camera every frame.
    virtual bool WantsVisibility() const { return false; }
    // Which of FixedUpdate, Update and LateUpdate the type overrides (FrameHook bits), worked out
    // by NW_COMPONENT; the frame loop calls each hook only on components that have it.
    enum FrameHook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    virtual unsigned FrameHooks() const { return kFixedUpdate | kUpdate | kLateUpdate; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    template <class T>
    friend void RebuildComponentAsCopy(T& self, const T& original);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyQueued_ = false;
    bool registered_ = false;
    // Moves when a pooled component goes back to its pool: the frame-hook lists still hold its old
    // place, which is skipped from then on (a reused copy takes a new place at the end).
    uint32_t hookGeneration_ = 0;
};

// The copy constructor run again in place (the identity token carried over through the active
// CloneContext, see RebuildAsCopyOf), so a reused component starts exactly as a new copy does.
template <class T>
void RebuildComponentAsCopy(T& self, const T& original) {
    GameObject* owner = self.gameObject_;
    const uint32_t hooks = self.hookGeneration_;
    if (CloneContext* ctx = CloneContext::Active()) ctx->ReuseIdentity(self.GiveUpLife());
    if constexpr (requires { self.GiveBuffers(self.TakeBuffers()); }) {
        // Storage a new copy would grow again (particles, trail points) is kept, emptied.
        auto buffers = self.TakeBuffers();
        std::destroy_at(&self);
        std::construct_at(&self, original);
        self.GiveBuffers(std::move(buffers));
    } else {
        std::destroy_at(&self);
        std::construct_at(&self, original);
    }
    self.gameObject_ = owner;
    self.hookGeneration_ = hooks;
}

// Declares the copy and type-name hooks of a concrete component class.
#define NW_COMPONENT(Class)                                                       \
public:                                                                           \
    std::unique_ptr<Component> CloneComponent() const override {                  \
        return std::make_unique<Class>(*this);                                    \
    }                                                                             \
    void RebuildAsCopyOf(const Component& original) override {                    \
        RebuildComponentAsCopy(*this, static_cast<const Class&>(original));       \
    }                                                                             \
    bool RebuildsAsItself() const override {                                      \
        return typeid(*this) == typeid(Class);                                    \
    }                                                                             \
    const char* TypeName() const override {                                       \
        return #Class;                                                            \
    }                                                                             \
    unsigned FrameHooks() const override {                                        \
        using Plain = void (Component::*)();                                      \
        return (std::is_same_v<decltype(&Class::FixedUpdate), Plain> ? 0u : 1u) | \
               (std::is_same_v<decltype(&Class::Update), Plain> ? 0u : 2u) |      \
               (std::is_same_v<decltype(&Class::LateUpdate), Plain> ? 0u : 4u);   \
    }                                                                             \
                                                                                  \
private:
