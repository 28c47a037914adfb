#pragma once

// The client logged in against the peer's lobby scenario and standing in the lobby scene, with
// helpers to reach the lobby's screens, their nodes and touches on them.
#include <filesystem>
#include <string>

#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Label.h"
#include "lobby/views/common/LobbyPanels.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

class LobbyTestBed : public LoginTestBed {
protected:
    // `edition` changes the shipped edition's fields before the start.
    void enterLobby(const Json& edition = Json::object()) {
        startPeer(scenarioFile("lobby_room.json")["rules"]);
        boot(edition);
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        advance(0.5);
    }

    static BaseScene* running() { return SceneManager::getInstance().getRunScene(); }
    static eng::Node* sceneNode(const std::string& path) {
        BaseScene* scene = running();
        return scene && scene->layout() ? scene->layout()->getChildByPath(path) : nullptr;
    }
    static eng::Node* panelNode(const std::string& cls, const std::string& path) {
        BasePanel* panel = LobbyPanels::find(cls);
        return panel && panel->layout() ? panel->layout()->getChildByPath(path) : nullptr;
    }
    static std::string textOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : "<no label>";
    }
    void tapNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.05);
    }
    eng::Image shoot(const std::string& name) {
        return shootScreen(director(), std::filesystem::path("test-artifacts") / "lobbyscene", name);
    }
};
