/*
 * Turns plist text into a ParticleConfig by overwriting defaults key by key. parse starts from a
 * default-built config, passes it to readCommon and readModes through one Reader over the
 * top-level dict, and clamps the particle count last. A key that is absent leaves its field alone,
 * so the struct's own defaults are the fallback. effectiveEmissionRate plays no part in parsing
 * and works from the finished fields at each call.
 */
#include "engine/ui/particle/ParticleConfig.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/draw/PlistValue.h"

namespace eng {

namespace {

// Holds a reference to the dict, so the PlistValue must outlive the Reader; parse declares root
// before r.
class Reader {
public:
    explicit Reader(const PlistValue& dict) : dict_(dict) {}
    void num(const char* key, float& field) const {
        if (const PlistValue* v = dict_.find(key)) field = static_cast<float>(v->asNumber(field));
    }
    // Goes through num and so through a float: a fraction is cut toward zero (12.9 gives 12), and
    // whole numbers above 16777216 may be rounded.
    void integer(const char* key, int& field) const {
        float f = static_cast<float>(field);
        num(key, f);
        field = static_cast<int>(f);
    }
    void color(const char* prefix, ParticleColor& c) const {
        const std::string p(prefix);
        num((p + "Red").c_str(), c.r);
        num((p + "Green").c_str(), c.g);
        num((p + "Blue").c_str(), c.b);
        num((p + "Alpha").c_str(), c.a);
    }
    void text(const char* key, std::string& field) const {
        if (const PlistValue* v = dict_.find(key)) field = v->asString(field);
    }

private:
    const PlistValue& dict_;
};

void readCommon(const Reader& r, ParticleConfig& c) {
    r.integer("maxParticles", c.maxParticles);
    r.num("duration", c.duration);
    r.num("emissionRate", c.emissionRate);
    int mode = static_cast<int>(c.mode);
    r.integer("emitterType", mode);
    // Just 1 selects RADIUS; 0, 2 or a negative number ends as GRAVITY, so mode stays within the
    // enum.
    c.mode = mode == 1 ? ParticleConfig::Mode::RADIUS : ParticleConfig::Mode::GRAVITY;
    r.num("angle", c.angle);
    r.num("angleVariance", c.angleVar);
    r.num("particleLifespan", c.life);
    r.num("particleLifespanVariance", c.lifeVar);
    r.num("startParticleSize", c.startSize);
    r.num("startParticleSizeVariance", c.startSizeVar);
    r.num("finishParticleSize", c.endSize);
    r.num("finishParticleSizeVariance", c.endSizeVar);
    r.num("rotationStart", c.startSpin);
    r.num("rotationStartVariance", c.startSpinVar);
    r.num("rotationEnd", c.endSpin);
    r.num("rotationEndVariance", c.endSpinVar);
    r.color("startColor", c.startColor);
    r.color("startColorVariance", c.startColorVar);
    r.color("finishColor", c.endColor);
    r.color("finishColorVariance", c.endColorVar);
    r.num("sourcePositionVariancex", c.posVarX);
    r.num("sourcePositionVariancey", c.posVarY);
    r.integer("blendFuncSource", c.blendSrc);
    r.integer("blendFuncDestination", c.blendDst);
    r.text("textureFileName", c.textureFileName);
}

// Reads the fields of both modes whatever c.mode says. maxRadius is where a particle starts and
// minRadius where it ends.
void readModes(const Reader& r, ParticleConfig& c) {
    r.num("gravityx", c.gravityX);
    r.num("gravityy", c.gravityY);
    r.num("speed", c.speed);
    r.num("speedVariance", c.speedVar);
    r.num("radialAcceleration", c.radialAccel);
    r.num("radialAccelVariance", c.radialAccelVar);
    r.num("tangentialAcceleration", c.tangentialAccel);
    r.num("tangentialAccelVariance", c.tangentialAccelVar);
    r.num("maxRadius", c.startRadius);
    r.num("maxRadiusVariance", c.startRadiusVar);
    r.num("minRadius", c.endRadius);
    r.num("minRadiusVariance", c.endRadiusVar);
    r.num("rotatePerSecond", c.rotatePerSecond);
    r.num("rotatePerSecondVariance", c.rotatePerSecondVar);
}

}  // namespace

// Without a positive emissionRate, maxParticles are spread over one lifetime, which keeps the pool
// about full: 50 particles with life 2 give 25 per second. A life of 0 or less cannot be divided
// by, so the count itself serves as the rate.
float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) return emissionRate;
    return life > 0 ? static_cast<float>(maxParticles) / life : static_cast<float>(maxParticles);
}

Result<ParticleConfig> ParticleConfig::parse(std::string_view plistText) {
    const Result<PlistValue> root = PlistValue::parse(plistText);
    if (!root) return Failure{"particle plist does not parse: " + root.error()};
    if (!root->isDict()) return Failure{"particle plist has no top-level dict"};
    ParticleConfig out;
    const Reader r(*root);
    readCommon(r, out);
    readModes(r, out);
    // The count sizes the particle pool: a description must not be able to ask for
    // more memory than any effect needs.
    out.maxParticles = std::clamp(out.maxParticles, 0, kMaxParticlesCeiling);
    return out;
}

}  // namespace eng
