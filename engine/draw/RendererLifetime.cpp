/*
 * Owns one token per renderer address and hands out weak references to it.
 */
#include "engine/draw/RendererLifetime.h"

#include <map>

namespace eng {
namespace {

std::map<SDL_Renderer*, std::shared_ptr<void>>& tokens() {
    static std::map<SDL_Renderer*, std::shared_ptr<void>> map;
    return map;
}

}  // namespace

std::weak_ptr<void> RendererLifetime::watch(SDL_Renderer* renderer) {
    auto& slot = tokens()[renderer];
    // An address reused after end() gets a new token here, so earlier watchers stay expired.
    if (!slot) slot = std::make_shared<int>(0);
    return slot;
}

void RendererLifetime::end(SDL_Renderer* renderer) {
    tokens().erase(renderer);
}

}  // namespace eng
