/*
 * Maps the rectangle's corners through the node's transform, pairs them with texture coordinates
 * and hands the quad to the renderer.
 */
#include "engine/draw/TexturedQuad.h"

#include "engine/draw/Texture2D.h"

namespace eng {

void TexturedQuad::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& local, Texture2D& texture,
                        Color4B color, BlendMode blend) {
    SDL_Texture* sdl = texture.sdlTexture(renderer);
    // Also the case while a paced texture waits for the upload budget: the quad is left out for
    // this frame.
    if (!sdl) return;
    const Vec2 corners[4] = {{local.getMinX(), local.getMinY()},
                             {local.getMaxX(), local.getMinY()},
                             {local.getMinX(), local.getMaxY()},
                             {local.getMaxX(), local.getMaxY()}};
    // Matches corners index by index. The minimum-y edge gets v = 1, the picture's last row, so
    // pictures stand upright where y points up.
    const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 world = nodeToWorld.apply(corners[i]);
        quad[i] = {world.x, world.y, color, uv[i][0], uv[i][1]};
    }
    // The software renderer copies an opaque picture several times faster than it blends one.
    if (blend == BlendMode::Blend && color.a == 255 && texture.isOpaque()) blend = BlendMode::None;
    renderer.drawQuad(quad, sdl, blend);
}

}  // namespace eng
