/*
 * lifeTime is read once, when Start runs, so set it before then.
 */
#include "battle/AutoDestroy.h"

#include "platform/Engine.h"

void AutoDestroy::Start() {
    engine().Destroy(gameObject(), lifeTime);
}
