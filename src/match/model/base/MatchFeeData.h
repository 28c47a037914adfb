#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "match/model/base/MatchSection.h"

// One fee of a match room: its kind, its section (the coin range of an entry fee) and its costs.
// It reads its room's record in place: `record` points into the JSON that holds it and keeps
// that JSON alive, so a match of many rooms is not copied once per fee.
class MatchFeeData {
public:
    explicit MatchFeeData(std::shared_ptr<const Json> record);

    const Json& getFeeCost() const;
    int getFeeType() const;
    int getFeeSubType() const;
    const MatchSection* getSection() const { return section_ ? &*section_ : nullptr; }
    std::string getFeeId() const;
    const Json& getServerData() const { return *record_; }

private:
    std::shared_ptr<const Json> record_;
    std::optional<MatchSection> section_;
};
