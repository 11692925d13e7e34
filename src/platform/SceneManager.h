#pragma once
// Scenes registered by build index and name, loaded asynchronously. A load reaches progress 0.9
// and waits there while activation is held back; once allowed, the old scene is torn down at the
// end of a frame and the new one is built. Objects in the persistent scene stay alive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Engine;
class Scene;

struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    int priority = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&, Scene&)>;
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int buildIndex, const std::string& name, Builder builder);
    bool Exists(int buildIndex) const { return FindDef(buildIndex, "") != nullptr; }
    bool Exists(const std::string& name) const { return FindDef(-1, name) != nullptr; }
    std::vector<std::string> Names() const;

    // Empty result (and a log line) when no such scene is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the scene at once, replacing the active one (start-up and tests).
    bool LoadSceneNow(int buildIndex);
    bool LoadSceneNow(const std::string& name);

    // Advances pending loads; the engine calls it at the end of every frame.
    void Process();
    bool IsLoading() const { return !pending_.empty(); }

private:
    struct Def {
        int index;
        std::string name;
        Builder builder;
    };
    struct Pending {
        const Def* def;
        std::shared_ptr<AsyncOperation> op;
        int framesSeen = 0;
    };
    const Def* FindDef(int index, const std::string& name) const;
    std::shared_ptr<AsyncOperation> Queue(const Def* def);
    void Activate(const Def& def);

    Engine& engine_;
    std::vector<Def> defs_;
    std::vector<Pending> pending_;
};
