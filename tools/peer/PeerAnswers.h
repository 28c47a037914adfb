#pragma once

// How a plain player answers the offers of a "room.observe" push, as the tests' players and the
// round recorder's own seat do: it wins when it can, passes every other choice and plays a card
// it holds once or twice.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "phz/rules/PHZEnums.h"

namespace peer {

using Json = nlohmann::json;

inline const Json* ownEntry(const Json& room, const Json& guid) {
    for (const Json& p : room["players"]) {
        if (p["guid"] == guid) return &p;
    }
    return nullptr;
}

// The decision to send back for the offers in `room`, or nothing when the player has none.
inline std::optional<Json> answerOf(const Json& room, const Json& guid) {
    namespace DT = phz::enums::DECISION_TYPE;
    const Json* me = ownEntry(room, guid);
    if (!me || !me->contains("decisions") || (*me)["decisions"].empty()) return std::nullopt;
    std::map<int, Json> byType;
    for (const Json& d : (*me)["decisions"]) byType[d.value("type", 0)] = d;
    if (byType.count(DT::HU)) return byType[DT::HU];
    if (byType.count(DT::DISCARD)) return byType[DT::DISCARD];
    if (byType.count(DT::PUTCARD)) {
        std::map<int, int> n;
        for (const Json& c : (*me)["cards"]) ++n[c.get<int>()];
        for (const auto& [card, count] : n) {
            if (count <= 2) {
                Json play = byType[DT::PUTCARD];
                play["cards"] = {card};
                return play;
            }
        }
    }
    return std::nullopt;
}

}  // namespace peer
