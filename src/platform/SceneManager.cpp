/*
 * Maps registered scene definitions to builders and makes one of them the active scene, either at
 * once or through a queue. A queued load hands the caller a shared operation, which Process moves
 * forward and the caller can hold back. Both routes end in Activate, which swaps the scene and
 * then fills it.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

// Queued loads point into defs_, and growing it can move its elements, so registration belongs
// before the first queued load.
void SceneManager::Register(int buildIndex, const std::string& name, Builder builder) {
    defs_.push_back({buildIndex, name, std::move(builder)});
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& d : defs_) out.push_back(d.name);
    return out;
}

// A negative index or an empty name switches that test off. With duplicates the first one
// registered wins.
const SceneManager::Def* SceneManager::FindDef(int index, const std::string& name) const {
    for (auto& d : defs_)
        if ((index >= 0 && d.index == index) || (!name.empty() && d.name == name)) return &d;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(const Def* def) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({def, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const Def* d = FindDef(buildIndex, "");
    if (!d) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    return Queue(d);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const Def* d = name.empty() ? nullptr : FindDef(-1, name);
    if (!d) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    return Queue(d);
}

// Bypasses the queue: loads already pending stay there and still activate later.
bool SceneManager::LoadSceneNow(int buildIndex) {
    const Def* d = FindDef(buildIndex, "");
    if (!d) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    Activate(*d);
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    const Def* d = name.empty() ? nullptr : FindDef(-1, name);
    if (!d) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    Activate(*d);
    return true;
}

void SceneManager::Activate(const Def& def) {
    // The new scene is installed before the builder runs, so ActiveScene() is already the one to
    // fill. Without a builder it stays empty.
    engine_.ReplaceActiveScene(std::make_unique<Scene>(engine_, def.name, def.index, false));
    if (def.builder) def.builder(engine_, engine_.ActiveScene());
}

void SceneManager::Process() {
    // Loads are served one at a time, in the order they were asked for.
    if (pending_.empty()) return;
    Pending& p = pending_.front();
    ++p.framesSeen;
    // The first call only raises progress from 0 to 0.9, so activation comes on the second call at
    // the earliest.
    if (p.op->progress < 0.9f) {
        p.op->progress = 0.9f;
        return;
    }
    // A load held back here also holds back those queued behind it.
    if (!p.op->allowSceneActivation) return;
    // Copied because p refers into pending_. The entry is erased before Activate, so a builder may
    // queue another load.
    Pending done = p;
    pending_.erase(pending_.begin());
    Activate(*done.def);
    done.op->progress = 1.0f;
    done.op->isDone = true;
}
