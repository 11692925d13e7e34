#pragma once
// The player's targeting: keeps the enemy ships currently on screen, locks the nearest one in
// range (or the first, without auto-select), marks it, opens the enemy health panel for it and
// feeds its position to every weapon of the player's ship each physics step.
#include <functional>
#include <string>
#include <vector>

#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class HpSystem;

class TurretLock : public Component {
    NW_COMPONENT(TurretLock)
public:
    static TurretLock* instance;

    Handle<Ship> ship;
    std::vector<Handle<Weapon>> weapons;
    Handle<Transform> target;
    Handle<Transform> oldTarget;
    std::vector<Handle<Transform>> allTargets;
    bool autoSelect = true;
    float targetDistance = 400;
    Handle<GameObject> targetLock;
    Handle<GameObject> nonTargetLock;
    Handle<GameObject> indicatorCanvas;
    Handle<GameObject> indicatorPrefab;
    std::string needTag;

    // How the lock reaches the battle interface. The enemy panel opens for a locked ship (with its
    // damage model and its name and level) and closes when nothing is locked; an enemy's indicator
    // learns whether it is the selected one, and whether its ship is on screen. Whoever builds the
    // interface fills these in; without them the lock works on its own (and says so once).
    std::function<void(HpSystem& enemy, const std::string& name)> openEnemyPanel;
    std::function<void()> closeEnemyPanel;
    std::function<void(Transform& enemy, bool selected)> selectIndicator;
    std::function<void(Transform& enemy, bool onScreen)> reportIndicator;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void NewTarget(Transform* t);
    void DisableTarget(Transform* t);
    bool TargetAdded(Transform* t) const;
    void SetTarget(Transform* newTarget);
    // An enemy's visibility report: on screen it becomes a candidate, off screen it stops being
    // one; its indicator follows.
    void ReportVisibility(Transform& enemy, bool onScreen);
    void DeselectTarget();

    Routine SetWeaponTargets();
    Routine CheckTarget();

private:
    // The candidate to lock: the nearest (earliest on ties) with auto-select, else the first.
    Transform* Candidate() const;
    void Unwired(const char* hook);
    bool unwiredLogged_ = false;
};
