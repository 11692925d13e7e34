#pragma once
// A pool of enemy ship templates; each enemy queued from it is drawn anew with equal weight, so
// one group of a battle can mix several kinds of ship.
#include <vector>

#include "platform/GameObject.h"

class EnemyList : public Component {
    NW_COMPONENT(EnemyList)
public:
    // Enemy ship templates (objects carrying SpaceAI). Content gives at least one.
    std::vector<Handle<GameObject>> enemyList;

    bool WantsUpdate() const override { return false; }

    // A uniformly random entry of the pool; absent only when the pool is empty.
    Handle<GameObject> GetEnemy() const;
};
