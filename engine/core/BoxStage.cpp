#include "engine/core/BoxStage.h"

#include <SDL.h>

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/SoftCompositor.h"

namespace eng {

BoxStage::BoxStage(SDL_Renderer* sdl, TexturePtr& stage, const PixelBox& box)
    : sdl_(sdl), stage_(stage), box_(box), stale_(box) {}

BoxStage::~BoxStage() {
    if (stale_.intersects(dirty_)) refresh();
    copyBack(dirty_);
}

bool BoxStage::lock() {
    if (locked_) return true;
    const int w = box_.x1 - box_.x0, h = box_.y1 - box_.y0;
    SDL_Texture* staged = SoftCompositor::stageOf(sdl_, stage_, w, h);
    const SDL_Rect part{0, 0, w, h};
    void* pixels = nullptr;
    // Locking also waits for SDL to finish a copy back still queued from the stage.
    if (staged == nullptr || SDL_LockTexture(staged, &part, &pixels, &pitch_) != 0) {
        broken_ = true;
        return false;
    }
    pixels_ = static_cast<unsigned char*>(pixels);
    locked_ = true;
    return true;
}

bool BoxStage::refresh() {
    if (stale_.isEmpty()) return true;
    if (!lock()) return false;
    const SDL_Rect r{stale_.x0, stale_.y0, stale_.x1 - stale_.x0, stale_.y1 - stale_.y0};
    unsigned char* at = pixels_ + static_cast<std::ptrdiff_t>(stale_.y0 - box_.y0) * pitch_ + 4 * (stale_.x0 - box_.x0);
    if (SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, at, pitch_) != 0) {
        logError(std::string("renderer: stage: ") + SDL_GetError());
        broken_ = true;
        return false;
    }
    stale_ = PixelBox{};
    return true;
}

unsigned char* BoxStage::change(const PixelBox& area, bool overwrite) {
    if (broken_ || area.isEmpty() || !lock()) return nullptr;
    if (overwrite && area.contains(stale_)) {
        stale_ = PixelBox{};
    } else if (!refresh()) {
        return nullptr;
    }
    dirty_ = dirty_.unionWith(area);
    return pixels_;
}

void BoxStage::drawnBySdl(const PixelBox& area) {
    ++sdlDraws_;
    // SDL finds there what the stage changed; the rest of the stage stays in memory. What SDL
    // drew before is read first, so that the stale pixels are only ever those of one drawing.
    refresh();
    copyBack(dirty_.intersection(area));
    stale_ = area.intersection(box_);
}

void BoxStage::copyBack(const PixelBox& area) {
    if (locked_) {
        SDL_UnlockTexture(stage_.get());
        locked_ = false;
    }
    if (area.isEmpty()) return;
    const SDL_Rect from{area.x0 - box_.x0, area.y0 - box_.y0, area.x1 - area.x0, area.y1 - area.y0};
    const SDL_Rect to{area.x0, area.y0, from.w, from.h};
    // The clip of what is drawn is no limit to what the stage holds.
    const bool clipped = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
    SDL_Rect clip{};
    if (clipped) SDL_RenderGetClipRect(sdl_, &clip);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (SDL_RenderCopy(sdl_, stage_.get(), &from, &to) != 0)
        logError(std::string("renderer: stage copy back: ") + SDL_GetError());
    SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
}

}  // namespace eng
