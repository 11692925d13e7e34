#pragma once
// The current battle's one-per-battle pieces, kept per world (`BattleLinks::Of(engine)`). Each of
// them also sets the design's `instance` field, but the battle code reaches them through its own
// engine, so a second world built in the same process (a test, a benchmark) never takes over the
// first one's controller, turret lock, flight control, camera, pointer or damage report.
#include "platform/Engine.h"
#include "platform/Object.h"

class CameraFlightFollow;
class CustomPointer;
class DamageReport;
class GameController;
class PlayerFlightControl;
class TurretLock;

class BattleLinks {
public:
    explicit BattleLinks(Engine&) {}
    static BattleLinks& Of(Engine& engine) { return engine.Service<BattleLinks>(); }

    Handle<GameController> controller;
    Handle<TurretLock> turretLock;
    Handle<PlayerFlightControl> flightControl;
    Handle<CameraFlightFollow> camera;
    Handle<CustomPointer> pointer;
    // Where hits on anything but the player are reported; installed and removed by its owner.
    DamageReport* damageReport = nullptr;

    // Sets `slot` and the class's `instance` to `self` (in Awake or Start).
    template <class T>
    static void Join(Handle<T>& slot, T*& instance, T* self) {
        slot = Handle<T>(self);
        instance = self;
    }
    // Clears both where they still point at `self` (in OnDestroy).
    template <class T>
    static void Leave(Handle<T>& slot, T*& instance, T* self) {
        if (slot.Get() == self) slot = Handle<T>();
        if (instance == self) instance = nullptr;
    }
};
