#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"

class MallData;

// One item amount of a goods: a price option (owned by its goods, which decides whether its
// discount applies now) or a gain (no owner). The discount factor is kept in whole hundredths,
// so a discounted cost is exact integer arithmetic (100 at 0.85 is 85, not 86 from a float
// product just above 85). The amount is read once from its record, which does not change; the
// item configuration is shared by every item that shows the same item (a mall load gives
// one to every goods). Main thread only.
class MallItemData {
public:
    MallItemData(const Json& amount, const MallData* owner);

    int getItemId() const { return itemId_; }
    // The undiscounted amount (9999999 without one).
    int64_t getNum() const { return num_; }
    // The amount times the factor, rounded up.
    int64_t getDiscount() const;
    bool isHasDiscount() const;
    int64_t getCostNum() const;
    std::string getName() const;
    const Json& configData() const;
    const std::shared_ptr<const Json>& sharedConfig() const { return config_.record; }

    // An item configuration with the attire values of an attire item read from it, so that
    // the many items of one id (a mall load gives one to every goods) read it once.
    struct Config {
        std::shared_ptr<const Json> record;
        int64_t days = 0;
        bool isForever = false;
        int64_t attiredId = 0;
    };
    static Config readConfig(std::shared_ptr<const Json> record);

    // The item configuration, or null (none); reads the attire values of an attire item.
    void updateConfig(const Json& config);
    void updateConfig(std::shared_ptr<const Json> config);
    void updateConfig(Config config);
    // A factor that is no number, or not above 0, is no discount (1); above 1 it is kept, as
    // the server priced it.
    void updateDiscount(std::optional<double> factor);
    int getDiscountHundredths() const { return hundredths_; }

    int64_t getAttiredId() const { return config_.attiredId; }
    // "永久", the days with "天", or "".
    std::string getUseTime() const;
    Json toItemProtoData() const;

private:
    int itemId_;
    int64_t num_;
    const MallData* owner_;
    Config config_;
    int hundredths_ = 100;
};
