#pragma once
// One enemy group of a battle, configured on map stars and campaign difficulties: how many ships
// and the pool each of them is drawn from. Never saved.
#include "dungeon/EnemyList.h"

struct ShipEnemesInBattle {
    int count = 0;
    Handle<EnemyList> enemyPrefabs;
};
