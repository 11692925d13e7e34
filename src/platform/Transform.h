#pragma once
// Position, rotation and scale of a game object relative to its parent, and the object hierarchy
// (parent, children in sibling order). Conventions: +Z forward, +Y up, +X right; Euler angles in
// degrees applied Z, then X, then Y.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"

glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& q);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

class Transform : public Component {
    NW_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform& o)
        : Component(o),
          localPosition_(o.localPosition_),
          localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}

    // The pose relative to the parent. Every edit goes through a setter, which tells the cached
    // world poses of this object and everything below it that they are out of date; a value with
    // the same bits as the current one is no edit.
    const glm::vec3& GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& v) {
        if (!SamePoseBits(v, localPosition_)) {
            localPosition_ = v;
            PoseChanged();
        }
    }
    const glm::quat& GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) {
        if (!SamePoseBits(q, localRotation_)) {
            localRotation_ = q;
            PoseChanged();
        }
    }
    const glm::vec3& GetLocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& v) {
        if (!SamePoseBits(v, localScale_)) {
            localScale_ = v;
            PoseChanged();
        }
    }

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 GetEulerAngles() const { return QuatToEuler(GetRotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    glm::vec3 GetLocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    glm::vec3 GetLossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void SetForward(const glm::vec3& dir) { SetRotation(LookRotation(dir)); }

    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    // Rotates by Euler angles about the object's own axes (or the world's when `world`).
    void Rotate(const glm::vec3& degrees, bool world = false);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void Translate(const glm::vec3& delta, bool world = true);

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    // Changes whenever the world pose (position, rotation, lossy scale) may have changed since the
    // last call: the local pose of this object or of an ancestor was edited, or it moved to
    // another parent. Callers that mirror poses (the physics layer) skip objects whose stamp they
    // have seen; the world pose getters read the same cache.
    uint64_t PoseStamp() const { return Cached().stamp; }

    Transform* GetParent() const { return parent_; }
    // Moves under a new parent (nullptr: the scene root). With worldPositionStays the world pose
    // is kept, otherwise the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* Root();
    bool IsChildOf(const Transform* other) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    // Slash-separated names from the scene root to this object.
    std::string Path() const;

private:
    friend class Engine;
    friend class Scene;
    friend class Physics;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // Bitwise, not ==: a sign flip of a zero changes what atan2 and friends return downstream.
    template <class T>
    static bool SamePoseBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // Marks the cached world pose of this object and of everything below it out of date. An
    // object whose cache is already out of date has its whole subtree so (a cache is only ever
    // refreshed after its parent's), so the walk stops there and repeated edits cost one test.
    void PoseChanged();

    // The world pose as last computed. `valid` is cleared by PoseChanged, never by a read.
    struct PoseCache {
        bool valid = false;
        bool positionValid = false;
        uint64_t stamp = 0;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};
    };
    mutable PoseCache cache_;
    // Static colliders of the physics world that follow this object: it tells the world when its
    // pose goes out of date (a copy starts unwatched).
    int poseWatchers_ = 0;
    const PoseCache& Cached() const { return cache_.valid ? cache_ : Refresh(); }
    const PoseCache& Refresh() const;
};
