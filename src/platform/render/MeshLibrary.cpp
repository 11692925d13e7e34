/*
 * Keeps one process-wide table of named meshes, generated on first use. Each public call takes the
 * lock, then makes sure the table is filled before touching it.
 */
#include "platform/render/MeshLibrary.h"

#include <map>
#include <mutex>

#include "platform/gen/MeshGenerator.h"

namespace {
struct Store {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const Mesh>> meshes;
    bool generated = false;
};
Store& TheStore() {
    static Store s;
    return s;
}
// The caller must hold the lock. It is not recursive, so the generator must not call back into
// MeshLibrary.
void EnsureGenerated(Store& s) {
    if (s.generated) return;
    s.generated = true;
    for (auto& [name, mesh] : MeshGenerator::BuildAll())
        s.meshes.emplace(name, std::make_shared<const Mesh>(std::move(mesh)));
}
}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::Get(const std::string& name) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> g(s.lock);
    EnsureGenerated(s);
    auto it = s.meshes.find(name);
    return it == s.meshes.end() ? nullptr : it->second;
}

void MeshLibrary::Register(const std::string& name, std::shared_ptr<const Mesh> mesh) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> g(s.lock);
    EnsureGenerated(s);
    // Replaces any mesh of that name; holders of the old pointer keep the old mesh alive.
    s.meshes[name] = std::move(mesh);
}

std::vector<std::string> MeshLibrary::Names() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> g(s.lock);
    EnsureGenerated(s);
    std::vector<std::string> out;
    // Names come out sorted, in map order.
    for (auto& kv : s.meshes) out.push_back(kv.first);
    return out;
}
