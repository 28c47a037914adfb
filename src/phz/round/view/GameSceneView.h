#pragma once

#include <optional>
#include <string>

namespace phz {

// What the round engine asks of the table scene it enters. The table screens implement it and
// register the scene under its module path, so the engine drives the table without knowing the
// screens' classes.
class GameSceneView {
public:
    static constexpr const char* MODULE_PATH = "phz.views.scene.PHZGameScene";
    static constexpr const char* BG_MODULE_PATH = "phz.views.bg.PHZGameBg";

    // Makes the node class of that module path the scene's screen layer, in place of the one
    // shown; false (nothing added) for a path nothing registered.
    virtual bool addUILayer(const std::string& modulePath) = 0;
    virtual void clearUILayer() = 0;
    virtual std::optional<std::string> getUILayerClsName() const = 0;
    virtual bool addReplayUI(const std::string& modulePath) = 0;
    virtual void removeReplayUI() = 0;
    // Removes the round result overlay when one is shown.
    virtual void settlmentOut() = 0;

protected:
    ~GameSceneView() = default;
};

}  // namespace phz
