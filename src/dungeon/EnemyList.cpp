/*
 * Draws a random enemy; the emptiness test keeps the index valid.
 */
#include "dungeon/EnemyList.h"

#include "platform/Engine.h"

Handle<GameObject> EnemyList::GetEnemy() const {
    if (enemyList.empty()) return {};
    return enemyList[engine().random.Range(0, static_cast<int>(enemyList.size()))];
}
