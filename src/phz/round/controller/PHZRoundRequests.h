#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/rules/model/Decision.h"
#include "phz/rules/model/EatCardSearch.h"

namespace phz {

class PHZDecisionFlow;
class PHZGameData;

// The own player's requests to the server: the answers to the current offers (from the own hand
// and the choice bar), the end of trustee and the emoji sent. A section of the round controller,
// which owns it. Main thread only.
class PHZRoundRequests {
public:
    PHZRoundRequests(const PHZGameData& game, const PHZDecisionFlow& flow) : game_(game), flow_(flow) {}
    PHZRoundRequests(const PHZRoundRequests&) = delete;
    PHZRoundRequests& operator=(const PHZRoundRequests&) = delete;

    // Each sends `room_make` only for a decision offered in the current observe whose time has
    // not run out; otherwise nothing is sent.
    void requirePlayCard(int cardVal);
    void requireEatCard(const std::vector<int>& chosen, const Json& decision);
    // Sends the bump when the own hand holds two of the card; false (nothing sent) otherwise.
    bool checkPeng(int cardVal, const Json& decision);
    void requirePeng(int cardVal, const Json& decision);
    void requireHu(const Json& decision);
    void requireGiveUp(const Json& decision);
    // The ways the own hand can eat the card; none without an own hand.
    std::optional<std::vector<EatOption>> calculatingEatCard(int cardVal) const;

    void cancelTrusteeship();
    void requireSendEmoji(int id, int type, const std::string& receiver);

private:
    // The offered record the request names, when it is still on offer; else nullptr.
    const Json* currentOffer(const Json& decision) const;
    bool offerTimedOut() const;
    void sendMake(const Json& offer, const std::function<void(Decision&)>& change);

    const PHZGameData& game_;
    const PHZDecisionFlow& flow_;
};

}  // namespace phz
