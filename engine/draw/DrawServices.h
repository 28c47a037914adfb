#pragma once

#include <cstdint>

#include "engine/draw/FontCache.h"
#include "engine/draw/PrescaledCache.h"
#include "engine/draw/ProgramCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"

#include "engine/core/Result.h"

namespace eng {

class Director;

// The drawing caches of one director: textures, sprite frames, fonts, programs and the resized
// copies of pictures. One of the director's services, made by the engine's start (`of` finds
// it, and throws std::logic_error on a director without it), so each director of a test has
// its own. Keys are resolved through the director's FileUtils when it has
// one, else used as paths; background decodes finish through the director's queue.
// Textures it hands out may outlive it and the renderer: they check the renderer's
// lifetime token before touching what the renderer made. Its background decodes count
// as the director's outstanding work (headless pacing). Main thread only.
class DrawServices {
public:
    explicit DrawServices(Director& director);
    ~DrawServices();
    static DrawServices& of(Director& director);
    // The resized copies a node of `director` shares with the others; null without a director
    // or drawing caches (then nothing is shared).
    static PrescaledCache* prescaledOf(Director* director);

    Director& director() { return director_; }
    TextureCache& textures() { return textures_; }
    SpriteFrameCache& frames() { return frames_; }
    FontCache& fonts() { return fonts_; }
    ProgramCache& programs() { return programs_; }
    PrescaledCache& prescaled() { return prescaled_; }
    // How many times a label of this director painted its text.
    std::uint64_t rasterizations() const { return rasterizations_; }
    void countRasterization() { ++rasterizations_; }
    // The text of a file by key; nothing when it cannot be read.
    Result<std::string> readText(const std::string& key) const;
    std::string resolve(const std::string& key) const;

private:
    Director& director_;
    TextureCache textures_;
    SpriteFrameCache frames_;
    FontCache fonts_;
    ProgramCache programs_;
    PrescaledCache prescaled_;
    uint64_t workSource_ = 0;
    std::uint64_t rasterizations_ = 0;
};

}  // namespace eng
