/*
 * Builds the text of a property list that sets up one particle effect, and writes nothing to disk
 * itself. Nearly all settings are constants held in a local table; the seed shifts only two colour
 * channels, so equal arguments give equal text. The real values go out first in table order, then
 * the integer settings and the texture name.
 */
#include "assetgen/ParticleWriter.h"

#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

namespace assetgen {

std::string ParticleWriter::describe(const std::string& textureFile, std::uint32_t seed) {
    // Hue varies per file so two effects can be told apart.
    const float warm = static_cast<float>(seed % 100) / 100.0f;
    // Here warm runs from 0 to 0.99, and seeds a multiple of 100 apart give the same colours. Seed
    // 150 gives warm 0.5, so finishColorGreen and startColorBlue both come to 0.55.
    const std::vector<std::pair<const char*, double>> reals = {
        {"angle", 90},
        {"angleVariance", 25},
        {"duration", -1},
        {"finishColorAlpha", 0},
        {"finishColorBlue", 0.2},
        {"finishColorGreen", 0.4 + 0.3 * warm},
        {"finishColorRed", 1},
        {"finishParticleSize", 6},
        {"finishParticleSizeVariance", 2},
        {"gravityx", 0},
        {"gravityy", -40},
        {"particleLifespan", 0.9},
        {"particleLifespanVariance", 0.3},
        {"radialAccelVariance", 0},
        {"radialAcceleration", 0},
        {"rotationEnd", 180},
        {"rotationStart", 0},
        {"sourcePositionVariancex", 10},
        {"sourcePositionVariancey", 6},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"speed", 70},
        {"speedVariance", 25},
        {"startColorAlpha", 1},
        {"startColorBlue", 0.3 + 0.5 * (1 - warm)},
        {"startColorGreen", 0.85},
        {"startColorRed", 1},
        {"startParticleSize", 26},
        {"startParticleSizeVariance", 8},
        {"tangentialAccelVariance", 0},
        {"tangentialAcceleration", 0},
    };
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : reals) {
        o << "  <key>" << key << "</key><real>" << value << "</real>\n";
    }
    // These keys stay out of the table because the loop above writes each value as a real element,
    // while these are written as integers or text.
    o << "  <key>blendFuncDestination</key><integer>1</integer>\n"
      << "  <key>blendFuncSource</key><integer>770</integer>\n"
      << "  <key>emitterType</key><integer>0</integer>\n"
      << "  <key>maxParticles</key><integer>60</integer>\n"
      << "  <key>textureFileName</key><string>" << textureFile << "</string>\n"
      << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace assetgen
