/*
 * Checks particle emission under a fixed time step and seed, and the reading of its configuration
 * from plist text. run() advances in sixtieths of a second, so 60 frames make one second and
 * counts can be worked out beforehand.
 */
#include "engine/ui/particle/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// The entries go in unescaped, so they have to be well-formed XML themselves.
std::string plist(const std::string& entries) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>)" +
           entries + "</dict></plist>";
}

void run(ParticleEmitter& e, int frames) {
    for (int i = 0; i < frames; ++i) e.update(1.0f / 60.0f);
}

TEST(ParticleEmitter, EmitsADeterministicCountUnderTheVirtualClock) {
    const Result<ParticleConfig> parsed =
        ParticleConfig::parse(plist("<key>maxParticles</key><integer>100</integer>"
                                    "<key>particleLifespan</key><real>10</real>"
                                    "<key>duration</key><real>2</real>"));
    ASSERT_TRUE(parsed) << parsed.error();
    const ParticleConfig& c = *parsed;
    // With no rate given, it follows from the count and the lifespan: 100 particles over 10
    // seconds.
    EXPECT_FLOAT_EQ(c.effectiveEmissionRate(), 10.0f);
    ParticleEmitter e(c, 7);
    run(e, 60);
    EXPECT_EQ(e.emittedCount(), 10u);
    run(e, 60);
    EXPECT_EQ(e.emittedCount(), 20u);
    EXPECT_FALSE(e.isActive());  // duration reached
    run(e, 60);
    EXPECT_EQ(e.emittedCount(), 20u);
    EXPECT_EQ(e.particles().size(), 20u);  // still living out their ten seconds
}

TEST(ParticleEmitter, SameSeedSameParticlesAndLivesEnd) {
    ParticleConfig c;
    c.maxParticles = 20;
    c.life = 0.5f;
    c.lifeVar = 0.2f;
    c.angleVar = 180;
    c.speedVar = 50;
    c.duration = 0.5f;
    ParticleEmitter a(c, 42), b(c, 42);
    run(a, 20);
    run(b, 20);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        // Exact equality is meant: the same seed and the same steps must repeat the same
        // arithmetic.
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].y, b.particles()[i].y);
    }
    // Lives last at most 0.5 + 0.2 seconds and emission 0.5, so two more seconds outlast every
    // particle.
    run(a, 120);
    EXPECT_TRUE(a.isFinished());
    // 20 particles over a life of 0.5 give 40 a second, thus at most 20 in half a second.
    EXPECT_LE(a.emittedCount(), 20u);
    a.reset();
    EXPECT_TRUE(a.isActive());
    EXPECT_EQ(a.emittedCount(), 0u);
}

TEST(ParticleConfig, MissingKeysFallBackToDefaultsAndBadTextIsRefused) {
    // The unknown key is skipped together with its array and does not spoil the key before it.
    const Result<ParticleConfig> parsed =
        ParticleConfig::parse(plist("<key>speed</key><real>33</real><key>junk</key><array/>"));
    ASSERT_TRUE(parsed) << parsed.error();
    const ParticleConfig& c = *parsed;
    EXPECT_FLOAT_EQ(c.speed, 33.0f);
    EXPECT_EQ(c.maxParticles, ParticleConfig{}.maxParticles);
    EXPECT_FLOAT_EQ(c.life, ParticleConfig{}.life);
    EXPECT_EQ(c.blendSrc, 770);
    ParticleEmitter e(c);
    run(e, 60);
    EXPECT_GT(e.particles().size(), 0u);

    const Result<ParticleConfig> greedy =
        ParticleConfig::parse(plist("<key>maxParticles</key><integer>2000000000</integer>"));
    ASSERT_TRUE(greedy);
    // An excessive count is lowered to the ceiling, not refused.
    EXPECT_EQ(greedy->maxParticles, ParticleConfig::kMaxParticlesCeiling);

    const Result<ParticleConfig> bad = ParticleConfig::parse("not a plist <<");
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.error().empty());
    // Thirty characters end inside the XML declaration, before any plist element.
    EXPECT_FALSE(ParticleConfig::parse(plist("").substr(0, 30)));
}

}  // namespace
}  // namespace eng
