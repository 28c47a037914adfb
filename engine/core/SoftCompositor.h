#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class BoxStage;
struct PixelBox;
struct Vertex;
struct SdlTextureDeleter;

// Draws textured upright quads onto the software renderer's RGBA32 target itself, reading the
// picture's pixels from a copy in memory: SDL's software renderer blends such a copy a pixel at
// a time, several times slower. The quads are blended with SDL's arithmetic into a stage of
// the target's pixels (a box a retained frame redraws, or the run of quads of one batch), so
// that the pixels are those SDL gives. Quads it cannot draw the same way (flipped, rotated,
// resized off the target, or on another kind of target or renderer) are left to SDL, in the
// batch's order.
class SoftCompositor {
public:
    // A picture's pixels in memory, RGBA32 rows; pixels stays owned by the caller.
    struct Picture {
        const unsigned char* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
    };
    // Sends indices [first, first + count) of the batch to SDL.
    using Fallback = std::function<void(int first, int count)>;

    // Draws the batch (six indices a quad, in drawQuad's pattern), blended or copied as it is:
    // what it can itself through `stage`, the rest through `fallback`, in order.
    static void draw(SDL_Renderer* sdl, std::unique_ptr<SDL_Texture, SdlTextureDeleter>& stage, const Picture& picture,
                     bool blended, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                     const Fallback& fallback);

    // Draws the quad of six indices at `idx` into the staged pixels, if it can, as SDL would on
    // a target of pixels `target` clipped to `clip`, calling `beforeDrawing` first; false (and
    // nothing drawn) leaves it to SDL.
    static bool drawInto(BoxStage& stage, const Picture& picture, bool blended, const std::vector<Vertex>& vertices,
                         const int* idx, const PixelBox& target, const PixelBox& clip,
                         const std::function<void()>& beforeDrawing);

    // A streaming RGBA32 texture of at least w x h pixels, kept in `stage`; null (logged) on
    // failure. Made once and reused: the stage for every read and write back of target pixels.
    static SDL_Texture* stageOf(SDL_Renderer* sdl, std::unique_ptr<SDL_Texture, SdlTextureDeleter>& stage, int w,
                                int h);

    // The corners of six indices in the pattern drawQuad submits (0 1 2 / 2 1 3), when they form
    // an upright rectangle: in drawQuad's order (either way round).
    static std::optional<std::array<const Vertex*, 4>> uprightCorners(const std::vector<Vertex>& vertices,
                                                                      const int* idx);
};

}  // namespace eng
