#pragma once

// The match screens against the peer's demo world, headless on the stepped clock: the client
// logged in and standing in the lobby, with helpers to reach the screens' nodes, tap them and
// shoot the screen (each shot is also checked for overlaps).
#include <filesystem>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "match/MatchStreamBed.h"
#include "match/controller/TimerMatchController.h"
#include "match/run.h"
#include "names/MatchEventConfig.h"
#include "phz/run.h"
#include "support/ToastTexts.h"
#include "support/engine/ScreenPictures.h"

class MatchScreensBed : public MatchStreamBed {
protected:
    void start(int width = 1334) {
        useScreen(width, 750);
        startPeer(more);
        ViewRegistry::registerModule("match.run", &match::run);
        ViewRegistry::registerModule("phz.run", &phz::run);
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        ASSERT_TRUE(pumpUntil([this] { return !receivedOn("match.getMatchInfo").empty(); }));
        // The check for a running timed match closes the timed screens when it finds none: it
        // is answered before a test opens any.
        ASSERT_TRUE(pumpUntil([this] { return !receivedOn("match.getPlayingMutexMatchRoomDataExtend").empty(); }));
        ASSERT_TRUE(pumpUntil(streamAnswered));
        advance(0.5);
    }
    static BasePanel* panel(const std::string& cls) { return PanelManager::getInstance().getPanel(cls); }
    // The timed hall as the lobby's entry opens it: the gold lobby entered and the hall loaded.
    void openHall() {
        EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH, {{"gameId", 1001}});
        ASSERT_TRUE(pumpUntil([] {
            const BasePanel* hall = panel("TimerMatchPanel");
            return hall && hall->isActive() &&
                   SceneManager::getInstance().getRunScene()->getClsName() == "GoldLobbyScene";
        }));
        ASSERT_TRUE(pumpUntil([] {
            return TimerMatchController::getInstance().getMatchInfoById(std::string("timer-phz"), std::nullopt);
        }));
        advance(0.5);
    }
    // A view of the hall ("selected", or "other" for a sub-hall) and its list of entries.
    static eng::Node* view(const char* name) { return panel("TimerMatchPanel")->getChildByName(name); }
    static eng::ListView* listOf(eng::Node* hallView) {
        return dynamic_cast<eng::ListView*>(static_cast<BaseView*>(hallView)->layout()->getChildByName("matchlist"));
    }
    static eng::Node* nodeOf(const std::string& cls, const std::string& path) {
        BasePanel* p = panel(cls);
        return p && p->layout() ? p->layout()->getChildByPath(path) : nullptr;
    }
    eng::Image shoot(const std::string& name) {
        drawFrame();
        return shootScreen(director(), std::filesystem::path("test-artifacts") / "match", name);
    }

    // Time on both sides moves together, so the server's time the client keeps moves by as much.
    void passSeconds(int s) {
        deviceNow += s;
        clock.advanceTo(clock.nowMs() + static_cast<int64_t>(s) * 1000);
    }
    // The top panel layer, where a test shows a view the result screen would host.
    static eng::Node& panelLayer() { return *SceneManager::getInstance().getPanelV2Node(); }
    bool toastShown(const std::string& text) {
        const eng::Node* scene = director().getRunningScene();
        if (!scene) return false;
        for (const std::string& t : test_support::toastTextsUnder(*scene))
            if (t == text) return true;
        return false;
    }

    // Further scenarios the peer takes before the demo world.
    std::vector<Json> more;
};
