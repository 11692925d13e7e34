/*
 * Owns the components of a scene object and spreads changes of its active state down the tree.
 * Attach links a component to the object, then hands it to the engine. SetActive and
 * OnHierarchyChanged both end in PropagateActive, which stores the new state, switches the
 * components, then recurses into the children.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"

GameObject::GameObject(std::string n, Scene* s) : name(std::move(n)), scene(s) {}

GameObject::~GameObject() {
    // Components go first, in reverse order, so the Transform outlives the others.
    while (!components_.empty()) {
        // A component's destructor may still look its neighbours up.
        ComponentsChanged();
        components_.pop_back();
    }
}

Engine& GameObject::engine() const {
    return scene->engine();
}

bool GameObject::activeInHierarchy() const {
    if (!transform_) return activeSelf_;
    for (const Transform* t = transform_; t; t = t->GetParent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    // The first Transform attached stays the object's transform; a later one does not replace it.
    if (!transform_) transform_ = dynamic_cast<Transform*>(raw);
    components_.push_back(std::move(c));
    ComponentsChanged();
    engine().OnComponentAttached(*raw);
    return raw;
}

void GameObject::SetLayer(int value) {
    if (value == layer_) return;
    layer_ = value;
    // Rays pick colliders by their object's layer.
    for (auto& c : components_)
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->Edited();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool before = activeInHierarchy();
    activeSelf_ = value;
    const bool after = activeInHierarchy();
    // Under an inactive parent both reads give false, so only the flag changes and no component
    // hears of it.
    if (before != after) PropagateActive(after);
}

void GameObject::OnHierarchyChanged() {
    const bool now = activeInHierarchy();
    if (now != lastActiveInHierarchy_) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    lastActiveInHierarchy_ = nowActive;
    if (!scene->IsInert()) {
        Engine& e = engine();
        // Indexed, with the size read anew each pass, so a hook that attaches a component does not
        // break the loop.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->registered_) continue;
            if (nowActive) {
                e.ActivateComponent(*c);
            } else {
                e.DeactivateComponent(*c);
                e.routines.StopAll(c);
            }
        }
    }
    // Copy: hooks may reparent children.
    std::vector<Transform*> children = transform_->Children();
    for (Transform* ch : children) {
        GameObject* g = ch->gameObject();
        // A child switched off by its own flag is inactive either way, so its subtree is left
        // alone.
        if (g->activeSelf_ && g->lastActiveInHierarchy_ != nowActive) g->PropagateActive(nowActive);
    }
}
