#pragma once
// A particle system's description, read from the plist format of the usual
// particle designers (top-level dict of numbers and strings). Every key has a
// default, so a description with missing keys still makes a working emitter.
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace eng {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    // Descriptions asking for more particles get this many.
    static constexpr int kMaxParticlesCeiling = 10000;

    int maxParticles = 50;
    float duration = -1;     // seconds; -1 emits forever
    float emissionRate = 0;  // per second; 0 means maxParticles / life
    Mode mode = Mode::GRAVITY;

    float angle = 90, angleVar = 0;
    float life = 1, lifeVar = 0;
    float startSize = 16, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1 keeps the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    ParticleColor startColor, startColorVar{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float posVarX = 0, posVarY = 0;

    // Gravity mode.
    float gravityX = 0, gravityY = 0;
    float speed = 100, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = -1, endRadiusVar = 0;  // -1 keeps the start radius
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    int blendSrc = 770, blendDst = 771;  // GL factors: source alpha, one minus source alpha
    std::string textureFileName;

    float effectiveEmissionRate() const;

    // Parses plist text. Fails only when the text is not a plist dictionary; unknown or
    // missing keys keep their defaults.
    static Result<ParticleConfig> parse(std::string_view plistText);
};

}  // namespace eng
