/*
 * Simulates particles step by step: update emits those that are due, then ages and moves the
 * living ones. emit draws a particle's start values and works out its changes per second from its
 * own lifetime, so advance has only to add them times dt. All randomness comes from one generator
 * state, so adding, removing or moving a random11 call changes the particles that follow. reset
 * restarts emission but leaves the generator and the origin as they are.
 */
#include "engine/ui/particle/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Guards whole-number emission against rounding (10 per second for 1 s is 10).
constexpr float kCountSlack = 1e-4f;
// Sixty steps of 1/60 s make one second, despite float sums.
constexpr float kTimeSlack = 1e-5f;

float channelDelta(float from, float to, float life) {
    return (to - from) / life;
}

}  // namespace

// A seed of 0 becomes 1, because xorshift never leaves the state 0. The count is clamped here too,
// since a config need not come from parse; the reservation then covers as many particles as update
// lets live.
ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint32_t seed)
    : config_(std::move(config)), rng_(seed ? seed : 1) {
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticlesCeiling);
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

void ParticleEmitter::reset() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    emitted_ = 0;
}

float ParticleEmitter::random11() {
    // xorshift32: the same sequence on every platform and standard library.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The state is never 0, so the result runs from about -1 up to 1.
    return static_cast<float>(rng_) / 4294967295.0f * 2.0f - 1.0f;
}

void ParticleEmitter::update(float dt) {
    const auto maxCount = static_cast<std::size_t>(config_.maxParticles);
    if (active_) {
        const float rate = config_.effectiveEmissionRate();
        // emitCounter_ is unspent time in seconds. It stands still while the pool is full, so
        // waiting does not save up a burst.
        if (particles_.size() < maxCount) emitCounter_ += dt;
        // At 50 per second, 0.05 s makes 2.5, so 2 are due; they use up 0.04 s and 0.01 s stays
        // for the next step.
        const auto due = static_cast<std::size_t>(std::floor(emitCounter_ * rate + kCountSlack));
        const std::size_t count = std::min(maxCount - particles_.size(), due);
        for (std::size_t i = 0; i < count; ++i) emit();
        // With a rate of 0 the quotient is 0 / 0, a NaN; std::max then returns its first argument,
        // so 0.0f has to stay first.
        emitCounter_ = std::max(0.0f, emitCounter_ - static_cast<float>(count) / rate);
        elapsed_ += dt;
        // Tested after emitting, so a duration of 0 still gets one step of emission. Any negative
        // duration never ends.
        if (config_.duration >= 0 && elapsed_ + kTimeSlack >= config_.duration) active_ = false;
    }
    // Particles emitted above are aged in this same step. A dead one is overwritten by the last,
    // and i stays put so that the moved one gets its turn; the order of particles is not kept.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleEmitter::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    // The floor of 0.001 s keeps the divisions by life below from dividing by zero or a negative
    // number.
    p.timeToLive = std::max(0.001f, c.life + c.lifeVar * random11());
    p.x = c.posVarX * random11();
    p.y = c.posVarY * random11();
    p.originX = originX_;
    p.originY = originY_;
    auto pick = [this](const ParticleColor& base, const ParticleColor& var) {
        return ParticleColor{
            std::clamp(base.r + var.r * random11(), 0.0f, 1.0f), std::clamp(base.g + var.g * random11(), 0.0f, 1.0f),
            std::clamp(base.b + var.b * random11(), 0.0f, 1.0f), std::clamp(base.a + var.a * random11(), 0.0f, 1.0f)};
    };
    const ParticleColor start = pick(c.startColor, c.startColorVar);
    const ParticleColor end = pick(c.endColor, c.endColorVar);
    const float life = p.timeToLive;
    p.color = start;
    p.deltaColor = {channelDelta(start.r, end.r, life), channelDelta(start.g, end.g, life),
                    channelDelta(start.b, end.b, life), channelDelta(start.a, end.a, life)};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    // A negative endSize reuses the drawn start size, variance included, and takes no random
    // number.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * random11());
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = c.startSpin + c.startSpinVar * random11();
    p.deltaRotation = (c.endSpin + c.endSpinVar * random11() - p.rotation) / life;
    const float a = (c.angle + c.angleVar * random11()) * kDegToRad;
    if (c.mode == ParticleConfig::Mode::GRAVITY) {
        const float speed = c.speed + c.speedVar * random11();
        p.dirX = std::cos(a) * speed;
        p.dirY = std::sin(a) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
    } else {
        p.radius = c.startRadius + c.startRadiusVar * random11();
        const float endRadius = c.endRadius < 0 ? p.radius : c.endRadius + c.endRadiusVar * random11();
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = a;
        // Stored in radians per second, as advance adds it to an angle in radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * random11()) * kDegToRad;
    }
    particles_.push_back(p);
    ++emitted_;
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::Mode::GRAVITY) {
        // At (3, 4) the outward direction is (0.6, 0.8) and the tangential one (-0.8, 0.6), a
        // quarter turn counterclockwise. A particle exactly on its origin has no direction, so
        // gravity alone acts on it.
        const float len = std::hypot(p.x, p.y);
        const float nx = len > 0 ? p.x / len : 0;
        const float ny = len > 0 ? p.y / len : 0;
        const float ax = nx * p.radialAccel - ny * p.tangentialAccel + config_.gravityX;
        const float ay = ny * p.radialAccel + nx * p.tangentialAccel + config_.gravityY;
        p.dirX += ax * dt;
        p.dirY += ay * dt;
        p.x += p.dirX * dt;
        p.y += p.dirY * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The position is made anew from angle and radius, replacing the offset emit drew. Angle 0
        // with radius 10 lies at (-10, 0).
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    p.color.r = std::clamp(p.color.r + p.deltaColor.r * dt, 0.0f, 1.0f);
    p.color.g = std::clamp(p.color.g + p.deltaColor.g * dt, 0.0f, 1.0f);
    p.color.b = std::clamp(p.color.b + p.deltaColor.b * dt, 0.0f, 1.0f);
    p.color.a = std::clamp(p.color.a + p.deltaColor.a * dt, 0.0f, 1.0f);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace eng
