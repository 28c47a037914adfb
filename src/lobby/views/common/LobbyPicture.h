#pragma once

#include <string>

namespace eng {
class Node;
}

// Swaps the picture of a layout's sprite for the texture of a path (a texture-map key, an atlas
// frame among them); nothing for a node that is no sprite or a path that gives no picture.
class LobbyPicture {
public:
    static bool set(eng::Node* sprite, const std::string& path);
};
