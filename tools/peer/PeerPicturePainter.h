#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace peer {

// Paints the pictures the peer's HTTP side serves (banners, goods, activities) from their
// scenario entry, as PNG files:
//   {"width": 812, "height": 278, "colors": ["#b8412b", "#f2b23a"]}
// a card with rounded corners, shaded from the first colour at the top to the second at the
// bottom, with soft diagonal bands, a darker rim and a pale disc as its emblem. Throws std::invalid_argument for an
// entry of another shape (sizes from 1 to kMaxSide, colours as "#rrggbb").
class PeerPicturePainter {
public:
    static constexpr int kMaxSide = 2048;
    static std::string paintPng(const nlohmann::json& spec);
};

}  // namespace peer
