#pragma once

// The client logged in against the peer's lobby scenario and standing in the lobby scene, with
// helpers to reach the lobby's screens, their nodes and touches on them.
#include <filesystem>
#include <string>

#include "club/run.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "lobby/views/common/LobbyPanels.h"
#include "platform/PlatformConfig.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

class LobbyTestBed : public LoginTestBed {
protected:
    // `edition` changes the shipped edition's fields before the start. Without a lobby kind of
    // its own the client is one that opens in the private-room lobby. `firstRules` win over the
    // lobby scenario's.
    void enterLobby(Json edition = Json::object(), const Json& firstRules = Json::array()) {
        if (!edition.contains("clientId")) edition["clientId"] = PLT_CLIENT_RM_PLT_LOBBY;
        Json rules = firstRules;
        const Json lobby = scenarioFile("lobby_room.json");
        for (const Json& rule : lobby["rules"]) rules.push_back(rule);
        startPeer(rules);
        if (!pictureScenarios.empty()) startPeerHttp(pictureScenarios);
        boot(edition);
        // Started by the login: the club's message layer carries the rule-template fetches.
        ViewRegistry::registerModule("club.run", &club::run);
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
    eng::Image shoot(const std::string& name) {
        return shootScreen(director(), std::filesystem::path("test-artifacts") / "lobbyscene", name);
    }

    // Set before enterLobby: the peer's HTTP side runs and serves the pictures they paint.
    std::vector<Json> pictureScenarios;
};
