#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "match/model/base/MatchSection.h"

// One fee of a match room: its kind, its section (the coin range of an entry fee) and its costs.
class MatchFeeData {
public:
    explicit MatchFeeData(Json record);

    const Json& getFeeCost() const;
    int getFeeType() const;
    int getFeeSubType() const;
    const MatchSection* getSection() const { return section_ ? &*section_ : nullptr; }
    std::string getFeeId() const;
    const Json& getServerData() const { return record_; }

private:
    Json record_;
    std::optional<MatchSection> section_;
};
