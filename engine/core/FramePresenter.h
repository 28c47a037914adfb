#pragma once

#include <vector>

#include "engine/core/PixelBox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_PixelFormat;

namespace eng {

// Brings the kept frame to a window that SDL's software renderer draws into. That window's
// surface keeps its pixels from one present to the next, so only the boxes of the frame drawn
// since the last present are copied to it and sent on to the display; a whole frame goes after
// the window or its surface lost what it showed. SDL's own copy would convert every pixel of the
// frame, each frame, through its generic per-pixel blitter; the frame's pixels are read here
// straight into the window's surface and converted there in place, a band of rows at a time
// while they are in the cache. Main thread only.
class FramePresenter {
public:
    // The box of the frame was drawn since the window last got it.
    void noteDrawn(const PixelBox& box);
    // The whole frame goes at the next present: it was drawn whole, or the window lost its pixels.
    void noteAllDrawn();

    // Copies what the window lacks of `frame` (a target texture of `width` x `height` RGBA32
    // pixels) to the window of `sdl` and shows it. False, having done nothing, when `sdl` is not
    // a software renderer of a window whose surface has the frame's size and 8-bit channels in 32
    // bits: the caller then copies and presents the frame through SDL.
    bool present(SDL_Renderer* sdl, SDL_Texture* frame, int width, int height);
    // Frame pixels copied to the window by the last present.
    long long getCopiedPixels() const { return copiedPixels_; }

    // True when `format` holds 8-bit red, green and blue (and alpha, if any) in 32 bits: what
    // convertFromRgba32 writes.
    static bool convertsTo(const SDL_PixelFormat& format);
    // Turns `rows` rows of `width` RGBA32 pixels, `pitch` bytes apart, into `format` in place,
    // as SDL's copy without blending would: alpha goes where the format has it.
    static void convertFromRgba32(void* pixels, int width, int rows, int pitch, const SDL_PixelFormat& format);

private:
    // Whether `surface` is the window surface that got the frame last time.
    bool holdsLastFrame(const SDL_Surface& surface) const;

    std::vector<PixelBox> boxes_;
    bool whole_ = true;
    // The window surface the frame went to last, by its identity: a surface made again (the
    // window resized, its display lost) holds nothing of the frame.
    const SDL_Surface* surface_ = nullptr;
    const void* surfacePixels_ = nullptr;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    long long copiedPixels_ = 0;
};

}  // namespace eng
