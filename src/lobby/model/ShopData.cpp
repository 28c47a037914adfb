/*
 * Reads a shop item's fields from its server record on each call, with a default for each, and
 * builds the price text from the amount and the cost item id.
 */
#include "lobby/model/ShopData.h"

#include "lobby/model/MallData.h"
#include "record/Record.h"

int64_t ShopData::getShopId() const {
    return Record::int64(serverData_, "mallId", -1);
}

std::string ShopData::getName() const {
    return Record::text(serverData_, "name");
}

std::string ShopData::getImageUrl() const {
    return Record::text(serverData_, "icon");
}

int64_t ShopData::getPrice() const {
    // With no price and no cost item in the record, getPriceDesc shows "￥ 99999.99元".
    return Record::int64(serverData_, "price", 9999999);
}

int ShopData::getPriceType() const {
    // An item without a cost item id counts as a money purchase, so isRMBPay is true for it.
    return Record::integer(serverData_, "costItemId", RMB_ID);
}

int ShopData::getSaleType() const {
    return Record::integer(serverData_, "saleTypeID", -1);
}

std::string ShopData::getRewardInfo() const {
    return Record::text(serverData_, "info");
}

bool ShopData::isHotSale() const {
    // Any corner mark text counts, whatever it says.
    return !Record::text(serverData_, "cornerMark").empty();
}

std::string ShopData::getStartTime() const {
    return Record::text(serverData_, "startTime");
}

std::string ShopData::getOverTime() const {
    return Record::text(serverData_, "endTime");
}

int64_t ShopData::getItemNum() const {
    return Record::int64(serverData_, "itemNum", 0);
}

std::string ShopData::getPriceDesc() const {
    // The same hundredths-to-whole reading as the mall's money prices.
    const std::string amount = MallData::yuanText(getPrice());
    if (getPriceType() == RMB_ID) return "￥ " + amount + "元";
    if (getPriceType() == VB_ID) return amount + "V币";
    return {};
}
