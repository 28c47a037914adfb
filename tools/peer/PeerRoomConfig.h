#pragma once

#include <string>

#include "peer/PeerRoom.h"

namespace peer {

// Reads the rule configuration of a `room_create` request into a room: two or three players,
// the rounds, the seconds per decision, the hu-xi line and the scoring patterns. Values out of
// range are refused, not clipped, so a client learns its configuration was wrong.
class PeerRoomConfig {
public:
    // False with `error` set when the configuration is refused.
    static bool apply(const Json& body, PeerRoom& room, std::string& error);
    // The patterns a room plays when its configuration names none.
    static Json defaultPatterns();
    // The emojis every table offers: props thrown at another player and own emotes, each with
    // its cooldown in milliseconds.
    static Json tableEmojis();
    // Whether `id` is one of the table's emojis in `config`.
    static bool hasEmoji(const Json& config, const Json& id);
};

}  // namespace peer
