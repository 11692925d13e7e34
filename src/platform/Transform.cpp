/*
 * Keeps each object's pose relative to its parent and derives world values from it on demand.
 * Setters of world values convert to local ones, while getters go through a cache that PoseChanged
 * invalidates down the subtree and Refresh rebuilds from the parent's. Changes to the hierarchy
 * keep three things in step: the parent pointer, the parent's child list or the scene's root list,
 * and the scene that owns the objects.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics.h"

// Takes degrees and turns about z first, then x, then y. For example (0, 90, 0) turns +z into +x.
glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Inverse of EulerToQuat up to equivalent angles: x comes from an arcsine, so it lands within 90
// degrees of zero before wrapping. An x of 120 therefore comes back as a different triple for the
// same rotation.
glm::vec3 QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1], m20 = m[0][2], m00 = m[0][0];
    float x, y, z;
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    x = std::asin(sx);
    // Beyond about 89.7 degrees of pitch, y and z turn about nearly the same axis and can't be
    // told apart, so the other branch gives the whole turn to y.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        y = std::atan2(-m20, m00);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Wraps into 0 up to but not including 360, so -30 becomes 330. A tiny negative such as -1e-9
    // rounds to exactly 360 when 360 is added, which the last test turns into 0.
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0) deg[i] += 360.0f;
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}

// Builds the rotation that carries +z onto forward and +y as near to up as it can. A forward of
// almost no length gives the identity.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-9f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // The substitute axis is one that f is not close to, so the cross product can't vanish.
    if (glm::length(r) < 1e-6f) {
        // Looking straight along the up vector: pick any right-hand side.
        r = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
        r = glm::cross(glm::cross(f, r), f);
        if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    // The columns are where x, y and z end up. They must be perpendicular unit vectors in
    // right-handed order for quat_cast to give a true rotation.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

// Needs a nonzero scale on this transform and its ancestors, since a flattened axis can't be
// inverted.
glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

void Transform::PoseChanged() {
    // Refreshing a child refreshes its parent first, so a stale transform has no up-to-date
    // descendants and the walk can stop here.
    if (!cache_.valid) return;
    cache_.valid = false;
    // The world refreshes the cache when it looks, so the next edit tells it again.
    if (poseWatchers_ > 0) engine().physics().RestingMoved();
    for (Transform* c : children_) c->PoseChanged();
}

const Transform::PoseCache& Transform::Refresh() const {
    PoseCache& c = cache_;
    c.valid = true;
    ++c.stamp;
    // The same products, in the same order, as composing the hierarchy each time: the cached pose
    // is bit-for-bit the one computed fresh, so a seeded run plays the same with or without it.
    if (parent_) {
        const PoseCache& p = parent_->Cached();
        c.rotation = p.rotation * localRotation_;
        c.scale = p.scale * localScale_;
    } else {
        c.rotation = localRotation_;
        c.scale = localScale_;
    }
    // The position nests the other way (each parent transforms its child's point), so it is worked
    // out only when asked for.
    c.positionValid = false;
    return c;
}

// With a parent at (10, 0, 0) scaled by 2, a local position of (1, 0, 0) gives (12, 0, 0). The
// result is kept until the next Refresh.
glm::vec3 Transform::GetPosition() const {
    const PoseCache& c = Cached();
    if (!c.positionValid) {
        cache_.position = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        cache_.positionValid = true;
    }
    return c.position;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::GetRotation() const {
    return Cached().rotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // Strips the parent's rotation from the left, matching the parent * local order in Refresh.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->GetRotation()) * world) : world);
}

// A product per axis that ignores how rotations mix the axes. Under a parent scaled (2, 1, 1), a
// child turned 90 degrees about z still reports (2, 1, 1), though its own x axis is not stretched.
glm::vec3 Transform::GetLossyScale() const {
    return Cached().scale;
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 d = target - GetPosition();
    if (glm::length(d) < 1e-9f) return;
    SetRotation(LookRotation(d, up));
}

void Transform::LookAt(const Transform& target, const glm::vec3& up) {
    LookAt(target.GetPosition(), up);
}

void Transform::Rotate(const glm::vec3& degrees, bool world) {
    glm::quat q = EulerToQuat(degrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (world) SetRotation(q * GetRotation());
    else SetLocalRotation(glm::normalize(localRotation_ * q));
}

// Swings the position about the point and turns the object by the same angle, so it keeps the same
// side towards the point. From (0, 0, 1), 90 degrees about +y through the origin leads to (1, 0,
// 0). The axis must not be zero, as it is normalized.
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + q * (GetPosition() - point));
    SetRotation(q * GetRotation());
}

// A local delta is rotated but not scaled, so its length is in world units.
void Transform::Translate(const glm::vec3& delta, bool world) {
    SetPosition(GetPosition() + (world ? delta : GetRotation() * delta));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    // Scale, rotate, translate, then the same up the hierarchy: what the world matrix does,
    // without building it.
    const glm::vec3 q = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(q) : q;
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Rotation only: position and scale play no part, so the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return GetRotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(GetRotation()) * d;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a loop
    // Read before any link changes, because afterwards these would be computed from the new
    // parent.
    glm::vec3 wp = GetPosition();
    glm::quat wr = GetRotation();
    glm::vec3 ws = GetLossyScale();
    Scene* s = gameObject() ? gameObject()->scene : nullptr;
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    } else if (s) {
        s->RemoveRoot(this);
    }
    // Set before MoveSubtreeTo, which would treat an object without a parent as a root and list it
    // as one in the other scene.
    parent_ = parent;
    PoseChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        Scene* ps = parent_->gameObject() ? parent_->gameObject()->scene : nullptr;
        if (s && ps && ps != s) s->MoveSubtreeTo(gameObject(), *ps);
    } else if (s) {
        s->AddRoot(this);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->GetLossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent of 4 becomes a local 0.5. Where the parent's scale is
        // zero the world value is used as it is, avoiding a division by zero.
        SetLocalScale(
            glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    if (gameObject()) gameObject()->OnHierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (gameObject() && gameObject()->scene) list = &gameObject()->scene->RootTransforms();
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (gameObject() && gameObject()->scene) list = &gameObject()->scene->MutableRoots();
    if (!list) return;
    // Removed first, so the index counts positions among the remaining siblings. In [A, B, C],
    // moving A to 2 gives [B, C, A], and 5 is clamped to the same place.
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here, so the walk starts at this.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows one name per level and takes the first child that matches, without going back to try a
// sibling of the same name. Inactive objects are found too; Scene::Find filters them itself.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // The <= lets a trailing slash yield a last empty part, so "A/" looks for a child of A with an
    // empty name.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject() && c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// Prepends each ancestor's name, giving "Root/Child/Leaf", a form that Scene::Find accepts.
std::string Transform::Path() const {
    std::string p = gameObject() ? gameObject()->name : "";
    for (Transform* t = parent_; t; t = t->parent_) p = (t->gameObject() ? t->gameObject()->name : "") + "/" + p;
    return p;
}
