#pragma once
// Glowing point particles simulated on the CPU (explosions, sparks, engine exhaust): bursts or a
// steady rate, random velocity in a sphere, drag, colour from start to end over life. Drawn as
// camera-facing additive billboards in one batch with all other particles.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Renderer.h"

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float life;
    float size;
    float spin;
};

class ParticleSystem : public Renderer {
    NW_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o)
        : Renderer(o),
          burst(o.burst),
          ratePerSecond(o.ratePerSecond),
          lifeMin(o.lifeMin),
          lifeMax(o.lifeMax),
          speedMin(o.speedMin),
          speedMax(o.speedMax),
          sizeMin(o.sizeMin),
          sizeMax(o.sizeMax),
          sizeEnd(o.sizeEnd),
          drag(o.drag),
          startColor(o.startColor),
          endColor(o.endColor),
          playOnStart(o.playOnStart),
          worldSpace(o.worldSpace),
          shape(o.shape),
          maxParticles(o.maxParticles),
          seed(o.seed) {}

    enum class Shape { SoftDot = 0, Spark = 1, Ring = 2 };

    int burst = 0;            // particles emitted at once when playing starts
    float ratePerSecond = 0;  // steady emission while playing
    float lifeMin = 0.5f, lifeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 4.0f;
    float sizeMin = 0.2f, sizeMax = 0.5f;
    float sizeEnd = 0.3f;  // size at the end of life, as a fraction of the start size
    float drag = 1.0f;     // velocity lost per second, as a fraction
    glm::vec4 startColor{1.0f, 0.8f, 0.4f, 1.0f};
    glm::vec4 endColor{0.8f, 0.1f, 0.05f, 0.0f};
    bool playOnStart = true;
    bool worldSpace = true;
    Shape shape = Shape::SoftDot;
    int maxParticles = 400;
    unsigned seed = 1;

    void Start() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

    void Play();
    void Stop() { playing_ = false; }
    bool IsEmitting() const { return playing_ || !particles_.empty(); }
    // Advances the simulation; the frame loop calls it through Update.
    void Simulate(float dt);

    const std::vector<Particle>& Particles() const { return particles_; }
    Bounds WorldBounds() const override;

    // Engine use: the particles' storage, emptied, kept while a pooled effect is rebuilt in place.
    std::vector<Particle> TakeBuffers() {
        std::vector<Particle> b = std::move(particles_);
        b.clear();
        return b;
    }
    void GiveBuffers(std::vector<Particle> b) { particles_ = std::move(b); }

private:
    void Emit(int count);
    float Rand01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitDebt_ = 0;
    unsigned state_ = 0;
};
