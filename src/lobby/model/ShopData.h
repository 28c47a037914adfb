#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"

// One goods of the item shop over its server record; each getter reads its field and gives the
// default shown when the record or the field lacks it.
class ShopData {
public:
    static constexpr int RMB_ID = 106;
    static constexpr int VB_ID = 108;

    explicit ShopData(Json serverData) : serverData_(std::move(serverData)) {}

    const Json& serverData() const { return serverData_; }
    void setServerData(Json serverData) { serverData_ = std::move(serverData); }

    int64_t getShopId() const;          // -1
    std::string getName() const;        // ""
    std::string getImageUrl() const;    // ""
    int64_t getPrice() const;           // 9999999, in hundredths of the cost currency
    int getPriceType() const;           // 106
    int getSaleType() const;            // -1
    std::string getRewardInfo() const;  // ""
    bool isShowReward() const { return !getRewardInfo().empty(); }
    bool isHotSale() const;
    std::string getStartTime() const;  // ""
    std::string getOverTime() const;   // ""
    int64_t getItemNum() const;        // 0
    bool isRMBPay() const { return getPriceType() == RMB_ID; }
    // "￥ 6元" for money, "6V币" for V币, "" for any other currency (hundredths without
    // trailing zeros: 650 gives 6.5).
    std::string getPriceDesc() const;

private:
    Json serverData_;
};
