#pragma once

#include "engine/draw/Image.h"

#include <optional>
#include <string>

namespace eng {

class Director;
class Node;
class Renderer;

// Pictures of what is drawn: a node with its subtree as the screen shows it (its world
// transform, over its cascade bounding box), or the whole frame. Main thread only;
// nothing (logged) on failure or for a node without a visible box.
class NodeCapture {
public:
    // `pixelsPerPoint` is usually the director's scale.
    static std::optional<Image> captureNode(Renderer& renderer, Node& node, float pixelsPerPoint = 1.f);
    static bool saveNode(Renderer& renderer, Node& node, const std::string& pngPath, float pixelsPerPoint = 1.f);
    // Draws the running scene and gives the frame.
    static std::optional<Image> captureScreen(Director& director);
    // The frame as a PNG, written whole or not at all (Image::savePng); false (logged) on failure.
    static bool saveScreen(Director& director, const std::string& pngPath);
};

}  // namespace eng
