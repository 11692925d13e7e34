#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/bullet/BulletWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// Shapes closer than this count as touching; it keeps resting contacts from flickering.
constexpr float kTouchDistance = 0.01f;
// Rays asked to reach "infinitely" far stop here: far beyond any battlefield, near enough for
// single-precision fractions to stay accurate.
constexpr float kFarRay = 1.0e5f;
// The first piece of a long ray (see Raycast): about the reach of a fight around the player.
constexpr float kFirstRayPiece = 64.0f;

// The ray group of a collider: the bit of its object's layer (none for a layer outside 0..31, or
// for a body without a collider).
uint32_t RayGroupsOf(const Collider* c) {
    if (!c) return 0;
    const int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

float MaxAbs(const glm::vec3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
}  // namespace

struct Physics::Entry {
    uint64_t seq = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> body;      // the rigid body this entry simulates, when it has one
    Handle<Rigidbody> attached;  // the rigid body it moves with (the body, or an ancestor's)
    Handle<Transform> transform;
    int id = -1;    // back-end body
    int slot = -1;  // the user value the back end hands back
    bool dirty = true;
    // Without a rigid body of its own or above it (a rock): looked at only after it may have
    // changed. `sorted` once SortMoving has placed it.
    bool resting = false, sorted = false;
    // What the back-end body was built from; a change rebuilds it.
    BulletWorld::Shape shape;
    BulletWorld::Kind kind = BulletWorld::Kind::Static;
    bool trigger = false;
    float mass = 0;
    bool freezeRotation = false;
    int meshVersion = 0;
    // Pose last given to or read from the back end.
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    uint32_t rayGroups = 0;  // the layer bit rays select it by, as the back end has it
    uint64_t poseStamp = 0;  // the Transform's pose stamp when pos and rot were taken from it
    // The object's scale when the shape was last described, and whether the collider was edited
    // since: while neither changed, the shape cannot have and is not described again.
    glm::vec3 shapeScale{0.0f};
    bool edited = false;
};

struct Physics::ContactBuffers {
    struct Side {
        Handle<Collider> collider;
        Handle<Rigidbody> attached;
        glm::vec3 velocity{0.0f};
    };
    struct Event {
        PairKey key{0, 0};
        bool trigger = false;
        Side a, b;
        size_t first = 0, count = 0;  // its points in `points` (normals from b toward a)
    };
    struct Pair {
        size_t event = 0;  // the first event of the pair: its sides
        bool trigger = false, stay = false;
        size_t first = 0, count = 0;  // its points in `pairPoints`
    };
    std::vector<BulletWorld::Manifold> manifolds;
    std::vector<Event> events;
    std::vector<size_t> order;
    std::vector<ContactPoint> points, pairPoints;
    std::vector<Pair> pairs;
    std::vector<Handle<Component>> targets;  // the components one delivery reaches
};

Physics::Physics(Engine& engine)
    : engine_(engine), world_(std::make_unique<BulletWorld>()), contacts_(std::make_unique<ContactBuffers>()) {
    // Parts of one rigid body never touch each other, nor do two static colliders.
    world_->SetPairFilter([this](int ua, int ub) {
        const Entry* a = ByUser(ua);
        const Entry* b = ByUser(ub);
        if (!a || !b) return false;
        if (!a->attached && !b->attached) return false;
        if (a->attached && a->attached == b->attached) return false;
        // A trigger senses solid colliders only: shots of one burst flying together never meet.
        if (a->trigger && b->trigger) return false;
        return true;
    });
    engine_.AddSystem(this);
}

Physics::~Physics() {
    engine_.RemoveSystem(this);
}

int Physics::BodyCount() const {
    return world_->Count();
}

Physics::Entry* Physics::ByUser(int user) const {
    if (user < 0 || user >= static_cast<int>(bySlot_.size())) return nullptr;
    return bySlot_[static_cast<size_t>(user)];
}

Physics::Entry* Physics::FindEntry(const Collider& c) {
    auto it = byCollider_.find(&c);
    return it == byCollider_.end() ? nullptr : it->second;
}

Physics::Entry* Physics::FindEntry(const Rigidbody& r) {
    auto it = byBody_.find(&r);
    return it == byBody_.end() ? nullptr : it->second;
}

Physics::Entry& Physics::NewEntry() {
    auto e = std::make_unique<Entry>();
    e->seq = nextSeq_++;
    if (!freeSlots_.empty()) {
        e->slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        e->slot = static_cast<int>(bySlot_.size());
        bySlot_.push_back(nullptr);
    }
    bySlot_[static_cast<size_t>(e->slot)] = e.get();
    entries_.push_back(std::move(e));
    return *entries_.back();
}

void Physics::Register(Collider& c) {
    if (FindEntry(c)) return;
    structureDirty_ = true;
    c.joined_ = true;
    attachChanged_.emplace_back(c.transform());
    // The first collider of a rigid body's own object is that body's shape.
    for (auto& comp : c.gameObject()->Components()) {
        auto* r = dynamic_cast<Rigidbody*>(comp.get());
        if (!r) continue;
        Entry* e = FindEntry(*r);
        if (e && !e->collider) {
            e->collider = &c;
            byCollider_[&c] = e;
            e->dirty = true;
            return;
        }
    }
    Entry& e = NewEntry();
    e.collider = &c;
    byCollider_[&c] = &e;
    e.transform = c.transform();
}

void Physics::Register(Rigidbody& r) {
    if (FindEntry(r)) return;
    structureDirty_ = true;
    attachChanged_.emplace_back(r.transform());
    // It takes the collider of its object that joined first, if that one moves alone.
    Entry* first = nullptr;
    for (auto& comp : r.gameObject()->Components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c) continue;
        Entry* e = FindEntry(*c);
        if (e && !e->body && (!first || e->seq < first->seq)) first = e;
    }
    if (first) {
        first->body = &r;
        byBody_[&r] = first;
        first->dirty = true;
        return;
    }
    Entry& e = NewEntry();
    e.body = &r;
    byBody_[&r] = &e;
    e.transform = r.transform();
}

void Physics::Unregister(Collider& c) {
    Entry* e = FindEntry(c);
    if (!e) return;
    structureDirty_ = true;
    c.joined_ = false;
    byCollider_.erase(&c);
    if (e->body) {
        e->collider.Reset();
        e->dirty = true;
    } else {
        RemoveEntry(e);
    }
}

void Physics::Unregister(Rigidbody& r) {
    Entry* e = FindEntry(r);
    if (!e) return;
    structureDirty_ = true;
    attachChanged_.emplace_back(r.transform());
    byBody_.erase(&r);
    if (e->collider) {
        e->body.Reset();
        e->dirty = true;
    } else {
        RemoveEntry(e);
    }
}

void Physics::ColliderEdited(const Collider& c) {
    Entry* e = FindEntry(c);
    if (!e) return;
    e->edited = true;
    // A moving entry is looked at every step anyway.
    if (e->resting || !e->sorted) restingPoses_ = restingEdits_ = true;
}

void Physics::SetResting(Entry& e, bool resting) {
    if (e.sorted && e.resting)
        if (Transform* t = e.transform.Get()) t->poseWatchers_ = std::max(0, t->poseWatchers_ - 1);
    e.resting = resting;
    e.sorted = true;
    if (resting) {
        if (Transform* t = e.transform.Get()) ++t->poseWatchers_;
        // It may have moved or been edited while it was not watched.
        restingPoses_ = restingEdits_ = true;
    }
}

void Physics::SortMoving() {
    moving_.clear();
    for (auto& ep : entries_) {
        Entry& e = *ep;
        const bool resting = !e.body && !e.attached;
        if (!e.sorted || resting != e.resting) SetResting(e, resting);
        if (!resting) moving_.push_back(&e);
    }
    movingStale_ = false;
}

void Physics::RemoveEntry(Entry* e) {
    if (e->sorted && !e->resting) moving_.erase(std::remove(moving_.begin(), moving_.end(), e), moving_.end());
    SetResting(*e, false);
    if (e->id >= 0) world_->Remove(e->id);
    bySlot_[static_cast<size_t>(e->slot)] = nullptr;
    freeSlots_.push_back(e->slot);
    // Its pairs stay in touching_ until the next contact pass rebuilds it: sequence numbers are
    // never reused, so they can match nothing meanwhile.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [e](const auto& p) { return p.get() == e; }),
                   entries_.end());
}

namespace {
// The back-end shape a collider asks for now. Hull points are copied only when `copyPoints`
// (the per-step change check compares their count and the collider's version instead).
BulletWorld::Shape DescribeShape(const Collider* c, const Transform& t, int& meshVersion, size_t& pointCount,
                                 bool copyPoints) {
    BulletWorld::Shape s;
    meshVersion = 0;
    pointCount = 0;
    if (!c) return s;  // Kind::None: a body without a collider touches nothing
    const glm::vec3 scale = t.GetLossyScale();
    s.center = c->GetCenter();
    switch (c->shape()) {
        case Collider::Shape::Sphere: {
            const auto* sphere = static_cast<const SphereCollider*>(c);
            s.kind = BulletWorld::Shape::Kind::Sphere;
            const float k = MaxAbs(scale);
            s.radius = std::max(sphere->GetRadius() * k, 1e-4f);
            s.scale = glm::vec3(1.0f);
            s.center = c->GetCenter() * scale;
            break;
        }
        case Collider::Shape::Box: {
            const auto* box = static_cast<const BoxCollider*>(c);
            s.kind = BulletWorld::Shape::Kind::Box;
            s.halfExtents = glm::max(glm::abs(box->GetSize() * scale) * 0.5f, glm::vec3(1e-4f));
            s.center = c->GetCenter() * scale;
            s.scale = glm::vec3(1.0f);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto* mesh = static_cast<const MeshCollider*>(c);
            s.kind = BulletWorld::Shape::Kind::Hull;
            if (copyPoints) s.points = mesh->GetPoints();
            pointCount = mesh->GetPoints().size();
            s.scale = scale;
            meshVersion = mesh->Version();
            break;
        }
    }
    return s;
}

// Half the thinnest extent of a shape: a body moving less than this per step cannot skip an overlap.
float Thickness(const BulletWorld::Shape& s) {
    switch (s.kind) {
        case BulletWorld::Shape::Kind::Sphere:
            return s.radius;
        case BulletWorld::Shape::Kind::Box:
            return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
        default:
            return 0;
    }
}

bool SameShape(const BulletWorld::Shape& now, size_t nowPoints, const BulletWorld::Shape& built) {
    return now.kind == built.kind && now.radius == built.radius && now.halfExtents == built.halfExtents &&
           now.center == built.center && now.scale == built.scale && nowPoints == built.points.size();
}
}  // namespace

void Physics::Sync(bool checkEdits) {
    if (structureDirty_) {
        structureDirty_ = false;
        // Only colliders at or below an object whose collider or body joined or left can have
        // changed the rigid body they move with.
        changedRoots_.clear();
        for (auto& h : attachChanged_)
            if (Transform* t = h.Get()) changedRoots_.push_back(t);
        attachChanged_.clear();
        auto affected = [this](const Transform* t) {
            for (; t; t = t->GetParent())
                for (const Transform* r : changedRoots_)
                    if (r == t) return true;
            return false;
        };
        if (!changedRoots_.empty())
            for (auto& e : entries_) {
                if (!affected(e->transform.Get())) continue;
                Rigidbody* want = e->body ? e->body.Get() : (e->collider ? e->collider->attachedRigidbody() : nullptr);
                if (e->attached.Get() != want) {
                    e->attached = want;
                    e->dirty = true;  // pairs are filtered when bodies first meet, so re-add
                }
            }
        movingStale_ = true;
    }
    if (movingStale_) SortMoving();
    // The resting entries (the rocks of a battle) are looked at only when one of them may have
    // moved or, at a step, been edited; then every entry is, in joining order as ever.
    const bool all = restingPoses_ || (checkEdits && restingEdits_);
    restingPoses_ = false;
    if (checkEdits) restingEdits_ = false;
    if (all)
        for (auto& ep : entries_) SyncEntry(*ep, checkEdits);
    else
        for (Entry* e : moving_) SyncEntry(*e, checkEdits);
}

void Physics::SyncEntry(Entry& e, bool checkEdits) {
    {
        Transform* t = e.transform.Get();
        if (!t) return;
        if (!e.dirty && checkEdits) {
            // Cheap checks for configuration edited since the body was built.
            const Rigidbody* r = e.body.Get();
            const Collider* c = e.collider.Get();
            BulletWorld::Kind kind = r ? (r->isKinematic ? BulletWorld::Kind::Kinematic : BulletWorld::Kind::Dynamic)
                                       : (e.attached ? BulletWorld::Kind::Kinematic : BulletWorld::Kind::Static);
            if (kind != e.kind || (c && c->IsTrigger()) != e.trigger || (r && r->mass != e.mass) ||
                (r && r->freezeRotation != e.freezeRotation)) {
                e.dirty = true;
            } else if (const glm::vec3 scale = t->GetLossyScale(); e.edited || !SameBits(scale, e.shapeScale)) {
                int version = 0;
                size_t points = 0;
                // The point count is known only once the shape is described.
                const BulletWorld::Shape now = DescribeShape(c, *t, version, points, false);
                if (!SameShape(now, points, e.shape) || version != e.meshVersion) e.dirty = true;
                e.shapeScale = scale;
                e.edited = false;
            }
        }
        if (e.dirty) {
            Rebuild(e);
            return;
        }
        // An object moved to another layer is seen by the rays of that layer from now on.
        if (const uint32_t groups = RayGroupsOf(e.collider.Get()); groups != e.rayGroups) {
            world_->SetRayGroups(e.id, groups);
            e.rayGroups = groups;
        }
        // Most bodies (rocks, ships between steps) were not touched since they were last mirrored.
        const uint64_t stamp = t->PoseStamp();
        if (stamp == e.poseStamp) return;
        e.poseStamp = stamp;
        const glm::vec3 p = t->GetPosition();
        const glm::quat q = t->GetRotation();
        if (p != e.pos || q != e.rot) {
            // Static and kinematic colliders follow their Transforms; a simulated body whose
            // Transform was set by game code is moved there.
            world_->SetPose(e.id, p, q);
            e.pos = p;
            e.rot = q;
        }
    }
}

void Physics::Rebuild(Entry& e) {
    ++rebuilds_;
    if (e.id >= 0) {
        world_->Remove(e.id);
        e.id = -1;
    }
    Transform* t = e.transform.Get();
    const Rigidbody* r = e.body.Get();
    const Collider* c = e.collider.Get();
    BulletWorld::Body desc;
    size_t points = 0;
    desc.shape = DescribeShape(c, *t, e.meshVersion, points, true);
    desc.kind = r ? (r->isKinematic ? BulletWorld::Kind::Kinematic : BulletWorld::Kind::Dynamic)
                  : (e.attached ? BulletWorld::Kind::Kinematic : BulletWorld::Kind::Static);
    desc.mass = r ? r->mass : 0;
    desc.trigger = c && c->IsTrigger();
    desc.position = t->GetPosition();
    desc.rotation = t->GetRotation();
    desc.user = e.slot;  // the pair filter may already ask about it while it is added
    desc.rayGroups = RayGroupsOf(c);
    e.trigger = desc.trigger;  // the pair filter reads it
    e.id = world_->Add(desc);
    if (r && r->freezeRotation) world_->SetFactors(e.id, glm::vec3(1.0f), glm::vec3(0.0f));
    e.shape = desc.shape;
    e.kind = desc.kind;
    e.trigger = desc.trigger;
    e.mass = desc.mass;
    e.rayGroups = desc.rayGroups;
    e.freezeRotation = r && r->freezeRotation;
    e.pos = desc.position;
    e.rot = desc.rotation;
    e.poseStamp = t->PoseStamp();
    e.shapeScale = t->GetLossyScale();
    e.edited = false;
    e.dirty = false;
}

void Physics::PhysicsStep(float dt) {
    Sync(true);
    // Only moving entries have bodies to simulate.
    for (Entry* ep : moving_) {
        Entry& e = *ep;
        Rigidbody* r = e.body.Get();
        if (!r || e.id < 0) continue;
        if (e.kind != BulletWorld::Kind::Dynamic) {
            r->accel_ = r->deltaV_ = r->angularAccel_ = r->deltaW_ = glm::vec3(0.0f);
            continue;
        }
        glm::vec3 v = r->velocity_ + r->accel_ * dt + r->deltaV_;
        glm::vec3 w = r->angularVelocity_ + r->angularAccel_ * dt + r->deltaW_;
        r->accel_ = r->deltaV_ = r->angularAccel_ = r->deltaW_ = glm::vec3(0.0f);
        v *= std::max(0.0f, 1.0f - r->drag * dt);
        w *= std::max(0.0f, 1.0f - r->angularDrag * dt);
        world_->SetVelocities(e.id, v, w);
    }
    world_->Step(dt);
    swept_.clear();
    for (Entry* ep : moving_) {
        Entry& e = *ep;
        Rigidbody* r = e.body.Get();
        if (!r || e.id < 0 || e.kind != BulletWorld::Kind::Dynamic) continue;
        const glm::vec3 before = e.pos;
        world_->GetPose(e.id, e.pos, e.rot);
        if (e.trigger && glm::length(e.pos - before) > Thickness(e.shape)) {
            // A shot may cross a thin hull between two steps; sweep it along its path.
            sweptUsers_.clear();
            world_->SweepAll(e.id, before, sweptUsers_);
            for (int u : sweptUsers_)
                if (Entry* other = ByUser(u)) swept_.push_back({&e, other});
        }
        world_->GetVelocities(e.id, r->velocity_, r->angularVelocity_);
        if (Transform* t = e.transform.Get()) {
            t->SetPosition(e.pos);
            t->SetRotation(e.rot);
            // Writing world poses through the hierarchy may round; remember what it reads back
            // so that the next step does not mistake the rounding for a teleport.
            e.pos = t->GetPosition();
            e.rot = t->GetRotation();
            e.poseStamp = t->PoseStamp();
        }
    }
    syncedFrame_ = engine_.time.frameCount;
    syncedStep_ = engine_.time.fixedStepCount;
    DeliverContacts();
}

namespace {
// `targets` is the caller's list, kept between deliveries (a callback never delivers contacts).
template <class Fn>
void DeliverTo(GameObject* go, const char* what, std::vector<Handle<Component>>& targets, Fn&& fn) {
    if (!go || !go->IsAlive()) return;
    targets.clear();
    for (auto& c : go->Components()) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*c);
        } catch (const std::exception& ex) {
            Log::Error(std::string(what) + " of " + c->TypeName() + " on '" + go->name + "' failed: " + ex.what());
        } catch (...) {
            Log::Error(std::string(what) + " of " + c->TypeName() + " failed");
        }
    }
}
}  // namespace

void Physics::DeliverContacts() {
    // The lists keep their storage from step to step.
    ContactBuffers& cb = *contacts_;
    using ContactSide = ContactBuffers::Side;
    using ContactEvent = ContactBuffers::Event;
    using ContactPair = ContactBuffers::Pair;
    auto& manifolds = cb.manifolds;
    auto& events = cb.events;
    auto& order = cb.order;
    auto& points = cb.points;
    auto& pairPoints = cb.pairPoints;
    auto& pairs = cb.pairs;
    manifolds.clear();
    world_->CollectContacts(manifolds, kTouchDistance);

    // One event per manifold (and per pair a fast trigger swept through): the two entries in
    // joining order, and where its contact points are in `points`.
    events.clear();
    points.clear();
    auto side = [](const Entry* e) {
        return ContactSide{e->collider, e->attached, e->attached ? e->attached->GetVelocity() : glm::vec3(0.0f)};
    };
    for (const BulletWorld::Manifold& m : manifolds) {
        Entry* ea = ByUser(m.userA);
        Entry* eb = ByUser(m.userB);
        if (!ea || !eb || !ea->collider || !eb->collider) continue;
        if (!ea->attached && !eb->attached) continue;
        float flip = 1.0f;
        if (ea->seq > eb->seq) {
            std::swap(ea, eb);
            flip = -1.0f;
        }
        ContactEvent ev;
        ev.key = {ea->seq, eb->seq};
        ev.trigger = ea->collider->IsTrigger() || eb->collider->IsTrigger();
        ev.a = side(ea);
        ev.b = side(eb);
        ev.first = points.size();
        for (int i = 0; i < m.count; ++i) {
            const auto& p = m.points[i];
            points.push_back({(p.pointOnA + p.pointOnB) * 0.5f, p.normalOnB * flip, p.distance});
        }
        ev.count = points.size() - ev.first;
        events.push_back(std::move(ev));
    }
    // Pairs a fast trigger swept through this step count as touching it; a pair that also has a
    // manifold is merged with it below. (No game code has run since the sweep, so its entries are
    // all still there.)
    for (auto [ea, eb] : swept_) {
        if (!ea || !eb || !ea->collider || !eb->collider) continue;
        if (ea->seq > eb->seq) std::swap(ea, eb);
        ContactEvent ev;
        ev.key = {ea->seq, eb->seq};
        ev.trigger = true;
        ev.a = side(ea);
        ev.b = side(eb);
        ev.first = points.size();
        events.push_back(std::move(ev));
    }
    // In pair order; the events of one pair in the order they were found.
    order.clear();
    for (size_t i = 0; i < events.size(); ++i) order.push_back(i);
    std::sort(order.begin(), order.end(), [&events](size_t x, size_t y) {
        const PairKey& kx = events[x].key;
        const PairKey& ky = events[y].key;
        if (kx.a != ky.a) return kx.a < ky.a;
        if (kx.b != ky.b) return kx.b < ky.b;
        return x < y;
    });
    // One delivery per pair, its contact points gathered; "stay" when the pair touched at the last
    // step too (both key lists are sorted).
    pairs.clear();
    pairPoints.clear();
    nowTouching_.clear();
    size_t before = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        ContactEvent& ev = events[order[n]];
        if (!pairs.empty() && events[pairs.back().event].key == ev.key) {
            ContactPair& pair = pairs.back();
            pair.trigger = pair.trigger || ev.trigger;
            for (size_t i = 0; i < ev.count; ++i) pairPoints.push_back(points[ev.first + i]);
            pair.count += ev.count;
            continue;
        }
        ContactPair pair;
        pair.event = order[n];
        pair.trigger = ev.trigger;
        pair.first = pairPoints.size();
        for (size_t i = 0; i < ev.count; ++i) pairPoints.push_back(points[ev.first + i]);
        pair.count = ev.count;
        const PairKey& key = ev.key;
        auto less = [](const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
        while (before < touching_.size() && less(touching_[before], key)) ++before;
        pair.stay = before < touching_.size() && touching_[before] == key;
        nowTouching_.push_back(key);
        pairs.push_back(pair);
    }
    touching_.swap(nowTouching_);

    auto receivers = [](const ContactSide& s, GameObject* out[2]) {
        int n = 0;
        if (Collider* c = s.collider.Get()) out[n++] = c->gameObject();
        if (Rigidbody* r = s.attached.Get())
            if (n == 0 || r->gameObject() != out[0]) out[n++] = r->gameObject();
        return n;
    };
    auto makeCollision = [&pairPoints](const ContactSide& self, const ContactSide& other, float sign,
                                       const ContactPair& pair) {
        Collision col;
        Collider* oc = other.collider.Get();
        col.collider = oc;
        col.gameObject = oc ? oc->gameObject() : nullptr;
        col.rigidbody = other.attached;
        Rigidbody* orb = other.attached.Get();
        col.transform = orb ? orb->transform() : (oc ? oc->transform() : nullptr);
        col.relativeVelocity = self.velocity - other.velocity;
        col.contacts.assign(pairPoints.begin() + static_cast<long>(pair.first),
                            pairPoints.begin() + static_cast<long>(pair.first + pair.count));
        for (auto& p : col.contacts) p.normal *= sign;
        return col;
    };

    // Callbacks may make and remove bodies, so nothing below reads an Entry.
    for (const ContactPair& pair : pairs) {
        const ContactEvent& ev = events[pair.event];
        if (pair.trigger) {
            if (pair.stay) continue;
            for (int s = 0; s < 2; ++s) {
                const ContactSide& self = s == 0 ? ev.a : ev.b;
                const ContactSide& other = s == 0 ? ev.b : ev.a;
                GameObject* to[2];
                const int n = receivers(self, to);
                for (int i = 0; i < n; ++i)
                    DeliverTo(to[i], "OnTriggerEnter", cb.targets, [&](Component& c) {
                        if (Collider* oc = other.collider.Get()) c.OnTriggerEnter(*oc);
                    });
            }
            continue;
        }
        for (int s = 0; s < 2; ++s) {
            const ContactSide& self = s == 0 ? ev.a : ev.b;
            const ContactSide& other = s == 0 ? ev.b : ev.a;
            const Collision col = makeCollision(self, other, s == 0 ? 1.0f : -1.0f, pair);
            const bool stay = pair.stay;
            GameObject* to[2];
            const int n = receivers(self, to);
            for (int i = 0; i < n; ++i)
                DeliverTo(to[i], stay ? "OnCollisionStay" : "OnCollisionEnter", cb.targets, [&](Component& c) {
                    if (stay) c.OnCollisionStay(col);
                    else c.OnCollisionEnter(col);
                });
        }
    }
}

void Physics::SyncForRays() {
    // Rays see bodies where the last step left them, plus colliders added or moved since (other
    // edits take effect at the next step).
    if (structureDirty_ || syncedFrame_ != engine_.time.frameCount || syncedStep_ != engine_.time.fixedStepCount) {
        Sync(false);
        syncedFrame_ = engine_.time.frameCount;
        syncedStep_ = engine_.time.fixedStepCount;
    }
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, bool hitTriggers) {
    ++raycasts_;
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance > 0)) return false;
    SyncForRays();
    const float reach = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    const glm::vec3 dir = direction / len;
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    // Long rays go out in lengthening pieces: only the nearest hit is wanted, and a piece that
    // finds one spares testing everything beyond it (a line of fire cast "to infinity" would
    // otherwise test every rock and shot along its whole length). A collider across the end of a
    // piece is met by that piece, where the ray enters it.
    BulletWorld::RayHit rh;
    bool found = false;
    float distance = 0;
    for (float start = 0, piece = kFirstRayPiece; start < reach; piece *= 4) {
        const float end = std::min(reach, start + piece);
        if (world_->RayCast(origin + dir * start, origin + dir * end, mask, hitTriggers, rh)) {
            found = true;
            distance = start + rh.fraction * (end - start);
            break;
        }
        start = end;
    }
    if (!found) return false;
    const Entry* e = ByUser(rh.user);
    if (!e) return false;
    hit.point = rh.point;
    hit.normal = rh.normal;
    hit.distance = distance;
    hit.collider = e->collider;
    hit.rigidbody = e->attached;
    Rigidbody* r = e->attached.Get();
    hit.transform = r ? r->transform() : e->collider->transform();
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int32_t layerMask,
                      bool hitTriggers) {
    RaycastHit unused;
    return Raycast(origin, direction, unused, maxDistance, layerMask, hitTriggers);
}

void Physics::RaycastEach(const glm::vec3* origins, int count, const glm::vec3& direction, float maxDistance,
                          int32_t layerMask, bool* hits, bool hitTriggers) {
    raycasts_ += count;
    std::fill(hits, hits + count, false);
    const float len = glm::length(direction);
    if (count <= 0 || !(len > 0) || !(maxDistance > 0)) return;
    SyncForRays();
    const float reach = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    const glm::vec3 dir = direction / len;
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    // In the same pieces as Raycast, and like it a ray is answered by the first piece that meets
    // something (a collider the physics layer does not know reads as no hit).
    constexpr int kBatch = 8;
    for (int first = 0; first < count; first += kBatch) {
        const int n = std::min(kBatch, count - first);
        bool open[kBatch];
        std::fill(open, open + n, true);
        int left = n;
        for (float start = 0, piece = kFirstRayPiece; start < reach && left > 0; piece *= 4) {
            const float end = std::min(reach, start + piece);
            glm::vec3 froms[kBatch], tos[kBatch];
            int which[kBatch];
            int m = 0;
            for (int k = 0; k < n; ++k) {
                if (!open[k]) continue;
                froms[m] = origins[first + k] + dir * start;
                tos[m] = origins[first + k] + dir * end;
                which[m++] = k;
            }
            BulletWorld::RayHit found[kBatch];
            world_->RayCastNear(froms, tos, m, mask, hitTriggers, found);
            for (int r = 0; r < m; ++r) {
                if (found[r].user < 0) continue;
                open[which[r]] = false;
                --left;
                hits[first + which[r]] = ByUser(found[r].user) != nullptr;
            }
            start = end;
        }
    }
}
