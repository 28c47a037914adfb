#pragma once

#include <memory>

#include "engine/core/PixelBox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct SdlTextureDeleter;

// One box of the software renderer's RGBA32 target, held in memory while what is drawn over it
// is blended there: the box is read once, changed in place and written back once, instead of a
// read and a write for every batch drawn over it. What only SDL can draw goes to the target
// itself: the stage writes back what it changed before, and reads what SDL drew again when it
// is next changed.
class BoxStage {
public:
    // `box` lies within the current target, whose pixels are RGBA32.
    BoxStage(SDL_Renderer* sdl, std::unique_ptr<SDL_Texture, SdlTextureDeleter>& stage, const PixelBox& box);
    // Copies back what is still only in memory.
    ~BoxStage();
    BoxStage(const BoxStage&) = delete;
    BoxStage& operator=(const BoxStage&) = delete;

    const PixelBox& box() const { return box_; }
    // The staged pixels for changing those of `area` (within the box): the target's pixel
    // (x, y) at `pixels + (y - box.y0) * pitch() + 4 * (x - box.x0)`. `overwrite` tells that
    // what `area` gets does not depend on what it held. Null when the pixels cannot be had.
    unsigned char* change(const PixelBox& area, bool overwrite);
    int pitch() const { return pitch_; }
    // SDL is about to draw into `area` of the target: it gets the changes made there first, and
    // the stage reads what SDL drew before it changes anything again.
    void drawnBySdl(const PixelBox& area);
    // Times SDL drew since the stage was made.
    int sdlDraws() const { return sdlDraws_; }

private:
    bool lock();
    // Reads what SDL drew into the stage.
    bool refresh();
    // Copies `area` of the stage to the target.
    void copyBack(const PixelBox& area);

    SDL_Renderer* sdl_;
    std::unique_ptr<SDL_Texture, SdlTextureDeleter>& stage_;
    PixelBox box_;
    PixelBox stale_;  // where the target holds pixels the stage has not read
    PixelBox dirty_;  // where the stage changed pixels, whether copied back or not
    unsigned char* pixels_ = nullptr;
    int pitch_ = 0;
    bool locked_ = false;
    bool broken_ = false;
    int sdlDraws_ = 0;
};

}  // namespace eng
