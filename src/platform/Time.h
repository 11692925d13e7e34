#pragma once
// Frame and physics-step time. During a physics step deltaTime and time read the fixed values,
// as game code expects. Scaled time stops when timeScale is 0; unscaled time does not.
#include <cstdint>

struct Time {
    double time = 0;          // scaled seconds since start (fixed time during a physics step)
    double unscaledTime = 0;  // seconds since start regardless of the time scale
    double fixedTime = 0;     // scaled time of the last physics step
    float deltaTime = 0;      // scaled duration of this frame (fixedDeltaTime during a step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};
