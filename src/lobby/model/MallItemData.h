#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

class MallData;

// One item amount of a goods: a price option (owned by its goods, which decides whether its
// discount applies now) or a gain (no owner). The discount factor is kept in whole hundredths,
// so a discounted cost is exact integer arithmetic (100 at 0.85 is 85, not 86 from a float
// product just above 85). Main thread only.
class MallItemData {
public:
    MallItemData(Json serverData, const MallData* owner);

    const Json& serverData() const { return serverData_; }
    int getItemId() const;
    // The undiscounted amount (9999999 without one).
    int64_t getNum() const;
    // The amount times the factor, rounded up.
    int64_t getDiscount() const;
    bool isHasDiscount() const;
    int64_t getCostNum() const;
    std::string getName() const;
    const Json& configData() const { return configData_; }

    // The item configuration, or null; reads the attire values of an attire item.
    void updateConfig(const Json& config);
    // A factor that is no number, or not above 0, is no discount (1); above 1 it is kept, as
    // the server priced it.
    void updateDiscount(std::optional<double> factor);
    int getDiscountHundredths() const { return hundredths_; }

    int64_t getAttiredId() const { return attiredId_; }
    // "永久", the days with "天", or "".
    std::string getUseTime() const;
    Json toItemProtoData() const;

private:
    Json serverData_;
    Json configData_;
    const MallData* owner_;
    int hundredths_ = 100;
    int64_t days_ = 0;
    bool isForever_ = false;
    int64_t attiredId_ = 0;
};
