#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// Gold transfers between players; its screens come with the player-services issue, so its replies are only noted for
// now. One per director (getInstance), main thread only.
class GoldTransferController {
public:
    static GoldTransferController& getInstance();
    explicit GoldTransferController(eng::Director& director);

    void processItemTransferInfo(const Json& reply);
    void doItemTransferReply(const Json& reply);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
