#pragma once

// Checks for the pictures a screen fetches from the peer's HTTP side: which file a sprite
// shows, and how often the log names something.
#include <string>

#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"

namespace test_support {

// The key of the texture a sprite shows ("" for none): a downloaded picture's is its cache file.
inline std::string textureOf(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

inline bool showsDownloaded(const eng::Node* node, const std::string& url) {
    return !url.empty() && textureOf(node) == ResManager::getInstance().netResFile(url);
}

inline int linesWith(const std::string& log, const std::string& text) {
    int n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
    return n;
}

}  // namespace test_support
