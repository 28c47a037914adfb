#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/rules/model/Decision.h"

namespace phz {

class PHZDecisionActions;
class PHZDecisionShow;
class PHZGameData;
class PHZPlayerData;

// The decision flow: "room.observe" offers decisions, "room.make" shows the made ones. Keeps the
// own offers of the current observe, which the own player's requests answer, and makes the own hand
// follow the server's once the decisions before it are shown. A section of the round controller,
// which owns it. Main thread only.
class PHZDecisionFlow {
public:
    PHZDecisionFlow(PHZGameData& game, PHZDecisionShow& show, const PHZDecisionActions& actions)
        : game_(game), show_(show), actions_(actions) {}
    PHZDecisionFlow(const PHZDecisionFlow&) = delete;
    PHZDecisionFlow& operator=(const PHZDecisionFlow&) = delete;

    void onPlayerObserve(const Json& push);
    void onPlayerDecisionData(const Json& push);
    void onCutDown(const Json& data);
    // Offers the own player the decisions: the play hint, and the choice bar for the choices.
    void processDecisions(const std::vector<Decision>& decisions);
    void onNotifyPlayCard(const Decision& decision);
    // Offers the own player the current observe's own decisions, when it has any: once the
    // decisions before them are shown, and again to a player who takes over in mid-turn.
    void offerOwnAgain();

    const std::map<int, Json>& getOfferMap() const { return offerMap_; }
    const std::vector<Json>& getOwnOffers() const { return ownOffers_; }
    // The own offers' deadline in seconds of server time; none without a limit.
    const std::optional<int64_t>& getOwnDeadline() const { return ownDeadline_; }

private:
    void readPlayerEntries(const Json& room, bool fromObserve, bool& offersSeen, std::string& turnGuid);
    void showCutDown(const Json& room, const std::string& turnGuid);
    void raiseCutDown(const PHZPlayerData& player, int64_t deadTime);
    // The own hand a push's room record gives: the server's hand once the push's made decisions
    // are applied; none when the own entry carries no open hand.
    std::optional<std::vector<int>> ownHandOf(const Json& room) const;
    // What makes the own hand follow a push's own hand once the decisions before it are shown.
    std::function<void()> serverHandOf(const Json& room);
    void followServerHand(const std::vector<int>& cards);

    PHZGameData& game_;
    PHZDecisionShow& show_;
    const PHZDecisionActions& actions_;
    uint64_t observeSerial_ = 0;  // the latest observe push; an older one's offers are stale
    uint64_t handSerial_ = 0;     // the latest push giving the own hand
    std::map<int, Json> offerMap_;
    std::vector<Json> ownOffers_;
    std::optional<int64_t> ownDeadline_;
};

}  // namespace phz
