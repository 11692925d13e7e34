#pragma once
// A node of a scene: a name, a tag, a layer (0-31), an active flag and a list of components,
// the first of which is always its Transform.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

class Scene;
class Engine;
struct ObjectPool;
struct PooledCopy;

class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Scene* scene = nullptr;

    // 0-31; rays select objects by it. A change reaches the physics world at its next look.
    int layer() const { return layer_; }
    void SetLayer(int value);

    Transform* transform() const { return transform_; }
    Engine& engine() const;
    bool CompareTag(const std::string& t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool IsDestroyQueued() const { return destroyQueued_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a ready-made component (e.g. a copy) and runs its lifecycle as for AddComponent.
    Component* Attach(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        // The interface looks the same few types up on every ancestor every frame, and a cast over
        // each component is dear: the last answers are kept until the component list changes.
        const std::type_info* want = &typeid(T);
        for (const FoundComponent& f : found_)
            if (f.type == want) return static_cast<T*>(f.component);
        T* hit = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                hit = t;
                break;
            }
        found_[foundNext_] = {want, hit};
        foundNext_ = (foundNext_ + 1) % kFoundComponents;
        return hit;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->Children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->GetParent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether a component of this object wants OnBecameVisible/OnBecameInvisible (kept until the
    // component list changes).
    bool ListensForVisibility() const {
        if (listensCache_ < 0) {
            listensCache_ = 0;
            for (auto& c : components_)
                if (c->WantsVisibility()) listensCache_ = 1;
        }
        return listensCache_ > 0;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->Children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    int layer_ = 0;
    void OnHierarchyChanged();
    void PropagateActive(bool nowActive);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool lastActiveInHierarchy_ = true;
    mutable signed char listensCache_ = -1;
    // GetComponent's last answers, by the type asked for (the cast result itself, so an interface
    // type works too); emptied with every change of the component list (ComponentsChanged).
    struct FoundComponent {
        const std::type_info* type = nullptr;
        void* component = nullptr;
    };
    static constexpr int kFoundComponents = 4;
    mutable FoundComponent found_[kFoundComponents];
    mutable int foundNext_ = 0;
    void ComponentsChanged() const {
        listensCache_ = -1;
        for (FoundComponent& f : found_) f = {};
    }
    // A template whose copies are reused (Engine::PoolCopiesOf).
    ObjectPool* pool_ = nullptr;
    // A copy made from such a template: its copy record and its place in the copied tree.
    PooledCopy* poolCopy_ = nullptr;
    int poolIndex_ = -1;
};
