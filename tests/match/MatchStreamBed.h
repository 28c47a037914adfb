#pragma once

#include <vector>

#include "common/controller/ItemController.h"
#include "core/util/TimeUtils.h"
#include "peer/PeerBag.h"
#include "peer/PeerSteppedClock.h"
#include "support/LoginTestBed.h"

// The matches against the peer on a stepped clock: the peer takes the login's rules, the demo
// world's matches and any further scenarios, the client boots, and the device's clock reads the
// test's time, which the test moves with the peer's.
class MatchStreamBed : public LoginTestBed {
protected:
    ~MatchStreamBed() override {
        if (peer) peer->stop();
        if (hd_) TimeUtils::setDeviceClock(nullptr);
    }

    void startPeer(const std::vector<Json>& more = {}) {
        peer::PeerOptions options;
        options.clock = &clock;
        peer = std::make_unique<peer::PeerServer>(options);
        ASSERT_TRUE(peer->addScenario(scenarioFile("login.json")));
        ASSERT_TRUE(peer->addScenario(worldFile("match.json")));
        for (const Json& scenario : more) ASSERT_TRUE(peer->addScenario(scenario));
        ASSERT_TRUE(peer->start());
        startPeerHttp({worldFile("match.json")});
        boot();
        TimeUtils::setDeviceClock([this] { return deviceNow; });
    }

    // The coins on both sides: the peer's bag and the client's item store.
    void setCoins(int64_t coins) {
        peer::PeerBag& bag = peer->matches().bag();
        bag.change(kUserId, 0, coins - bag.count(kUserId, 0, Json()), Json());
        ItemController::getInstance().updateItemList(
            {{"itemList", {{{"itemId", 0}, {"num", coins}, {"userGoodsId", 1}}}}});
    }

    int64_t deviceNow = 1767250000;
    peer::PeerSteppedClock clock;
};
