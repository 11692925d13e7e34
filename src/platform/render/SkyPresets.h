#pragma once
// The starfield skies a scene can pick from (RenderWorld::skyIndex): nebula colours, the tint of
// empty space and the tilt of the bright band.
#include <glm/vec3.hpp>

struct SkyPreset {
    const char* name;
    glm::vec3 base;
    glm::vec3 nebulaA;
    glm::vec3 nebulaB;
    glm::vec3 bandNormal;
    float seed;
};

class SkyPresets {
public:
    static int Count();
    // Any index is taken modulo the count.
    static const SkyPreset& Get(int index);
};
