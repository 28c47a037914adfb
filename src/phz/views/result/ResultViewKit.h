#pragma once

#include <memory>
#include <string>

namespace eng {
class Node;
struct Color3B;
}  // namespace eng

namespace phz {

class PHZPlayerData;

// The small node chores the result screens share: texts, pictures and visibility of named
// layout nodes that may be missing (a missing node is skipped), and a player's round head
// under its avatar frame.
class ResultViewKit {
public:
    static void setText(eng::Node* node, const std::string& text);
    static void setTextColor(eng::Node* node, const eng::Color3B& color);
    // Shows the picture of `key` on a sprite node; false (logged) when the key gives none.
    static bool setPicture(eng::Node* node, const std::string& key);
    static void showIf(eng::Node* node, bool on);
    // The player's avatar (the default head without one) drawn round at `size` points, the
    // picture of its avatar frame at `frameSize` centred on it; the node's box is `size` square
    // with its origin at the lower-left corner.
    static std::unique_ptr<eng::Node> makeHead(const PHZPlayerData* player, float size, float frameSize);
};

}  // namespace phz
