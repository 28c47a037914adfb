#pragma once
// The particle simulation, apart from drawing: emission under the caller's dt and
// a seeded generator, so the same steps always give the same particles.
#include <cstdint>
#include <vector>

#include "engine/ui/particle/ParticleConfig.h"

namespace eng {

struct Particle {
    float x = 0, y = 0;              // relative to the emitter's position when it was emitted
    float originX = 0, originY = 0;  // that position, as the emitter's owner gave it
    ParticleColor color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    float dirX = 0, dirY = 0, radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config, std::uint32_t seed = 1);

    const ParticleConfig& config() const { return config_; }
    void setSeed(std::uint32_t seed) { rng_ = seed ? seed : 1; }

    // Starts emitting from scratch: particles cleared, elapsed time 0.
    void reset();
    // Stops emitting; living particles finish their lives.
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    // True once stopped and no particle is left.
    bool isFinished() const { return !active_ && particles_.empty(); }

    // Where particles emitted from now on start (free-moving particles stay behind
    // when the emitter moves).
    void setOrigin(float x, float y) { originX_ = x, originY_ = y; }
    void update(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    // Particles emitted since the last reset.
    std::uint64_t emittedCount() const { return emitted_; }

private:
    float random11();  // uniform in [-1, 1]
    void emit();
    void advance(Particle& p, float dt) const;

    ParticleConfig config_;
    std::uint32_t rng_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::uint64_t emitted_ = 0;
    float originX_ = 0, originY_ = 0;
};

}  // namespace eng
