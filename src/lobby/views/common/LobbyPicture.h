#pragma once

#include <string>

#include "engine/core/Color3B.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

// The looks the lobby's views change at run time. Swaps the picture of a layout's sprite for the texture of a path (a
// texture-map key, an atlas frame among them); nothing for a node that is no sprite or a path that gives no picture.
class LobbyPicture {
public:
    static bool set(eng::Node* sprite, const std::string& path);
    // A label's colour whatever its kind: TrueType labels draw in their text colour, the others
    // in their node colour, as the layouts colour them.
    static void paint(eng::Label& label, eng::Color3B colour);
};
