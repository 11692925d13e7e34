/*
 * Lists a projectile's flight settings for a field visitor, limiting times to 600 and speed to
 * 100000.
 */
#include "items/BulletInfo.h"

void BulletInfo::Fields(FieldVisitor& v) {
    v.Bool("isTraking", isTraking);
    v.Float("lifeTime", lifeTime, 0.0f, 600.0f);
    v.Float("speed", speed, 0.0f, 100000.0f);
    v.Float("trakingWait", trakingWait, 0.0f, 600.0f);
    v.Float("trakingFreeze", trakingFreeze, 0.0f, 600.0f);
    v.Bool("isIndestruction", isIndestruction);
}
