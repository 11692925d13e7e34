#pragma once
// The seeded random service. Every draw of the game goes through one instance so that a seed
// fixes a whole run. Whole-number draws over [min, max) never return max; real-number draws
// over [min, max] may return either bound.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t GetSeed() const { return seed_; }

    // Whole number in [min, max); min when max <= min.
    int Range(int min, int max);
    // Real number in [min, max], both bounds included.
    float Range(float min, float max);
    // Real number in [0, 1], both bounds included.
    float Value();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();
    glm::vec2 InsideUnitCircle();

    uint32_t NextU32();
    // Where the sequence stands: equal after the same draws from the same seed.
    uint64_t StateHash() const {
        return (static_cast<uint64_t>(s_[0]) << 32 | s_[1]) ^ (static_cast<uint64_t>(s_[2]) << 32 | s_[3]) * 31;
    }

private:
    uint64_t seed_ = 0;
    uint32_t s_[4] = {};
};
