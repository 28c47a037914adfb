#pragma once

// The client logged in against the peer, whose records scenario answers the record and replay
// requests over the real stream and serves head pictures over its HTTP side. The record and
// playback lists are stand-in panels under their module paths that note what the controller
// hands them.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/panel/playBack/PlaybackPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"
#include "peer/PeerHttp.h"
#include "phz/round/constant/EventIndex.h"
#include "support/DebugLogLines.h"
#include "support/LoginTestBed.h"

class RecordsBed : public LoginTestBed {
protected:
    class RecordList : public BasePanel, public LobbyRecordController::RecordListView {
    public:
        explicit RecordList(int* redraws) : BasePanel("RoomRecordPanel"), redraws_(redraws) {}
        void updateRecordList() override { ++*redraws_; }

    private:
        int* redraws_;
    };
    class PlaybackList : public BasePanel, public LobbyRecordController::PlaybackListView {
    public:
        explicit PlaybackList(std::vector<LobbyRecordController::RoundList>* lists)
            : BasePanel("PlaybackPanel"), lists_(lists) {}
        void updateList(const LobbyRecordController::RoundList& rounds) override { lists_->push_back(rounds); }

    private:
        std::vector<LobbyRecordController::RoundList>* lists_;
    };

    void SetUp() override { start(); }

    // `beforePlatform` installs a scripted phone, when the test wants one.
    void start(const std::function<void()>& beforePlatform = {}) {
        startPeer(scenarioFile("records.json")["rules"]);
        http = std::make_unique<peer::PeerHttp>(*peer);
        ASSERT_TRUE(http->addScenario(scenarioFile("records.json")));
        ASSERT_TRUE(http->start("127.0.0.1", 0));
        reboot(beforePlatform);
    }
    void reboot(const std::function<void()>& beforePlatform = {}) {
        boot({}, beforePlatform);
        PanelManager::createPanelClass(LobbyRecordController::RECORD_PANEL, [this](const Json& query) {
            recordPanelQueries.push_back(query);
            return std::make_unique<RecordList>(&redraws);
        });
        PanelManager::createPanelClass(LobbyRecordController::PLAYBACK_PANEL,
                                       [this](const Json&) { return std::make_unique<PlaybackList>(&playbackLists); });
        for (const char* name : {phz::eventIdx::PHZ_EVENT_REPLAY}) {
            const std::string n = name;
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
                maskAtReplay.push_back(maskShown());
            });
        }
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
    }
    ~RecordsBed() override {
        if (http) http->stop();
        // The stand-ins hold this fixture: the lobby's own panels come back for the next test.
        PanelManager::createPanelClass(LobbyRecordController::RECORD_PANEL,
                                       [](const Json& query) { return std::make_unique<RoomRecordPanel>(query); });
        PanelManager::createPanelClass(LobbyRecordController::PLAYBACK_PANEL,
                                       [](const Json& query) { return std::make_unique<PlaybackPanel>(query); });
    }

    LobbyRecordController& records() { return LobbyRecordController::getInstance(); }
    static bool maskShown() {
        LoadingNode* mask = LoadingFrame::getNode();
        return mask && mask->isVisible();
    }
    std::vector<Json> recordRequests() const {
        std::vector<Json> out;
        for (const peer::PeerRecord& r : receivedOn("room.getRecords")) out.push_back(bodyOf(r));
        return out;
    }
    // Waits until the client has taken that many record replies.
    bool answered(int replies) {
        return pumpUntil([&] { return log.count("LobbyRecordController.processLobbyRecord") >= replies; });
    }
    static Json query(Json extra = Json::object()) {
        Json q = LobbyRecordController::defaultQuery();
        q.update(extra);
        return q;
    }

    std::unique_ptr<peer::PeerHttp> http;
    // The controller logs each reply it takes.
    DebugLogLines log;
    std::vector<Json> recordPanelQueries;
    int redraws = 0;
    std::vector<LobbyRecordController::RoundList> playbackLists;
    std::vector<bool> maskAtReplay;
};
