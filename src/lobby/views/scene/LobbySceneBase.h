#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/view/BaseScene.h"

class LobbyComponent;

// A home scene that carries components: plain objects built with the scene, loaded after its
// own set-up and destroyed with it, in list order.
class LobbySceneBase : public BaseScene {
public:
    LobbySceneBase(std::string clsName, std::string layoutPath);
    ~LobbySceneBase() override;

    std::vector<std::unique_ptr<LobbyComponent>> components;
    // The node of the layout at that name path, or nullptr.
    eng::Node* node(const std::string& path) const;

protected:
    void loadComponents();
    void destroyComponents();
};
