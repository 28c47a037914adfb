#pragma once

#include "phz/controller/ting/CardGroup.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace phz {

// One scoring pattern a room plays, as the room configuration lists it.
struct MingTangConfig {
    int type = 0;
    std::string name;
    int baseScore = 0;
    bool accumulate = false;

    // Missing or mistyped fields keep their defaults.
    static MingTangConfig fromJson(const nlohmann::json& item);
};

struct MingTangHit {
    int score = 0;
    std::string name;
    bool operator==(const MingTangHit&) const = default;
};

// The winning hand of a ting entry.
struct TingCards {
    CardGroups handCards;
    CardGroups deskFrontCards;
    CardGroups deskBackCards;
};

// One ting card of the ready-hand search and the winning hand it completes.
struct TingEntry {
    int tingCard = 0;
    int huXi = 0;
    std::optional<int> changeHuXi;
    TingCards cards;
    std::string huType = "normal";  // "normal", "only_zimo" or "only_not_zimo"
    std::vector<MingTangHit> mingTangs;

    nlohmann::json toJson() const;
};

void to_json(nlohmann::json& out, const CardGroup& group);

}  // namespace phz
