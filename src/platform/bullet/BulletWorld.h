#pragma once
// The rigid-body back end: a Bullet dynamics world reached through plain glm types and body ids, so
// that no Bullet header leaks past this folder. PhysicsWorld is its only game-side user.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class BulletWorld {
public:
    struct Shape {
        enum class Kind { None, Sphere, Box, Hull };
        Kind kind = Kind::None;
        float radius = 0.5f;
        glm::vec3 halfExtents{0.5f};
        std::vector<glm::vec3> points;  // hull points in the collider's local frame
        glm::vec3 center{0.0f};         // offset of the shape from the body origin
        glm::vec3 scale{1.0f};
    };
    enum class Kind { Static, Kinematic, Dynamic };
    struct Body {
        Shape shape;
        Kind kind = Kind::Static;
        float mass = 1.0f;
        bool trigger = false;  // detects overlaps, never pushes or is pushed
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int user = -1;  // handed back in contacts, ray hits and the pair filter
        // The ray groups this body answers to (one bit per game layer; 0: no ray sees it).
        uint32_t rayGroups = 0;
    };
    struct ContactPoint {
        glm::vec3 pointOnA, pointOnB, normalOnB;
        float distance;
    };
    struct Manifold {
        int userA, userB;
        int count;
        ContactPoint points[4];
    };
    struct RayHit {
        int user = -1;
        glm::vec3 point{0.0f}, normal{0.0f};
        float fraction = 1.0f;
    };
    // Decides whether two bodies (by user value) may ever touch; asked when their bounds first meet.
    using PairFilter = std::function<bool(int userA, int userB)>;

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void SetPairFilter(PairFilter filter);

    int Add(const Body& body);
    void Remove(int id);
    int Count() const;

    void SetPose(int id, const glm::vec3& position, const glm::quat& rotation);
    void GetPose(int id, glm::vec3& position, glm::quat& rotation) const;
    void SetVelocities(int id, const glm::vec3& linear, const glm::vec3& angular);
    void GetVelocities(int id, glm::vec3& linear, glm::vec3& angular) const;
    // Per-axis freedom (1 free, 0 locked) of linear and angular motion in world axes.
    void SetFactors(int id, const glm::vec3& linear, const glm::vec3& angular);

    // One simulation step of exactly dt seconds.
    void Step(float dt);

    // Every body pair whose shapes are within `maxDistance` of touching after the last step.
    void CollectContacts(std::vector<Manifold>& out, float maxDistance) const;

    // The user values of every body that the shape of `id` passes through on its way from `from` to
    // where it is now (keeping its current rotation), as the pair filter allows. Catches fast small
    // bodies that would step over thin ones.
    void SweepAll(int id, const glm::vec3& from, std::vector<int>& users) const;

    void SetRayGroups(int id, uint32_t groups);

    // The nearest body on the segment from..to whose ray groups meet `groups` (triggers only when
    // `hitTriggers`). Bullet's own group test picks the candidates: no call back into the game.
    bool RayCast(const glm::vec3& from, const glm::vec3& to, uint32_t groups, bool hitTriggers, RayHit& hit) const;
    // RayCast of `count` segments froms[i]..tos[i] at once (`hits[i].user` is -1 for a segment that
    // meets nothing): the bodies near them are looked up in the tree once, and each segment is
    // tested against those alone. For a few short rays close together, such as a ship's feelers,
    // that is one walk of the tree instead of one a ray.
    void RayCastNear(const glm::vec3* froms, const glm::vec3* tos, int count, uint32_t groups, bool hitTriggers,
                     RayHit* hits) const;

    // While `timing` is on, wall seconds spent inside adds, removes, steps, contact reads, sweeps
    // and ray casts of every world add up in `timedSeconds` (for benchmarks).
    static bool timing;
    static double timedSeconds;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
