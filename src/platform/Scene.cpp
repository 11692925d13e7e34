/*
 * Owns a set of game objects and tracks which of them sit at the top of the hierarchy. objects_
 * holds the ownership while roots_ holds plain pointers, so the two must stay in step when an
 * object is created, moved to another scene or destroyed. Lookup by name walks down from the
 * roots, and teardown destroys objects through the engine before their memory is released.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <functional>

#include "platform/Engine.h"
#include "platform/GameObject.h"

Scene::Scene(Engine& engine, std::string name, int buildIndex, bool inert)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), inert_(inert) {}

Scene::~Scene() {
    Clear();
}

// A parent in another scene decides where the object goes, so parent and child share one owner.
GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    if (parent && parent->gameObject()->scene != this) return parent->gameObject()->scene->CreateObject(name, parent);
    auto owned = std::make_unique<GameObject>(name, this);
    GameObject* go = owned.get();
    objects_.push_back(std::move(owned));
    go->AddComponent<Transform>();
    Transform* t = go->transform();
    // Linked by hand rather than through SetParent, so no world pose is preserved and
    // OnHierarchyChanged is not called.
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        roots_.push_back(t);
    }
    go->lastActiveInHierarchy_ = go->activeInHierarchy();
    return go;
}

void Scene::AddRoot(Transform* t) {
    if (std::find(roots_.begin(), roots_.end(), t) == roots_.end()) roots_.push_back(t);
}

void Scene::RemoveRoot(Transform* t) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end());
}

// The test reads each root's game object, so this has to run before the dead objects are freed.
void Scene::DropDeadRoots() {
    if (!deadRoots_) return;
    deadRoots_ = false;
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](Transform* t) { return !t->gameObject()->IsAlive(); }),
                 roots_.end());
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> out = std::move(*it);
            objects_.erase(it);
            return out;
        }
    }
    return nullptr;
}

// A root that already has a parent leaves both root lists alone; SetParent relies on this by
// linking the new parent before it calls here.
void Scene::MoveSubtreeTo(GameObject* root, Scene& other) {
    if (&other == this) return;
    if (!root->transform()->GetParent()) {
        RemoveRoot(root->transform());
        other.AddRoot(root->transform());
    }
    std::function<void(GameObject*)> move = [&](GameObject* g) {
        if (auto owned = Release(g)) other.objects_.push_back(std::move(owned));
        g->scene = &other;
        for (Transform* c : g->transform()->Children()) move(c->gameObject());
    };
    move(root);
}

GameObject* Scene::Find(const std::string& path, bool includeInactive) const {
    auto usable = [&](GameObject* g) { return g && (includeInactive || g->activeInHierarchy()); };
    size_t slash = path.find('/');
    if (slash != std::string::npos) {
        // "A/B/C" splits into "A" and "B/C": the first part picks a starting object, and
        // Transform::Find follows the rest.
        std::string first = path.substr(0, slash);
        std::string rest = path.substr(slash + 1);
        for (Transform* r : roots_) {
            if (r->gameObject()->name != first || !r->gameObject()->IsAlive()) continue;
            Transform* t = r->Find(rest);
            if (t && usable(t->gameObject())) return t->gameObject();
        }
        // Also allow a path that starts below the roots.
        for (auto& o : objects_) {
            if (o->name != first || !o->IsAlive()) continue;
            Transform* t = o->transform()->Find(rest);
            if (t && usable(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }
    // Depth first, parent before children. A match that is inactive when only active ones are
    // wanted does not end the search.
    std::function<GameObject*(Transform*)> dfs = [&](Transform* t) -> GameObject* {
        if (t->gameObject()->name == path && usable(t->gameObject())) return t->gameObject();
        for (Transform* c : t->Children())
            if (GameObject* g = dfs(c)) return g;
        return nullptr;
    };
    for (Transform* r : roots_)
        if (r->gameObject()->IsAlive())
            if (GameObject* g = dfs(r)) return g;
    return nullptr;
}

void Scene::Clear() {
    // Walks a copy, so changes to roots_ during destruction cannot upset the loop.
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots) engine_.DestroyNow(r->gameObject());
    engine_.CompactDead();
    engine_.KeepPooled(*this);
    objects_.clear();
    roots_.clear();
}
