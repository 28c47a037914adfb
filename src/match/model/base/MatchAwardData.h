#pragma once

#include <memory>
#include <optional>

#include "core/Json.h"
#include "match/model/base/MatchSection.h"

// One award of a match room: its kind, its section (a range of places) and its gains. Like a
// fee, it reads its room's record in place.
class MatchAwardData {
public:
    explicit MatchAwardData(std::shared_ptr<const Json> record);

    const Json& getAwardGains() const;
    int getAwardType() const;
    const MatchSection* getSection() const { return section_ ? &*section_ : nullptr; }
    const Json& getServerData() const { return *record_; }

private:
    std::shared_ptr<const Json> record_;
    std::optional<MatchSection> section_;
};
