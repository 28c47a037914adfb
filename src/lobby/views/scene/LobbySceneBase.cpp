/*
 * Gives a home scene lookup of layout nodes by path and passes its load and destroy steps on to
 * the components in its list.
 */
#include "lobby/views/scene/LobbySceneBase.h"

#include "core/Global.h"
#include "lobby/views/component/LobbyComponent.h"

LobbySceneBase::LobbySceneBase(std::string clsName, std::string layoutPath)
    : BaseScene(std::move(clsName), std::move(layoutPath)) {}

// Defined here because destroying the unique_ptr list needs the full LobbyComponent type, which
// the header only declares.
LobbySceneBase::~LobbySceneBase() = default;

eng::Node* LobbySceneBase::node(const std::string& path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

void LobbySceneBase::loadComponents() {
    // Each component has its own tryCall, so the calls are guarded one by one.
    for (const auto& component : components) tryCall([&] { component->onLoad(); });
}

void LobbySceneBase::destroyComponents() {
    for (const auto& component : components) tryCall([&] { component->onDestroy(); });
}
