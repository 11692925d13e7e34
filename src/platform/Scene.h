#pragma once
// A set of game objects loaded together. The engine keeps the active scene, a persistent scene
// for objects that survive loads, and an inert template scene whose objects never run.
#include <memory>
#include <string>
#include <vector>

class Engine;
class GameObject;
class Transform;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex, bool inert);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // Objects of an inert scene (templates) get no lifecycle calls.
    bool IsInert() const { return inert_; }

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<Transform*>& MutableRoots() { return roots_; }
    // An object by path from a root ("Root/Child"); with a leading name only, the first object of
    // that name anywhere.
    GameObject* Find(const std::string& path, bool includeInactive = true) const;
    size_t ObjectCount() const { return objects_.size(); }
    // Destroys every object at once, running their destruction hooks.
    void Clear();

private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;
    void AddRoot(Transform* t);
    void RemoveRoot(Transform* t);
    // Removes the roots of destroyed objects in one pass (see Engine::destroyBatch_).
    void DropDeadRoots();
    void MoveSubtreeTo(GameObject* root, Scene& other);
    std::unique_ptr<GameObject> Release(GameObject* go);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool inert_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    bool deadRoots_ = false;
};
