/*
 * Picks the player's target among the enemies on screen and hands it to the ship's weapons.
 * Visibility reports fill and empty allTargets, CheckTarget chooses from it every second frame,
 * and FixedUpdate copies the chosen target to each collected weapon. The battle interface is
 * reached through optional callbacks; when one is unset, the lock carries on without it.
 */
#include "battle/TurretLock.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/BattleLinks.h"
#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "items/Module.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"

TurretLock* TurretLock::instance = nullptr;

void TurretLock::Awake() {
    BattleLinks::Join(BattleLinks::Of(engine()).turretLock, instance, this);
}

void TurretLock::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).turretLock, instance, this);
}

void TurretLock::Start() {
    StartCoroutine(SetWeaponTargets());
    StartCoroutine(CheckTarget());
}

void TurretLock::NewTarget(Transform* t) {
    if (t && !TargetAdded(t)) allTargets.emplace_back(t);
}

void TurretLock::DisableTarget(Transform* t) {
    // NewTarget refuses duplicates, so erasing the first match is enough.
    auto it =
        std::find_if(allTargets.begin(), allTargets.end(), [t](const Handle<Transform>& h) { return h.Get() == t; });
    if (it != allTargets.end()) allTargets.erase(it);
}

bool TurretLock::TargetAdded(Transform* t) const {
    return std::any_of(allTargets.begin(), allTargets.end(), [t](const Handle<Transform>& h) { return h.Get() == t; });
}

Routine TurretLock::SetWeaponTargets() {
    // Two frames pass first, and the list is then built just once, so modules fitted to the ship
    // afterwards are not aimed by the lock.
    co_await NextFrame{};
    co_await NextFrame{};
    if (!ship) co_return;
    for (const Handle<Module>& m : ship->activeModels) {
        if (!m) continue;
        if (Weapon* w = m->gameObject()->GetComponent<Weapon>()) weapons.emplace_back(w);
    }
}

void TurretLock::FixedUpdate() {
    for (const Handle<Weapon>& w : weapons) {
        if (!w) continue;
        if (target) {
            const glm::vec3 pos = target->GetPosition();
            w->lastTargetPos = pos;
            if (targetLock) targetLock->transform()->SetPosition(pos);
            w->target = target;
        } else {
            w->lastTargetPos = glm::vec3(0.0f);
        }
    }
}

// Needs a non-empty list without dead handles, since it uses them unchecked; CheckTarget ensures
// both right before the call. With autoSelect the nearest wins and a tie goes to the earlier
// entry; otherwise the longest-listed enemy is taken.
Transform* TurretLock::Candidate() const {
    if (!autoSelect) return allTargets.front().Get();
    const glm::vec3 here = transform()->GetPosition();
    Transform* best = nullptr;
    float bestDistance = 0;
    for (const Handle<Transform>& h : allTargets) {
        const float d = glm::distance(here, h->GetPosition());
        if (!best || d < bestDistance) {
            best = h.Get();
            bestDistance = d;
        }
    }
    return best;
}

Routine TurretLock::CheckTarget() {
    co_await NextFrame{};
    for (;;) {
        std::erase_if(allTargets, [](const Handle<Transform>& h) { return !h; });
        if (!allTargets.empty()) SetTarget(Candidate());
        else DeselectTarget();
        co_await NextFrame{};
        co_await NextFrame{};
    }
}

// One flag covers all hooks, so the log names just the first one found unset.
void TurretLock::Unwired(const char* hook) {
    if (unwiredLogged_) return;
    unwiredLogged_ = true;
    Log::Info(std::string("TurretLock: no battle interface wired (") + hook + "); the lock works on its own");
}

void TurretLock::ReportVisibility(Transform& enemy, bool onScreen) {
    if (onScreen) NewTarget(&enemy);
    else DisableTarget(&enemy);
    if (reportIndicator) reportIndicator(enemy, onScreen);
    else Unwired("reportIndicator");
}

// CheckTarget calls this again for an unchanged target, so the indicator is switched off and on
// and the panel callback repeated each time; the callbacks have to cope with that.
void TurretLock::SetTarget(Transform* newTarget) {
    if (!newTarget) return;
    if (oldTarget) {
        if (selectIndicator) selectIndicator(*oldTarget, false);
        else Unwired("selectIndicator");
    }
    // The limit itself is out of range: at exactly targetDistance the enemy is refused.
    if (glm::distance(transform()->GetPosition(), newTarget->GetPosition()) >= targetDistance) return;
    target = newTarget;
    if (selectIndicator) selectIndicator(*newTarget, true);
    else Unwired("selectIndicator");
    if (targetLock) targetLock->SetActive(true);
    if (nonTargetLock) nonTargetLock->SetActive(false);
    if (openEnemyPanel) {
        GameObject* enemy = newTarget->gameObject();
        if (HpSystem* hp = enemy->GetComponent<HpSystem>()) {
            const SpaceAI* ai = enemy->GetComponent<SpaceAI>();
            openEnemyPanel(*hp, ai ? ai->GetName() : enemy->name);
        }
    } else {
        Unwired("openEnemyPanel");
    }
    oldTarget = target;
}

void TurretLock::DeselectTarget() {
    target.Reset();
    if (closeEnemyPanel) closeEnemyPanel();
    else Unwired("closeEnemyPanel");
    // This runs every second frame while no enemy is listed, so the markers are switched only if
    // their state differs.
    if (targetLock && targetLock->activeSelf()) targetLock->SetActive(false);
    if (nonTargetLock && !nonTargetLock->activeSelf()) nonTargetLock->SetActive(true);
}
