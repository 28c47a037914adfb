/*
 * Converts a Decision to and from the JSON records exchanged with the server. Reading is lenient:
 * fromJson checks each field's type before taking it, so a bad field costs that field and not the
 * record. Writing is sparse: toJson emits id and type unconditionally and the rest when filled.
 */
#include "phz/model/Decision.h"

#include "phz/constant/PHZEnums.h"

namespace phz {
namespace {

std::vector<int> intList(const nlohmann::json& record, const char* key) {
    std::vector<int> out;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return out;
    // Elements are filtered one by one and keep their order: [3, "4", 5.0, 7] gives {3, 7}, since
    // 5.0 is stored as a float.
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

std::string userId(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // A numeric 123 becomes "123", so toJson later sends it back as text.
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

}  // namespace

Decision Decision::fromJson(const nlohmann::json& record) {
    Decision d;
    if (!record.is_object()) return d;
    if (auto it = record.find("id"); it != record.end() && it->is_number_integer()) d.id = it->get<std::int64_t>();
    if (auto it = record.find("type"); it != record.end() && it->is_number_integer()) d.type = it->get<int>();
    d.guid = userId(record, "guid");
    d.cards = intList(record, "cards");
    d.keyCards = intList(record, "keyCards");
    d.subTypes = intList(record, "subTypes");
    d.sender = userId(record, "sender");
    return d;
}

nlohmann::json Decision::toJson() const {
    nlohmann::json out = {{"id", id}, {"type", type}};
    if (!guid.empty()) out["guid"] = guid;
    if (!cards.empty()) out["cards"] = cards;
    if (!keyCards.empty()) out["keyCards"] = keyCards;
    if (!subTypes.empty()) out["subTypes"] = subTypes;
    if (!sender.empty()) out["sender"] = sender;
    return out;
}

int Decision::huSubType() const {
    // front() on an empty vector is undefined, hence the test first.
    return subTypes.empty() ? enums::HUSUBTYPE::DEFAULT : subTypes.front();
}

}  // namespace phz
