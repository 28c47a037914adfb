#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace phz {

// One offered or made decision of the room protocol.
struct Decision {
    std::int64_t id = 0;
    int type = 0;  // a DECISION_TYPE member
    std::string guid;
    std::vector<int> cards;
    std::vector<int> keyCards;
    std::vector<int> subTypes;
    std::string sender;

    // Reads a server record; missing or mistyped fields keep their defaults (user ids may come
    // as numbers or texts and are kept as text).
    static Decision fromJson(const nlohmann::json& record);
    // The record sent back to the server: empty lists and empty user ids are left out.
    nlohmann::json toJson() const;

    // The hu sub type: the first of subTypes, HUSUBTYPE::DEFAULT when there is none.
    int huSubType() const;
};

}  // namespace phz
