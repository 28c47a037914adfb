#pragma once

// The bag's screens over a real login against the peer, which plays the item scenarios: the
// item store fills from the peer's lists and pushes, and every dialog opens through the store's
// own gates. Pictures are kept under test-artifacts/bag in the build directory.
#include <filesystem>
#include <string>

#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

class BagScreensBed : public LoginTestBed {
protected:
    // `bag`: the item list the peer sends after the login; null keeps the scenario's own.
    // `firstRules` win over the scenarios'.
    void start(const Json& bag = nullptr, const Json& firstRules = Json::array()) {
        Json rules = firstRules;
        if (!bag.is_null()) {
            rules.push_back(
                {{"path", "item.synAllItems"}, {"state", "in"}, {"reply", {{"body", {{"itemList", bag}}}}}});
        }
        for (const Json& scenario : {scenarioFile("items_screens.json"), worldFile("items.json")}) {
            for (const Json& rule : scenario["rules"]) rules.push_back(rule);
        }
        startPeer(rules);
        boot();
        // Each test starts from nothing, as after a fresh start.
        ItemController::getInstance().clear();
        AttiredController::getInstance().clear();
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        // The login's own dialogs (the register dialog, the pop-ups) are not what these tests
        // look at, and a modal one would take their taps.
        putAwayLoginDialogs();
        // What the login asks once its dialogs are gone (the mail and the day's tasks) lands
        // before the first tap, not in the middle of one.
        ASSERT_TRUE(pumpUntil([] {
            return !MailController::getInstance().getMailList().empty() &&
                   LobbyTaskController::getInstance().taskData() != nullptr;
        }));
        advance(0.5);
        ASSERT_TRUE(pumpUntil([this] { return !receivedOn("item.synAllItems").empty(); }));
        advance(0.5);
        ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getPendingItemIds().empty(); }));
        // An alert the start raised is put away before any tap, so it cannot land in the middle
        // of one. None is waited for: the start may raise none, and a wait for one that never
        // comes runs to the pump's cap.
        dismissAlerts();
    }
    static ItemController& store() { return ItemController::getInstance(); }
    static BasePanel* panel(const std::string& name) {
        BasePanel* p = PanelManager::getInstance().getPanel(name);
        return p && !p->isClosing() ? p : nullptr;
    }
    // The start's version and config checks have no HTTP side here and end in a network
    // alert over everything; it is not what these tests look at, so it is put away.
    void dismissAlerts() {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index)); alert && !alert->isClosing()) {
                alert->destroy(true, true);
            }
        }
        advance(0.1);
    }
    // Waits for the dialog to be open, loaded and done with its opening.
    BasePanel* opened(const std::string& name) {
        EXPECT_TRUE(pumpUntil([&] { return panel(name) && panel(name)->isActive() && panel(name)->layout(); }))
            << name << " did not open";
        advance(0.5);
        dismissAlerts();
        return panel(name);
    }
    bool closed(const std::string& name) {
        return pumpUntil([&] { return PanelManager::getInstance().getPanel(name) == nullptr; });
    }
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        dismissAlerts();
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.1);
    }
    static eng::Node* at(BasePanel* p, const std::string& path) {
        return p && p->layout() ? p->layout()->getChildByPath(path) : nullptr;
    }
    static std::string text(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    // Types into the box as a player does and ends the editing.
    void type(eng::Node* node, const std::string& typed, bool pressReturn = false) {
        auto* box = dynamic_cast<eng::EditBox*>(node);
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        // What stands in the box when the editing ends, as a paste or an IME may leave it.
        box->setText(typed);
        if (pressReturn) box->pressReturn();
        box->closeKeyboard();
        advance(0.1);
    }
    void shoot(const std::string& name) {
        advance(0.2);
        dismissAlerts();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "bag", name);
    }
    // The peer's item push, as the server sends one after a change elsewhere.
    void pushItems(const Json& list) { peer->push("item.flushUserItems", Json{{"itemList", list}}.dump()); }
};
