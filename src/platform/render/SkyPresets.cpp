/*
 * Keeps the built-in skies in a constant table and picks one by wrapped index.
 */
#include "platform/render/SkyPresets.h"

namespace {
const SkyPreset kPresets[] = {
    {"Violet Veil", {0.012f, 0.010f, 0.035f}, {0.35f, 0.10f, 0.55f}, {0.05f, 0.30f, 0.70f}, {0.3f, 1.0f, 0.2f}, 3.7f},
    {"Azure Drift", {0.008f, 0.016f, 0.040f}, {0.05f, 0.25f, 0.60f}, {0.10f, 0.55f, 0.60f}, {-0.4f, 1.0f, 0.5f}, 11.2f},
    {"Ember Reach", {0.025f, 0.010f, 0.020f}, {0.60f, 0.18f, 0.10f}, {0.45f, 0.10f, 0.45f}, {0.8f, 0.6f, -0.2f}, 27.9f},
    {"Verdant Rift", {0.006f, 0.020f, 0.025f}, {0.05f, 0.40f, 0.35f}, {0.20f, 0.15f, 0.55f}, {0.1f, 0.4f, 1.0f}, 41.3f},
};
}  // namespace

int SkyPresets::Count() {
    return static_cast<int>(sizeof kPresets / sizeof kPresets[0]);
}

const SkyPreset& SkyPresets::Get(int index) {
    int n = Count();
    // The remainder of a negative index is negative or zero, so n is added before the second
    // modulo: with 4 presets, -1 becomes 3.
    return kPresets[((index % n) + n) % n];
}
