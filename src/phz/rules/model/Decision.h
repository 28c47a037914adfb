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
    // The record as the server sent it. A decision goes back as this record itself, so the
    // server sees its own JSON types and fields again; only what the client changed is rewritten.
    nlohmann::json record = nlohmann::json::object();

    // Reads a server record as every record is read (record/Record.h); fields that do not read
    // keep their defaults (user ids may come as numbers or texts and are read as text).
    static Decision fromJson(const nlohmann::json& record);
    // The record sent back to the server: the offered record with the changed fields written
    // over it and every field whose value is an empty list left out. A user id that did not
    // change keeps the type and form it came in (a number stays a number, an empty text stays);
    // a changed one is written as a number when the offered one was a number.
    nlohmann::json toJson() const;

    // The hu sub type: the first of subTypes, HUSUBTYPE::DEFAULT when there is none.
    int huSubType() const;
};

}  // namespace phz
