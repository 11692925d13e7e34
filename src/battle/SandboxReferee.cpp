/*
 * Follows the damage models of both sides frame by frame and settles the fight once. Start takes a
 * copy of the enemy list, Update refreshes the losses before it tests for an end, and Finish
 * freezes the result, stops the ship and builds the summary from those losses. After that Update
 * returns at once, so the totals no longer change.
 */
#include "battle/SandboxReferee.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "items/IHpSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// Finds the damage model through its interface, whatever the concrete component; null for a
// missing object or one without a model.
IHpSystem* HpOf(GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->Components())
        if (auto* hp = dynamic_cast<IHpSystem*>(c.get())) return hp;
    return nullptr;
}

void Mix(uint64_t& h, float v) {
    // Rounded to a thousandth so the digest names the outcome, not the last bit of a float.
    const auto q = static_cast<int64_t>(std::llround(static_cast<double>(v) * 1000.0));
    // Each step depends on the hash so far, so the order of the values matters as well as the
    // values.
    h ^= static_cast<uint64_t>(q) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}
}  // namespace

// Loss is full strength minus what remains: 200 in all with 120 left gives 80, and repairs lower
// it again. Once the object is gone, the last full strength seen counts as lost.
void SandboxReferee::Refresh(Tracked& t) {
    IHpSystem* hp = HpOf(t.object.Get());
    if (!hp) {
        if (!t.object) t.lost = t.full;
        return;
    }
    const int level = hp->LevelStats();
    t.full = hp->ShieldMax().GetStat(level) + hp->ArmorMax().GetStat(level) + hp->HullMax().GetStat(level);
    t.lost = std::max(0.0f, t.full - (hp->ShieldValue() + hp->ArmorValue() + hp->HullValue()));
}

void SandboxReferee::Start() {
    startTime_ = engine().time.time;
    for (auto& e : enemies) tracked_.push_back({e});
    taken_.object = playerShip;
}

int SandboxReferee::EnemiesLeft() const {
    int alive = 0;
    for (const auto& e : enemies)
        if (e) ++alive;
    return alive;
}

float SandboxReferee::damageDealt() const {
    float sum = 0;
    for (const Tracked& t : tracked_) sum += t.lost;
    return sum;
}

void SandboxReferee::Update() {
    if (finished_) return;
    int alive = 0;
    for (Tracked& t : tracked_) {
        Refresh(t);
        if (t.object) ++alive;
    }
    Refresh(taken_);
    controls.Count();
    // Loss is tested first, so losing the ship in the same frame as the last enemy is a defeat.
    if (!playerShip) Finish("lose");
    else if (alive == 0 && !tracked_.empty()) Finish("win");
    else if (timeLimit > 0 && engine().time.time - startTime_ >= timeLimit) Finish("draw");
}

std::string SandboxReferee::Digest() const {
    uint64_t h = 1469598103934665603ull;
    auto pose = [&h](const Transform* t) {
        const glm::vec3 p = t->GetPosition();
        const glm::quat q = t->GetRotation();
        for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) Mix(h, v);
    };
    // Objects that no longer exist add nothing to the digest.
    if (PlayerFlightControl* f = flight.Get()) pose(f->transform());
    for (const Tracked& t : tracked_)
        if (GameObject* go = t.object.Get()) pose(go->transform());
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

void SandboxReferee::Finish(const std::string& outcome) {
    finished_ = true;
    outcome_ = outcome;
    if (PlayerFlightControl* f = flight.Get()) {
        // As at the end of a battle: the ship slows to a stop and no longer turns.
        f->slow_speed = 0;
        f->turnspeed = 0;
    }
    if (outcome == "lose")
        if (GameObject* model = playerModel.Get()) engine().Destroy(model);
    int alive = 0;
    for (const Tracked& t : tracked_)
        if (t.object) ++alive;
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "sandbox: outcome=%s time=%.2f enemies=%d/%zu dealt=%.1f taken=%.1f fire=%d dodges=%d digest=%s",
                  outcome.c_str(), engine().time.time - startTime_, alive, tracked_.size(), damageDealt(),
                  damageTaken(), controls.fire(), controls.dodges(), Digest().c_str());
    summary_ = buf;
    Log::Info(summary_);
    if (printSummary || quitAtEnd) {
        std::printf("%s\n", summary_.c_str());
        std::fflush(stdout);
    }
    if (quitAtEnd) engine().RequestQuit(0);
}
