#include "phz/controller/ting/TingEntry.h"

namespace phz {

void to_json(nlohmann::json& out, const CardGroup& group) {
    out = group.toVector();
}

MingTangConfig MingTangConfig::fromJson(const nlohmann::json& item) {
    MingTangConfig c;
    if (!item.is_object()) return c;
    if (auto it = item.find("type"); it != item.end() && it->is_number_integer()) c.type = it->get<int>();
    if (auto it = item.find("name"); it != item.end() && it->is_string()) c.name = it->get<std::string>();
    if (auto it = item.find("baseScore"); it != item.end() && it->is_number_integer()) c.baseScore = it->get<int>();
    if (auto it = item.find("accumulate"); it != item.end() && it->is_boolean()) c.accumulate = it->get<bool>();
    return c;
}

nlohmann::json TingEntry::toJson() const {
    nlohmann::json patterns = nlohmann::json::array();
    for (const auto& m : mingTangs) patterns.push_back({{"score", m.score}, {"name", m.name}});
    nlohmann::json out = {
        {"tingCard", tingCard},
        {"huXi", huXi},
        {"huType", huType},
        {"mingTangs", std::move(patterns)},
        {"cards",
         {{"handCards", cards.handCards},
          {"deskFrontCards", cards.deskFrontCards},
          {"deskBackCards", cards.deskBackCards}}},
    };
    if (changeHuXi) out["changeHuXi"] = *changeHuXi;
    return out;
}

}  // namespace phz
