/*
 * Defines the shared `current` pointer, which starts out null.
 */
#include "battle/DamageReport.h"

DamageReport* DamageReport::current = nullptr;
