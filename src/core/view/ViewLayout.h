#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"

namespace eng {
class Node;
}

// The layout a view loads: the root the loader built (a child of the view once loaded) and
// the textures the load counted, handed back to the resource manager when the view leaves
// the screen. Shared by scenes, panels and nodes. Main thread only.
class ViewLayout {
public:
    ViewLayout() = default;
    // A view built and dropped without ever leaving the screen (never shown, or thrown away
    // once built) still hands its textures back, so they can be purged.
    ~ViewLayout();
    ViewLayout(const ViewLayout&) = delete;
    ViewLayout& operator=(const ViewLayout&) = delete;

    // Loads `path` into `view` and then runs `done`, also when the layout cannot be read,
    // so a view whose file is missing still finishes loading with what it has. A view
    // destroyed before an asynchronous load finished is left alone.
    void load(eng::Node& view, const std::string& path, bool asyn, const std::vector<std::string>& extraTextures,
              std::function<void()> done);
    eng::Node* root() const { return root_.get(); }
    const std::vector<std::string>& textures() const { return textures_; }
    // Hands the textures back (once).
    void release();

private:
    eng::NodeRef root_;
    std::vector<std::string> textures_;
};
