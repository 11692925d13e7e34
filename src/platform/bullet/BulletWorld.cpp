/*
 * Wraps a Bullet dynamics world behind integer ids, and reports hits and contacts by the user
 * index given to Add. Add builds a shape and body or takes a matching spare; Remove empties the
 * slot, may keep the body as a spare and frees the id for a later body. Broadphase groups carry
 * ray layers here, while the pair filter decides which bodies may meet. CollectContacts reads what
 * the last Step left, and SweepAll ends at the body's current pose, so both belong after Step.
 */
#include "platform/bullet/BulletWorld.h"

#include <algorithm>
#include <chrono>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

namespace {
btVector3 Bt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
btQuaternion Bt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::vec3 Glm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
// The glm constructor takes w first, Bullet's takes it last.
glm::quat Glm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// A body's broadphase group holds the game layers rays select it by; its mask says what it is to
// everything else: 0 for a body without a shape (touches and is seen by nothing), kSolidMask for a
// solid body, kTriggerMask for a trigger. A ray's own group is kAnyBody, or kSolidsOnly to pass
// over triggers.
constexpr int kSolidMask = -1;
constexpr int kTriggerMask = 1;
constexpr int kAnyBody = -1;
// Shares no bit with kTriggerMask (2 & 1 is 0) but does with kSolidMask (2 & -1 is 2), so such a
// ray meets solids and misses triggers.
constexpr int kSolidsOnly = 2;

// Asks the game which pairs may touch; the groups carry ray layers, so only the masks count here.
struct GameFilter : btOverlapFilterCallback {
    BulletWorld::PairFilter filter;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // A zero mask marks a body without a shape, which must not reach the game's filter.
        if (!p0->m_collisionFilterMask || !p1->m_collisionFilterMask) return false;
        if (!filter) return true;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return filter(a->getUserIndex(), b->getUserIndex());
    }
};

// Collects every body a swept shape meets, not only the first.
struct AllSweepHits : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    const BulletWorld::PairFilter* filter = nullptr;
    std::vector<int>* users = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Every body with a shape, whatever its layers (the pair filter decides).
        if (!proxy->m_collisionFilterMask) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        return !*filter || (*filter)(self->getUserIndex(), o->getUserIndex());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        const int u = r.m_hitCollisionObject->getUserIndex();
        // One body can report several hits, so its index is added once. Indices the caller left in
        // the list count as well.
        if (std::find(users->begin(), users->end(), u) == users->end()) users->push_back(u);
        return m_closestHitFraction;  // keep looking past this one
    }
};

// Collects the bodies whose bounds in the tree meet a box and that a ray of the given filter sees.
struct RayCandidates : btBroadphaseAabbCallback {
    const btCollisionWorld::RayResultCallback* filter = nullptr;
    std::vector<btBroadphaseProxy*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* p = const_cast<btBroadphaseProxy*>(proxy);
        if (filter->needsCollision(p)) out->push_back(p);
        return true;
    }
};
}  // namespace

struct BulletWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds pointers to the members above, so they must be declared before it to be built first
    // and destroyed last.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    GameFilter filter;

    struct Entry {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> inner;  // the real shape when `shape` is an offsetting compound
        std::unique_ptr<btRigidBody> body;
        Kind kind = Kind::Static;
        // What a reusable body was made from (see Reusable); none for the others.
        std::unique_ptr<Body> recipe;
    };
    std::vector<Entry> entries;
    // Empty slots in entries; Add fills these before it lengthens the list.
    std::vector<int> freeIds;
    int count = 0;
    // Bodies of shots that left the world, kept out of it with their shapes, for the next shot
    // made to the same recipe (see Add).
    struct Spare {
        Shape::Kind kind;
        float radius;
        glm::vec3 halfExtents, center, scale;
        float mass;
        Entry entry;
    };
    std::vector<Spare> spares;
    // Scratch of RayCastNear, kept between calls.
    mutable std::vector<btBroadphaseProxy*> nearProxies;

    Impl() {
        world.setGravity(btVector3(0, 0, 0));
        // Static bodies sleep and keep their bounds; they are refreshed by hand when moved.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
    ~Impl() {
        // Entries are destroyed before the world, which holds plain pointers to their bodies, so
        // the bodies must leave it first. Spares are already out.
        for (auto& e : entries)
            if (e.body) world.removeRigidBody(e.body.get());
    }
    // Gives null for an id out of range and for a slot emptied by Remove; the methods that take an
    // id then do nothing.
    btRigidBody* Get(int id) const {
        if (id < 0 || id >= static_cast<int>(entries.size())) return nullptr;
        return entries[static_cast<size_t>(id)].body.get();
    }
};

bool BulletWorld::timing = false;
double BulletWorld::timedSeconds = 0;

namespace {
struct Timed {
    std::chrono::steady_clock::time_point t0;
    Timed() {
        // The clock is read only when timing is on at the start, so the flag should change between
        // calls, not during one.
        if (BulletWorld::timing) t0 = std::chrono::steady_clock::now();
    }
    ~Timed() {
        if (BulletWorld::timing)
            BulletWorld::timedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};
}  // namespace

BulletWorld::BulletWorld() : impl_(std::make_unique<Impl>()) {}
BulletWorld::~BulletWorld() = default;

void BulletWorld::SetPairFilter(PairFilter filter) {
    // Bullet asks the filter when two bounds begin to overlap. Pairs it already holds are not
    // asked again, so set the filter before adding bodies that depend on it.
    impl_->filter.filter = std::move(filter);
}

namespace {
// Simulated triggers (shots) come and go by the hundred: their bodies are kept for reuse. Hull
// shapes are not (their points would need comparing).
bool Reusable(const BulletWorld::Body& desc) {
    return desc.kind == BulletWorld::Kind::Dynamic && desc.trigger &&
           (desc.shape.kind == BulletWorld::Shape::Kind::Sphere || desc.shape.kind == BulletWorld::Shape::Kind::Box);
}
}  // namespace

// Takes a spare body or builds a new one, then stores it in a free slot and returns that slot as
// the id. Both paths put the body into the world themselves.
int BulletWorld::Add(const Body& desc) {
    const Timed timed;
    Impl::Entry e;
    const Shape& s = desc.shape;
    if (Reusable(desc)) {
        auto& spares = impl_->spares;
        // Searches from the newest spare back, so a match is often near the end and erasing it
        // moves few others.
        for (size_t i = spares.size(); i-- > 0;) {
            const Impl::Spare& k = spares[i];
            // Each field must be exactly equal, even one the kind does not use: two boxes that
            // differ only in radius do not share a body. Shape, scale and mass are built into the
            // body, and the reset below does not touch them.
            if (k.kind != s.kind || k.radius != s.radius || k.halfExtents != s.halfExtents || k.center != s.center ||
                k.scale != s.scale || k.mass != desc.mass)
                continue;
            // The recipe moves along with the body, so the next Remove can keep it as a spare
            // again.
            e = std::move(spares[i].entry);
            spares.erase(spares.begin() + static_cast<long>(i));
            break;
        }
    }
    if (e.body) {
        // As a new body would start: posed, at rest, free on every axis, nothing pending.
        btRigidBody* body = e.body.get();
        const btTransform t(Bt(desc.rotation), Bt(desc.position));
        body->setWorldTransform(t);
        body->setInterpolationWorldTransform(t);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        body->clearForces();
        body->setLinearFactor(btVector3(1, 1, 1));
        body->setAngularFactor(btVector3(1, 1, 1));
        body->setHitFraction(1);
        body->setDeactivationTime(0);
        body->setUserIndex(desc.user);
        body->forceActivationState(DISABLE_DEACTIVATION);
        // Reusable admits only triggers with a sphere or box, so the mask is always kTriggerMask
        // here. Ray groups are not part of the match and come from the new description.
        impl_->world.addRigidBody(body, static_cast<int>(desc.rayGroups), kTriggerMask);
    }
    if (!e.body) {
        std::unique_ptr<btCollisionShape> shape;
        switch (s.kind) {
            case Shape::Kind::None:
            case Shape::Kind::Sphere:
                // Bullet needs some shape even for a body without one; the tiny sphere stays
                // unseen because its group and mask are 0 below.
                shape = std::make_unique<btSphereShape>(s.kind == Shape::Kind::None ? 0.01f : s.radius);
                break;
            case Shape::Kind::Box:
                shape = std::make_unique<btBoxShape>(Bt(s.halfExtents));
                break;
            case Shape::Kind::Hull: {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds, which are worked out once after the last
                // point instead of after each.
                for (const glm::vec3& p : s.points) hull->addPoint(Bt(p), false);
                // An empty hull gets one point at the origin, so that its bounds are computed from
                // something.
                if (s.points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
                hull->recalcLocalAabb();
                shape = std::move(hull);
                break;
            }
        }
        shape->setLocalScaling(Bt(s.scale));
        // Bullet centres these shapes on the body's origin, so an offset needs a compound with the
        // shape as its single child. SweepAll counts on there being just one.
        if (s.center != glm::vec3(0.0f)) {
            auto compound = std::make_unique<btCompoundShape>(false, 1);
            btTransform local;
            local.setIdentity();
            // The scale sits on the child and not on the compound, so the offset is scaled by
            // hand: centre (0, 1, 0) at scale 2 goes to (0, 2, 0).
            local.setOrigin(Bt(s.center * s.scale));
            compound->addChildShape(local, shape.get());
            // The compound keeps a plain pointer to its child and does not own it, so the entry
            // must hold both.
            e.inner = std::move(shape);
            shape = std::move(compound);
        }

        const bool dynamic = desc.kind == Kind::Dynamic;
        // Bullet takes mass 0 as static, so a dynamic body with zero or negative mass gets
        // 0.000001 instead.
        const float mass = dynamic ? std::max(desc.mass, 1e-6f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) shape->calculateLocalInertia(mass, inertia);
        // No motion state is given: the pose lives in the body itself, where SetPose writes it and
        // GetPose reads it.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        btTransform t(Bt(desc.rotation), Bt(desc.position));
        info.m_startWorldTransform = t;
        auto body = std::make_unique<btRigidBody>(info);
        int flags = body->getCollisionFlags();
        if (desc.kind == Kind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Contacts of a trigger are still found and reach CollectContacts, but they push nothing.
        if (desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Keeps the world from putting its own gravity on the body when it is added.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setCollisionFlags(flags);
        body->setUserIndex(desc.user);
        // Bodies that are not static never fall asleep, so each Step goes on refreshing their
        // bounds.
        body->setActivationState(desc.kind == Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        body->setGravity(btVector3(0, 0, 0));

        const bool none = s.kind == Shape::Kind::None;
        impl_->world.addRigidBody(body.get(), none ? 0 : static_cast<int>(desc.rayGroups),
                                  none ? 0 : (desc.trigger ? kTriggerMask : kSolidMask));
        if (desc.kind == Kind::Static) impl_->world.updateSingleAabb(body.get());

        e.shape = std::move(shape);
        e.body = std::move(body);
        e.kind = desc.kind;
        // Only bodies with a recipe are kept by Remove; the others are destroyed there.
        if (Reusable(desc)) e.recipe = std::make_unique<Body>(desc);
    }
    int id;
    if (!impl_->freeIds.empty()) {
        // The id freed last is given out first, so callers must forget an id once they remove it:
        // it may soon name another body.
        id = impl_->freeIds.back();
        impl_->freeIds.pop_back();
        impl_->entries[static_cast<size_t>(id)] = std::move(e);
    } else {
        id = static_cast<int>(impl_->entries.size());
        impl_->entries.push_back(std::move(e));
    }
    ++impl_->count;
    return id;
}

void BulletWorld::Remove(int id) {
    const Timed timed;
    btRigidBody* b = impl_->Get(id);
    if (!b) return;
    // The world holds a plain pointer, so the body leaves it before the entry is moved or
    // destroyed.
    impl_->world.removeRigidBody(b);
    Impl::Entry& e = impl_->entries[static_cast<size_t>(id)];
    if (e.recipe) {
        const Shape& s = e.recipe->shape;
        // Braced values are evaluated left to right, so the mass is read from the recipe before
        // the entry moves away.
        impl_->spares.push_back({s.kind, s.radius, s.halfExtents, s.center, s.scale, e.recipe->mass, std::move(e)});
    }
    // Destroys a body that was not kept and makes Get return null for this id until it is reused.
    impl_->entries[static_cast<size_t>(id)] = Impl::Entry{};
    impl_->freeIds.push_back(id);
    --impl_->count;
}

int BulletWorld::Count() const {
    return impl_->count;
}

void BulletWorld::SetPose(int id, const glm::vec3& position, const glm::quat& rotation) {
    btRigidBody* b = impl_->Get(id);
    if (!b) return;
    btTransform t(Bt(rotation), Bt(position));
    b->setWorldTransform(t);
    b->setInterpolationWorldTransform(t);
    // A sleeping static body is passed over by Step, so its bounds would stay at the old place.
    // Other bodies get theirs in the next Step.
    if (impl_->entries[static_cast<size_t>(id)].kind == Kind::Static) impl_->world.updateSingleAabb(b);
}

void BulletWorld::GetPose(int id, glm::vec3& position, glm::quat& rotation) const {
    btRigidBody* b = impl_->Get(id);
    // An unknown id leaves the caller's values as they were; GetVelocities does the same.
    if (!b) return;
    const btTransform& t = b->getWorldTransform();
    position = Glm(t.getOrigin());
    rotation = Glm(t.getRotation());
}

void BulletWorld::SetVelocities(int id, const glm::vec3& linear, const glm::vec3& angular) {
    if (btRigidBody* b = impl_->Get(id)) {
        b->setLinearVelocity(Bt(linear));
        b->setAngularVelocity(Bt(angular));
    }
}

void BulletWorld::GetVelocities(int id, glm::vec3& linear, glm::vec3& angular) const {
    if (btRigidBody* b = impl_->Get(id)) {
        linear = Glm(b->getLinearVelocity());
        angular = Glm(b->getAngularVelocity());
    }
}

void BulletWorld::SetFactors(int id, const glm::vec3& linear, const glm::vec3& angular) {
    if (btRigidBody* b = impl_->Get(id)) {
        b->setLinearFactor(Bt(linear));
        b->setAngularFactor(Bt(angular));
    }
}

void BulletWorld::Step(float dt) {
    const Timed timed;
    if (dt <= 0) return;
    // With 0 substeps Bullet takes one step of exactly dt and carries no remainder over: 0.02
    // moves the world by 0.02 at once.
    impl_->world.stepSimulation(dt, 0, dt);
}

// Sweeps the body's shape from an earlier position to its present one and appends the user index
// of each body met. It finds what a fast body passed through between two steps.
void BulletWorld::SweepAll(int id, const glm::vec3& from, std::vector<int>& users) const {
    const Timed timed;
    btRigidBody* b = impl_->Get(id);
    if (!b) return;
    const btCollisionShape* shape = b->getCollisionShape();
    btTransform offset;
    offset.setIdentity();
    // Bullet's own shape type tests: cheaper than a dynamic_cast per fast shot per step.
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // Unwraps the offset compound from Add, since a convex sweep cannot take a compound.
        if (compound->getNumChildShapes() != 1) return;
        offset = compound->getChildTransform(0);
        shape = compound->getChildShape(0);
    }
    if (!shape->isConvex()) return;
    const auto* convex = static_cast<const btConvexShape*>(shape);
    btTransform to = b->getWorldTransform();
    // Uses the present rotation at both ends, so a turn made on the way is not swept.
    btTransform start(to.getRotation(), Bt(from));
    AllSweepHits cb;
    cb.self = b;
    cb.filter = &impl_->filter.filter;
    cb.users = &users;
    // The offset is multiplied on the right so that it turns with the body: an unrotated body at
    // (10, 0, 0) with offset (0, 1, 0) ends its sweep at (10, 1, 0).
    impl_->world.convexSweepTest(convex, start * offset, to * offset, cb);
}

void BulletWorld::CollectContacts(std::vector<Manifold>& out, float maxDistance) const {
    const Timed timed;
    btDispatcher* d = impl_->world.getDispatcher();
    const int n = d->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        // Bullet keeps a manifold while two bounds overlap, even when the shapes do not touch.
        if (np == 0) continue;
        Manifold out1;
        out1.userA = m->getBody0()->getUserIndex();
        out1.userB = m->getBody1()->getUserIndex();
        out1.count = 0;
        // The limit counts points kept, so points that are too far apart do not use up places.
        for (int k = 0; k < np && out1.count < 4; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Distance is negative when shapes overlap: with a maximum of 0, a gap of 0.01 is
            // skipped and a depth of -0.02 is kept.
            if (p.getDistance() > maxDistance) continue;
            out1.points[out1.count++] = {Glm(p.getPositionWorldOnA()), Glm(p.getPositionWorldOnB()),
                                         Glm(p.m_normalWorldOnB), p.getDistance()};
        }
        // Appends to the list without clearing it, and leaves out pairs with no point near enough.
        if (out1.count > 0) out.push_back(out1);
    }
}

void BulletWorld::SetRayGroups(int id, uint32_t groups) {
    btRigidBody* b = impl_->Get(id);
    // A zero mask means no shape, and such a body must stay unseen by rays. Without a broadphase
    // handle there is nothing to change.
    if (!b || !b->getBroadphaseHandle() || !b->getBroadphaseHandle()->m_collisionFilterMask) return;
    // Written straight to the proxy, without adding the body again: GameFilter reads only masks,
    // so contacts do not depend on this value.
    b->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(groups);
}

bool BulletWorld::RayCast(const glm::vec3& from, const glm::vec3& to, uint32_t groups, bool hitTriggers,
                          RayHit& hit) const {
    const Timed timed;
    btCollisionWorld::ClosestRayResultCallback cb(Bt(from), Bt(to));
    // Bullet keeps a candidate when (its group & the ray's mask) and (the ray's group & its mask).
    cb.m_collisionFilterMask = static_cast<int>(groups);
    cb.m_collisionFilterGroup = hitTriggers ? kAnyBody : kSolidsOnly;
    impl_->world.rayTest(Bt(from), Bt(to), cb);
    // A miss leaves the caller's hit untouched, unlike RayCastNear, which resets it.
    if (!cb.hasHit()) return false;
    hit.user = cb.m_collisionObject->getUserIndex();
    hit.point = Glm(cb.m_hitPointWorld);
    hit.normal = Glm(cb.m_hitNormalWorld);
    hit.fraction = cb.m_closestHitFraction;
    return true;
}

// Casts many rays with a single walk of the tree: it collects the bodies in a box around all the
// rays, then tests each ray against those alone. This pays when the rays lie close together; rays
// far apart make a large box with many candidates.
void BulletWorld::RayCastNear(const glm::vec3* froms, const glm::vec3* tos, int count, uint32_t groups,
                              bool hitTriggers, RayHit* hits) const {
    if (count <= 0) return;
    const Timed timed;
    // The box starts at a real point, as starting from zero would stretch it to the origin.
    btVector3 lo = Bt(froms[0]), hi = lo;
    for (int i = 0; i < count; ++i) {
        lo.setMin(Bt(froms[i]));
        lo.setMin(Bt(tos[i]));
        hi.setMax(Bt(froms[i]));
        hi.setMax(Bt(tos[i]));
    }
    const int group = hitTriggers ? kAnyBody : kSolidsOnly;
    // Serves only for its group and mask test while collecting; its end points play no part.
    btCollisionWorld::ClosestRayResultCallback filter(lo, hi);
    filter.m_collisionFilterMask = static_cast<int>(groups);
    filter.m_collisionFilterGroup = group;
    // This buffer is shared by all calls on one world although the method is const, so two calls
    // must not run at the same time.
    std::vector<btBroadphaseProxy*>& near = impl_->nearProxies;
    near.clear();
    RayCandidates collect;
    collect.filter = &filter;
    collect.out = &near;
    impl_->broadphase.aabbTest(lo, hi, collect);
    for (int i = 0; i < count; ++i) {
        const btVector3 from = Bt(froms[i]), to = Bt(tos[i]);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_collisionFilterMask = static_cast<int>(groups);
        cb.m_collisionFilterGroup = group;
        // What the tree's own ray walk tests each body's bounds with, and then each body it keeps.
        btTransform fromT, toT;
        fromT.setIdentity();
        fromT.setOrigin(from);
        toT.setIdentity();
        toT.setOrigin(to);
        btVector3 dir = to - from;
        dir.normalize();
        btVector3 inverse;
        unsigned signs[3];
        for (int k = 0; k < 3; ++k) {
            // A zero component gets a huge value instead of a division by zero: direction (0, 1,
            // 0) gives 1 for y and BT_LARGE_FLOAT for x and z.
            inverse[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
            // Tells the bounds test which side the ray enters first: -0.5 has the inverse -2 and
            // sign 1, so it enters at the upper bound.
            signs[k] = inverse[k] < btScalar(0);
        }
        // The ray's length: from the origin to (3, 0, 4) the direction is (0.6, 0, 0.8), and 1.8
        // plus 3.2 is 5.
        const btScalar lambdaMax = dir.dot(to - from);
        for (btBroadphaseProxy* p : near) {
            // A hit at the very start cannot be beaten, so the remaining candidates are skipped.
            if (cb.m_closestHitFraction == btScalar(0)) break;
            // The cast holds because the proxies come from a btDbvtBroadphase, which makes
            // btDbvtProxy objects.
            const btDbvtVolume& v = static_cast<btDbvtProxy*>(p)->leaf->volume;
            const btVector3 bounds[2] = {v.Mins(), v.Maxs()};
            btScalar tmin = 1;
            // The shared box may hold bodies this ray never comes near; this cheap test drops them
            // before the exact one.
            if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0, lambdaMax)) continue;
            auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
            // The callback keeps the nearest hit so far and ignores farther ones, so candidates
            // may come in any order.
            btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), cb);
        }
        RayHit& hit = hits[i];
        if (cb.hasHit()) {
            hit.user = cb.m_collisionObject->getUserIndex();
            hit.point = Glm(cb.m_hitPointWorld);
            hit.normal = Glm(cb.m_hitNormalWorld);
            hit.fraction = cb.m_closestHitFraction;
        } else {
            // Clears what an earlier call may have left in the caller's array, so each entry
            // speaks for its own ray.
            hit = RayHit{};
        }
    }
}
