#pragma once

#include <string>

namespace assetgen {

// A particle description in the property-list format of the common 2D engines: a gravity
// emitter of warm sparks that rise and fade, using the texture file named beside it.
class ParticleWriter {
public:
    static std::string describe(const std::string& textureFile, std::uint32_t seed);
};

}  // namespace assetgen
