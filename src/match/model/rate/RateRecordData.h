#pragma once

#include <string>

#include "core/Json.h"

// One row of the rank-award history ("match.getRankHistory").
class RateRecordData {
public:
    explicit RateRecordData(Json record);

    int getRank() const;
    const Json& getAwards() const;
    int getRankType() const;
    // The day of `time`; today by the device's clock when it has none.
    std::string getTimeDesc() const;

private:
    Json record_;
};
