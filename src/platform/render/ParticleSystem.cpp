/*
 * Emits and ages particles held in one vector. Play raises the playing flag and emits the burst;
 * each Update hands the frame time to Simulate, which emits what the steady rate owes, moves the
 * particles and then drops the expired ones. Start seeds the random state before it plays.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/RenderWorld.h"

float ParticleSystem::Rand01() {
    // A private generator: particles are looks only and must not shift the game's random draws.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Start() {
    state_ = seed * 2654435761u + 12345u;
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    int budget = std::min(maxParticles, RenderWorld::For(engine()).quality.Current().particleBudget);
    glm::vec3 origin = worldSpace ? transform()->GetPosition() : glm::vec3(0.0f);
    // Particles over the budget are dropped, not postponed to a later call.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < budget; ++i) {
        glm::vec3 dir;
        // Points from the cube are rejected outside the unit sphere, which keeps directions even;
        // near-zero ones have no stable direction to normalize.
        do {
            dir = glm::vec3(Rand01(), Rand01(), Rand01()) * 2.0f - 1.0f;
        } while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-4f);
        dir = glm::normalize(dir);
        float speed = speedMin + (speedMax - speedMin) * Rand01();
        Particle p;
        p.position = origin;
        p.velocity = dir * speed;
        p.age = 0;
        p.life = lifeMin + (lifeMax - lifeMin) * Rand01();
        p.size = sizeMin + (sizeMax - sizeMin) * Rand01();
        p.spin = Rand01() * 6.2831853f;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(engine().time.deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (playing_ && ratePerSecond > 0) {
        emitDebt_ += ratePerSecond * dt;
        // The fraction is carried over: 20 per second with dt 0.125 owes 2.5, so two are emitted
        // and 0.5 waits.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    // Without the floor, a step with drag * dt above 1 would reverse the velocity.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
        p.velocity *= keep;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
    if (burst > 0 && ratePerSecond <= 0 && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::WorldBounds() const {
    glm::vec3 c = transform()->GetPosition();
    float reach = speedMax * lifeMax + sizeMax;
    return Bounds::FromCenterExtents(c, glm::vec3(reach));
}
