/*
 * Connects a component to its owning object and, through it, to the engine, which does the actual
 * switching and routine work. Most calls tolerate a component without an owner.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
Engine& Component::engine() const {
    // Needs an owner; the methods below check for one before calling this.
    return gameObject_->engine();
}
Scene* Component::scene() const {
    return gameObject_ ? gameObject_->scene : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Until registration only the flag changes.
    if (!gameObject_ || !registered_) return;
    if (value && gameObject_->activeInHierarchy()) engine().ActivateComponent(*this);
    else if (!value) engine().DeactivateComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The enabled flag is not consulted: a disabled component on an active object may start
    // routines. A refused routine is dropped and an empty handle returned.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->scene->IsInert()) {
        Log::Warning(std::string("routine not started: ") + TypeName() + " on inactive object " +
                     (gameObject_ ? gameObject_->name : "?"));
        return {};
    }
    return engine().routines.Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (gameObject_) engine().routines.Stop(handle);
}

void Component::StopAllCoroutines() {
    if (gameObject_) engine().routines.StopAll(this);
}
