#pragma once
// The rigid-body world of an engine (Engine::physics()). It runs at the fixed step as an engine
// system: rigid bodies are moved and written back to their Transforms, static and kinematic
// colliders follow their Transforms, and trigger and collision callbacks are delivered in the
// order the colliders joined the world, so that a seeded run repeats exactly. Colliders and
// rigid bodies join when enabled and leave when disabled or destroyed (destruction takes effect
// at the end of the frame). Ray casts select layers by a 32-bit mask: bit n stands for layer n.
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Engine.h"
#include "platform/physics/RaycastHit.h"

class BulletWorld;
class Collider;
class Rigidbody;

class Physics : public EngineSystem {
public:
    static constexpr int32_t AllLayers = -1;

    explicit Physics(Engine& engine);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The nearest collider on the ray from `origin` along `direction` within `maxDistance`
    // whose object's layer is in `layerMask`. A collider that contains the origin is not hit.
    // Triggers are hit unless `hitTriggers` is false.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), int32_t layerMask = AllLayers,
                 bool hitTriggers = true);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                 float maxDistance = std::numeric_limits<float>::infinity(), int32_t layerMask = AllLayers,
                 bool hitTriggers = true);

    // The second Raycast for each of `count` origins along one direction (hits[i]), answered
    // together: the colliders near short rays that start close together (a ship's feelers) are
    // looked up once for all of them.
    void RaycastEach(const glm::vec3* origins, int count, const glm::vec3& direction, float maxDistance,
                     int32_t layerMask, bool* hits, bool hitTriggers = true);

    // Bodies currently in the back end (for tests and benchmarks).
    int BodyCount() const;
    // Ray casts asked for so far (for benchmarks).
    long long RaycastCount() const { return raycasts_; }
    // Back-end bodies built so far: one per joining collider or body, one per later edit.
    long long BuildCount() const { return rebuilds_; }

    void PhysicsStep(float dt) override;

    // Used by Collider and Rigidbody.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& r);
    void Unregister(Rigidbody& r);
    // Used by Collider and Transform: a collider's configuration was edited; a Transform that a
    // static collider follows moved (or one above it did).
    void ColliderEdited(const Collider& c);
    void RestingMoved() { restingPoses_ = restingEdits_ = true; }

private:
    void SyncForRays();
    struct Entry;
    struct PairKey {
        uint64_t a, b;  // entry sequence numbers, a < b
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };
    Entry& NewEntry();
    Entry* FindEntry(const Collider& c);
    Entry* FindEntry(const Rigidbody& r);
    void RemoveEntry(Entry* e);
    // Sorts the entries into moving ones (with a rigid body of their own or above them), which are
    // looked at by every sync, and resting ones, looked at only after one of them may have changed.
    void SortMoving();
    void SetResting(Entry& e, bool resting);
    // Builds missing back-end bodies and moves non-simulated ones to their Transforms; with
    // `checkEdits` (once per step) also rebuilds those whose configuration was edited.
    void Sync(bool checkEdits);
    void SyncEntry(Entry& e, bool checkEdits);
    void Rebuild(Entry& e);
    void DeliverContacts();
    Entry* ByUser(int user) const;

    // The contact pass's working lists, kept from step to step (Physics.cpp).
    struct ContactBuffers;

    Engine& engine_;
    std::unique_ptr<BulletWorld> world_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in joining order
    std::vector<Entry*> moving_;                   // the entries that move with a body, in joining order
    bool movingStale_ = false;
    // A resting entry may have moved (a sync must look at all of them), or may have been edited
    // (the next step's sync must).
    bool restingPoses_ = false, restingEdits_ = false;
    std::vector<Entry*> bySlot_;  // back-end user value -> entry
    std::unordered_map<const Collider*, Entry*> byCollider_;
    std::unordered_map<const Rigidbody*, Entry*> byBody_;
    std::vector<int> freeSlots_;
    uint64_t nextSeq_ = 1;
    bool structureDirty_ = false;
    uint64_t syncedFrame_ = ~0ull, syncedStep_ = ~0ull;
    std::vector<PairKey> touching_, nowTouching_;  // pairs in contact at the last step, sorted
    std::unique_ptr<ContactBuffers> contacts_;
    std::vector<std::pair<Entry*, Entry*>> swept_;  // (trigger, other) found by sweeping fast triggers
    std::vector<int> sweptUsers_;
    long long raycasts_ = 0;
    std::vector<Handle<Transform>> attachChanged_;  // objects whose collider or body joined or left
    std::vector<const Transform*> changedRoots_;
    long long rebuilds_ = 0;
};
