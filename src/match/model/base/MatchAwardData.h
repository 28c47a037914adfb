#pragma once

#include <optional>

#include "core/Json.h"
#include "match/model/base/MatchSection.h"

// One award of a match room: its kind, its section (a range of places) and its gains.
class MatchAwardData {
public:
    explicit MatchAwardData(Json record);

    const Json& getAwardGains() const;
    int getAwardType() const;
    const MatchSection* getSection() const { return section_ ? &*section_ : nullptr; }

private:
    Json record_;
    std::optional<MatchSection> section_;
};
