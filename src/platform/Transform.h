#pragma once
// Position, rotation and scale of a game object relative to its parent, and the object hierarchy
// (parent, children in sibling order). Conventions: +Z forward, +Y up, +X right; Euler angles in
// degrees applied Z, then X, then Y.
#include <cstdint>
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
        : Component(o), localPosition(o.localPosition), localRotation(o.localRotation), localScale(o.localScale) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 GetEulerAngles() const { return QuatToEuler(GetRotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    glm::vec3 GetLocalEulerAngles() const { return QuatToEuler(localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = EulerToQuat(degrees); }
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
    // last call: the local fields of this object or of an ancestor were edited, or it moved to
    // another parent. Callers that mirror poses (the physics layer) skip objects whose stamp they
    // have seen; the world pose getters read the same cache.
    uint64_t PoseStamp() const;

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
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world pose as last computed, and the local fields and parent it was computed from. The
    // fields are public, so an edit is found by comparing them rather than by a setter; the
    // comparison walks up the hierarchy (a few floats per level) instead of recomputing the pose.
    struct PoseCache {
        bool valid = false;
        bool positionValid = false;
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};
    };
    mutable PoseCache cache_;
    const PoseCache& Cached() const;
};
